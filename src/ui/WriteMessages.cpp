/*
 * Builds the plain text of the two messages around writing, one before and one after, from the
 * figures in WriteSummary and WrittenReport. Both functions append translated sentences in a fixed
 * order and leave out the optional ones that do not apply. People chooses between singular and
 * plural for most of the counts in the summary.
 */
#include "ui/WriteMessages.h"

#include "ui/Translate.h"

namespace kinshade {

namespace {

// A sentence on a count of people: one for a single person, one (with %1) for more, so that each
// language words both as it must.
QString People(size_t count, const char* one, const char* many) {
    // Zero takes the plural form: "0 people will be published in full." The texts arrive through
    // variables, where the extraction tool cannot see them, so callers mark each literal with
    // QT_TRANSLATE_NOOP.
    return count == 1 ? Kinshade::tr(one) : Kinshade::tr(many).arg(count);
}

}  // namespace

QString WriteSummaryText(const WriteSummary& summary) {
    // Each sentence has its values filled in before it is joined to the text, so a "%1" within a
    // file name is not taken for a place by a later arg().
    QString text = Kinshade::tr("Ready to write the version of %1 to share.").arg(summary.file) +
                   QStringLiteral("\n\n");
    text += (summary.removes
                 ? People(summary.living,
                          QT_TRANSLATE_NOOP("Kinshade",
                                            "1 living person will be removed, with every pointer "
                                            "to them."),
                          QT_TRANSLATE_NOOP("Kinshade",
                                            "%1 living people will be removed, with every pointer "
                                            "to them."))
                 : People(summary.living,
                          QT_TRANSLATE_NOOP("Kinshade",
                                            "1 living person will be masked: details withheld."),
                          QT_TRANSLATE_NOOP(
                              "Kinshade", "%1 living people will be masked: details withheld."))) +
            QLatin1Char('\n');
    text += People(summary.published,
                   QT_TRANSLATE_NOOP("Kinshade", "1 person will be published in full."),
                   QT_TRANSLATE_NOOP("Kinshade", "%1 people will be published in full.")) +
            QLatin1Char('\n');
    // Opens with "Of those", meaning the people published in full, so it has to follow that line
    // directly.
    if (summary.mayBeLiving != 0) {
        text += (summary.mayBeLiving == 1
                     ? Kinshade::tr("Of those, 1 may be living: a sign of being alive that the "
                                    "rules do not count. \"Move all who may be living\" withholds "
                                    "them too.")
                     : Kinshade::tr("Of those, %1 may be living: signs of being alive that the "
                                    "rules do not count. \"Move all who may be living\" withholds "
                                    "them too.")
                           .arg(summary.mayBeLiving)) +
                QLatin1Char('\n');
    }
    if (summary.moved != 0) {
        text += People(summary.moved,
                       QT_TRANSLATE_NOOP("Kinshade",
                                         "This includes your moves between the lists: 1 person "
                                         "moved."),
                       QT_TRANSLATE_NOOP("Kinshade",
                                         "This includes your moves between the lists: %1 people "
                                         "moved.")) +
                QLatin1Char('\n');
    }
    if (summary.dropsLivingOnly) {
        text += Kinshade::tr(
                    "Notes, sources and media that only living people refer to will be left out.") +
                QLatin1Char('\n');
    }
    // The lines above end in a line break already, so this one more leaves an empty line before
    // the closing sentence.
    text += QLatin1Char('\n') +
            Kinshade::tr("The original will be kept beside it as %1.").arg(summary.backup);
    return text;
}

QString WrittenText(const WrittenReport& report) {
    QString text = Kinshade::tr("The file to share is") + QLatin1Char('\n') + report.output +
                   QStringLiteral("\n\n") + Kinshade::tr("Your original is") + QLatin1Char('\n') +
                   report.original + QStringLiteral("\n\n");
    // Only the label depends on the mode. The count follows a colon, so no separate wording for
    // one person is needed.
    text += report.removed
                ? Kinshade::tr("Records removed (the living, and families of the living only): ")
                : Kinshade::tr("Living people masked: ");
    text += QString::number(report.living);
    // The line break comes before this optional line, so the text ends without one either way.
    if (report.livingOnly != 0) {
        text += QLatin1Char('\n') + Kinshade::tr("Notes, sources and media left out: ") +
                QString::number(report.livingOnly);
    }
    return text;
}

}  // namespace kinshade

#include "ui/WriteMessages.h"

namespace kinshade {

namespace {

// "1 living person", "3 living people".
QString People(size_t count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QString::fromLatin1(count == 1 ? one : many);
}

}  // namespace

QString WriteSummaryText(const WriteSummary& summary) {
    QString text = QStringLiteral("Ready to write the version of ") + summary.file +
                   QStringLiteral(" to share.\n\n");
    text += People(summary.living, "living person", "living people") +
            (summary.removes ? QStringLiteral(" will be removed, with every pointer to them.\n")
                             : QStringLiteral(" will be masked: details withheld.\n"));
    text += People(summary.published, "person", "people") +
            QStringLiteral(" will be published in full.\n");
    if (summary.mayBeLiving != 0) {
        text += QStringLiteral("Of those, ") + QString::number(summary.mayBeLiving) +
                (summary.mayBeLiving == 1
                     ? QStringLiteral(" may be living: a sign of being alive that the rules do "
                                      "not count. \"Move all who may be living\" withholds "
                                      "them too.\n")
                     : QStringLiteral(" may be living: signs of being alive that the rules do "
                                      "not count. \"Move all who may be living\" withholds "
                                      "them too.\n"));
    }
    if (summary.moved != 0) {
        text += QStringLiteral("This includes your moves between the lists: ") +
                People(summary.moved, "person", "people") + QStringLiteral(" moved.\n");
    }
    if (summary.dropsLivingOnly) {
        text += QStringLiteral(
            "Notes, sources and media that only living people refer to will be left out.\n");
    }
    text += QStringLiteral("\nThe original will be kept beside it as ") + summary.backup +
            QLatin1Char('.');
    return text;
}

QString WrittenText(const WrittenReport& report) {
    QString text = QStringLiteral("The file to share is\n") + report.output +
                   QStringLiteral("\n\nYour original is\n") + report.original +
                   QStringLiteral("\n\n");
    text += report.removed ? QStringLiteral(
                                 "Records removed (the living, and families of the "
                                 "living only): ")
                           : QStringLiteral("Living people masked: ");
    text += QString::number(report.living);
    if (report.livingOnly != 0) {
        text += QStringLiteral("\nNotes, sources and media left out: ") +
                QString::number(report.livingOnly);
    }
    return text;
}

}  // namespace kinshade

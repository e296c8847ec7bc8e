// Names shown right whatever the character set the file names in its header.
#include <QtTest>

#include "ui/CharacterSets.h"

using namespace kinshade;

// Qt Test runs decodesEachSet once for each row that decodesEachSet_data adds; the two are paired
// by the _data ending.
class CharacterSetsTest : public QObject {
    Q_OBJECT
private slots:
    void decodesEachSet_data();
    void decodesEachSet();
};

void CharacterSetsTest::decodesEachSet_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("shown");
    // ANSEL: the mark comes before its letter and is shown composed.
    QTest::newRow("ansel acute") << QByteArray(
                                        "Jos\xe2"
                                        "e")
                                 << "ANSEL" << QString::fromUtf8("José");
    QTest::newRow("ansel umlaut") << QByteArray(
                                         "M\xe8"
                                         "uller")
                                  << "ANSEL" << QString::fromUtf8("Müller");
    // These two bytes are letters of their own, not marks, so nothing is combined with what
    // follows.
    QTest::newRow("ansel letters") << QByteArray(
                                          "\xa1"
                                          "od\xb5")
                                   << "ANSEL" << QString::fromUtf8("Łodæ");
    // The literal is split because "c" is a hex digit and would be read as part of the escape. The
    // lower-case set name must work too.
    QTest::newRow("ansel cedilla") << QByteArray(
                                          "Fran\xf0"
                                          "cois")
                                   << "ansel" << QString::fromUtf8("François");
    // C3 A9 is é in UTF-8, and is shown so although the header says ANSEL.
    QTest::newRow("ansel invalid falls back")
        << QByteArray("Jos\xc3\xa9") << "ANSEL" << QString::fromUtf8("José");
    // Byte 80 is the euro sign in Windows-1252 but a control code in Latin-1, so this row tells
    // the two apart.
    QTest::newRow("ansi") << QByteArray("Jos\xe9 M\xfcller \x80") << "ANSI"
                          << QString::fromUtf8("José Müller €");
    QTest::newRow("ibm windows") << QByteArray("Jos\xe9") << "IBM WINDOWS"
                                 << QString::fromUtf8("José");
    QTest::newRow("ibmpc") << QByteArray("Jos\x82 M\x81ller") << "IBMPC"
                           << QString::fromUtf8("José Müller");
    QTest::newRow("macintosh") << QByteArray("Jos\x8e") << "MACINTOSH" << QString::fromUtf8("José");
    QTest::newRow("utf-8") << QByteArray("Jos\xc3\xa9") << "UTF-8" << QString::fromUtf8("José");
    QTest::newRow("no char line, utf-8")
        << QByteArray("\xce\x91\xce\xbb") << "" << QString::fromUtf8("Αλ");
    // A lone E9 at the end is not valid UTF-8, so the text is read as 8-bit.
    QTest::newRow("no char line, 8-bit")
        << QByteArray("Jos\xe9") << "" << QString::fromUtf8("José");
    // ASCII has no bytes above 7F; E9 is still shown as a letter and not lost.
    QTest::newRow("ascii named, 8-bit")
        << QByteArray("Jos\xe9") << "ASCII" << QString::fromUtf8("José");
}

void CharacterSetsTest::decodesEachSet() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, set);
    QFETCH(QString, shown);
    // The view takes its length from the array and borrows its bytes, which live until the
    // comparison is done.
    QCOMPARE(DisplayText(std::string_view(bytes.constData(), bytes.size()), set.toStdString()),
             shown);
}

// Decoding needs no windows, so the test runs with a core application only.
QTEST_GUILESS_MAIN(CharacterSetsTest)
#include "CharacterSetsTest.moc"

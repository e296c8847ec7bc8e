#include "ui/CharacterSets.h"

#include <QStringDecoder>
#include <array>

#include "platform/Text.h"
#include "ui/DisplayText.h"

namespace kinshade {

namespace {

// ANSEL from 0xA1 to 0xCF: the spacing letters and signs (0: not a character).
constexpr std::array<char16_t, 0x2F> kAnselSpacing = {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7,  // A1-A8
    0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,               // A9-AF
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,  // B0-B7
    0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0,  // B8-BF
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,  // C0-C7
    0x20AC, 0,      0,      0,      0,      0x0065, 0,      0x00DF,  // C8-CF
};

// ANSEL from 0xE0 to 0xFE: the combining marks, written before the letter they go on.
constexpr std::array<char16_t, 0x1F> kAnselCombining = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0-E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8-EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,  // F0-F7
    0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313,          // F8-FE
};

QString Decoded(const char* codec, std::string_view bytes) {
    QStringDecoder decoder(codec);
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// A CHAR value in the form it is compared: capitals, no spaces, hyphens or underscores.
QString Normal(std::string_view name) {
    QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).toUpper();
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('-'));
    text.remove(QLatin1Char('_'));
    return text;
}

}  // namespace

bool DecodeAnsel(std::string_view bytes, QString& text) {
    text.clear();
    text.reserve(static_cast<qsizetype>(bytes.size()));
    QString marks;  // waiting for their letter
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        char16_t code = 0;
        if (byte < 0x80) {
            code = byte;
        } else if (byte >= 0xA1 && byte <= 0xCF) {
            code = kAnselSpacing[byte - 0xA1];
        } else if (byte >= 0xE0 && byte <= 0xFE) {
            char16_t mark = kAnselCombining[byte - 0xE0];
            if (mark == 0) {
                return false;
            }
            marks += QChar(mark);
            continue;
        }
        if (code == 0 && byte != 0) {
            return false;
        }
        text += QChar(code);
        text += marks;
        marks.clear();
    }
    text += marks;  // marks at the very end stand alone
    text = text.normalized(QString::NormalizationForm_C);
    return true;
}

QString DisplayText(std::string_view bytes, std::string_view characterSet) {
    if (IsAscii(bytes)) {
        return DisplayText(bytes);
    }
    const QString set = Normal(characterSet);
    if (set == QLatin1String("ANSEL")) {
        // Text that is valid UTF-8 is UTF-8 under a wrong label: real ANSEL puts its marks
        // before plain letters, which UTF-8 never allows.
        QString text;
        if (!IsValidUtf8(bytes) && DecodeAnsel(bytes, text)) {
            return text;
        }
    } else if (set == QLatin1String("ANSI") || set == QLatin1String("IBMWINDOWS") ||
               set == QLatin1String("WINDOWS")) {
        // Five bytes have no character in Windows-1252: text holding one is not in that set.
        if (bytes.find_first_of("\x81\x8d\x8f\x90\x9d") == std::string_view::npos) {
            return Decoded("windows-1252", bytes);
        }
    } else if (set == QLatin1String("IBMPC") || set == QLatin1String("IBMDOS")) {
        return Decoded("IBM437", bytes);
    } else if (set == QLatin1String("MACINTOSH") || set == QLatin1String("MACROMAN")) {
        return Decoded("macintosh", bytes);
    }
    // UTF-8, UNICODE, ASCII, none, one not known, or not valid in the named set.
    return DisplayText(bytes);
}

}  // namespace kinshade

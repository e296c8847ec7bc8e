#pragma once

#include <QString>
#include <string_view>

namespace kinshade {

// A file's bytes as text for the screen, read in the character set its header's CHAR line names:
// UTF-8 (UNICODE, and UTF-16 files, which are read as UTF-8), ANSI (Windows-1252), ANSEL (the
// GEDCOM set, its combining marks written before their letter: shown composed), IBMPC (code page
// 437), IBM WINDOWS (Windows-1252), ASCII, MACINTOSH. Without a CHAR line, with one this program
// does not know, or where the text is not valid in the named set: UTF-8 when valid, else
// Windows-1252. The bytes themselves never change.
QString DisplayText(std::string_view bytes, std::string_view characterSet);

// ANSEL bytes as text; false when they are not valid ANSEL.
bool DecodeAnsel(std::string_view bytes, QString& text);

}  // namespace kinshade

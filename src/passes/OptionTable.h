#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "passes/PruneOptions.h"

namespace kinshade {

// The one description of each option: its names on the command line, in the settings file and in
// the JSON report, and its help text. The defaults are those of a TPruneOptions as made.

// How an option is held and written.
enum class OptionKind : uint8_t {
    Year,       // a threshold: the same text everywhere
    Flag,       // on or off: a flag on the command line, 1 or 0 in the settings file
    Treatment,  // what becomes of the living: a flag to remove them, and KeepLive=1 to keep them
    Names,      // how living people's names are written: a word, and a number in the settings file
};

struct OptionRow {
    OptionKind kind;
    std::string_view commandLine;  // "--birth-year"
    std::string_view settingsKey;  // "StartDate"
    std::string_view jsonName;     // "birth-year"
    std::string_view help;         // the command line's help text
    // Where a new settings file lists the option: users' files have them in this order.
    int settingsPlace;
    std::string TPruneOptions::*text = nullptr;  // a Year
    bool TPruneOptions::*flag = nullptr;         // a Flag
};

// Every option, in the order the command line's help lists them.
std::span<const OptionRow> OptionRows();

// The words of the name styles on the command line and in the JSON report.
struct NameStyleWord {
    std::string_view word;
    NameStyle style;
};
std::span<const NameStyleWord> NameStyleWords();
// The word of a style ("asis" for AsIs); empty for a value outside them.
std::string_view WordOf(NameStyle style);
// The style of one of the words.
NameStyle StyleOf(std::string_view word);

}  // namespace kinshade

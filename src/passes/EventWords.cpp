#include "passes/EventWords.h"

#include <array>

#include "platform/Text.h"

namespace kinshade {

namespace {

struct EventWord {
    std::string_view tag;
    std::string_view word;
};
constexpr std::array<EventWord, 32> kEventWords = {{
    {"ADOP", "an adoption"},
    {"BAPM", "a baptism"},
    {"BARM", "a bar mitzvah"},
    {"BASM", "a bat mitzvah"},
    {"BLES", "a blessing"},
    {"CAST", "a caste"},
    {"CENS", "a census"},
    {"CHRA", "an adult christening"},
    {"CONF", "a confirmation"},
    {"DSCR", "a description"},
    {"EDUC", "an education"},
    {"EMIG", "an emigration"},
    {"EVEN", "an event"},
    {"FACT", "a fact"},
    {"FCOM", "a first communion"},
    {"GRAD", "a graduation"},
    {"IDNO", "an identity number"},
    {"IMMI", "an immigration"},
    {"NATI", "a nationality"},
    {"NATU", "a naturalisation"},
    {"NCHI", "a count of children"},
    {"NMR", "a count of marriages"},
    {"OCCU", "an occupation"},
    {"ORDN", "an ordination"},
    {"PROB", "a probate"},
    {"PROP", "a property"},
    {"RELI", "a religion"},
    {"RESI", "a residence"},
    {"RETI", "a retirement"},
    {"SSN", "a social security number"},
    {"TITL", "a title"},
    {"WILL", "a will"},
}};

}  // namespace

std::string_view EventName(std::string_view tag) {
    for (const EventWord& entry : kEventWords) {
        if (EqualsIgnoringAsciiCase(tag, entry.tag)) {
            return entry.word;
        }
    }
    return "an entry";
}

}  // namespace kinshade

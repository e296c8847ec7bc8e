#include "cli/Explain.h"

#include <nlohmann/json.hpp>

#include "passes/Signs.h"
#include "platform/Text.h"

namespace kinshade::cli {

namespace {

using nlohmann::json;

// Bytes as a JSON value, losing none: a string when they are UTF-8, else {"latin1": ...}.
json Text(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string latin1;
    latin1.reserve(bytes.size() * 2);
    for (char c : bytes) {
        AppendUtf8(latin1, static_cast<unsigned char>(c));
    }
    return json{{"latin1", latin1}};
}

json Reason(const TPersData& person) {
    json reason{{"code", std::string(CodeName(person.Reason))}};
    auto evidence = [&](const std::string& date, uint32_t line) {
        if (!date.empty()) {
            reason["date"] = Text(date);
        }
        if (line != 0) {
            reason["line"] = line;
        }
    };
    switch (person.Reason) {
        case ReasonCode::MarkerNote:
        case ReasonCode::MarkerInWeb:
            evidence({}, person.MarkerLine);
            break;
        case ReasonCode::Death:
            evidence(person.DeathDate, person.DeathLine);
            break;
        case ReasonCode::Birth:
            evidence(person.BirthDate, person.BirthLine);
            break;
        case ReasonCode::Family:
            evidence(person.FamilyEventDate, person.FamilyLine);
            break;
        case ReasonCode::Old:
            // The dates compared: the birth date, else the family date.
            if (!person.BirthDate.empty()) {
                evidence(person.BirthDate, person.BirthLine);
            } else {
                evidence(person.FamilyEventDate, person.FamilyLine);
            }
            break;
        default:
            break;
    }
    return reason;
}

json CautionJson(const Caution& caution) {
    json entry{{"code", std::string(CodeName(caution.Code))},
               {"text", Text(caution.Text)},
               {"line", caution.Line}};
    switch (caution.Code) {
        case CautionCode::Child:
        case CautionCode::Spouse:
        case CautionCode::Parent:
        case CautionCode::Sibling:
            entry["relative"] = Text(caution.Relative);
            break;
        case CautionCode::FamilyDate:
            entry["family"] = Text(caution.Relative);
            break;
        case CautionCode::UnreadableDate:
        case CautionCode::OwnEvent:
            entry["tag"] = Text(caution.Relative);
            break;
        default:
            break;
    }
    return entry;
}

}  // namespace

std::string Explanation(const Analysis& state, uint32_t position) {
    std::string text = state.AllPersons().Object(position)->ReasonText();
    const char* separator = "; may be living: ";
    for (const auto& [person, caution] : state.Cautions().Of(position)) {
        text += separator;
        text += CautionText(caution);
        separator = "; ";
    }
    return text;
}

void WriteJson(const Analysis& state, const PruneOptionsArgs& args, std::ostream& out) {
    const TPruneOptions& o = state.PruneOptions();
    json options{{"birth-year", Text(o.StartDate)},
                 {"family-year", Text(o.FamilyDate)},
                 {"undated-living", o.NoDateLive},
                 {"alive-note", o.UseNoteFlag},
                 {"inweb", o.UseInWebField},
                 {"cautious", o.Cautious},
                 {"remove", !o.KeepsLiving()},
                 {"names", args.names},
                 {"drop-living-only", o.DropLivingOnly}};
    json warnings = json::array();
    for (const ReadWarning& warning : state.ReadWarnings()) {
        warnings.push_back({{"line", warning.line}, {"message", Text(warning.message)}});
    }
    json totals{{"individuals", state.AllPersons().Count()},
                {"living", state.LivingPersons().Count()},
                {"cautioned", state.Cautions().People()},
                {"cautions", state.Cautions().Count()},
                {"warnings", state.ReadWarningCount()}};
    out << "{\"file\":" << Text(state.InputFileName()).dump() << ",\"options\":" << options.dump()
        << ",\"warnings\":" << warnings.dump() << ",\"totals\":" << totals.dump()
        << ",\"individuals\":[";
    for (uint32_t position = 0; position < state.AllPersons().Slots(); ++position) {
        const std::string& key = state.AllPersons().Key(position);
        const TPersData& person = *state.AllPersons().Object(position);
        json cautions = json::array();
        for (const auto& [p, caution] : state.Cautions().Of(position)) {
            cautions.push_back(CautionJson(caution));
        }
        json individual{{"id", Text(key)},
                        {"label", Text(person.Name)},
                        {"living", state.LivingPersons().Contains(key)},
                        {"reason", Reason(person)},
                        {"cautions", std::move(cautions)}};
        out << (position == 0 ? "\n" : ",\n") << individual.dump();
    }
    out << "\n]}\n";
}

}  // namespace kinshade::cli

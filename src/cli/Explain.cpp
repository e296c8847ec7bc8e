#include "cli/Explain.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "passes/OptionTable.h"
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
    const TPersData::EvidenceLine evidence = person.Evidence(RowOf(person.Reason).evidence);
    if (!evidence.date.empty()) {
        reason["date"] = Text(evidence.date);
    }
    if (evidence.line != 0) {
        reason["line"] = evidence.line;
    }
    return reason;
}

json CautionJson(const Caution& caution) {
    const SignRow& row = RowOf(caution.Code);
    json entry{
        {"code", std::string(row.name)}, {"text", Text(caution.Text)}, {"line", caution.Line}};
    if (!row.relativeField.empty()) {
        entry[std::string(row.relativeField)] = Text(caution.Relative);
    }
    // A year found through other relatives: how, and whether it is the earliest birth year.
    if (!caution.Path.empty()) {
        entry["path"] = Text(caution.Path);
    }
    if (caution.Earliest) {
        entry["earliest-year"] = caution.Year;
    }
    return entry;
}

}  // namespace

void AppendField(std::string& out, std::string_view field) {
    // Nearly every field has none of them: whole runs are appended at once. (A plain loop: a
    // search for any of a set of characters looks each character up in the set.)
    auto isSpecial = [](char c) { return c == '\\' || c == '\t' || c == '\n' || c == '\r'; };
    for (;;) {
        const size_t special = static_cast<size_t>(
            std::find_if(field.begin(), field.end(), isSpecial) - field.begin());
        out.append(field.substr(0, special));
        if (special == field.size()) {
            return;
        }
        out += '\\';
        switch (field[special]) {
            case '\t':
                out += 't';
                break;
            case '\n':
                out += 'n';
                break;
            case '\r':
                out += 'r';
                break;
            default:
                out += '\\';
        }
        field.remove_prefix(special + 1);
    }
}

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

std::string Explanation(const Analysis& state, uint32_t position, const MentionsByPerson& index,
                        const std::vector<Mention>& mentions) {
    std::string text = Explanation(state, position);
    auto named = index.find(position);
    if (named == index.end()) {
        return text;
    }
    const char* separator = "; named in published notes: ";
    for (size_t i : named->second) {
        text += separator;
        text += MentionPlace(mentions[i]);
        separator = ", ";
    }
    return text;
}

std::string MentionSection(const Analysis& state, const std::vector<Mention>& mentions) {
    if (mentions.empty()) {
        return {};
    }
    std::string text = "\nLiving people named in published notes (person, name, record, line):\n";
    for (const Mention& mention : mentions) {
        for (std::string_view field :
             {std::string_view(state.AllPersons().Key(mention.person)),
              std::string_view(mention.written), std::string_view(mention.record)}) {
            AppendField(text, field);
            text += '\t';
        }
        text += std::to_string(mention.line);
        text += '\n';
    }
    return text;
}

void WriteJson(const Analysis& state, const PruneOptionsArgs& args,
               const std::vector<Mention>* mentions, std::ostream& out) {
    const TPruneOptions& o = state.PruneOptions();
    json options = json::object();
    for (const OptionRow& row : OptionRows()) {
        json& value = options[std::string(row.jsonName)];
        switch (row.kind) {
            case OptionKind::Year:
                value = Text(o.*row.text);
                break;
            case OptionKind::Flag:
                value = o.*row.flag;
                break;
            case OptionKind::Treatment:
                value = !o.KeepsLiving();
                break;
            case OptionKind::Names:
                value = args.names;
                break;
        }
    }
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
        std::string_view key = state.AllPersons().Key(position);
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
    out << "\n],\"mentions\":";
    if (mentions == nullptr) {
        out << "null}\n";
        return;
    }
    out << '[';
    for (size_t i = 0; i < mentions->size(); ++i) {
        const Mention& mention = (*mentions)[i];
        json entry{{"person", Text(state.AllPersons().Key(mention.person))},
                   {"name", Text(mention.written)},
                   {"record", Text(mention.record)},
                   {"line", mention.line},
                   {"split", !mention.oneLine}};
        out << (i == 0 ? "\n" : ",\n") << entry.dump();
    }
    out << "\n]}\n";
}

}  // namespace kinshade::cli

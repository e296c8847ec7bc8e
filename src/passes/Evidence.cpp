#include "passes/Evidence.h"

#include <fmt/format.h>

namespace kinshade {

std::string_view CodeName(ReasonCode code) {
    switch (code) {
        case ReasonCode::MarkerNote:
            return "marker-note";
        case ReasonCode::MarkerInWeb:
            return "marker-inweb";
        case ReasonCode::Death:
            return "death";
        case ReasonCode::Undated:
            return "undated";
        case ReasonCode::Birth:
            return "birth";
        case ReasonCode::Family:
            return "family";
        case ReasonCode::Old:
            return "old";
        case ReasonCode::Caution:
            return "caution";
        case ReasonCode::Moved:
            return "moved";
        case ReasonCode::None:
            break;
    }
    return "none";
}

std::string_view CodeName(CautionCode code) {
    switch (code) {
        case CautionCode::UnreadableDate:
            return "unreadable-date";
        case CautionCode::OwnEvent:
            return "own-event";
        case CautionCode::FamilyDate:
            return "family-date";
        case CautionCode::Child:
            return "child";
        case CautionCode::Spouse:
            return "spouse";
        case CautionCode::Parent:
            return "parent";
        case CautionCode::Sibling:
            return "sibling";
        case CautionCode::Resn:
            return "resn";
        case CautionCode::WithheldName:
            return "withheld-name";
    }
    return "none";
}

std::string CautionText(const Caution& c) {
    std::string what;
    switch (c.Code) {
        case CautionCode::UnreadableDate:
            what = fmt::format("unreadable {} date {}",
                               c.Relative == "CHR" ? "christening" : "birth", c.Text);
            break;
        case CautionCode::OwnEvent:
            what = fmt::format("{} {}", c.Relative, c.Text);  // "RESI 2002"
            break;
        case CautionCode::FamilyDate:
            what = fmt::format("family {} married or divorced {}", c.Relative, c.Text);
            break;
        case CautionCode::Child:
        case CautionCode::Spouse:
        case CautionCode::Parent:
        case CautionCode::Sibling:
            what = fmt::format("{} {} born {}", CodeName(c.Code), c.Relative, c.Year);
            break;
        case CautionCode::Resn:
            what = fmt::format("RESN {}", c.Text);
            break;
        case CautionCode::WithheldName:
            what = fmt::format("name {}", c.Text);
            break;
    }
    return fmt::format("{} (line {})", what, c.Line);
}

}  // namespace kinshade

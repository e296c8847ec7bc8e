#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kinshade {

// Who belongs to which family, both ways, in two flat arrays: each link appears once in each.
// By family, the members as person * 2 + (1 for a child); by person, the families as
// family * 2 + (1 as a child).
struct FamilyIndex {
    std::vector<uint32_t> familyStart;  // into familyMembers, one more than there are families
    std::vector<uint32_t> familyMembers;
    std::vector<uint32_t> personStart;  // into personFamilies, one more than there are persons
    std::vector<uint32_t> personFamilies;

    static uint32_t Person(uint32_t member) { return member >> 1; }
    static uint32_t Family(uint32_t link) { return link >> 1; }
    static bool AsChild(uint32_t memberOrLink) { return (memberOrLink & 1) != 0; }

    size_t Families() const { return familyStart.empty() ? 0 : familyStart.size() - 1; }
    std::span<const uint32_t> Members(uint32_t family) const {
        return std::span(familyMembers)
            .subspan(familyStart[family], familyStart[family + 1] - familyStart[family]);
    }
    std::span<const uint32_t> Links(uint32_t person) const {
        return std::span(personFamilies)
            .subspan(personStart[person], personStart[person + 1] - personStart[person]);
    }
};

}  // namespace kinshade

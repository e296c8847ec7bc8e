#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "passes/PersonLists.h"

namespace kinshade {

// The member pointers (HUSB, WIFE, CHIL) of every family record, kept by the analysis when the
// living are to be removed, so that the families made only of living members are found without
// reading the file again. Identifiers are packed one after another in large blocks: a few bytes
// per member, no allocation per family.
class FamilyMemberIndex {
public:
    void Clear();
    // A family record, then its members (identifiers without "@", never empty), in file order.
    void BeginFamily(std::string_view key);
    void Member(std::string_view id);
    // Adds the families of the next part of a file, read at the same time into later.
    void Append(FamilyMemberIndex&& later);
    size_t Families() const { return families_.size(); }

    // Appends, in file order, every family none of whose members is off the living list (the
    // family pass's rule, a family without members included).
    void LivingFamilies(const TLivingList& livingPersons, FamilyList& livingFamilies) const;

private:
    struct Place {
        uint32_t block;
        uint32_t offset;
    };
    void Add(std::string_view id);

    static constexpr size_t kBlockSize = size_t{1} << 20;
    std::vector<std::string> blocks_;  // each identifier as its length (LEB128), then its bytes
    std::vector<Place> families_;      // where each family's key begins
};

}  // namespace kinshade

#include "passes/FamilyMembers.h"

namespace kinshade {

void FamilyMemberIndex::Clear() {
    blocks_.clear();
    families_.clear();
}

void FamilyMemberIndex::BeginFamily(std::string_view key) {
    // A family's identifiers stay in one block, so that they can be read back in one sweep; a
    // family of enormous size makes its block grow beyond the usual size.
    if (blocks_.empty() || blocks_.back().size() + key.size() + 64 > kBlockSize) {
        blocks_.emplace_back().reserve(kBlockSize);
    }
    families_.push_back(
        {static_cast<uint32_t>(blocks_.size() - 1), static_cast<uint32_t>(blocks_.back().size())});
    Add(key);
}

void FamilyMemberIndex::Append(FamilyMemberIndex&& later) {
    const auto blockBase = static_cast<uint32_t>(blocks_.size());
    for (std::string& block : later.blocks_) {
        blocks_.push_back(std::move(block));
    }
    for (Place place : later.families_) {
        families_.push_back({place.block + blockBase, place.offset});
    }
    later.Clear();
}

void FamilyMemberIndex::Member(std::string_view id) {
    Add(id);
}

void FamilyMemberIndex::Add(std::string_view id) {
    std::string& block = blocks_.back();
    size_t size = id.size();
    do {
        auto byte = static_cast<unsigned char>(size & 0x7f);
        size >>= 7;
        block += static_cast<char>(size != 0 ? byte | 0x80 : byte);
    } while (size != 0);
    block.append(id);
}

void FamilyMemberIndex::LivingFamilies(const TLivingList& livingPersons,
                                       FamilyList& livingFamilies) const {
    for (size_t f = 0; f < families_.size(); ++f) {
        const Place begin = families_[f];
        const std::string& block = blocks_[begin.block];
        const bool lastInBlock = f + 1 == families_.size() || families_[f + 1].block != begin.block;
        const size_t end = lastInBlock ? block.size() : families_[f + 1].offset;
        size_t at = begin.offset;
        auto next = [&]() {
            size_t size = 0;
            int shift = 0;
            unsigned char byte = 0;
            do {
                byte = static_cast<unsigned char>(block[at++]);
                size |= size_t{byte & 0x7fu} << shift;
                shift += 7;
            } while ((byte & 0x80) != 0);
            std::string_view id(block.data() + at, size);
            at += size;
            return id;
        };
        std::string_view key = next();
        bool outsider = false;
        while (at < end && !outsider) {
            outsider = !livingPersons.Contains(next());
        }
        if (!outsider) {
            livingFamilies.Append(std::string(key), nullptr);
        }
    }
}

}  // namespace kinshade

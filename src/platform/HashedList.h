#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ChunkedVector.h"
#include "platform/CompactText.h"
#include "platform/Error.h"
#include "platform/LargeBlocks.h"

namespace kinshade {

// A list of (key, object) entries in insertion order with an exact, case-sensitive hashed lookup
// by key. Appending never sorts and never rejects a key that is already present; a lookup finds
// the first live entry with the key. The index (open addressing, grown by doubling) is kept up to
// date on every append and removal, so lookups stay O(1) while the list changes. Removed entries
// leave a hole behind (positions of the
// other entries do not move); Count() counts live entries, Slots() every position ever used.
template <class T>
class THashedStringList {
public:
    static constexpr int kNotFound = -1;

    THashedStringList() = default;
    THashedStringList(const THashedStringList&) = delete;
    THashedStringList& operator=(const THashedStringList&) = delete;
    virtual ~THashedStringList() = default;

    void Append(std::string_view key, T* object) { AppendKey(CompactText(key), object); }

    // Makes room in the index for keys distinct keys, so that appending them never regrows it.
    void Reserve(size_t keys) {
        size_t size = slots_.empty() ? 16 : slots_.size();
        while ((keys + 1) * 2 > size) {
            size *= 2;
        }
        if (size > slots_.size()) {
            Rehash(size);
        }
    }

    // Starts loading the part of the index where the key goes, for an append or a lookup a
    // little later: on a large list that part is rarely in the cache.
    void Prefetch(std::string_view key) const {
        if (!slots_.empty()) {
            __builtin_prefetch(&slots_[Hash(key) & (slots_.size() - 1)]);
        }
    }

    // Position of the first live entry with the key, or kNotFound.
    int IndexOf(std::string_view key) const {
        if (slots_.empty()) {
            return kNotFound;
        }
        uint32_t head = slots_[FindSlot(key, Hash(key))].position;
        return head == kEmpty ? kNotFound : static_cast<int>(head);
    }
    bool Contains(std::string_view key) const { return IndexOf(key) != kNotFound; }
    // The object of the first live entry with the key, or nullptr.
    T* Find(std::string_view key) const {
        int position = IndexOf(key);
        return position == kNotFound ? nullptr : entries_[position].object;
    }

    // Removes the first live entry with the key; false when there is none. The object is not
    // released.
    bool RemoveFirst(std::string_view key) {
        if (slots_.empty()) {
            return false;
        }
        size_t slot = FindSlot(key, Hash(key));
        if (slots_[slot].position == kEmpty) {
            return false;
        }
        Entry& head = entries_[slots_[slot].position];
        head.live = false;
        --live_;
        if (head.next != kNone) {
            entries_[head.next].last = head.last;
            slots_[slot].position = head.next;
        } else {
            EraseSlot(slot);
        }
        return true;
    }

    size_t Count() const { return live_; }
    size_t Slots() const { return entries_.size(); }
    bool IsLive(size_t position) const { return entries_[position].live; }
    // Whether another entry was ever appended with this entry's key (false: the key is its own,
    // and a lookup of it finds this entry while it lives).
    bool Repeated(size_t position) const { return entries_[position].repeated; }
    const CompactText& Key(size_t position) const { return entries_[position].key; }
    T* Object(size_t position) const { return entries_[position].object; }

    // Calls fn(key, object) for every live entry, in order; the key converts to std::string_view.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& entry = entries_[i];
            if (entry.live) {
                fn(entry.key, entry.object);
            }
        }
    }

    virtual void Clear() {
        slots_.clear();
        entries_.clear();
        keys_ = 0;
        live_ = 0;
    }

protected:
    // Appends with a key made already (a joined list's keys move over without a copy).
    void AppendKey(CompactText key, T* object) {
        if (entries_.size() >= kMostEntries) {
            throw Error("more than a billion entries in one list");
        }
        auto position = static_cast<uint32_t>(entries_.size());
        uint32_t hash = Hash(key);
        if ((keys_ + 1) * 2 > slots_.size()) {
            Grow();
        }
        size_t slot = FindSlot(key, hash);
        entries_.emplace_back(std::move(key), object, position);
        if (slots_[slot].position == kEmpty) {
            slots_[slot] = Slot{position, hash};
            ++keys_;
        } else {
            // A repeated key: chain it behind the last entry with the same key.
            Entry& head = entries_[slots_[slot].position];
            entries_[head.last].next = position;
            head.last = position;
            head.repeated = true;
            entries_[position].repeated = true;
        }
        ++live_;
    }

    // Positions take thirty bits, so that an entry with its flags fits in thirty-two bytes.
    static constexpr uint32_t kNone = (uint32_t{1} << 30) - 1;
    static constexpr uint32_t kMostEntries = kNone;
    static constexpr uint32_t kEmpty = UINT32_MAX;
    struct Entry {
        Entry(CompactText key, T* object, uint32_t position)
            : key(std::move(key)),
              object(object),
              next(kNone),
              live(true),
              last(position),
              pooled(false),
              repeated(false) {}
        CompactText key;
        T* object;
        uint32_t next : 30;  // the next entry with the same key, or kNone
        uint32_t live : 1;
        uint32_t last : 30;     // in the first live entry of a key: the last entry with that key
        uint32_t pooled : 1;    // the object lives in the owning list's pool
        uint32_t repeated : 1;  // another entry was appended with the same key
    };
    static_assert(sizeof(Entry) <= 32);
    // The hash sits beside the position so that probing rarely touches the entries.
    struct Slot {
        uint32_t position;
        uint32_t hash;
    };

    static uint32_t Hash(std::string_view key) {
        return static_cast<uint32_t>(std::hash<std::string_view>{}(key));
    }

    // The slot that holds the key's first live entry, or the empty slot where it would go.
    size_t FindSlot(std::string_view key, uint32_t hash) const {
        size_t mask = slots_.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot& candidate = slots_[slot];
            if (candidate.position == kEmpty ||
                (candidate.hash == hash && entries_[candidate.position].key == key)) {
                return slot;
            }
        }
    }

    // Empties a slot and moves later entries of its probe run back, so no search stops early.
    void EraseSlot(size_t hole) {
        size_t mask = slots_.size() - 1;
        for (size_t slot = (hole + 1) & mask; slots_[slot].position != kEmpty;
             slot = (slot + 1) & mask) {
            size_t home = slots_[slot].hash & mask;
            bool movable =
                hole <= slot ? (home <= hole || home > slot) : (home <= hole && home > slot);
            if (movable) {
                slots_[hole] = slots_[slot];
                hole = slot;
            }
        }
        slots_[hole] = Slot{kEmpty, 0};
        --keys_;
    }

    // Doubles the index; appends stay O(1) on average.
    void Grow() { Rehash(slots_.empty() ? 16 : slots_.size() * 2); }

    void Rehash(size_t size) {
        std::vector<Slot, LargeBlockAllocator<Slot>> old = std::move(slots_);
        slots_.assign(size, Slot{kEmpty, 0});
        size_t mask = slots_.size() - 1;
        for (const Slot& moved : old) {
            if (moved.position == kEmpty) {
                continue;
            }
            size_t slot = moved.hash & mask;
            while (slots_[slot].position != kEmpty) {
                slot = (slot + 1) & mask;
            }
            slots_[slot] = moved;
        }
    }

    // Entries stay where they are while the list grows.
    ChunkedVector<Entry> entries_;
    // Open addressing: the first live entry of each key.
    std::vector<Slot, LargeBlockAllocator<Slot>> slots_;
    size_t keys_ = 0;  // distinct keys in the index
    size_t live_ = 0;
};

// The same list, owning its objects: emptying or destroying it releases them.
template <class T>
class OwningHashedList : public THashedStringList<T> {
public:
    ~OwningHashedList() override { ReleaseObjects(); }
    void Clear() override {
        ReleaseObjects();
        THashedStringList<T>::Clear();
    }

    // Appends an object made from args in the list's own storage (no allocation of its own).
    template <class... Args>
    T* Emplace(std::string_view key, Args&&... args) {
        T* object = &pool_.emplace_back(std::forward<Args>(args)...);
        this->Append(key, object);
        this->entries_[this->entries_.size() - 1].pooled = true;
        return object;
    }

    // Appends every entry of later, in order, and takes over its objects: the list of a later
    // part of a file joined to this one (nothing was removed from it). False, with this list left
    // to be emptied, when a key of later is in this list already (a lookup in later alone would
    // have found another entry).
    bool TakeAll(std::unique_ptr<OwningHashedList> later) {
        const auto before = static_cast<uint32_t>(this->entries_.size());
        this->Reserve(this->keys_ + later->keys_);
        for (size_t i = 0; i < later->entries_.size(); ++i) {
            auto& entry = later->entries_[i];
            const uint32_t hash = this->Hash(entry.key);
            const size_t slot = this->FindSlot(entry.key, hash);
            const uint32_t found = this->slots_[slot].position;
            if (found != this->kEmpty && found < before) {
                return false;
            }
            const bool pooled = entry.pooled;
            entry.pooled = true;  // from here on released by this list
            this->AppendKey(std::move(entry.key), entry.object);
            this->entries_[this->entries_.size() - 1].pooled = pooled;
        }
        later->THashedStringList<T>::Clear();
        taken_.push_back(std::move(later));
        return true;
    }

private:
    void ReleaseObjects() {
        for (size_t i = 0; i < this->entries_.size(); ++i) {
            auto& entry = this->entries_[i];
            if (!entry.pooled) {
                delete entry.object;
            }
            entry.object = nullptr;
        }
        pool_.clear();
        taken_.clear();
    }

    ChunkedVector<T> pool_;
    std::vector<std::unique_ptr<OwningHashedList>> taken_;  // lists whose objects this one holds
};

// A list of keys alone.
using KeyList = THashedStringList<void>;

}  // namespace kinshade

#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kinshade {

// A list of (key, object) entries in insertion order with an exact, case-sensitive hashed lookup
// by key. Appending never sorts and never rejects a key that is already present; a lookup finds
// the first live entry with the key. The index is kept up to date on every append and removal, so
// lookups stay O(1) while the list changes. Removed entries leave a hole behind (positions of the
// other entries do not move); Count() counts live entries, Slots() every position ever used.
template <class T>
class THashedStringList {
public:
    static constexpr int kNotFound = -1;

    THashedStringList() = default;
    THashedStringList(const THashedStringList&) = delete;
    THashedStringList& operator=(const THashedStringList&) = delete;
    virtual ~THashedStringList() = default;

    void Append(std::string key, T* object) {
        auto position = static_cast<uint32_t>(entries_.size());
        entries_.push_back(Entry{std::move(key), object, kNone, true});
        auto [it, inserted] = index_.try_emplace(entries_.back().key, Chain{position, position});
        if (!inserted) {
            // A repeated key: chain it behind the last entry with the same key.
            entries_[it->second.last].next = position;
            it->second.last = position;
        }
        ++live_;
    }

    // Position of the first live entry with the key, or kNotFound.
    int IndexOf(std::string_view key) const {
        auto it = index_.find(key);
        return it == index_.end() ? kNotFound : static_cast<int>(it->second.first);
    }
    bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }
    // The object of the first live entry with the key, or nullptr.
    T* Find(std::string_view key) const {
        int position = IndexOf(key);
        return position == kNotFound ? nullptr : entries_[position].object;
    }

    // Removes the first live entry with the key; false when there is none. The object is not
    // released.
    bool RemoveFirst(std::string_view key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            return false;
        }
        Entry& entry = entries_[it->second.first];
        entry.live = false;
        --live_;
        if (entry.next == kNone) {
            index_.erase(it);
        } else {
            it->second.first = entry.next;
        }
        return true;
    }

    size_t Count() const { return live_; }
    size_t Slots() const { return entries_.size(); }
    bool IsLive(size_t position) const { return entries_[position].live; }
    const std::string& Key(size_t position) const { return entries_[position].key; }
    T* Object(size_t position) const { return entries_[position].object; }

    // Calls fn(key, object) for every live entry, in order.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Entry& entry : entries_) {
            if (entry.live) {
                fn(entry.key, entry.object);
            }
        }
    }

    virtual void Clear() {
        index_.clear();
        entries_.clear();
        live_ = 0;
    }

protected:
    static constexpr uint32_t kNone = UINT32_MAX;
    struct Entry {
        std::string key;
        T* object;
        uint32_t next;  // the next entry with the same key, or kNone
        bool live;
    };
    struct Chain {
        uint32_t first;
        uint32_t last;
    };

    // A deque keeps every key where it is, so the index can hold views of them.
    std::deque<Entry> entries_;
    std::unordered_map<std::string_view, Chain> index_;
    size_t live_ = 0;
};

// The same list, owning its objects: emptying or destroying it releases them.
template <class T>
class TOwningHashedList : public THashedStringList<T> {
public:
    ~TOwningHashedList() override { ReleaseObjects(); }
    void Clear() override {
        ReleaseObjects();
        THashedStringList<T>::Clear();
    }

private:
    void ReleaseObjects() {
        for (auto& entry : this->entries_) {
            delete entry.object;
            entry.object = nullptr;
        }
    }
};

// A list of keys alone.
using TKeyList = THashedStringList<void>;

}  // namespace kinshade

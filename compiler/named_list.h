// named_list.h: the list of a module's types and identifiers and of a
// record's or class's members.
#pragma once

#include "names.h"

#include <vector>

namespace kiln {

// Named lists: pointers in insertion order, searched from the back so that
// the innermost declaration wins. A null entry is a scope marker. Short
// lists (the fields of a record) are searched from the back; longer ones
// keep a case-insensitive index that maps a name to its newest entry, and
// each entry links to the previous entry of the same name, which becomes
// visible again when it is removed. The index is an open-addressing table
// of (hash, entry) slots that keeps no copy of the names. A short list has
// no index and no links, and its first entry makes room for a few.

template<class T> class named_list {
public:
    using value_type = T*;

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](size_t i) const { return items_[i]; }
    typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return items_.end(); }
    T* back() const { return items_.back(); }
    void reserve(size_t n)
    {
        items_.reserve(n);
        if (n > linear_limit) {
            previous_.reserve(n);
            resize_index(n);
        }
    }

    void push_back(T* item)
    {
        if (items_.capacity() == 0) items_.reserve(first_room);
        items_.push_back(item);
        if (!slots_.empty()) {
            previous_.push_back(-1);
            if (item) index(items_.size() - 1, nocase_hash_of(item->name));
        } else if (items_.size() > linear_limit) {
            resize_index(items_.size());
        }
    }
    void push_marker() { push_back(nullptr); }

    // Removes entries up to and including the last marker.
    // Throws "internal error: scope underflow" when there is none.
    void pop_to_marker()
    {
        while (!items_.empty() && items_.back()) pop_back();
        if (items_.empty()) throw "internal error: scope underflow";
        pop_back();
    }
    void pop_back()
    {
        if (!slots_.empty()) {
            if (T* item = items_.back()) {
                size_t slot = find_slot(item->name, nocase_hash_of(item->name));
                if (previous_.back() < 0)
                    erase_slot(slot);
                else
                    slots_[slot].entry = int32_t(previous_.back());
            }
            previous_.pop_back();
        }
        items_.pop_back();
    }

    // The newest entry with that name (ignoring case), or null. `hash` is
    // nocase_hash_of(name), for a caller that searches several lists.
    T* find_raw(std::string_view name) const { return find_raw(name, nocase_hash_of(name)); }
    T* find_raw(std::string_view name, uint32_t hash) const
    {
        if (slots_.empty()) {
            for (size_t i = items_.size(); i-- > 0;)
                if (items_[i] && equal_nocase(items_[i]->name, name)) return items_[i];
            return nullptr;
        }
        size_t slot = find_slot(name, hash);
        return slots_[slot].entry < 0 ? nullptr : items_[size_t(slots_[slot].entry)];
    }

private:
    static const size_t linear_limit = 8;  // lists up to this length have no index
    static const size_t first_room = 4;    // entries a list makes room for at first
    struct slot {
        uint32_t hash;
        int32_t entry;  // index in items_, or -1 for an empty slot
    };

    // The slot of that name, or the empty slot where it would go.
    size_t find_slot(std::string_view name, uint32_t hash) const
    {
        size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const slot& s = slots_[i];
            if (s.entry < 0 || (s.hash == hash && equal_nocase(items_[size_t(s.entry)]->name, name)))
                return i;
        }
    }

    // Makes entry `position` the newest of its name.
    void index(size_t position, uint32_t hash)
    {
        if (2 * (used_ + 1) > slots_.size()) return resize_index(used_ + 1);  // indexes this entry too
        size_t i = find_slot(items_[position]->name, hash);
        if (slots_[i].entry >= 0) {
            previous_[position] = slots_[i].entry;
        } else {
            ++used_;
            slots_[i].hash = hash;
        }
        slots_[i].entry = int32_t(position);
    }

    // Empties a slot; the slots after it in its run move back where their
    // probe allows, so that no search stops early.
    void erase_slot(size_t hole)
    {
        size_t mask = slots_.size() - 1;
        for (size_t i = (hole + 1) & mask; slots_[i].entry >= 0; i = (i + 1) & mask) {
            size_t home = slots_[i].hash & mask;
            bool reachable = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
            if (reachable) {
                slots_[hole] = slots_[i];
                hole = i;
            }
        }
        slots_[hole].entry = -1;
        --used_;
    }

    // Rebuilds the index for at least `count` names, at most half full.
    void resize_index(size_t count)
    {
        size_t size = 16;
        while (size < 2 * count) size *= 2;
        if (size <= slots_.size()) return;
        slots_.assign(size, slot{0, -1});
        used_ = 0;
        previous_.assign(items_.size(), -1);
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i]) index(i, nocase_hash_of(items_[i]->name));
    }

    std::vector<T*> items_;
    std::vector<int32_t> previous_;  // while indexed, per entry: the previous entry of its name, or -1
    std::vector<slot> slots_;        // empty while the list is short; a power of two in size
    size_t used_ = 0;                // slots in use
};

}  // namespace kiln

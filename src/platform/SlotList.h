#pragma once
// The program's list: slot 0 is kept empty and elements are numbered from 1, so the
// count is the highest index (ubound). Every access is checked.
#include "platform/Failures.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dy {

template <typename T> class SlotList {
public:
    SlotList() = default; // an empty list allocates nothing

    // Highest index in use; 0 when the list holds nothing.
    int ubound() const noexcept { return static_cast<int>(items_.size()); }
    int count() const noexcept { return ubound(); }
    bool isEmpty() const noexcept { return ubound() == 0; }

    void append(T value) { items_.push_back(std::move(value)); }
    // Makes room for n elements in all without changing the list.
    void reserve(int n) { items_.reserve(static_cast<size_t>(std::max(n, 0))); }

    // Inserts before index (1..ubound+1).
    void insert(int index, T value) {
        if (index < 1 || index > ubound() + 1) throw OutOfBoundsException();
        items_.insert(items_.begin() + (index - 1), std::move(value));
    }

    // Removes the element at index (1..ubound).
    void remove(int index) {
        check(index);
        items_.erase(items_.begin() + (index - 1));
    }

    T take(int index) {
        check(index);
        T v = std::move(item(index));
        items_.erase(items_.begin() + (index - 1));
        return v;
    }

    // Puts the elements in a new order: order[k - 1] is the index of the element that goes
    // to index k. It must name every index 1..ubound once; otherwise nothing changes and it
    // throws.
    void reorder(const std::vector<int>& order) {
        const size_t n = static_cast<size_t>(ubound());
        if (order.size() != n) throw OutOfBoundsException();
        std::vector<bool> taken(n + 1, false);
        for (int from : order) {
            check(from);
            if (taken[static_cast<size_t>(from)]) throw OutOfBoundsException();
            taken[static_cast<size_t>(from)] = true;
        }
        std::vector<T> next;
        next.reserve(n);
        for (int from : order)
            next.push_back(std::move(item(from)));
        items_.swap(next);
    }

    // Empties the list, keeping slot 0.
    void clear() {
        items_.clear();
        slotZero_ = T{};
    }

    // Index 0 is the empty slot and may be read; anything beyond ubound throws.
    T& operator[](int index) {
        checkWithZero(index);
        return index == 0 ? slotZero_ : item(index);
    }
    const T& operator[](int index) const {
        checkWithZero(index);
        return index == 0 ? slotZero_ : items_[static_cast<size_t>(index - 1)];
    }
    T& at(int index) { return (*this)[index]; }
    const T& at(int index) const { return (*this)[index]; }

    bool validIndex(int index) const noexcept { return index >= 1 && index <= ubound(); }

    // Index of the first element equal to value, or -1.
    int indexOf(const T& value) const {
        for (int i = 1; i <= ubound(); ++i)
            if (items_[static_cast<size_t>(i - 1)] == value) return i;
        return -1;
    }

    // Iteration covers elements 1..ubound.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void swap(SlotList& other) noexcept {
        items_.swap(other.items_);
        std::swap(slotZero_, other.slotZero_);
    }

private:
    void check(int index) const {
        if (index < 1 || index > ubound()) throw OutOfBoundsException();
    }
    void checkWithZero(int index) const {
        if (index < 0 || index > ubound()) throw OutOfBoundsException();
    }
    T& item(int index) { return items_[static_cast<size_t>(index - 1)]; }

    T slotZero_{};         // slot 0, kept apart
    std::vector<T> items_; // elements 1..ubound
};

} // namespace dy

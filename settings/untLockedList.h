// A list that one thread may change while others read it: every operation
// holds the list's lock, items go out as copies, and a change is made whole
// under the lock, so a reader sees the list before or after it, never in
// between. Indexes are 0-based.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

template <typename TItem>
class TLockedList {
  public:
    int Count() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(items_.size());
    }
    // A copy of the item; false (item untouched) outside the list.
    bool Get(int index, TItem& item) const {
        std::lock_guard lock(mutex_);
        if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return false;
        item = items_[static_cast<std::size_t>(index)];
        return true;
    }
    std::vector<TItem> Snapshot() const {
        std::lock_guard lock(mutex_);
        return items_;
    }
    void Replace(std::vector<TItem> items) {
        std::lock_guard lock(mutex_);
        items_ = std::move(items);
    }
    // Runs f on the items under the lock; keep f short and let it call
    // nothing that takes the lock again.
    template <typename F>
    auto Read(F&& f) const {
        std::lock_guard lock(mutex_);
        return std::forward<F>(f)(static_cast<const std::vector<TItem>&>(items_));
    }
    template <typename F>
    auto Modify(F&& f) {
        std::lock_guard lock(mutex_);
        return std::forward<F>(f)(items_);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<TItem> items_;
};

// One value that one thread may change while others read it (a font of the
// settings that a translation run reads): it goes in and out as a copy under
// the lock.
template <typename T>
class TLockedValue {
  public:
    TLockedValue() = default;
    explicit TLockedValue(T value) : value_(std::move(value)) {}
    TLockedValue(const TLockedValue&) = delete;
    TLockedValue& operator=(const TLockedValue&) = delete;

    T Get() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    void Set(T value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }
    // Runs f on the value under the lock; keep f short.
    template <typename F>
    auto Modify(F&& f) {
        std::lock_guard lock(mutex_);
        return std::forward<F>(f)(value_);
    }

  private:
    mutable std::mutex mutex_;
    T value_{};
};

// Small containers: an owning list whose items a subclass makes and destroys,
// a list of integers on top of it, and a string list kept in dictionary order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"

// An owning list of records made empty by Add (which answers the new index).
// Indexes are 0-based; out of range Get gives nullptr and Delete false.
template <class T>
class TOwnedList {
  public:
    int Add() {
        items_.push_back(std::make_unique<T>());
        return Count() - 1;
    }
    T* Get(int index) const {
        return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].get() : nullptr;
    }
    bool Delete(int index) {
        if (index < 0 || index >= Count()) return false;
        items_.erase(items_.begin() + index);
        return true;
    }
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }

  private:
    std::vector<std::unique_ptr<T>> items_;
};

// Base of the items that an owning list holds.
class TQXRItem {
  public:
    virtual ~TQXRItem() = default;
};

class TIntObject : public TQXRItem {
  public:
    explicit TIntObject(std::int32_t value) : Value(value) {}
    std::int32_t Value;
};

// Owns its items: each is made by CreateItem and destroyed by FreeItem.
// Indexes are 0-based; a bad index gives -1, false or nullptr, never a throw.
// A subclass must call Clear() in its own destructor, because FreeItem cannot
// be reached from the base destructor; items still left there are deleted
// through their virtual destructor.
class TQXRBaseList {
  public:
    TQXRBaseList() = default;
    TQXRBaseList(const TQXRBaseList&) = delete;
    TQXRBaseList& operator=(const TQXRBaseList&) = delete;
    virtual ~TQXRBaseList();

    int Count() const { return static_cast<int>(items_.size()); }
    // Takes every item out, then frees them from the front.
    void Clear();
    // Appends a new item; its index.
    int Add();
    // Inserts a new item at 0..Count; its index, or -1 (nothing created).
    int Insert(int index);
    bool Exchange(int index1, int index2);
    bool Delete(int index);
    TQXRItem* Get(int index) const;
    TQXRItem* Items(int index) const { return Get(index); }

  protected:
    virtual TQXRItem* CreateItem() = 0;
    virtual void FreeItem(TQXRItem* item) = 0;

  private:
    void ReserveOneMore();

    std::vector<TQXRItem*> items_;
};

class TIntList : public TQXRBaseList {
  public:
    ~TIntList() override;

    int AddValue(std::int32_t value);
    // Nothing happens for an index outside 0..Count.
    void InsertValue(int index, std::int32_t value);
    // Adds 1 to the value at index; nothing happens when out of range.
    void Increment(int index);
    TIntObject* Items(int index) const { return static_cast<TIntObject*>(Get(index)); }

  protected:
    TQXRItem* CreateItem() override;
    void FreeItem(TQXRItem* item) override;
};

// A string list searched with the language collation of its alphabet. It
// does not sort itself: the owner inserts each new string where Find says.
class TSortedStringList {
  public:
    explicit TSortedStringList(TAlphabetId alphabet) : Alphabet(alphabet) {}

    // True when an entry compares equal to the word; index is then the first
    // such entry (0-based). Otherwise index is where the word would be
    // inserted to keep the order.
    bool Find(std::string_view word, int& index) const;

    int Count() const { return static_cast<int>(Strings.size()); }
    int Add(std::string s);
    // Inserts at 0..Count; false (nothing inserted) for any other index.
    bool Insert(int index, std::string s);
    bool Delete(int index);
    void Clear() { Strings.clear(); }

    TAlphabetId Alphabet;
    std::vector<std::string> Strings;
};

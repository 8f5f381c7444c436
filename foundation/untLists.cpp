/*
 * Implements a list that owns heap items through pointers, its integer version, and a string list
 * searched by language collation. The pointer list makes and frees its items through CreateItem
 * and FreeItem, which TIntList supplies for its own item type. Positions are 0-based, and the
 * index checks refuse a bad position by return value or by doing nothing. Find relies on sorted
 * strings and yields the position to pass to Insert; neither Add nor Insert checks the order.
 */
#include "foundation/untLists.h"

#include <algorithm>
#include <utility>

#include "foundation/untCollation.h"

TQXRBaseList::~TQXRBaseList() {
    // A virtual FreeItem would no longer reach a derived override here, so leftover items are
    // deleted directly.
    for (TQXRItem* item : items_)
        delete item;
}

void TQXRBaseList::Clear() {
    // Taken out whole first: erasing the front item one at a time would move
    // every item left behind it, once per item.
    std::vector<TQXRItem*> items = std::move(items_);
    // A moved-from vector is valid but not guaranteed to be empty.
    items_.clear();
    for (TQXRItem* item : items)
        FreeItem(item);
}

void TQXRBaseList::ReserveOneMore() {
    // Room is made before the item exists, so that adding the pointer cannot
    // fail and leak it. Growth doubles: reserving exactly one more slot would
    // copy the whole list on every append.
    if (items_.size() == items_.capacity()) items_.reserve(std::max<std::size_t>(16, 2 * items_.capacity()));
}

int TQXRBaseList::Add() {
    ReserveOneMore();
    items_.push_back(CreateItem());
    return Count() - 1;
}

int TQXRBaseList::Insert(int index) {
    // An index equal to Count() is accepted and appends.
    if (index < 0 || index > Count()) return -1;
    ReserveOneMore();
    items_.insert(items_.begin() + index, CreateItem());
    return index;
}

bool TQXRBaseList::Exchange(int index1, int index2) {
    if (index1 < 0 || index1 >= Count() || index2 < 0 || index2 >= Count()) return false;
    std::swap(items_[index1], items_[index2]);
    return true;
}

bool TQXRBaseList::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    TQXRItem* item = items_[index];
    // The slot goes first, so the list never holds a pointer to a freed item.
    items_.erase(items_.begin() + index);
    FreeItem(item);
    return true;
}

TQXRItem* TQXRBaseList::Get(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items_[index];
}

TIntList::~TIntList() {
    // Must happen here, while this class's FreeItem is still in force; the base destructor then
    // finds an empty list.
    Clear();
}

TQXRItem* TIntList::CreateItem() {
    return new TIntObject(0);
}

void TIntList::FreeItem(TQXRItem* item) {
    delete static_cast<TIntObject*>(item);
}

int TIntList::AddValue(std::int32_t value) {
    int index = Add();
    Items(index)->Value = value;
    return index;
}

void TIntList::InsertValue(int index, std::int32_t value) {
    if (Insert(index) >= 0) Items(index)->Value = value;
}

void TIntList::Increment(int index) {
    if (TIntObject* item = Items(index)) ++item->Value;
}

bool TSortedStringList::Find(std::string_view word, int& index) const {
    index = 0;
    if (Strings.empty()) return false;
    int low = 0;
    int high = Count() - 1;
    for (;;) {
        const int middle = (low + high) / 2;
        const int cmp = CompareLangWords(word, Strings[middle], Alphabet, StandardCompareFlags);
        if (cmp == 0) {
            index = middle;
            // Among equal strings the search may land on any, so it steps back to the first.
            while (index > 0 &&
                   CompareLangWords(word, Strings[index - 1], Alphabet, StandardCompareFlags) == 0)
                --index;
            return true;
        }
        if (low >= high) {
            // Insertion point: with b, d, f in that order, looking for e probes d, then f, and
            // gives 2.
            index = cmp < 0 ? middle : middle + 1;
            return false;
        }
        if (cmp < 0)
            high = middle;
        else
            low = middle + 1;
    }
}

int TSortedStringList::Add(std::string s) {
    Strings.push_back(std::move(s));
    return Count() - 1;
}

bool TSortedStringList::Insert(int index, std::string s) {
    if (index < 0 || index > Count()) return false;
    Strings.insert(Strings.begin() + index, std::move(s));
    return true;
}

bool TSortedStringList::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    Strings.erase(Strings.begin() + index);
    return true;
}

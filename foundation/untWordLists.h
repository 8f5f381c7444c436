// Word lists, comma lists and pair lists: the literal rule strings in which
// the engine writes its linguistic knowledge.
//
//   word list  "<wy><wasz>"         a word is in it when "<" + word + ">" occurs
//   comma list "ki,gi"              items between commas, blanks included; a
//                                   leading or doubled comma gives an empty item,
//                                   a trailing comma none
//   pair list  "ie=,e=,o=ia"        comma list of old=new items, split at the
//                                   first "="; tried in order, the first that
//                                   applies wins
//
// Positions are 1-based (0 = none); lengths are in bytes. TCase::Ignore
// lowers both sides with PlLowerCase; TCase::Exact compares bytes. An operation that finds nothing returns
// false and leaves its output variables as they were. The output variables may be the very string passed as
// input (rewriting in place).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"
#include "foundation/untUtils.h"

// --- Word lists and comma lists. ---

// "<" + word + ">" occurs in the list; stripDigits first removes the word's
// trailing digits.
bool IsWordInList(std::string_view word, std::string_view list, TCase textCase, bool stripDigits);
// s holds a "<" or a ">" (a byte loop: find_first_of calls memchr once per
// byte for a set of two).
inline bool HasAngleBracket(std::string_view s) {
    for (char c : s)
        if (c == '<' || c == '>') return true;
    return false;
}
// item is one of the items of the list (exact); never true for an empty item.
bool IsInCommaList(std::string_view item, std::string_view list);

// --- Prefixes and suffixes of one text. ---

// An empty prefix or suffix is always there.
bool StartsWithText(std::string_view s, std::string_view prefix, TCase textCase);
bool EndsWithText(std::string_view s, std::string_view suffix, TCase textCase);
// Cut by count; a count beyond the length takes or drops everything, a
// negative count counts as 0.
std::string LeftChars(std::string_view s, int n);
std::string RightChars(std::string_view s, int n);
std::string DropFirstChars(std::string_view s, int n);
std::string DropLastChars(std::string_view s, int n);
// s ends with suffix (case ignored) and the byte before the suffix is in set.
bool EndsWithAfterCharIn(std::string_view s, const TCharSet& set, std::string_view suffix);
// When s begins with oldPrefix (exact), it becomes newPrefix + the rest.
bool ReplacePrefix(std::string& s, std::string_view oldPrefix, std::string_view newPrefix);
// When s ends with oldEnding, it becomes s without it + newEnding.
bool ReplaceEnding(std::string& s, std::string_view oldEnding, std::string_view newEnding, TCase textCase);
// Position of the last Polish consonant letter (Q, V and Y are not), 0 when none.
int LastConsonantPos(std::string_view word);

// --- Comma lists of prefixes and endings. An empty item matches every text. ---

bool StartsWithAnyOf(std::string_view s, std::string_view list, TCase textCase);
bool EndsWithAnyOf(std::string_view s, std::string_view list, TCase textCase);
// Some item ends s and the byte just before it is in set.
bool EndsWithAnyOfAfterCharIn(std::string_view s, const TCharSet& set, std::string_view list, TCase textCase);
// s without the first item (in list order) that begins or ends it; s when none.
std::string RemovePrefixFromList(std::string_view s, std::string_view list, TCase textCase);
std::string RemoveEndingFromList(std::string_view s, std::string_view list, TCase textCase);
// For the first item that ends s: stem = s without it, ending = the last bytes
// of s of the item's length (as written in s).
bool SplitEndingFromList(std::string_view s, std::string_view list, std::string& stem, std::string& ending,
                         TCase textCase);

// --- Pair lists. ---

// For the first pair whose old side ends (begins) s, result = s with that
// ending (prefix) replaced by the new side.
bool ReplaceEndingFromList(std::string_view s, std::string_view list, std::string& result, TCase textCase);
bool ReplacePrefixFromList(std::string_view s, std::string_view list, std::string& result, TCase textCase);
// The items of a comma list and the old sides of a pair list, in order, as
// the functions above read them (views of list).
std::vector<std::string_view> CommaListItems(std::string_view list);
std::vector<std::string_view> PairListOldSides(std::string_view list);
// value = the new side of the first pair whose old side equals key exactly.
bool ListValueOfKey(std::string_view key, std::string_view list, std::string& value);
// Looks at the windows of n bytes of s from the last one back to the first;
// in the first window that begins with the old side of a pair (exact, pairs in
// order) that old side is replaced by the new side. With n = 1 it changes the
// last occurrence of a letter ("o=ó,ę=ą").
bool ReplaceLastFromList(std::string_view list, int n, std::string& s);

// --- Splitting at the grammar-code mark and at a separator. ---

// The grammar-code mark " *": name = the part before it, marks = the rest from
// the star on (from after the star with dropStar). Without the mark name = s
// and marks is empty.
void SplitAtStarMark(std::string_view s, std::string& name, std::string& marks, bool dropStar);
// Where a separator goes when a text is split at it. One enum in place of two
// flags: the two flags come in either order in callers' habits, and a swapped
// pair of bools would compile and split the other way.
enum class TSeparator { ToLeft, ToRight, Drop };

// Splits at the first occurrence of sep.
// TSeparator::ToLeft: sep ends left; TSeparator::ToRight: sep begins right,
// and a sep that begins s is passed over before searching (so repeated
// splitting makes progress); TSeparator::Drop: sep goes to neither side.
// Without sep in s (or with an empty sep) left = s and right is empty.
void SplitAtText(std::string_view s, std::string_view sep, std::string& left, std::string& right,
                 TSeparator place);
// list = the non-empty left parts of splitting s again and again with SplitAtText.
void SplitToList(std::string_view s, std::string_view sep, std::vector<std::string>& list, TSeparator place);

// The string toolkit over 8-bit text: scanning by byte sets, tokens,
// splitting, trimming, replacing, bracket removal, substring tests and the
// wildcard match of headword searches.
//
// Positions are 1-based throughout: position 1 is the first byte of a text,
// 0 (or a negative value) lies before it and length + 1 just after it. An
// operation that fails to find something returns false (or an empty text)
// and says what it does with its position variables. Inputs are never
// changed except by the operations that take a `std::string&` to edit in
// place. Sets are 256-bit byte sets (`TCharSet`).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"

// Whether a text comparison tells letter case apart. An enum and not a bool:
// callers elsewhere write this flag both ways round ("case sensitive" and
// "ignore case"), and a bool would take either without a word.
enum class TCase { Exact, Ignore };

// ---------------------------------------------------------------------------
// Scanning primitives. Backward moves to lower positions, forward to higher.

// When pos lies in 1..length, moves pos (starting with the byte at pos itself)
// until the byte at pos is in set; true when one is found. When none is found
// pos ends at length + 1 (forward) or 0 (backward) and the result is false. A
// pos outside 1..length does not move and gives false.
bool FindCharInSet(std::string_view s, int& pos, const TCharSet& set, bool backward);
// The same, moving while the byte at pos is in set; true when it stops on a
// byte outside set, false when it runs off the text or starts outside it.
bool SkipCharsInSet(std::string_view s, int& pos, const TCharSet& set, bool backward);
// FindCharInSet, then, when it found one, SkipCharsInSet over the run, so pos
// ends on the first byte after the run (or off the text). False only when the
// first step finds nothing.
bool SkipPastNextRun(std::string_view s, int& pos, const TCharSet& set, bool backward);

// min <= x <= max. Every index check goes through it.
bool InRange64(std::int64_t x, std::int64_t min, std::int64_t max);

// The byte at pos is in set; false when pos lies outside 1..length.
bool IsCharAtInSet(const TCharSet& set, std::string_view s, int pos);
// The same for pos + 1.
bool IsNextCharInSet(const TCharSet& set, std::string_view s, int pos);
// The same for length + offset: offset 0 is the last byte, -1 the one before.
bool IsCharFromEndInSet(const TCharSet& set, std::string_view s, int offset);

TCharSet CharSetOfText(std::string_view s);
int CountCharsInSet(std::string_view s, const TCharSet& set);
// The last byte, 0 for the empty text.
std::uint8_t LastChar(std::string_view s);

// ---------------------------------------------------------------------------
// Tokens: a token is a maximal run of bytes that are not in the delimiter set.

// Bytes 0..32, the ones every trim of a token or item removes.
inline constexpr TCharSet ControlAndBlank = [] {
    TCharSet set;
    set.AddRange(0, 32);
    return set;
}();

// Removes bytes 0..32 at both ends.
std::string TrimBlanks(std::string_view s);

int CountTokens(std::string_view s, const TCharSet& delims);
bool HasTokenCount(std::string_view s, int n, const TCharSet& delims);
// The token at start. Forward: start skips the delimiters at and after it, end
// goes to the next delimiter (or length + 1). Backward: start skips the
// delimiters at and before it, end becomes start + 1 and start goes back to
// just after the previous delimiter (or to 1). The token is start..end - 1,
// trimmed of bytes 0..32; empty when start equals end. start and end keep the
// bounds found (end is just after the token).
std::string ExtractToken(std::string_view s, int& start, int& end, const TCharSet& delims, bool backward);
// ExtractToken from pos, discarding the bounds.
std::string TokenAt(std::string_view s, int pos, const TCharSet& delims, bool backward);
// The first token of s (TokenAt from position 1, forward).
std::string FirstToken(std::string_view s, const TCharSet& delims);
// The token after the first token and the delimiters that follow it; empty
// when the first token is not followed by a delimiter.
std::string SecondToken(std::string_view s, const TCharSet& delims);

// s trimmed of bytes 0..32, then cut before its first byte in set.
std::string CutAtFirstCharIn(std::string_view s, const TCharSet& set);
// s trimmed of bytes 0..32, then the part after its last byte in set (all of
// it when there is none).
std::string AfterLastCharIn(std::string_view s, const TCharSet& set);
// From position from up to the next byte in set at or after from (including
// that byte when includeDelim), or to the end. A from below 1 counts as 1.
std::string CopyUntilCharIn(std::string_view s, const TCharSet& set, int from, bool includeDelim);
// end is first set to start. Forward: end moves to the next byte in set at or
// after start (or length + 1); the result is start..end - 1, or start..end when
// includeDelim. Backward: start moves back to the previous byte in set at or
// before start (or 0), then one forward unless includeDelim; the result is
// start..end.
std::string ExtractUntilCharIn(std::string_view s, const TCharSet& set, int& start, int& end, bool backward,
                               bool includeDelim);

// left gets the first pos bytes when charToLeft, else the first pos - 1;
// right gets the rest.
void SplitAtPos(std::string_view s, int pos, std::string& left, std::string& right, bool charToLeft);

// ---------------------------------------------------------------------------
// Words and sentences around a position (the editors select them under the
// cursor).

// The word around pos: letters and digits of the language with the inner
// signs & ' - / and the acute sign, not beginning with a sign, and with the
// language's abbreviation point when it ends the word. start and len get its
// bounds; when pos is not on a word the result is empty (len may be 0 or
// negative), and when pos lies outside the text start and len are -1.
std::string WordAtPos(std::string_view s, TLanguageId lang, int pos, int& start, int& len);
// The sentence around pos. Sentences end at line breaks, ! . : ; ? | the dash
// and the broken bar; a point ends one only when an upper-case letter of the
// language follows the run of ends and blanks after it and it does not end
// "mr." or "st.". With searchBack, pos moves back to just after the previous
// end (else the sentence starts at pos); endPos gets the position just after
// the sentence's last byte. The result may begin with blanks.
std::string SentenceAt(std::string_view s, TLanguageId lang, int& pos, int& endPos, bool searchBack);

// ---------------------------------------------------------------------------
// Other small operations.

// A list such as "1,3..7,9-12" read into a set; items that are not whole
// numbers in 0..255 are skipped, a range whose end lies below its start or
// above 255 adds nothing. Separators: , - . ; ("1.5" gives 1 and 5).
TCharSet ParseByteSet(std::string_view s);
// i - 1 when enabled and backward, i + 1 when enabled and forward, else i.
int StepIndex(int i, bool enabled, bool backward);
// value with only its bits fromBit..toBit (inclusive, from 0) kept in place;
// 0 when toBit < fromBit.
std::uint32_t MaskBitRange(std::uint32_t value, int fromBit, int toBit);
// Deletes every line equal to an earlier one; returns how many went.
int RemoveDuplicateLines(std::vector<std::string>& list);

// ---------------------------------------------------------------------------
// Trimming, removing and replacing by set.

std::string TrimCharsLeft(std::string_view s, const TCharSet& set);
std::string TrimCharsRight(std::string_view s, const TCharSet& set);
std::string TrimChars(std::string_view s, const TCharSet& set);
std::string RemoveCharsInSet(std::string_view s, const TCharSet& set);
void RemoveCharsInSetVar(std::string& s, const TCharSet& set);
// Every byte in set replaced by text; the inserted text is not scanned again.
std::string ReplaceCharsInSet(std::string_view s, const TCharSet& set, std::string_view text);
void ReplaceCharsInSetByChar(std::string& s, const TCharSet& set, char c);
// Trailing digits removed (homonym numbers), never the first byte.
std::string StripTrailingDigits(std::string_view s);
// The same as a view of s, copying nothing.
std::string_view TrailingDigitsStripped(std::string_view s);
// Runs of blanks made one blank, then trimmed of bytes 0..32.
std::string CollapseBlanks(std::string_view s);

// ---------------------------------------------------------------------------
// Replacing texts.

// Every occurrence of oldText replaced by newText. When newText contains
// oldText, one pass from left to right that never searches a replacement
// again (x -> xx on "x" gives "xx"). Otherwise the search goes on at the
// start of each replacement, so text that a replacement forms with what
// follows is replaced too ("aa" -> "a" on "aaaa" gives "a"). s unchanged when
// oldText is empty or equals newText.
std::string ReplaceAllText(std::string_view s, std::string_view oldText, std::string_view newText);
// Every occurrence of each value removed, the values taken in order.
std::string RemoveSubstrings(std::string_view s, const std::vector<std::string>& values);
// text inserted before position pos (at the start when pos < 1, appended when
// pos lies beyond the end).
void InsertAtPos(std::string& s, std::string_view text, int pos);
// InsertAtPos, then count bytes deleted right after the inserted text.
void ReplaceAtPos(std::string& s, std::string_view text, int pos, int count);
void ReplaceAtPosWide(std::u16string& s, std::u16string_view text, int pos, int count);

// ---------------------------------------------------------------------------
// Cutting. "Blank" is byte 32 only.

// Without wholeWord: s cut before the first occurrence of text. With
// wholeWord: every occurrence removed with the rest of its word up to, not
// including, the next blank. An empty text leaves s as it is.
std::string CutAtText(std::string_view s, std::string_view text, bool wholeWord);
// The same with the first byte in set in place of a text.
std::string CutAtCharInSet(std::string_view s, const TCharSet& set, bool wholeWord);

// ---------------------------------------------------------------------------
// Brackets.

// ")" for "(", ">" for "<", "]" for "[", "}" for "{", a blank otherwise.
char BracketPartner(char c);
// Removes every part from an opening bracket in openSet to its partner,
// counting nesting of the same kind; an unclosed part goes to the end of the
// text. A byte of openSet that is not a bracket stays.
void RemoveBracketed(std::string& s, const TCharSet& openSet);
// RemoveBracketPart for each kind whose opening bracket is in kinds, in the
// order ( ), [ ], { }, < >.
std::string RemoveBracketPairs(std::string_view s, const TCharSet& kinds, const TCharSet& stops,
                               bool cutAtStop);
// Walks the opening bytes (open) from the left. From each, the next byte in
// close or stops decides: close - the part through it is removed; stops - with
// cutAtStop the part up to the stop is removed, else the walk goes on at the
// stop; neither - the opening byte stays. Nesting is not counted.
std::string RemoveBracketPart(std::string_view s, const TCharSet& open, const TCharSet& close,
                              const TCharSet& stops, bool cutAtStop);

// ---------------------------------------------------------------------------
// Searching. TCase::Ignore lowers both sides with PlLowerChar.

// The length(sub) bytes of s from pos equal sub. A pos below 1 counts as 1;
// a slice running past the end does not match; an empty sub always matches.
bool TextAtPos(std::string_view sub, std::string_view s, int pos, TCase textCase);
// sub occurs in s; an empty sub never does.
bool ContainsSubText(std::string_view sub, std::string_view s, TCase textCase);
// Some value occurs in s.
bool ContainsAnyOf(std::string_view s, const std::vector<std::string>& values, TCase textCase);
bool ContainsCharInSet(std::string_view s, const TCharSet& set);
// The items of list are the runs between bytes of delims. The length of the
// first item, in list order, that stands in s at pos (TextAtPos); 0 when none.
int ListItemLengthAt(std::string_view s, std::string_view list, int pos, TCase textCase,
                     const TCharSet& delims);
bool HasListItemAt(std::string_view s, std::string_view list, int pos, TCase textCase,
                   const TCharSet& delims);

// ---------------------------------------------------------------------------
// Wildcards.

// text against mask: anyOne stands for one byte, anyRun for any run of bytes.
// With TCase::Ignore only a..z are folded. A mask whose rest is one anyRun
// matches an empty rest of text, but a rest of two anyRun bytes does not: "**"
// matches "x" but not "". Time is linear in text times mask.
bool MatchWildcard(std::string_view text, std::string_view mask, TCase textCase, char anyRun, char anyOne);

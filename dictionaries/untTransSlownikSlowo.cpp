/*
 * Turns one line of the main dictionary into an entry and reshapes the result. Parse cuts the
 * pieces out of the line in a fixed order, from headword, tags and link word to phrases and aspect
 * text, and splits what is left into sub-records. For dictionary type 0 these are then merged by
 * rules that depend on the language pair, and group numbers are given after that. The merge steps
 * share the SubRecords list and address it by index; a merge or move deletes one sub-record and
 * shifts the later ones down. Once parsed, an entry can be narrowed further by group, code or
 * meaning flag.
 */
#include "dictionaries/untTransSlownikSlowo.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>
#include <vector>

#include "dictionaries/untGenXJezyki.h"
#include "dictionaries/untSlowniki.h"
#include "foundation/untInternalForm.h"
#include "foundation/untUtils.h"

namespace {

// Marker codes of Polish and German lines. Bytes of the Polish code page:
// 0x89 "‰", 0xF8 "ř", 0xAA "Ş", 0xB5 "µ".
constexpr std::string_view PlReflexiveMarks = "<*R><*r><*\x89><*\xF8>";
// The two marks of PlReflexiveMarks that are tried first when reflexive sub-records are merged,
// and that cannot receive meanings in MergeReflexiveSubRecords.
constexpr std::string_view PlMarkedReflexive = "<*\x89><*\xF8>";
constexpr std::string_view PlAspectMarks = "<*t><*i>";
constexpr std::string_view PlPairMarks = "<*x><*y>";
constexpr std::string_view DeAspectMarks = "<*h><*i><*t>";
// The literal is broken after \xB5 because a hex escape takes in the hex digits that follow it:
// "\xB52" would be read as one escape, not as the byte 0xB5 and the digit 2.
constexpr std::string_view DeSeparableMarks = "<*h><*i><*t><*\xAA><*\xB5"
                                              "2><*\xB5"
                                              "3>";
// The marks of DeSeparableMarks that are not in DeAspectMarks.
constexpr std::string_view DeLaterMarks = "<*\xAA><*\xB5"
                                          "2><*\xB5"
                                          "3>";
constexpr std::string_view DeReflexiveMarks = "<*r><*\xF8>";
constexpr std::string_view EnVerbTargets1 = "<0><04><1><14><2><24><10><18><31><32><R><N><44>";
constexpr std::string_view EnVerbTargets2 = "<4><34><42><47>";
constexpr std::string_view EsVerbCodes = "<6><7><8><8V><%6><%7><%8><%8V>";

bool InList(std::string_view code, std::string_view list) {
    return IsCodeInList(code, list);
}

// A bracket with one of these four attributes belongs to a meaning, so Parse leaves it in the text
// instead of moving it to the entry.
bool HasMeaningAttribute(const TAttributeSet& a) {
    return a.Has(223) || a.Has(224) || a.Has(225) || a.Has(226);
}

void AddAttributes(TAttributeSet& to, const TAttributeSet& from) {
    for (int i = 0; i < 29; ++i)
        to.Bytes[i] |= from.Bytes[i];
}

// True when the two sets share at least one member; two bytes that are both non-zero but have no
// common bit do not count.
bool Meets(const TAttributeSet& a, const TAttributeSet& b) {
    std::uint8_t any = 0;
    for (int i = 0; i < 29; ++i)
        any |= a.Bytes[i] & b.Bytes[i];
    return any != 0;
}

// Index just past the partner of the bracket at p; the end when unclosed.
std::size_t PastPartner(const std::string& s, std::size_t p) {
    // Takes the first partner after p without counting nested brackets: for "{a{b}c}" and p = 0
    // the partner is found at 4 and the result is 5.
    std::size_t e = s.find(BracketPartner(s[p]), p + 1);
    return e == std::string::npos ? s.size() : e + 1;
}

// Gives the old and the new German spelling one key: a text with "ß" and the same text with "ss"
// both come out with "ss".
std::string SpellingKey(const TTransSlownikZnaczenie& m) {
    return ReplaceAllText(m.Text(), "\xDF", "ss"); // "ß"
}

// CodeOf and MarkerOf return references, so the empty answer for a missing sub-record needs an
// object that outlives the call.
const std::string EmptyText;

// The byte of a one-member set, else -1.
int SingleMember(const TCharSet& set) {
    // The set is four words of 64 bits. For "{" (123) the bit is number 59 of word 1, so member =
    // 64 + 59. With several members the last word wins here, but the count then gives -1.
    int count = 0, member = -1;
    for (int w = 0; w < 4; ++w) {
        count += std::popcount(set.Bits[w]);
        if (set.Bits[w] != 0) member = w * 64 + std::countr_zero(set.Bits[w]);
    }
    return count == 1 ? member : -1;
}

} // namespace

// An index without a sub-record reads as an empty code, so callers may ask past the end. The
// reference points into the sub-record: don't use it after that sub-record is deleted or its code
// is changed.
const std::string& TTransSlownikSlowo::CodeOf(int index) const {
    const TTransSlownikPodrekord* s = SubRecords.Get(index);
    return s ? s->Code : EmptyText;
}

const std::string& TTransSlownikSlowo::MarkerOf(int index) const {
    const TTransSlownikPodrekord* s = SubRecords.Get(index);
    return s ? s->MarkerCode : EmptyText;
}

// Headword, EntryIndex, DictType and Visible are left as they are. Parse sets Headword and Visible
// afresh but not the other two, so these keep their values when an object is parsed again.
void TTransSlownikSlowo::Clear() {
    SubRecords.Clear();
    Phrases.Clear();
    AspectText.clear();
    HeadwordNote.clear();
    LinkWord.clear();
    Attributes.Clear();
    Narrowed = NoPriority = NoPriorityMark = false;
}

void TTransSlownikSlowo::Assign(const TTransSlownikSlowo& other, int mostSubRecords) {
    // Without this test, Clear would empty the source before it is copied.
    if (&other == this) return;
    Clear();
    Headword = other.Headword;
    EntryIndex = other.EntryIndex;
    AspectText = other.AspectText;
    HeadwordNote = other.HeadwordNote;
    LinkWord = other.LinkWord;
    SubRecords.Assign(other.SubRecords, mostSubRecords);
    Narrowed = other.Narrowed;
    Phrases.Assign(other.Phrases);
    Attributes = other.Attributes;
    NoPriority = other.NoPriority;
    NoPriorityMark = other.NoPriorityMark;
    DictType = other.DictType;
    Visible = other.Visible;
}

void TTransSlownikSlowo::Parse(std::string_view line, bool withPhrases, const TMainLineGrammar& view) {
    Clear();
    // A line without the separator gets an empty headword, and the whole line is then read as the
    // entry's body.
    const std::size_t sep = line.find(view.KeySeparator);
    std::string_view key = sep == std::string_view::npos ? std::string_view() : line.substr(0, sep);
    // The cast matters: where char is signed, letters from 0x80 up would be negative and would be
    // trimmed as if they were blanks.
    while (!key.empty() && static_cast<unsigned char>(key.front()) <= ' ')
        key.remove_prefix(1);
    while (!key.empty() && static_cast<unsigned char>(key.back()) <= ' ')
        key.remove_suffix(1);
    Headword.assign(key);
    if (!view.HeadwordRemoveChars.Empty()) {
        // The key is trimmed already; only a removal can bare blanks at its ends.
        const std::size_t keyLength = Headword.size();
        if (ContainsCharInSet(Headword, view.HeadwordRemoveChars))
            RemoveCharsInSetVar(Headword, view.HeadwordRemoveChars);
        // Taking out a character that stood between two blanks leaves a double blank: "a * b"
        // without "*" becomes "a  b" and here "a b".
        if (Headword.find("  ") != std::string::npos) Headword = ReplaceAllText(Headword, "  ", " ");
        if (Headword.size() != keyLength) Headword = TrimBlanks(Headword);
    }
    if (!view.HeadwordNoteOpeners.Empty()) {
        for (std::size_t i = 0; i < Headword.size(); ++i)
            if (view.HeadwordNoteOpeners.Has(static_cast<unsigned char>(Headword[i]))) {
                // The note runs from the opener to the end of the key and has to be copied before
                // the headword is cut. With "(" as an opener, "bank (river)" gives the headword
                // "bank" and the note "(river)".
                HeadwordNote = Headword.substr(i);
                Headword = TrimBlanks(std::string_view(Headword).substr(0, i));
                break;
            }
    }
    // Conversion comes after the removal and the note, so the character sets of the view are
    // compared with the bytes as the line holds them.
    if (view.ConvertLang1 && ConvertsFromInternalForm(view.Lang1))
        Headword = FromInternalForm(Headword, view.Lang1);

    // Working in ParseBuffer instead of a local string lets the next parse reuse its capacity. The
    // string_views taken from it below are valid only until rest is next changed.
    std::string& rest = ParseBuffer;
    rest.assign(sep == std::string_view::npos ? line : line.substr(sep + 1));
    // Both patterns contain a slash, so a body without one skips the two replacements.
    if (rest.find('/') != std::string::npos) {
        rest = ReplaceAllText(rest, " // ", " ");
        rest = ReplaceAllText(rest, "/-/", "");
    }
    // An empty marker would be found at position 0 and the whole body erased, hence the test.
    // Cutting this early keeps tags, phrases and sub-records behind the marker from being read.
    if (!view.CutMarker.empty()) {
        std::size_t cut = rest.find(view.CutMarker);
        if (cut != std::string::npos) rest.erase(cut);
    }
    // At most one conversion runs. The target language goes first and converts the whole body; the
    // source language gets its turn, for parts of the body, only when the target is not converted.
    if (view.ConvertLang2 && ConvertsFromInternalForm(view.Lang2)) {
        rest = FromInternalForm(rest, view.Lang2);
    } else if (view.ConvertLang1 && ConvertsFromInternalForm(view.Lang1)) {
        rest = FromInternalFormPart(rest, LangToAlphabet(view.Lang1), InternalFormPartRuns, TCharSet{'$'},
                                    TCharSet{' ', ':'});
    }
    // Most lines hold no brace at all: one search answers for both steps
    // that look for one.
    const std::size_t firstBrace = rest.find('{');
    if (std::size_t np = firstBrace == std::string::npos ? firstBrace : rest.find("{NOPRIOR}", firstBrace);
        np != std::string::npos) {
        NoPriority = NoPriorityMark = true;
        // 9 is the length of "{NOPRIOR}". It is taken out here so that the category loop below
        // does not see it as a category bracket.
        rest.erase(np, 9);
    }

    const bool polish = view.Lang1 == LangPolish;
    if (const TCharSet categoryOpeners = view.CategoryOpeners; !categoryOpeners.Empty()) {
        const int single = SingleMember(categoryOpeners);
        // After the erase above, firstBrace may no longer point at a brace, so it serves only as a
        // sign that there was one. When "{" is the sole opener and no brace was found, p starts at
        // the end and the loop is skipped.
        std::size_t p = single == '{' && firstBrace == std::string::npos ? rest.size() : 0;
        while (p < rest.size()) {
            if (single >= 0) {
                p = rest.find(static_cast<char>(single), p);
                if (p == std::string::npos) break;
            } else if (!categoryOpeners.Has(static_cast<unsigned char>(rest[p]))) {
                ++p;
                continue;
            }
            const std::size_t end = PastPartner(rest, p);
            std::string_view bracket = std::string_view(rest).substr(p, end - p);
            // These brackets hold the Polish aspect text and have to survive until the step
            // further down that collects them.
            if (polish &&
                (bracket.starts_with("{T") || bracket.starts_with("{R") || bracket.starts_with("{V"))) {
                p = end;
                continue;
            }
            TAttributeSet a;
            NameCategoryAttributes(bracket, a);
            if (HasMeaningAttribute(a)) {
                p = end;
                continue;
            }
            // The attributes move to the entry and the bracket leaves the text. p stays where it
            // is because the text behind the bracket has moved there, so two brackets side by side
            // are both handled.
            AddAttributes(Attributes, a);
            rest.erase(p, end - p);
        }
    }
    // Set from the entry's own categories. The attributes of the meanings are added further down,
    // after this test, and so do not hide the entry.
    Visible = !Meets(Attributes, view.HiddenAttributes);

    // An empty marker would be found again without end, so it is tested first. Each round removes
    // a marker and the word up to the next blank; with several markers the last word stays. With
    // the marker "@", "a @dom b" gives the link word "dom" and leaves "a  b".
    if (!view.LinkMarker.empty()) {
        std::size_t m;
        while ((m = rest.find(view.LinkMarker)) != std::string::npos) {
            rest.erase(m, view.LinkMarker.size());
            std::size_t b = rest.find(' ', m);
            if (b == std::string::npos) b = rest.size();
            LinkWord = rest.substr(m, b - m);
            rest.erase(m, b - m);
        }
    }

    if (std::size_t ph = rest.find(view.PhraseSeparator); ph != std::string::npos) {
        if (withPhrases) {
            std::string_view phrases = std::string_view(rest).substr(ph);
            while (!phrases.empty()) {
                // The search starts at 1 because the run itself begins with a separator. Each
                // piece therefore keeps its separator in front, a form AddParsed accepts.
                std::size_t next = phrases.find(view.PhraseSeparator, 1);
                if (next == std::string_view::npos) next = phrases.size();
                Phrases.AddParsed(phrases.substr(0, next), view);
                phrases.remove_prefix(next);
            }
        }
        // Done even when phrases are not wanted, otherwise they would be read as sub-records. It
        // must follow the loop, whose views point into rest.
        rest.erase(ph);
    }

    // Collects the contents of the brackets in order, without braces or a divider: "{Ta}{Rb}"
    // gives "TaRb" and both leave the text. Other brackets stay, and an unclosed one ends the
    // scan. Phrases are already cut off, so their brackets are not taken.
    if (polish) {
        std::size_t p = 0;
        while ((p = rest.find('{', p)) != std::string::npos) {
            std::size_t e = rest.find('}', p + 1);
            if (e == std::string::npos) break;
            const char first = p + 1 < rest.size() ? rest[p + 1] : '\0';
            if (first == 'T' || first == 'R' || first == 'V') {
                AspectText += rest.substr(p + 1, e - p - 1);
                rest.erase(p, e - p + 1);
            } else {
                p = e + 1;
            }
        }
    }

    // In Polish and German lines a part that is one word with no blank before it is not a
    // sub-record but the default code for the parts after it, until another such part replaces it.
    std::string defaultCode;
    const bool bareCodes = view.Lang1 == LangPolish || view.Lang1 == LangGerman;
    std::size_t p = 0;
    while (p < rest.size()) {
        while (p < rest.size() && rest[p] == view.SubRecordSeparator)
            ++p;
        std::size_t e = rest.find(view.SubRecordSeparator, p);
        if (e == std::string::npos) e = rest.size();
        std::string_view part = std::string_view(rest).substr(p, e - p);
        p = e;
        std::string_view trimmed = part;
        while (!trimmed.empty() && static_cast<unsigned char>(trimmed.front()) <= ' ')
            trimmed.remove_prefix(1);
        while (!trimmed.empty() && static_cast<unsigned char>(trimmed.back()) <= ' ')
            trimmed.remove_suffix(1);
        if (trimmed.empty()) continue;
        // Tests the untrimmed part, since a leading blank is what tells a one-word sub-record from
        // a bare code. part[0] exists because trimmed is not empty here.
        if (!bareCodes || part[0] == ' ' || trimmed.find(' ') != std::string_view::npos)
            SubRecords.Add(part, defaultCode, view);
        else
            defaultCode = std::string(trimmed);
    }

    // Codes have to be settled by these merges before GroupIds compares them. The reflexive step
    // comes second because it relies on codes that NormaliseSubRecords fills in.
    if (view.DictType == 0) {
        NormaliseSubRecords(view);
        MergeReflexiveSubRecords(view);
    }
    GroupIds();
    if (view.DictType == 0 && view.ReferencesSpliced) MergeDuplicateMeanings(view);
    for (int i = 0; i < SubRecords.Count(); ++i) {
        // Just the first meaning of each sub-record counts for the entry. This has to precede
        // PairSpellingVariants, which may move another meaning to the front.
        const TTransSlownikZnaczenie* first = std::as_const(SubRecords).Get(i)->Meanings.Get(0);
        if (first) AddAttributes(Attributes, first->Attributes);
    }
    if (view.DictType == 0) PairSpellingVariants(view);
}

// Writes the headword and the sub-records; the headword note, link word, aspect text and phrases
// are not put back, so the result may be shorter than the parsed line.
std::string TTransSlownikSlowo::ToLine(const TMainLineGrammar& view) const {
    return Headword + " " + view.KeySeparator + SubRecords.ToText();
}

void TTransSlownikSlowo::MergeDuplicateMeanings(const TMainLineGrammar& view) {
    for (int i = 0; i < SubRecords.Count(); ++i)
        SubRecords.Get(i)->MergeDuplicateMeanings(view);
}

// Moves the meanings of b into a, merges duplicates there and deletes b. An empty newCode keeps
// the code of a. Indexes above b drop by one, that of a included when a > b. A missing sub-record
// or a == b changes nothing and gives false.
bool TTransSlownikSlowo::MergeSubRecords(int a, int b, const TMainLineGrammar& view,
                                         std::string_view newCode) {
    TTransSlownikPodrekord* sa = SubRecords.Get(a);
    TTransSlownikPodrekord* sb = SubRecords.Get(b);
    if (!sa || !sb || a == b) return false;
    sa->Meanings.TakeAll(sb->Meanings);
    if (!newCode.empty()) sa->Code = std::string(newCode);
    sa->MergeDuplicateMeanings(view);
    SubRecords.Delete(b);
    return true;
}

// Moves each sub-record with a source code into the first suitable one before it, so the start is
// at 1. Suitable means not in the exclusion list or, without useExclusion, in the target list.
// After a merge b stays, since the next sub-record has moved into its place.
void TTransSlownikSlowo::MergeByCodeLists(const TMainLineGrammar& view, std::string_view sourceCodes,
                                          std::string_view exclusionCodes, bool useExclusion,
                                          std::string_view targetCodes) {
    int b = 1;
    while (b < SubRecords.Count()) {
        if (InList(CodeOf(b), sourceCodes)) {
            int target = -1;
            for (int i = 0; i < b && target < 0; ++i) {
                const bool fits =
                    useExclusion ? !InList(CodeOf(i), exclusionCodes) : InList(CodeOf(i), targetCodes);
                if (fits) target = i;
            }
            if (target >= 0) {
                MergeSubRecords(target, b, view);
                continue;
            }
        }
        ++b;
    }
}

// The base has to stand first: with "31" and "1", the codes 1, 31, 2 become 1, 2, while 31, 1 stay
// as they are.
void TTransSlownikSlowo::MergeCodeInto(const TMainLineGrammar& view, std::string_view code,
                                       std::string_view baseCode) {
    MergeByCodeLists(view, "<" + std::string(code) + ">", "", false, "<" + std::string(baseCode) + ">");
}

// The partner is the first other sub-record with the same code and a fitting marker. One that
// stands later is accepted only if its marker is not in markerCodes itself; so within one group of
// markers meanings move towards the front.
void TTransSlownikSlowo::MergeByMarkerCodes(const TMainLineGrammar& view, std::string_view markerCodes,
                                            bool markGroup, bool anyMarker, std::string_view partnerMarkers) {
    int c = 1;
    while (c < SubRecords.Count()) {
        if (!InList(MarkerOf(c), markerCodes)) {
            ++c;
            continue;
        }
        int partner = -1;
        for (int i = 0; i < SubRecords.Count() && partner < 0; ++i) {
            if (i == c || CodeOf(i) != CodeOf(c)) continue;
            if (!anyMarker && !InList(MarkerOf(i), partnerMarkers)) continue;
            if (i < c || !InList(MarkerOf(i), markerCodes)) partner = i;
        }
        if (partner < 0) {
            ++c;
            continue;
        }
        // Has to come before the merge, while the partner's last meaning is still the one at the
        // border.
        if (markGroup) MarkLastMeaning(partner);
        MergeSubRecords(partner, c, view);
        if (partner > c) ++c;
    }
}

// Unlike MergeSubRecords it keeps duplicates and leaves the target's code alone.
void TTransSlownikSlowo::MoveMeanings(int from, int to) {
    TTransSlownikPodrekord* a = SubRecords.Get(from);
    TTransSlownikPodrekord* b = SubRecords.Get(to);
    if (!a || !b || from == to) return;
    b->Meanings.TakeAll(a->Meanings);
    SubRecords.Delete(from);
}

void TTransSlownikSlowo::MarkLastMeaning(int index) {
    TTransSlownikPodrekord* s = SubRecords.Get(index);
    if (s && s->Meanings.Count() > 0) s->Meanings.Get(s->Meanings.Count() - 1)->EndsGroup = true;
}

void TTransSlownikSlowo::NormaliseSubRecords(const TMainLineGrammar& view) {
    switch (view.Lang1) {
    case LangPolish:
    case LangGerman:
        // A sub-record with a marker but no code takes the code of the one before. Going upwards
        // passes it along a run: the codes 5, empty, empty become 5, 5, 5. The merges below
        // compare codes and need them filled in.
        for (int i = 1; i < SubRecords.Count(); ++i) {
            TTransSlownikPodrekord* s = SubRecords.Get(i);
            if (s->Code.empty() && !s->MarkerCode.empty()) s->Code = CodeOf(i - 1);
        }
        break;
    default:
        break;
    }

    switch (view.Lang1) {
    case LangItalian: {
        int s = 0;
        while (s < SubRecords.Count()) {
            // An X joins the first sub-record; when it is itself the first, its meanings go to the
            // second, which then becomes the first. s is not advanced, so the sub-record now at s
            // is examined too. A lone X stays.
            if (CodeOf(s) == "X") {
                if (s > 0)
                    MergeSubRecords(0, s, view);
                else if (SubRecords.Count() > 1)
                    MergeSubRecords(1, 0, view);
                else
                    ++s;
                continue;
            }
            int k = s + 1;
            while (k < SubRecords.Count()) {
                const std::string& cs = CodeOf(s);
                const std::string& ck = CodeOf(k);
                const bool kVerb = InList(ck, "<6><7><8>");
                // Joins k to s for the same code and marker, for two codes that begin with 1 or
                // two that begin with 2, and for a verb code after one that begins with 8. The
                // code of s remains: 8 then 6 gives 8.
                if ((cs == ck && MarkerOf(s) == MarkerOf(k)) ||
                    (cs.starts_with('1') && ck.starts_with('1')) ||
                    (cs.starts_with('2') && ck.starts_with('2')) || (cs.starts_with('8') && kVerb)) {
                    MergeSubRecords(s, k, view);
                } else if ((cs == "6" || cs == "7") && kVerb) {
                    // The first one's code is kept here too: 6 followed by 8 stays 6.
                    MergeSubRecords(s, k, view, std::string(cs));
                } else {
                    ++k;
                }
            }
            ++s;
        }
        break;
    }
    case LangHungarian: {
        // Combined codes that stand for two sub-records. None of the second codes is itself a row,
        // so the copy, which the loop visits next, is not split again by the table.
        static const struct {
            std::string_view Code, First, Second;
        } split[] = {{"71", "7", "1"},   {"890", "8", "90"}, {"891", "8", "91"}, {"892", "8", "92"},
                     {"908", "90", "8"}, {"918", "91", "8"}, {"928", "92", "8"}, {"951", "95", "1"}};
        for (int i = 0; i < SubRecords.Count(); ++i) {
            TTransSlownikPodrekord* s = SubRecords.Get(i);
            std::string second;
            // A mark inside the code also splits it, and then the table is not asked. With several
            // marks the rest is split when the copy is visited: 7, 1 and 2 with marks between them
            // end as three sub-records.
            std::size_t m = s->Code.find_first_of("\x86\x87");
            if (m != std::string::npos) {
                second = TrimChars(std::string_view(s->Code).substr(m), TCharSet{0x86, 0x87});
                s->Code.erase(m);
            }
            if (second.empty()) {
                for (const auto& row : split)
                    if (s->Code == row.Code) {
                        s->Code = std::string(row.First);
                        second = std::string(row.Second);
                        break;
                    }
            }
            if (!second.empty()) {
                SubRecords.Insert(i + 1, "", view, "");
                TTransSlownikPodrekord* copy = SubRecords.Get(i + 1);
                copy->Assign(*SubRecords.Get(i));
                copy->Code = second;
            }
        }
        break;
    }
    case LangEnglish: {
        static const std::string_view pairs[][2] = {
            {"31", "1"},   {"38", "8"},   {"36", "6"},   {"37", "7"},   {"34", "4"},
            {"341", "41"}, {"35", "5"},   {"350", "50"}, {"351", "51"}, {"352", "52"},
            {"353", "53"}, {"354", "54"}, {"355", "55"}, {"356", "56"}};
        for (const auto& p : pairs)
            MergeCodeInto(view, p[0], p[1]);
        // Z goes to the first earlier sub-record whose code is not in this list, and stays
        // separate if there is none.
        MergeByCodeLists(view, "<Z>", "<91><92><93><94><95><96><391><392><395><V><3V><=><E><\xA5>", true, "");
        // Two passes give the first list precedence over position: with the codes 4, 1, 341 the
        // last joins 1, although 4 stands before it.
        MergeByCodeLists(view, "<341>", "", false, EnVerbTargets1);
        MergeByCodeLists(view, "<341>", "", false, EnVerbTargets2);
        // What still has the code 341 found no target and is flagged instead.
        for (int i = 0; i < SubRecords.Count(); ++i)
            if (CodeOf(i) == "341") SubRecords.Get(i)->SpecialCode = true;
        break;
    }
    case LangPolish: {
        const std::string reflexive(PlReflexiveMarks);
        // These two marks go first and may join a later sub-record marked *R or *r. The next pass,
        // with the same list on both sides, can only join to an earlier one.
        MergeByMarkerCodes(view, PlMarkedReflexive, false, false, reflexive);
        MergeByMarkerCodes(view, reflexive, false, false, reflexive);
        MergeByMarkerCodes(view, "<*C><*T>", false, false, "<*C><*T>");
        MergeByMarkerCodes(view, "<*t>", false, false, "<*t>");
        MergeByMarkerCodes(view, "<*i>", false, false, "<*i>");
        // The two lists have no mark in common, so the aspect sub-record may stand before or after
        // the pair mark.
        MergeByMarkerCodes(view, PlPairMarks, false, false, PlAspectMarks);
        // An unmarked sub-record takes in the later ones of the same code with an aspect mark;
        // earlier ones are left alone.
        for (int k = 0; k < SubRecords.Count(); ++k) {
            if (!MarkerOf(k).empty()) continue;
            int l = k + 1;
            while (l < SubRecords.Count()) {
                if (CodeOf(l) == CodeOf(k) && InList(MarkerOf(l), PlAspectMarks))
                    MergeSubRecords(k, l, view);
                else
                    ++l;
            }
        }
        MergeByCodeLists(view, "<X><DOD>", "", true, "");
        break;
    }
    case LangGerman:
        if (view.Lang2 == LangEnglish) {
            for (int i = 0; i < SubRecords.Count(); ++i) {
                TTransSlownikPodrekord* s = SubRecords.Get(i);
                if (s->MarkerCode != "*d") continue;
                for (int m = 0; m < s->Meanings.Count(); ++m) {
                    TTransSlownikZnaczenie* meaning = s->Meanings.Get(m);
                    // Words that already have a code keep it.
                    for (int w = 0; w < meaning->WordCount(); ++w)
                        if (!meaning->Word(w).empty() && meaning->WordCode(w).empty())
                            meaning->SetWordCode(w, "*5");
                }
            }
        } else if (view.Lang2 == LangPolish) {
            // The narrow list goes first, so aspect marks merge among themselves before the wider
            // list can join them to the other separable marks.
            MergeByMarkerCodes(view, DeAspectMarks, false, false, DeAspectMarks);
            MergeByMarkerCodes(view, DeSeparableMarks, false, false, DeSeparableMarks);
            MergeByMarkerCodes(view, DeReflexiveMarks, false, false, DeReflexiveMarks);
            for (int k = 0; k < SubRecords.Count(); ++k) {
                if (!MarkerOf(k).empty()) continue;
                int l = k + 1;
                while (l < SubRecords.Count()) {
                    // The code decides which marks may join an unmarked sub-record: with an "r" in
                    // it the reflexive ones, without it those of DeLaterMarks.
                    const bool hasR = CodeOf(l).find('r') != std::string::npos;
                    if (CodeOf(l) == CodeOf(k) && ((InList(MarkerOf(l), DeLaterMarks) && !hasR) ||
                                                   (InList(MarkerOf(l), DeReflexiveMarks) && hasR)))
                        MergeSubRecords(k, l, view);
                    else
                        ++l;
                }
            }
            MergeByCodeLists(view, "<X><Q><QQ><J><V>", "", true, "");
        }
        break;
    case LangFrench:
        // The later of the two codes goes into the earlier, so 6, 7 ends as 6 and 7, 6 as 7.
        MergeByCodeLists(view, "<6><7>", "", false, "<6><7>");
        break;
    default:
        break;
    }
}

void TTransSlownikSlowo::MergeReflexiveSubRecords(const TMainLineGrammar& view) {
    // The return at the end of this block keeps a Spanish-German dictionary out of the Spanish
    // step below.
    if (view.Lang1 == LangGerman || view.Lang2 == LangGerman) {
        if (view.Lang1 == LangGerman) {
            // The added "<>" lets a sub-record without a marker follow a separable one.
            const std::string withEmpty = std::string(DeSeparableMarks) + "<>";
            int i = 1;
            while (i < SubRecords.Count()) {
                const std::string& mPrev = MarkerOf(i - 1);
                const std::string& m = MarkerOf(i);
                // Compares neighbours only. i is not advanced after a move, so a run shrinks into
                // its first member: one code with the markers *h, *i and none becomes one
                // sub-record, with a group end after the *h meanings.
                const bool joins =
                    CodeOf(i) == CodeOf(i - 1) &&
                    ((InList(mPrev, DeSeparableMarks) && InList(m, withEmpty)) ||
                     (InList(mPrev, DeReflexiveMarks) && InList(m, DeReflexiveMarks)) ||
                     (InList(mPrev, DeReflexiveMarks) && CodeOf(i - 1).find('r') != std::string::npos));
                if (!joins) {
                    ++i;
                    continue;
                }
                if (InList(mPrev, DeAspectMarks) && InList(m, DeAspectMarks)) MarkLastMeaning(i - 1);
                MoveMeanings(i, i - 1);
            }
        } else if (view.Lang1 == LangPolish) {
            const std::string marks = std::string(PlReflexiveMarks) + std::string(PlPairMarks);
            int i = 0;
            while (i < SubRecords.Count()) {
                if (!InList(MarkerOf(i), marks)) {
                    ++i;
                    continue;
                }
                const std::string code = CodeOf(i);
                int first = i;
                // Goes back to the start of the run of neighbours with this code; the target is
                // looked for within that run.
                while (first > 0 && CodeOf(first - 1) == code)
                    --first;
                int j = first;
                // A pair mark takes the start of the run as its target. A reflexive mark looks for
                // the first sub-record of the run that is not reflexive: for *R followed by an
                // unmarked one, i = 0 and j stops at 1, so the unmarked one receives the meanings.
                if (!InList(MarkerOf(i), PlPairMarks)) {
                    while (j < SubRecords.Count() && CodeOf(j) == code &&
                           (j == i || !InList(MarkerOf(j), PlReflexiveMarks)))
                        ++j;
                }
                if (j != i && j < SubRecords.Count() && CodeOf(j) == code &&
                    !InList(MarkerOf(j), PlMarkedReflexive)) {
                    MarkLastMeaning(j);
                    MoveMeanings(i, j);
                } else {
                    ++i;
                }
            }
        }
        return;
    }
    if (view.Lang1 == LangSpanish) {
        for (int i = 0; i < SubRecords.Count(); ++i)
            if (CodeOf(i) == "8V") SubRecords.Get(i)->Code = "8";
        // Merging happens only when the entry starts with a verb code. An entry without
        // sub-records reads as an empty code here.
        if (!InList(CodeOf(0), EsVerbCodes)) return;
        int j = 1;
        while (j < SubRecords.Count()) {
            if (!InList(CodeOf(j), EsVerbCodes)) {
                ++j;
                continue;
            }
            const std::string& c0 = CodeOf(0);
            const std::string& cj = CodeOf(j);
            // One of 6 and 7 meeting the other turns the result into 8; otherwise the first code
            // is kept. The codes 6, 7, 8 end as 8, while 6, 6 stay 6.
            const bool crossed = (InList(c0, "<6><%6>") && InList(cj, "<7><%7>")) ||
                                 (InList(c0, "<7><%7>") && InList(cj, "<6><%6>"));
            MergeSubRecords(0, j, view, crossed ? "8" : "");
        }
    }
}

void TTransSlownikSlowo::PairSpellingVariants(const TMainLineGrammar& view) {
    if (view.Lang2 != LangGerman) return;
    for (int s = 0; s < SubRecords.Count(); ++s) {
        TTransSlownikZnaczenia& list = SubRecords.Get(s)->Meanings;
        // Pointers are collected first because Move changes positions while the pairs are being
        // made; the index of each is looked up again when its turn comes.
        std::vector<TTransSlownikZnaczenie*> fresh;
        for (int i = 0; i < list.Count(); ++i)
            if (list.Get(i)->NewSpelling) fresh.push_back(list.Get(i));
        for (TTransSlownikZnaczenie* jm : fresh) {
            int j = -1;
            for (int i = 0; i < list.Count(); ++i)
                if (list.Get(i) == jm) j = i;
            const std::string key = SpellingKey(*jm);
            for (int k = 0; k < list.Count(); ++k) {
                TTransSlownikZnaczenie* km = list.Get(k);
                // PairedOld keeps one old spelling from being given to two new ones.
                if (k == j || !km->OldSpelling || km->PairedOld || SpellingKey(*km) != key) continue;
                jm->HasOldTwin = true;
                km->PairedOld = true;
                list.Move(k, j + 1);
                break;
            }
        }
    }
}

// The number grows when the code differs from that of the sub-record just before, so equal codes
// that are apart get different groups: 1, 1, 2, 1 are numbered 1, 1, 2, 3.
void TTransSlownikSlowo::GroupIds() {
    int counter = 1;
    const TTransSlownikPodrekord* previous = nullptr;
    for (int i = 0; i < SubRecords.Count(); ++i) {
        TTransSlownikPodrekord* s = SubRecords.Get(i);
        if (previous && s->Code != previous->Code) ++counter;
        char id[16];
        id[0] = static_cast<char>(GroupMarkChar);
        // to_chars writes no closing zero, so the length comes from the returned pointer.
        const auto end = std::to_chars(id + 1, id + sizeof id, counter).ptr;
        s->GroupId.assign(id, static_cast<std::size_t>(end - id));
        previous = s;
    }
}

// An empty or unknown id leaves the entry whole and Narrowed unset, so a wrong id cannot empty it.
void TTransSlownikSlowo::KeepGroup(std::string_view groupId) {
    if (groupId.empty()) return;
    bool found = false;
    for (int i = 0; i < SubRecords.Count() && !found; ++i)
        found = SubRecords.Get(i)->GroupId == groupId;
    if (!found) return;
    bool afterDeleted = false;
    int i = 0;
    while (i < SubRecords.Count()) {
        const std::string& id = SubRecords.Get(i)->GroupId;
        // A sub-record without an id shares the fate of the one before it. Keeping 2 from the ids
        // 1, empty, 2, empty leaves 2 and the last empty one.
        if (id == groupId || (id.empty() && !afterDeleted)) {
            afterDeleted = false;
            ++i;
        } else {
            afterDeleted = true;
            SubRecords.Delete(i);
        }
    }
    Narrowed = true;
}

void TTransSlownikSlowo::DropCodes(std::string_view codeList) {
    int i = 0;
    while (i < SubRecords.Count()) {
        if (InList(CodeOf(i), codeList))
            SubRecords.Delete(i);
        else
            ++i;
    }
}

void TTransSlownikSlowo::DropMarkedMeanings() {
    for (int s = 0; s < SubRecords.Count(); ++s) {
        TTransSlownikZnaczenia& list = SubRecords.Get(s)->Meanings;
        // Goes backwards so that a deletion does not shift the meanings still to be tested. A
        // sub-record that loses its last meaning stays in the list.
        for (int m = list.Count() - 1; m >= 0; --m)
            if (list.Get(m)->ProductMarked) list.Delete(m);
    }
}

void TTransSlownikSlowo::DropTripleSlashMeanings() {
    for (int s = 0; s < SubRecords.Count(); ++s) {
        TTransSlownikZnaczenia& list = SubRecords.Get(s)->Meanings;
        for (int m = list.Count() - 1; m >= 0; --m)
            if (list.Get(m)->TripleSlash) list.Delete(m);
    }
}

// Other source languages leave the entry unchanged.
void TTransSlownikSlowo::DropDerivedForms(TLanguageId sourceLang) {
    if (sourceLang == LangPolish)
        DropCodes("<781><782><783><784><785><786>");
    else if (sourceLang == LangEnglish)
        DropCodes("<=><\xA5><91><92><93><94><95><96><391><392><395>");
}

void TTransSlownikSlowo::MergeVerbSubRecords(const TMainLineGrammar& view) {
    if (view.DictType != 0) return;
    if (view.Lang1 == LangEnglish) {
        MergeByCodeLists(view, "<341>", "", false, EnVerbTargets1);
        MergeByCodeLists(view, "<341>", "", false, EnVerbTargets2);
    } else if (view.Lang1 == LangPolish && (view.Lang2 == LangEnglish || view.Lang2 == LangGerman)) {
        // Here *t and *i merge with each other, whereas NormaliseSubRecords joins them only to
        // their own kind or to an unmarked sub-record.
        MergeByMarkerCodes(view, PlAspectMarks, false, false, PlAspectMarks);
    }
}

// Works on one-word meanings whose word has no code yet. The code found is stored with a star in
// front, and an empty answer leaves the word as it is.
void TTransSlownikSlowo::RuMeaningInflectionCodes(TLanguageId sourceLang, bool flag) {
    for (int s = 0; s < SubRecords.Count(); ++s) {
        TTransSlownikPodrekord* sub = SubRecords.Get(s);
        for (int m = 0; m < sub->Meanings.Count(); ++m) {
            TTransSlownikZnaczenie* meaning = sub->Meanings.Get(m);
            if (meaning->WordCount() != 1 || !meaning->WordCode(0).empty()) continue;
            std::string code = RuSourceWordCode(sourceLang, flag, meaning->Word(0), sub->Code, Attributes);
            if (!code.empty()) meaning->SetWordCode(0, "*" + code);
        }
    }
}

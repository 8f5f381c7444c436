#include "dictionaries/untTransSlownikGlowny.h"

#include <algorithm>
#include <optional>

#include "dictionaries/untGenXFunkcje.h"
#include "foundation/untCodePages.h"
#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

constexpr char PhraseChar = static_cast<char>(PhraseSeparatorChar);

bool IsBlank(char c) {
    return c == ' ';
}

std::size_t SkipBlanksFrom(std::string_view s, std::size_t p) {
    while (p < s.size() && IsBlank(s[p]))
        ++p;
    return p;
}

// The first byte at or after p that is "#" or "×"; the end when none.
std::size_t NextSubRecordOrPhrase(std::string_view s, std::size_t p) {
    while (p < s.size() && s[p] != '#' && s[p] != PhraseChar)
        ++p;
    return p;
}

// Parts that German lines mark as one spelling or the other.
const std::vector<std::string> SpellingNotes = {"(nowa pisownia)", "[nowa pisownia]", "(stara pisownia)",
                                                "[stara pisownia]"};

} // namespace

std::vector<std::string> ExchangeTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string_view QuickAddLetters(TLanguageId interfaceLang) {
    switch (interfaceLang) {
    case LangEnglish:
    case LangFrench:
        return "nvjeprcik";
    case LangGerman:
        return "svadprkin";
    case LangItalian:
        return "svabprcei";
    case LangSpanish:
        return "svadprcei";
    case LangHungarian:
        return "fimhnekdx";
    default:
        return "rcpezmswn";
    }
}

TTransSlownikGlowny::TTransSlownikGlowny(TDictionaryType dictType, int keyKind, TLanguageId lang1,
                                         TLanguageId lang2, char keySeparator, char subRecordSeparator,
                                         char meaningSeparator, char phraseSeparator, char governmentMarker,
                                         std::string_view linkMarker, const TCharSet& headwordNoteOpeners,
                                         const TCharSet& headwordCutChars, const TCharSet& extraOpeners,
                                         const TCharSet& affixOpeners, const TCharSet& droppedOpeners)
    : TTransSlownik(dictType, keyKind, lang1, lang2, keySeparator, subRecordSeparator, meaningSeparator,
                    phraseSeparator, governmentMarker, linkMarker, headwordNoteOpeners, headwordCutChars,
                    extraOpeners, affixOpeners, droppedOpeners),
      Entry(dictType) {
    MeaningSeparators = TCharSet{',', ';'};
    QualifierMarkers = TCharSet{'+'};
}

const TMainLineGrammar& TTransSlownikGlowny::LineGrammar() {
    TMainLineGrammar& g = Grammar;
    g.DictType = DictType;
    g.Lang1 = Lang1;
    g.Lang2 = Lang2;
    g.ProductNumber = AppProductNumber();
    g.KeySeparator = KeySeparator;
    g.SubRecordSeparator = SubRecordSeparator;
    g.PhraseSeparator = PhraseSeparator;
    g.GovernmentMarker = GovernmentMarker;
    if (g.LinkMarker != LinkMarker) g.LinkMarker = LinkMarker;
    if (g.CutMarker != CutMarker) g.CutMarker = CutMarker;
    g.HeadwordNoteOpeners = HeadwordNoteOpeners;
    g.HeadwordCutChars = HeadwordCutChars;
    g.HeadwordRemoveChars = HeadwordRemoveChars;
    g.CategoryOpeners = CategoryOpeners;
    g.DroppedOpeners = DroppedOpeners;
    g.AffixOpeners = AffixOpeners;
    g.ExtraOpeners = ExtraOpeners;
    g.MeaningSeparators = MeaningSeparators;
    g.NewGroupSeparators = NewGroupSeparators;
    g.CodeMarkers = CodeMarkers;
    g.QualifierMarkers = QualifierMarkers;
    g.CodeRemoveChars = CodeRemoveChars;
    g.WordRemoveChars = WordRemoveChars;
    g.HiddenAttributes = HiddenAttributes;
    g.ConvertLang1 = ConvertLang1;
    g.ConvertLang2 = ConvertLang2;
    g.ReferencesSpliced = ReferencesSpliced;
    return g;
}

// --- Reading entries ---

std::string TTransSlownikGlowny::DecodedLine(int index) {
    std::lock_guard<std::recursive_mutex> guard(Lock);
    if (!File || index < 0 || index >= Count()) return {};
    return DecodeLine(File->Line(index));
}

TTransSlownikSlowo& TTransSlownikGlowny::EntryAt(int index) {
    if (cacheDropped_.load(std::memory_order_relaxed) && cacheDropped_.exchange(false, std::memory_order_acquire))
        CachedIndex = -1;
    if (index == CachedIndex && !Entry.Narrowed) return Entry;
    if (index < 0 || index >= Count()) return Entry;
    const std::string line = ExpandedEntryText(index);
    // Set after the expansion: leaving result mode for it drops the cache.
    CachedIndex = index;
    Entry.EntryIndex = index;
    Entry.Parse(line, WithPhrases, LineGrammar());
    return Entry;
}

std::string TTransSlownikGlowny::EntryTextAt(int index) {
    if (index < 0 || index >= Count()) return {};
    return ExpandedEntryText(index);
}

// The line being expanded, split at the point the search for references has
// reached: the settled text in front, which later splices only look back into
// or cut short, and the text still to read behind it. The rest keeps free room
// in front, so that putting spliced text before it costs the length of that
// text only and the whole expansion stays linear in its result.
class TTransSlownikGlowny::TSplicedLine {
  public:
    explicit TSplicedLine(std::string line) : Buffer(std::move(line)) { IndexMarks(); }

    std::string Done;

    std::string_view Rest() const { return std::string_view(Buffer).substr(Start); }
    // Moves n bytes of the rest behind the settled text.
    void Settle(std::size_t n) {
        Done.append(Buffer, Start, n);
        Drop(n);
    }
    // Gives the last n settled bytes back to the rest.
    void Unsettle(std::size_t n) {
        n = std::min(n, Done.size());
        Prepend(std::string_view(Done).substr(Done.size() - n));
        Done.resize(Done.size() - n);
    }
    void Drop(std::size_t n) {
        Start += std::min(n, Buffer.size() - Start);
        while (!Marks.empty() && Marks.back() > Buffer.size() - Start)
            Marks.pop_back();
    }
    void Prepend(std::string_view text) {
        if (text.size() > Start) {
            const std::size_t room = text.size() + Rest().size() + 16;
            std::string grown(room, '\0');
            grown.append(Rest());
            Buffer = std::move(grown);
            Start = room;
        }
        Start -= text.size();
        Buffer.replace(Start, text.size(), text);
        for (std::size_t i = text.size(); i-- > 0;)
            if (IsMark(text[i])) Marks.push_back(Buffer.size() - Start - i);
    }
    // The offset in the rest of the first "#" or "×" at or after k; the
    // size of the rest when there is none.
    std::size_t NextMark(std::size_t k) const {
        const std::size_t restSize = Buffer.size() - Start;
        if (k >= restSize) return restSize;
        // Marks are held as distances from the end of the buffer, rising
        // towards the front of the rest.
        const auto it = std::upper_bound(Marks.begin(), Marks.end(), restSize - k);
        return it == Marks.begin() ? restSize : restSize - *(it - 1);
    }
    // The settled text and the rest seen as one line.
    std::size_t Size() const { return Done.size() + Buffer.size() - Start; }
    char At(std::size_t i) const { return i < Done.size() ? Done[i] : Buffer[Start + i - Done.size()]; }
    std::size_t Find(char c, std::size_t from) const {
        if (from < Done.size()) {
            const std::size_t at = Done.find(c, from);
            if (at != std::string::npos) return at;
            from = Done.size();
        }
        const std::size_t at = Rest().find(c, from - Done.size());
        return at == std::string_view::npos ? std::string::npos : at + Done.size();
    }
    // Cuts the line at i, which is inside it.
    void Truncate(std::size_t i) {
        if (i <= Done.size()) {
            Done.resize(i);
            Start = Buffer.size();
        } else {
            Buffer.resize(Start + (i - Done.size()));
        }
        IndexMarks();
    }
    std::string Take() {
        Done.append(Rest());
        Start = Buffer.size();
        return std::move(Done);
    }

  private:
    static bool IsMark(char c) { return c == '#' || c == PhraseChar; }
    void IndexMarks() {
        Marks.clear();
        for (std::size_t i = Buffer.size(); i-- > Start;)
            if (IsMark(Buffer[i])) Marks.push_back(Buffer.size() - i);
    }

    std::string Buffer;
    std::size_t Start = 0;
    // Where the sub-records and phrases of the rest begin, so that finding
    // the end of what follows a reference does not read it again each time.
    std::vector<std::size_t> Marks;
};

std::string TTransSlownikGlowny::ExpandedEntryText(int index) {
    ReferencesSpliced = false;
    std::string text = DecodedLine(index);
    if (text.empty()) return text;
    // The headwords spliced so far, the entry's own first: a cycle of
    // references ends at the first headword met again.
    std::vector<std::string> visited{CleanKey(text)};
    const bool wasResultMode = ResultMode;
    const std::int32_t savedFound = FoundIndex;
    if (wasResultMode) SetResultMode(false);
    // Every pass takes one " ==" out of the line; spliced lines bring in new
    // ones only for headwords not visited yet, so the loop ends.
    TSplicedLine line(std::move(text));
    while (SpliceReference(line, visited.front(), visited)) {
    }
    if (wasResultMode) SetResultMode(true);
    FoundIndex = savedFound;
    return line.Take();
}

bool TTransSlownikGlowny::SpliceReference(TSplicedLine& line, std::string_view headword,
                                          std::vector<std::string>& visited) {
    // References of English lines take other forms that this product's
    // pairs do not use; other languages mark them with " ==".
    if (Lang1 == LangEnglish || Lang1 > LangHungarian) return false;
    const std::size_t blank = line.Rest().find(" ==");
    if (blank == std::string_view::npos) return false;
    line.Settle(blank + 1);
    // From here on the reference starts the rest, and the settled text is
    // all that stands in front of it.
    std::string& done = line.Done;
    std::size_t s = done.size();

    // Categories of the meaning in front of the reference that the
    // referenced meanings take over.
    std::string categoryPrefix;
    if (DictType == DictMain && CategoryOpeners != TCharSet()) {
        std::size_t from = s;
        while (from > 0) {
            const char c = done[from - 1];
            if (c == KeySeparator || c == SubRecordSeparator ||
                MeaningSeparators.Has(static_cast<unsigned char>(c)))
                break;
            --from;
        }
        for (std::size_t p = from; p < s; ++p) {
            if (!CategoryOpeners.Has(static_cast<unsigned char>(done[p]))) continue;
            const std::size_t close = done.find(BracketPartner(done[p]), p + 1);
            if (close == std::string::npos || close >= s) break;
            const std::string text = done.substr(p, close - p + 1);
            TAttributeSet attributes;
            NameCategoryAttributes(text, attributes);
            if (attributes.Has(223) || attributes.Has(224) || attributes.Has(225) || attributes.Has(226))
                categoryPrefix += " " + text + " ";
            p = close;
        }
    }

    const std::string_view rest = line.Rest();
    std::size_t p = 0;
    while (p < rest.size() && rest[p] == '=')
        ++p;
    const int level = static_cast<int>(p);
    p = SkipBlanksFrom(rest, p);
    const TCharSet stops =
        (TCharSet{'(', '<', '[', '{', static_cast<unsigned char>(PhraseChar)} | MeaningSeparators) -
        HeadwordRemoveChars;
    std::size_t end = p;
    while (end < rest.size() && !stops.Has(static_cast<unsigned char>(rest[end])))
        ++end;
    std::string word = RemoveCharsInSet(rest.substr(p, end - p), HeadwordRemoveChars);
    // Codes written with the word ("casa *2") are no part of it.
    for (std::size_t m = 0; m < word.size();) {
        if (!CodeMarkers.Has(static_cast<unsigned char>(word[m]))) {
            ++m;
            continue;
        }
        std::size_t b = word.find(' ', m);
        word.erase(m, (b == std::string::npos ? word.size() : b) - m);
    }
    word = CollapseBlanks(word);
    line.Drop(end);

    bool dropFirstCode = false;
    bool lookUp = true;
    bool trimAfterFirstCode = false;
    if (Lang1 == LangFrench || Lang1 == LangSpanish) {
        std::size_t at = s;
        while (at > 0 && IsBlank(done[at - 1]))
            --at;
        if (at > 0 && (done[at - 1] == '#' || done[at - 1] == KeySeparator)) {
            // A whole sub-record: the referenced sub-records stand for it,
            // in front of the blanks that stood before the reference.
            line.Unsettle(s - at);
            s = at;
        } else {
            dropFirstCode = true;
        }
    } else if (Lang1 == LangItalian) {
        dropFirstCode = true;
        std::size_t codeStart = s;
        while (codeStart > 0 && done[codeStart - 1] != '#' && done[codeStart - 1] != KeySeparator)
            --codeStart;
        if (codeStart > 0) {
            const std::string code = TrimBlanks(
                RemoveCharsInSet(std::string_view(done).substr(codeStart, s - codeStart), CodeRemoveChars));
            if (code == "978" || code == "X" || code == "Y") {
                done.resize(codeStart);
                s = codeStart;
                dropFirstCode = false;
                if (code == "978" && !headword.empty() && headword.back() == 'r' &&
                    std::string(headword) + "e" == word)
                    trimAfterFirstCode = true;
            } else if (code == "977") {
                lookUp = false;
            }
        }
    }

    int found = -1;
    if (!word.empty() && lookUp) {
        const std::int32_t saved = FoundIndex;
        if (!FindWord(word, found)) found = -1;
        FoundIndex = saved;
    }
    // Only text from s on changes; a blank in front of it may begin the next
    // reference with what is spliced in, so the search goes on from there.
    if (found < 0) {
        line.Prepend(" " + word + " ");
        line.Unsettle(1);
        return true;
    }

    const std::string referenced = DecodedLine(found);
    const std::string referencedHead = CleanKey(referenced);
    std::string text;
    if (std::find(visited.begin(), visited.end(), referencedHead) != visited.end()) {
        text = " " + referencedHead;
    } else {
        visited.push_back(referencedHead);
        text = RestOfLine(referenced);
        const std::size_t phrase = text.find(PhraseChar);
        if (phrase != std::string::npos) text.erase(phrase);
        const bool keepsOnlyMeanings = Lang1 == LangPolish || Lang1 == LangGerman || Lang1 == LangRussian;
        if (keepsOnlyMeanings || dropFirstCode) {
            const std::size_t b = text.find(' ');
            text = b == std::string::npos ? std::string() : text.substr(b + 1);
        } else {
            text.insert(0, "#");
        }
        if (Lang1 == LangGerman) text = RemoveSubstrings(text, SpellingNotes);
        if (level >= 3) RemoveBracketed(text, AffixOpeners);
    }

    if (!categoryPrefix.empty()) {
        std::string withPrefix;
        std::size_t runStart = 0;
        for (std::size_t q = 0; q <= text.size(); ++q) {
            const bool atEnd = q == text.size();
            const char c = atEnd ? '\0' : text[q];
            if (!atEnd && c != KeySeparator && c != SubRecordSeparator &&
                !MeaningSeparators.Has(static_cast<unsigned char>(c)))
                continue;
            std::string run = text.substr(runStart, q - runStart);
            std::string bare = run;
            RemoveBracketed(bare, TCharSet{'(', '[', '{', '<'});
            if (!RemoveCharsInSet(bare, ControlAndBlank).empty()) {
                // After a sub-record separator the run begins with its code.
                std::size_t at = 0;
                if (runStart > 0 && text[runStart - 1] == SubRecordSeparator) {
                    at = SkipBlanksFrom(run, 0);
                    while (at < run.size() && !IsBlank(run[at]))
                        ++at;
                }
                run.insert(at, categoryPrefix);
            }
            withPrefix += run;
            if (!atEnd) withPrefix += c;
            runStart = q + 1;
        }
        text = std::move(withPrefix);
    }

    if (Lang1 == LangPolish || Lang1 == LangGerman || Lang1 == LangRussian) {
        // What followed the reference in its sub-record comes after the first
        // sub-record of the referenced entry.
        const std::string_view after = line.Rest();
        const std::size_t followStart = SkipBlanksFrom(after, 0);
        const std::size_t followEnd = std::max(followStart, line.NextMark(followStart));
        std::size_t first = followStart;
        while (first < followEnd && ControlAndBlank.Has(static_cast<unsigned char>(after[first])))
            ++first;
        std::size_t last = followEnd;
        while (last > first && ControlAndBlank.Has(static_cast<unsigned char>(after[last - 1])))
            --last;
        // Where the spliced text's first sub-record ends, when that is
        // inside the text.
        std::size_t cut = 0;
        for (;;) {
            while (cut < text.size() && IsBlank(text[cut]))
                ++cut;
            if (cut < text.size() && text[cut] == '{') {
                while (cut < text.size() && !IsBlank(text[cut]))
                    ++cut;
                continue;
            }
            break;
        }
        while (cut < text.size() && text[cut] == '#')
            ++cut;
        const bool insideText = cut < text.size();
        cut = NextSubRecordOrPhrase(text, cut);
        if (first == last) {
            line.Prepend(text);
        } else if (insideText && cut == text.size() && after.substr(last, followEnd - last) == " ") {
            // The text ends its first sub-record and what followed stays
            // where it is, between single blanks: nothing is moved.
            line.Drop(first);
            line.Prepend(text + " ");
        } else {
            const std::string follow(after.substr(first, last - first));
            line.Drop(followEnd);
            // The place is looked for in the spliced text and, past its end,
            // in the rest of the line.
            const std::string_view tail = line.Rest();
            const std::size_t size = text.size() + tail.size();
            const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : tail[i - text.size()]; };
            std::size_t q = 0;
            for (;;) {
                while (q < size && IsBlank(at(q)))
                    ++q;
                if (q < size && at(q) == '{') {
                    while (q < size && !IsBlank(at(q)))
                        ++q;
                    continue;
                }
                break;
            }
            while (q < size && at(q) == '#')
                ++q;
            while (q < size && at(q) != '#' && at(q) != PhraseChar)
                ++q;
            const std::string inserted = " " + follow + " ";
            if (q <= text.size()) {
                text.insert(q, inserted);
                line.Prepend(text);
            } else {
                const std::string head(tail.substr(0, q - text.size()));
                line.Drop(head.size());
                line.Prepend(inserted);
                line.Prepend(head);
                line.Prepend(text);
            }
        }
    } else {
        line.Prepend(text + " ");
    }

    if (trimAfterFirstCode) {
        const std::size_t key = line.Find(KeySeparator, 0);
        if (key != std::string::npos) {
            std::size_t q = key + 1;
            while (q < line.Size() && line.At(q) == '#')
                ++q;
            std::size_t codeEnd = q;
            std::string code;
            while (codeEnd < line.Size() && !IsBlank(line.At(codeEnd)))
                code += line.At(codeEnd++);
            code = RemoveCharsInSet(code, CodeRemoveChars | CodeMarkers);
            if (IsWordInList(code, "<6><7><8>", TCase::Exact, false)) {
                const std::size_t next = line.Find('#', codeEnd);
                if (next != std::string::npos) line.Truncate(next);
            }
        }
    }
    line.Unsettle(1);
    ReferencesSpliced = true;
    return true;
}

// --- Export and import ---

void TTransSlownikGlowny::ExportEntries(const TSlownikExportSettings& settings,
                                        std::vector<std::string>& list, int n) {
    list.clear();
    const int last = n <= 0 ? Count() - 1 : std::min(n, Count() - 1);
    for (int i = 0; i <= last; ++i) {
        const TTransSlownikSlowo& entry = EntryAt(i);
        std::string out = entry.Headword + settings.KeySeparatorText;
        bool first = true;
        for (int j = 0; j < entry.SubRecords.Count(); ++j) {
            const TTransSlownikZnaczenia& meanings = entry.SubRecords.Get(j)->Meanings;
            for (int k = 0; k < meanings.Count(); ++k) {
                if (!first) out += settings.MeaningSeparatorText;
                out += meanings.Get(k)->Text();
                first = false;
            }
        }
        list.push_back(std::move(out));
    }
}

void TTransSlownikGlowny::ImportEntries(const TSlownikExportSettings& settings,
                                        const std::vector<std::string>& list, TCustomSlownikHasloItems& items,
                                        int n) {
    const int count = static_cast<int>(list.size());
    const int last = n <= 0 ? count - 1 : std::min(n, count - 1);
    bool added = false;
    for (int i = 0; i <= last; ++i) {
        const std::string& line = list[static_cast<std::size_t>(i)];
        std::string head;
        std::string rest;
        if (settings.KeySeparatorText.empty()) {
            head = line;
        } else {
            SplitAtText(line, settings.KeySeparatorText, head, rest, TSeparator::Drop);
        }
        head = CollapseBlanks(head);
        if (head.empty()) continue;
        std::vector<std::string> meanings;
        std::string remaining = rest;
        while (!remaining.empty()) {
            std::string item;
            std::string after;
            if (settings.MeaningSeparatorText.empty()) {
                item = remaining;
            } else {
                const std::size_t at = remaining.find(settings.MeaningSeparatorText);
                item = remaining.substr(0, at);
                if (at != std::string::npos)
                    after = remaining.substr(at + settings.MeaningSeparatorText.size());
            }
            item = CollapseBlanks(item);
            if (!item.empty()) meanings.push_back(std::move(item));
            remaining = std::move(after);
        }
        if (meanings.empty()) continue;
        if (n != 0) {
            TCustomSlownikHaslo& entry = items.Add().Entry();
            entry.Headword = head;
            entry.SubRecords.AddNew();
            TCustomSlownikPodrekord* sub = entry.SubRecords.Get(0);
            for (const std::string& text : meanings)
                sub->Meanings.Get(sub->Meanings.AddNew())->Text = text;
        } else {
            // One report for the whole import: each report saves all user
            // data and tells every other running copy, which would ask its
            // reload question once per meaning.
            for (const std::string& text : meanings)
                AddEntry(head, text, 13, TCharSet(), false, true, "", false, "", "");
            added = true;
        }
    }
    if (added) Changed(EntryAdded, -1);
}

// --- Editing ---

TTransSlownikGlowny::TEntrySlot TTransSlownikGlowny::FindOrStart(std::string_view headword) {
    TEntrySlot slot;
    if (FindWord(headword, slot.Index)) {
        EntryAt(slot.Index);
        return slot;
    }
    CachedIndex = -1;
    if (slot.Index < Count() && CompareLangWords(headword, EntryKey(slot.Index), CompareAlphabet, 0) > 0)
        ++slot.Index;
    slot.IsNew = true;
    // Outside this view's lock: the linked view takes its own.
    slot.MainPosition = MainPositionOf(headword);
    Entry.Clear();
    Entry.Headword = std::string(headword);
    Entry.EntryIndex = slot.Index;
    return slot;
}

void TTransSlownikGlowny::WriteEntry(const TEntrySlot& slot) {
    const std::string line = EncodeLine(Entry.ToLine(LineGrammar()));
    std::lock_guard<std::recursive_mutex> guard(Lock);
    if (!slot.IsNew) {
        File->PutLine(slot.Index, line);
        return;
    }
    File->Insert(slot.Index, line);
    MainPositions.insert(MainPositions.begin() + std::min<std::ptrdiff_t>(slot.Index, MainPositions.size()),
                         slot.MainPosition);
}

void TTransSlownikGlowny::Changed(int kind, int index) {
    if (DictType == DictUser && OnChange) OnChange(*this, kind, index);
}

void TTransSlownikGlowny::SetMeaning(TTransSlownikZnaczenie& meaning, std::string_view translation,
                                     const TCharSet& qualifiers, std::string_view meaningQualifier,
                                     std::string_view meaningInflectionQualifier) {
    meaning.Qualifiers = qualifiers == TCharSet() ? TCharSet{0} : qualifiers;
    meaning.SetWord(meaning.AddWord(), translation);
    meaning.Info.Qualifier = std::string(meaningQualifier);
    meaning.Info.PartOfSpeech = GrammarCodeToPos(meaningQualifier, Lang2, true);
    meaning.Info.InflectionQualifier = std::string(meaningInflectionQualifier);
}

int TTransSlownikGlowny::AddEntry(std::string_view headword, std::string_view translation,
                                  TWordClassId partOfSpeech, const TCharSet& qualifiers, bool preferred,
                                  bool silent, std::string_view codeText, bool forms,
                                  std::string_view meaningQualifier,
                                  std::string_view meaningInflectionQualifier) {
    if (!File) return -1;
    // Two views of the file (two windows, a window and a run) must not both
    // pick the same slot for a new entry.
    std::unique_lock<std::recursive_mutex> change(File->ChangeLock());
    const TEntrySlot slot = FindOrStart(headword);
    const int index = slot.Index;
    const std::string code =
        codeText.empty() ? DefaultGrammarCodeText(partOfSpeech, Lang1) : std::string(codeText);
    const TMainLineGrammar& g = LineGrammar();
    int j = 0;
    while (j < Entry.SubRecords.Count() && Entry.SubRecords.Get(j)->Code != code)
        ++j;
    if (j == Entry.SubRecords.Count()) {
        j = Entry.SubRecords.Insert(Entry.SubRecords.Count(), "", g, "");
        Entry.SubRecords.Get(j)->Code = code;
    }
    TTransSlownikPodrekord& sub = *Entry.SubRecords.Get(j);
    sub.Info.PartOfSpeech = partOfSpeech;
    sub.Info.Qualifier = code;
    sub.Info.Forms = forms;
    const int k = sub.Meanings.AddParsed("", false, false, false, g);
    SetMeaning(*sub.Meanings.Get(k), translation, qualifiers, meaningQualifier, meaningInflectionQualifier);
    if (preferred) {
        sub.Meanings.Move(k, 0);
        Entry.SubRecords.Move(j, 0);
    }
    WriteEntry(slot);
    change.unlock();
    Modified = true;
    if (!silent) Changed(EntryAdded, index);
    CachedIndex = -1;
    return index;
}

int TTransSlownikGlowny::AddEntryW(std::u16string_view headword, std::u16string_view translation,
                                   TWordClassId partOfSpeech, const TCharSet& qualifiers, bool preferred,
                                   bool silent, std::string_view codeText, bool forms,
                                   std::string_view meaningQualifier,
                                   std::string_view meaningInflectionQualifier) {
    return AddEntry(WideToLangText(headword, Lang1), WideToLangText(translation, Lang2), partOfSpeech,
                    qualifiers, preferred, silent, codeText, forms, meaningQualifier,
                    meaningInflectionQualifier);
}

void TTransSlownikGlowny::QuickAdd(std::string& text, int& count, TLanguageId interfaceLang) {
    count = 0;
    std::string all = ReplaceCharsInSet(text, TCharSet{'\r', '\n'}, ";");
    all = ReplaceAllText(all, ";;", ";");
    const std::string_view letters = QuickAddLetters(interfaceLang);
    std::string back;
    std::size_t p = 0;
    while (p < all.size()) {
        std::size_t e = all.find(';', p);
        if (e == std::string::npos) e = all.size();
        const std::string item = all.substr(p, e - p);
        p = e + 1;
        if (item.empty()) continue;
        const std::size_t plus = item.find('+', 1);
        const bool shaped = plus != std::string::npos && plus + 3 < item.size() && item[plus + 2] == '+';
        const std::size_t letterAt = shaped ? letters.find(item[plus + 1]) : std::string_view::npos;
        if (!shaped || letterAt == std::string_view::npos) {
            back += item + ";";
            continue;
        }
        std::string word = item.substr(0, plus);
        std::string translation = item.substr(plus + 3);
        if (Lang1 == LangRussian) word = ToInternalForm(word, Lang1);
        if (Lang2 == LangRussian) translation = ToInternalForm(translation, Lang2);
        AddEntry(word, translation, static_cast<TWordClassId>(letterAt), TCharSet(), false, true, "", false,
                 "", "");
        ++count;
    }
    text = back;
    if (count > 0) Changed(EntryAdded, -1);
}

int TTransSlownikGlowny::RenameEntry(int index, std::string_view newHeadword) {
    if (!File || index < 0 || index >= Count()) return index;
    std::unique_lock<std::recursive_mutex> change(File->ChangeLock());
    TTransSlownikSlowo copy(DictType);
    copy.Assign(EntryAt(index));
    CachedIndex = -1;
    // The entry under its new headword is written before the old line goes,
    // so a look-up through another view meanwhile finds one or the other,
    // never neither.
    TEntrySlot slot = FindOrStart(newHeadword);
    int newIndex = slot.Index;
    if (!slot.IsNew && slot.Index == index) {
        // The same place (a headword that sorts as the old one): rewrite it.
        Entry.Headword = std::string(newHeadword);
    } else {
        const TMainLineGrammar& g = LineGrammar();
        for (int j = 0; j < copy.SubRecords.Count(); ++j) {
            const int at = Entry.SubRecords.Insert(Entry.SubRecords.Count(), "", g, "");
            Entry.SubRecords.Get(at)->Assign(*copy.SubRecords.Get(j));
        }
    }
    WriteEntry(slot);
    if (slot.IsNew || slot.Index != index) {
        const int old = slot.IsNew && slot.Index <= index ? index + 1 : index;
        {
            std::lock_guard<std::recursive_mutex> guard(Lock);
            File->Delete(old);
            if (old < static_cast<int>(MainPositions.size())) MainPositions.erase(MainPositions.begin() + old);
        }
        if (old < newIndex) --newIndex;
    }
    Entry.EntryIndex = newIndex;
    change.unlock();
    Modified = true;
    Changed(EntryChanged, newIndex);
    CachedIndex = -1;
    return newIndex;
}

int TTransSlownikGlowny::RenameEntryW(int index, std::u16string_view newHeadword) {
    return RenameEntry(index, WideToLangText(newHeadword, Lang1));
}

bool TTransSlownikGlowny::ReplaceMeaning(int entry, int subRecord, int meaning, std::string_view translation,
                                         const TCharSet& qualifiers, std::string_view meaningQualifier,
                                         std::string_view meaningInflectionQualifier) {
    TTransSlownikSlowo& e = EntryAt(entry);
    TTransSlownikPodrekord* sub = e.SubRecords.Get(subRecord);
    TTransSlownikZnaczenie* m = sub ? sub->Meanings.Get(meaning) : nullptr;
    if (!m || e.EntryIndex != entry) return false;
    m->Clear();
    SetMeaning(*m, translation, qualifiers, meaningQualifier, meaningInflectionQualifier);
    WriteEntry(entry);
    Modified = true;
    Changed(EntryChanged, entry);
    return true;
}

bool TTransSlownikGlowny::ReplaceMeaningW(int entry, int subRecord, int meaning,
                                          std::u16string_view translation, const TCharSet& qualifiers,
                                          std::string_view meaningQualifier,
                                          std::string_view meaningInflectionQualifier) {
    return ReplaceMeaning(entry, subRecord, meaning, WideToLangText(translation, Lang2), qualifiers,
                          meaningQualifier, meaningInflectionQualifier);
}

bool TTransSlownikGlowny::DeleteEntry(int index) {
    if (!File || index < 0 || index >= Count()) return false;
    if (CachedIndex == index) CachedIndex = -1;
    {
        std::lock_guard<std::recursive_mutex> guard(Lock);
        File->Delete(index);
        if (index < static_cast<int>(MainPositions.size()))
            MainPositions.erase(MainPositions.begin() + index);
    }
    // Later entries moved down by one.
    if (CachedIndex > index) CachedIndex = -1;
    Modified = true;
    Changed(EntryDeleted, index);
    return true;
}

bool TTransSlownikGlowny::DeleteMeaning(int entry, int subRecord, int meaning) {
    if (entry < 0 || entry >= Count()) return false;
    TTransSlownikSlowo& e = EntryAt(entry);
    TTransSlownikPodrekord* sub = e.SubRecords.Get(subRecord);
    if (!sub || !sub->Meanings.Get(meaning)) return false;
    sub->Meanings.Delete(meaning);
    if (sub->Meanings.Count() == 0) e.SubRecords.Delete(subRecord);
    WriteEntry(entry);
    Modified = true;
    Changed(EntryChanged, entry);
    return true;
}

// --- Positions in the linked main view ---

int TTransSlownikGlowny::MainPositionOf(std::string_view headword) {
    if (!LinkedMain) return 0;
    int index = 0;
    LinkedMain->FindWord(headword, index);
    if (index < LinkedMain->Count() &&
        CompareLangWords(headword, LinkedMain->EntryKey(index), CompareAlphabet, 0) > 0)
        ++index;
    return index;
}

int TTransSlownikGlowny::MainPositionAt(int index) {
    if (index < 0 || index >= Count()) return 0;
    if (index < static_cast<int>(MainPositions.size()) && MainPositions[static_cast<std::size_t>(index)] >= 0)
        return MainPositions[static_cast<std::size_t>(index)];
    return MainPositionOf(EntryKey(index));
}

void TTransSlownikGlowny::RebuildMainPositions() {
    const std::size_t count = static_cast<std::size_t>(Count());
    if (MainPositions.size() > count)
        MainPositions.erase(MainPositions.begin(), MainPositions.begin() + static_cast<std::ptrdiff_t>(
                                                                               MainPositions.size() - count));
    MainPositions.resize(count, -1);
    if (!LinkedMain) return;
    TTransSlownikGlowny& main = *LinkedMain;
    if (main.CompareAlphabet == LangToAlphabet(LangRussian)) {
        // Its search prefers the entry with the word's own stress marks.
        for (std::size_t i = 0; i < count; ++i)
            MainPositions[i] = MainPositionOf(EntryKey(static_cast<int>(i)));
        return;
    }
    // Both lists are sorted, so the positions rise with the entries: each is
    // sought from the one before, first at the main entry that the entries
    // left would reach if spread evenly over the main entries left, then
    // next to it, by steps doubling away from it while the word sorts the
    // other way, and by halving within the last step. A main key read for
    // the first time is derived from its line, which costs most: this reads
    // two or three keys an entry where a search from the top per entry
    // reads a whole halving's worth.
    // The answer is the search's: the first main key that the word does not
    // sort after, the word being the key up to the rest separator; then one
    // on when the whole key sorts after that main key under the strict
    // comparison. An entry out of order starts again from the top. (The
    // empty word sorts after every word, so the first entry starts at 0.)
    // The keys are copied a batch at a time, so this view's lock is never
    // held while the main view's is, and the copies take little memory.
    constexpr std::size_t Batch = 512;
    std::vector<std::string> keys(std::min(count, Batch));
    std::string copied;
    std::string_view probed; // the main key read last
    std::string boundKey;    // the one at hi, when hi was read
    std::string previous;    // the word of the entry before
    int probedAt = -1;       // the index of boundKey
    int from = 0;
    for (std::size_t first = 0; first < count; first += Batch) {
        const std::size_t batch = std::min(Batch, count - first);
        for (std::size_t k = 0; k < batch; ++k)
            keys[k] = EntryKey(static_cast<int>(first + k));
        const TReadGuard guard(main);
        const int mainCount = main.Count();
        // The main keys are read straight from the file when they are its
        // headwords, as for a bound main view: no copy, no check of settings.
        std::optional<TCustomSlownikHasla::TReadGuard> mainFile;
        if (main.File && main.File->CachedHeadword(0, main.KeySettings(), copied)) mainFile.emplace(*main.File);
        const auto read = [&](int at) {
            if (mainFile) return probed = mainFile->Headword(at);
            copied = main.EntryKey(at);
            return probed = copied;
        };
        const auto after = [&](std::string_view word, int at) {
            return CompareLangWords(word, read(at), main.CompareAlphabet, StandardCompareFlags) > 0;
        };
        for (std::size_t k = 0; k < batch; ++k) {
            const std::string& key = keys[k];
            const std::string_view word = std::string_view(key).substr(0, key.find(FindRestSeparator));
            from = std::min(from, mainCount);
            int position = 0;
            probedAt = -1;
            if (!word.empty()) {
                if (CompareLangWords(previous, word, main.CompareAlphabet, StandardCompareFlags) > 0) from = 0;
                previous.assign(word);
                // Every main key before lo sorts before the word; the one at hi
                // does not (or hi is the end).
                int lo = from;
                int hi = mainCount;
                const auto bound = [&](int at) {
                    hi = probedAt = at;
                    boundKey.assign(probed);
                };
                if (lo < hi) {
                    const int left = static_cast<int>(count - first - k);
                    const int guess = std::min(mainCount - 1, from + (mainCount - from) / left);
                    if (after(word, guess)) {
                        lo = guess + 1;
                        for (int step = 1; lo < hi; step *= 2) {
                            const int probe = std::min(hi - 1, lo + step - 1);
                            if (!after(word, probe)) {
                                bound(probe);
                                break;
                            }
                            lo = probe + 1;
                        }
                    } else {
                        bound(guess);
                        for (int step = 1; lo < hi; step *= 2) {
                            const int probe = std::max(lo, hi - step);
                            if (after(word, probe)) {
                                lo = probe + 1;
                                break;
                            }
                            bound(probe);
                        }
                    }
                }
                while (lo < hi) {
                    const int mid = lo + (hi - lo) / 2;
                    if (after(word, mid))
                        lo = mid + 1;
                    else
                        bound(mid);
                }
                position = from = lo;
            }
            if (position < mainCount) {
                if (probedAt != position) boundKey.assign(read(position));
                if (CompareLangWords(key, boundKey, CompareAlphabet, 0) > 0) ++position;
            }
            MainPositions[first + k] = position;
        }
    }
}

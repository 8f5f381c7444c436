// Feeds arbitrary lines to the parse of main-type dictionary lines, the
// writer and the line field operations. The first two bytes choose the
// languages, the dictionary type and the view's character classes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionaries/untSlowniki.h"
#include "dictionaries/untTransSlownikSlowo.h"

namespace {

// Each byte does double duty: the whole byte modulo LangCount picks a language, so the index stays
// in range, and its upper bits also switch options. With a = 0x80 the language is 128 % LangCount
// and DictType is 2; flags and language therefore vary together, not independently.
TMainLineGrammar ViewOf(std::uint8_t a, std::uint8_t b) {
    TMainLineGrammar v;
    v.Lang1 = static_cast<TLanguageId>(a % LangCount);
    v.Lang2 = static_cast<TLanguageId>(b % LangCount);
    v.DictType = (a & 0x80) ? 2 : 0;
    v.ProductNumber = (b & 0x80) ? 13 : 24;
    v.LinkMarker = std::string(DefaultLinkMarker);
    v.MeaningSeparators = BaseMeaningSeparators;
    v.CodeMarkers = DefaultCodeMarkers;
    v.QualifierMarkers = DefaultQualifierMarkers;
    v.CategoryOpeners = TCharSet{'{'};
    v.DroppedOpeners = TCharSet{'['};
    v.AffixOpeners = (a & 0x40) ? TCharSet{'(', '{'} : TCharSet{'('};
    if (b & 0x40) v.ExtraOpeners = TCharSet{'<'};
    if (b & 0x20) v.NewGroupSeparators = TCharSet{';'};
    if (a & 0x20) v.HeadwordNoteOpeners = TCharSet{'('};
    v.HeadwordRemoveChars = TCharSet{'[', ']'};
    v.CodeRemoveChars = TCharSet{0xB1, 0xD0};
    if (b & 0x10) v.WordRemoveChars = TCharSet{'-'};
    if (a & 0x10) v.CutMarker = "|||";
    v.ConvertLang1 = v.ConvertLang2 = (b & 0x08) != 0;
    v.ReferencesSpliced = (a & 0x08) != 0;
    v.HiddenAttributes.Add(2);
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both selector bytes must exist before they are read; exactly two bytes pass and give an
    // empty line.
    if (size < 2) return 0;
    const TMainLineGrammar view = ViewOf(data[0], data[1]);
    const std::string line(reinterpret_cast<const char*>(data + 2), size - 2);

    // The result of the second parse is not compared with the first, so a failure shows only as a
    // crash, a hang or a sanitizer report. The two parses also differ in their second argument.
    TTransSlownikSlowo entry(view.DictType);
    entry.Parse(line, true, view);
    const std::string written = entry.ToLine(view);
    TTransSlownikSlowo again(view.DictType);
    again.Parse(written, false, view);

    // The operations run on one copy in sequence, so each meets the state left by those before it.
    TTransSlownikSlowo copy;
    copy.Assign(entry);
    copy.MergeVerbSubRecords(view);
    copy.DropDerivedForms(view.Lang1);
    copy.DropMarkedMeanings();
    copy.DropTripleSlashMeanings();
    copy.RuMeaningInflectionCodes(view.Lang1, false);
    copy.MergeDuplicateMeanings(view);
    // Called without looking at the count, so indexes 0 and 1 must be tolerated even when fewer
    // than two sub-records remain.
    copy.MergeSubRecords(0, 1, view, "8");
    // An empty list would make the index -1.
    if (copy.SubRecords.Count() > 0)
        copy.KeepGroup(copy.SubRecords.Get(copy.SubRecords.Count() - 1)->GroupId);
    for (int i = 0; i < copy.SubRecords.Count(); ++i) {
        TTransSlownikPodrekord* s = copy.SubRecords.Get(i);
        s->PosOf(view.Lang1);
        s->Meanings.PreferredIndex(true, true);
        for (int m = 0; m < s->Meanings.Count(); ++m) {
            const TTransSlownikZnaczenie* meaning = s->Meanings.Get(m);
            (void)meaning->DisplayText();
            (void)meaning->TextWithBrackets();
            (void)meaning->TextWithCodes();
        }
    }

    // From here on the raw line is used, not the parsed entry. The remainder keeps the alphabet in
    // 0 to 9: a first byte of 75 gives 5.
    const TAlphabetId alphabet = data[0] % 10;
    (void)CleanCodeText(line, alphabet, (data[1] & 1) != 0, TCharSet{});
    (void)CleanMeaningText(line, alphabet, (data[1] & 2) != 0, TCharSet{}, TCharSet{}, TCharSet{'('},
                           (data[1] & 4) != 0);
    (void)StripAngleComments(line, DefaultCodeMarkers);
    (void)RecordCodeField(line, (data[1] & 1) ? "<1>" : "", alphabet, (data[1] & 2) != 0);
    (void)RecordKeyPart(line, "_", data[0] % 3, TCharSet{'('}, TCharSet{'*'});
    (void)RecordTextAfter(line, "_", data[0] % 2, (data[1] & 1) != 0);
    (void)RecordTextAfterCodes(line, true, true, "_", (data[1] & 1) != 0);
    (void)FindFieldWithWord(line, "<a><1>");
    TCustomSlownikZnaczenieSTL words("*");
    // The line may be empty, so item 0 is asked for even when the split had no text to work on.
    words.SplitWords(line);
    (void)words.ItemRest(0);
    return 0;
}

// One parsed line of a main-type dictionary (main, user, second main and
// names dictionaries): the headword with its entry-level data, the "#" parts
// as sub-records with their meanings, and the phrases of the line.
//
// Line: key "_" rest. The rest holds sub-records ("##" code blank meanings,
// meanings split by the view's meaning separators), category brackets
// ("{nazwisko}"), "{NOPRIOR}", the link word after the link marker, phrases
// after "×", and in Polish-source lines aspect blocks ("{T...}"). User
// dictionaries add "(PODSUINFO ... )" after a code and "(ZNACZSUINFO ... )"
// after a meaning. ToLine is the only writer; it keeps headword, codes,
// information, words with their brackets, qualifiers and preferred flags.
//
// The parse never fails on the shape of a line: every line gives an entry.
// Sub-records are addressed from 0; a bad index makes an operation do nothing.
//
// Other parts of the system know some fields under other names:
//   entry      "marker text"                      -> LinkWord
//   sub-record "special label"                    -> MarkerCode
//   meaning    "restricted" / "preferred"         -> Chosen / Preferred
//   meaning    "perfective/imperfective variant"  -> AngleVariant / AngleVariantB1
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionaries/untGenXTypy.h"
#include "dictionaries/untMainLineGrammar.h"
#include "dictionaries/untTransSlownikRekcje.h"
#include "dictionaries/untTransSlownikZnaczenia.h"

class TTransSlownikSlowo {
  public:
    explicit TTransSlownikSlowo(std::uint8_t dictType = 0) : DictType(dictType) {}
    TTransSlownikSlowo(const TTransSlownikSlowo&) = delete;
    TTransSlownikSlowo& operator=(const TTransSlownikSlowo&) = delete;

    // Empties everything but Headword, EntryIndex, DictType and Visible.
    void Clear();
    // A copy of other; of its first mostSubRecords sub-records only when
    // that is not negative.
    void Assign(const TTransSlownikSlowo& other, int mostSubRecords = -1);
    // Replaces the whole content but EntryIndex and DictType.
    void Parse(std::string_view line, bool withPhrases, const TMainLineGrammar& view);
    std::string ToLine(const TMainLineGrammar& view) const;

    void MergeDuplicateMeanings(const TMainLineGrammar& view);
    // Appends copies of b's meanings to a, gives a the new code when one is
    // given, merges duplicates in a and deletes b; false for bad or equal indexes.
    bool MergeSubRecords(int a, int b, const TMainLineGrammar& view, std::string_view newCode = {});
    // Code lists are angle-bracket lists ("<6><7>").
    void MergeByCodeLists(const TMainLineGrammar& view, std::string_view sourceCodes,
                          std::string_view exclusionCodes, bool useExclusion, std::string_view targetCodes);
    void MergeCodeInto(const TMainLineGrammar& view, std::string_view code, std::string_view baseCode);
    void MergeByMarkerCodes(const TMainLineGrammar& view, std::string_view markerCodes, bool markGroup,
                            bool anyMarker, std::string_view partnerMarkers);
    void NormaliseSubRecords(const TMainLineGrammar& view);
    void MergeReflexiveSubRecords(const TMainLineGrammar& view);
    void PairSpellingVariants(const TMainLineGrammar& view);
    // Neighbouring sub-records of one code share "÷" + a running number.
    void GroupIds();
    void KeepGroup(std::string_view groupId);
    void DropCodes(std::string_view codeList);
    void DropMarkedMeanings();
    void DropTripleSlashMeanings();
    void DropDerivedForms(TLanguageId sourceLang);
    void MergeVerbSubRecords(const TMainLineGrammar& view);
    void RuMeaningInflectionCodes(TLanguageId sourceLang, bool flag);

    std::string Headword;
    std::int32_t EntryIndex = 0; // index in its view; set by the view
    std::string AspectText;
    std::string HeadwordNote;
    std::string LinkWord;
    TTransSlownikPodrekordy SubRecords;
    bool Narrowed = false;
    TTransSlownikZwroty Phrases;
    TAttributeSet Attributes;
    bool NoPriority = false;
    bool NoPriorityMark = false;
    std::uint8_t DictType = 0;
    bool Visible = true;

  private:
    // The line after the key while Parse works on it; kept so that parsing
    // line after line reuses its buffer.
    std::string ParseBuffer;

    const std::string& CodeOf(int index) const;
    const std::string& MarkerOf(int index) const;
    void MoveMeanings(int from, int to);
    void MarkLastMeaning(int index);
};

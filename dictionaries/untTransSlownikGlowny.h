// Main-type dictionary views: the view of the dictionaries whose lines follow
// the main-dictionary grammar (main "sg", user "su", second main "sp" and
// names "snw"). It serves parsed entries by index after splicing the lines
// that a line refers to ("casona _ ==casa"), exports and imports entries as
// plain text, adds, renames and edits user entries, takes a quick list of
// new entries, and keeps for each entry its position in a linked main view
// (the merged display of the dictionary window needs it).
//
// Indexes are 0-based. EntryAt answers one entry object, reused for every
// parse: callers that keep an entry across other look-ups in the same view
// copy it (TTransSlownikSlowo::Assign). One client at a time, as every view;
// the editing operations run on the user-interface thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untGenXTypy.h"
#include "dictionaries/untMainLineGrammar.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untTransSlowniki.h"

// Separators chosen by the user in the export and import window.
struct TSlownikExportSettings {
    std::string KeySeparatorText;
    std::string MeaningSeparatorText;
};

// Kinds of change reported to OnChange.
constexpr int EntryAdded = 0;   // index of the entry; -1 after a quick add of several
constexpr int EntryDeleted = 1; // its former index
constexpr int EntryChanged = 2; // its (new) index

// The lines of a user-dictionary exchange text as read from its file: CR LF,
// LF and CR each end a line, and a last line without an end counts.
std::vector<std::string> ExchangeTextLines(std::string_view text);

// The nine quick-add letters of an interface language: the letter at
// position k (1..9) stands for part of speech k - 1.
std::string_view QuickAddLetters(TLanguageId interfaceLang);

class TTransSlownikGlowny : public TTransSlownik {
  public:
    using TChangeHandler = std::function<void(TTransSlownikGlowny& view, int kind, int index)>;

    TTransSlownikGlowny(TDictionaryType dictType, int keyKind, TLanguageId lang1, TLanguageId lang2,
                        char keySeparator, char subRecordSeparator, char meaningSeparator,
                        char phraseSeparator, char governmentMarker, std::string_view linkMarker,
                        const TCharSet& headwordNoteOpeners, const TCharSet& headwordCutChars,
                        const TCharSet& extraOpeners, const TCharSet& affixOpeners,
                        const TCharSet& droppedOpeners);

    // The parsed entry; out of range the entry as it stands.
    TTransSlownikSlowo& EntryAt(int index);
    // The expanded line of an entry; empty out of range.
    std::string EntryTextAt(int index);
    // The unscrambled line with its references spliced in.
    std::string ExpandedEntryText(int index);

    // One line per entry, from 0 to n (all entries when n <= 0).
    void ExportEntries(const TSlownikExportSettings& settings, std::vector<std::string>& list, int n);
    // Lines from 0 to n (all when n <= 0). n != 0 previews into items; n == 0
    // adds every meaning to this view and reports the change once at the end
    // (EntryAdded, -1), when anything was added.
    void ImportEntries(const TSlownikExportSettings& settings, const std::vector<std::string>& list,
                       TCustomSlownikHasloItems& items, int n);

    // Adds a meaning under the headword (a new entry when it is missing);
    // answers the entry's index. An empty qualifier set stands for {0}.
    int AddEntry(std::string_view headword, std::string_view translation, TWordClassId partOfSpeech,
                 const TCharSet& qualifiers, bool preferred, bool silent, std::string_view codeText,
                 bool forms, std::string_view meaningQualifier, std::string_view meaningInflectionQualifier);
    int AddEntryW(std::u16string_view headword, std::u16string_view translation, TWordClassId partOfSpeech,
                  const TCharSet& qualifiers, bool preferred, bool silent, std::string_view codeText,
                  bool forms, std::string_view meaningQualifier, std::string_view meaningInflectionQualifier);
    // Items "word+letter+translation" separated by ";" or line breaks are
    // added; text comes back as the items that were not, each followed by ";".
    void QuickAdd(std::string& text, int& count, TLanguageId interfaceLang);

    int RenameEntry(int index, std::string_view newHeadword);
    int RenameEntryW(int index, std::u16string_view newHeadword);
    // The caller passes valid indexes.
    bool ReplaceMeaning(int entry, int subRecord, int meaning, std::string_view translation,
                        const TCharSet& qualifiers, std::string_view meaningQualifier,
                        std::string_view meaningInflectionQualifier);
    bool ReplaceMeaningW(int entry, int subRecord, int meaning, std::u16string_view translation,
                         const TCharSet& qualifiers, std::string_view meaningQualifier,
                         std::string_view meaningInflectionQualifier);
    bool DeleteEntry(int index);
    bool DeleteMeaning(int entry, int subRecord, int meaning);

    // Position in LinkedMain before which an entry belongs.
    int MainPositionAt(int index);
    int MainPositionOf(std::string_view headword);
    void RebuildMainPositions();

    // The line settings of this view, refreshed from its fields.
    const TMainLineGrammar& LineGrammar();
    // From any thread: the thread that reads through this view drops its
    // cached entry before its next read (another view changed the file).
    void DropCachedEntry() { cacheDropped_.store(true, std::memory_order_release); }

    TChangeHandler OnChange;
    TTransSlownikSlowo Entry;
    TTransSlownikGlowny* LinkedMain = nullptr;
    // The place in the main view of each entry; a negative item is worked
    // out when asked for.
    std::vector<int> MainPositions;
    bool WithPhrases = false;
    bool Visible = true;
    std::int32_t MergeCursor = 0;
    TAttributeSet HiddenAttributes;
    bool ReferencesSpliced = false;

  private:
    std::string DecodedLine(int index);
    // Where an edit of the headword's entry goes: the entry's index, or for a
    // missing headword the index at which its line is to be inserted and its
    // position in the linked main view.
    struct TEntrySlot {
        int Index = 0;
        bool IsNew = false;
        int MainPosition = 0;
    };
    // FindWord, or the insertion slot; Entry holds the entry afterwards (a
    // new, empty one for a missing headword). Nothing is written: WriteEntry
    // puts the whole line in at once, so a look-up through another view never
    // meets a half-made entry. Callers hold the file's ChangeLock from here
    // to WriteEntry.
    TEntrySlot FindOrStart(std::string_view headword);
    void WriteEntry(const TEntrySlot& slot);
    void WriteEntry(int index) { WriteEntry(TEntrySlot{index, false, 0}); }
    void Changed(int kind, int index);
    void SetMeaning(TTransSlownikZnaczenie& meaning, std::string_view translation, const TCharSet& qualifiers,
                    std::string_view meaningQualifier, std::string_view meaningInflectionQualifier);
    class TSplicedLine;
    // The next reference of the line resolved; false when none is left.
    bool SpliceReference(TSplicedLine& line, std::string_view headword, std::vector<std::string>& visited);

    TMainLineGrammar Grammar;
    std::atomic<bool> cacheDropped_{false};
};

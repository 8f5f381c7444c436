// The sentence archive: the translation memory of a language pair. Each line
// holds a source sentence and its stored translations:
//   sentence " " 0x14 " " translation [" " 0x15 " " translation]...
// Numbers and proper names that a sentence shares with its translation are
// stored as marked words (<info tekst="3" typ="%number%">), so that a look-up
// below similarity level 100 can treat them as placeholders. Text that would
// read as a mark is stored so that it reads as itself (MarkedTextLiteral).
//
// The file is ordered and searched by the plain text of its sentences (every
// marked word read as its word): a sentence stored with marks is found again
// by its plain text at level 100 with a halving search. Below level 100 the
// sentences are scanned; a plain text that cannot match is passed over
// without reading its line.
//
// Indexes are 0-based. Edits take the file's change lock for their whole
// find-and-write, so a translation run and a window that store into one file
// through their own views never decide on the same old lines; each line is
// written in one step, so a reader never sees half an edit.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dictionaries/untSlowniki.h"
#include "dictionaries/untTransSlowniki.h"
#include "foundation/untLists.h"

// The key separator and the separator of further translations.
constexpr char SentenceKeySeparator = '\x14';
constexpr char SentenceTranslationSeparator = '\x15';

// A stored sentence or translation: the text as stored and its readings.
class TTransSlownikZdanCustomTlumZdanie {
  public:
    // Sets the raw text and derives the plain text and the level texts; with
    // numbered the placeholders are running numbers (%1%), else class names.
    void ParseInfoText(std::string_view text, bool numbered);
    // The level-70 text at 70 and below, level-80 up to 80, level-90 up to
    // 90, the plain text above.
    const std::string& TextForLevel(int level) const { return MarkedTextForLevel(Forms, level); }
    const std::string& PlainText() const { return Forms.Plain; }

    std::string RawText;
    TMarkedTextForms Forms;
};

class TTransSlownikZdanTlumaczenie : public TTransSlownikZdanCustomTlumZdanie {};

class TTransSlownikZdanTlumaczenia : public TOwnedList<TTransSlownikZdanTlumaczenie> {};

class TTransSlownikZdan;

// A stored sentence (its readings with class names as placeholders) and its
// translations (numbered placeholders).
class TTransSlownikZdanZdanie : public TTransSlownikZdanCustomTlumZdanie {
  public:
    // Parses an unscrambled line: the sentence is the text before the first
    // key separator, trimmed; the translations are the pieces after it cut at
    // runs of the translation separator, trimmed, empty ones dropped. A line
    // without a key separator: the sentence up to its first blank (the whole
    // line without one or when it begins with one), translations after it.
    void ParseEntry(std::string_view line, const TTransSlownik& view);
    // The line built from the raw texts.
    std::string ToLine(const TTransSlownik& view) const;
    // Adds a translation unless one with the same plain text is stored.
    bool AddTranslation(std::string_view text);
    // Replaces the first translation whose plain text is the old text. When
    // it is the only one, the sentence and the new text are marked against
    // each other first.
    bool ChangeTranslation(std::string_view oldText, std::string_view newText);
    bool DeleteTranslation(std::string_view text);

    TTransSlownikZdanTlumaczenia Translations;
};

class TTransSlownikZdan : public TTransSlownik {
  public:
    // Called after an add (kind 0, the index of the line written) or a delete
    // (kind 1); the dictionary set hooks itself in, with its own reference
    // captured.
    using TChangeHandler = std::function<void(TTransSlownikZdan& view, int kind, int index)>;
    static constexpr int ChangeAdded = 0;
    static constexpr int ChangeDeleted = 1;

    // Dictionary type 9, key kind 4, languages of the pair.
    TTransSlownikZdan(TLanguageId lang1, TLanguageId lang2);

    // The entry's sentence at the similarity level (at 100 its plain text);
    // empty out of range.
    std::string EntryKey(int index) const override;
    bool KeysAreFileHeadwords() const override { return false; }
    // Parses the entry into the edit sentence; out of range it stays as it was.
    TTransSlownikZdanZdanie& SentenceAt(int index);
    // Looks the sentence up at a similarity level. Above 90 it is compared
    // with the plain texts by a halving search and a miss gives the insertion
    // index; at 90 and below, with the sentences' readings at that level (the
    // first in file order wins), and a miss gives Count().
    bool FindAtLevel(std::string_view sentence, int level, int& index);

    // Stores a translation of a sentence: a new sentence gets its own line
    // with the words it shares with the translation marked; a stored one
    // gets the translation appended unless it holds it. False, changing
    // nothing, when either text is empty or holds a line break or one of the
    // separator bytes (they would break the line).
    bool AddTranslation(std::string_view sentence, std::string_view translation);
    bool DeleteSentence(std::string_view sentence);
    bool ChangeTranslation(std::string_view sentence, std::string_view oldTranslation,
                           std::string_view newTranslation);
    // Deletes a translation; the line goes when none is left.
    bool DeleteTranslation(std::string_view sentence, std::string_view translation);
    void DeleteEntry(int index, bool notify);

    TChangeHandler ChangeHandler;
    TTransSlownikZdanZdanie EditSentence;
    int SimilarityLevel = 100;

  private:
    // The archive file itself, also while the view shows its result list.
    TCustomSlownikHasla* RealFile() const { return ResultMode ? SavedFile : File; }
    // The sentence of an unscrambled line at a level.
    std::string KeyOfLine(std::string_view line, int level) const;
    std::string LineAt(int index) const;
    // The plain text of an entry as the file keeps it, without reading the line.
    std::string PlainKeyAt(int index) const;
    bool FindPlain(std::string_view sentence, int& index);
    bool ScanAtLevel(std::string_view sentence, int level, int& index) const;
    // The index of the sentence in the current list: halving in the file,
    // a scan in the result list.
    bool LocateSentence(std::string_view sentence, int& index);
    // Parses the entry, lets edit change the edit sentence and writes the
    // line back (or deletes it when no translation is left and mayDelete).
    bool EditEntry(std::string_view sentence, const std::function<bool(TTransSlownikZdanZdanie&)>& edit,
                   bool mayDelete, bool& deleted);
    void Notify(int kind, int index);
};

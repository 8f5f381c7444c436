// The notes dictionary: the user's free-text note per headword. A line is
// the headword, "_" and the note, whose line breaks are stored as the two
// bytes 0x02 0x02 so that a note stays on one line of the file.
//
// Indexes are 0-based; out of range they give an empty text.
#pragma once

#include <string>
#include <string_view>

#include "dictionaries/untTransSlowniki.h"

class TTransSlownikNotatek : public TTransSlownik {
  public:
    // Dictionary type 17, key separator "_", key kind 4.
    TTransSlownikNotatek(TLanguageId lang1, TLanguageId lang2);

    std::string HeadwordAt(int index) const { return EntryKey(index); }
    // The note, trimmed of blanks and control bytes at both ends (so blank
    // lines at its end are lost), with the platform's line breaks.
    std::string NoteAt(int index) const;
    // Empty when the headword has no note.
    std::string NoteOf(std::string_view headword);
    // Replaces the headword's note or adds one. False, changing nothing, for
    // an empty headword or one that holds "_" or a control byte (it would not
    // be found again).
    bool SetNote(std::string_view headword, std::string_view note);
    // Only a note that exists is replaced or deleted; false otherwise.
    bool ReplaceNote(std::string_view headword, std::string_view note);
    bool DeleteNote(std::string_view headword);
    // toStored: every line break (CR LF, LF or a lone CR) becomes 0x02 0x02;
    // else each 0x02 0x02 becomes the platform's line break.
    static std::string ConvertLineBreaks(std::string_view text, bool toStored);

  private:
    std::string NoteLine(std::string_view headword, std::string_view note) const;
};

// The settings with which one view reads the lines of a main-type dictionary
// (main, user, second main and names dictionaries): separators, character
// classes, languages and the few view flags the entry parse consults.
//
// A main-type view carries one of these and hands it to every parse of its
// lines; the parse never changes it. A default-constructed record has empty
// texts and sets and off flags; the separators are those every main-type
// view of this product uses.
#pragma once

#include <cstdint>
#include <string>

#include "dictionaries/untGenXTypy.h"
#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"

struct TMainLineGrammar {
    // Dictionary type of the view's file: 0 main, 2 user, 4 second main, 10 names.
    std::uint8_t DictType = 0;
    TLanguageId Lang1 = 0; // source language of the view
    TLanguageId Lang2 = 0; // target language of the pair
    std::int32_t ProductNumber = ThisProductNumber;

    char KeySeparator = '_';
    char SubRecordSeparator = '#';
    char PhraseSeparator = static_cast<char>(0xD7); // "×"
    char GovernmentMarker = '$';
    std::string LinkMarker;
    std::string CutMarker;

    TCharSet HeadwordNoteOpeners;
    TCharSet HeadwordCutChars;
    TCharSet HeadwordRemoveChars;
    TCharSet CategoryOpeners;
    TCharSet DroppedOpeners;
    TCharSet AffixOpeners;
    TCharSet ExtraOpeners;
    TCharSet MeaningSeparators;
    TCharSet NewGroupSeparators;
    TCharSet CodeMarkers;
    TCharSet QualifierMarkers;
    TCharSet CodeRemoveChars;
    TCharSet WordRemoveChars;
    // Entries whose attributes meet this set are not visible.
    TAttributeSet HiddenAttributes;

    // Headwords and texts of that language are held in the internal 8-bit form.
    bool ConvertLang1 = false;
    bool ConvertLang2 = false;
    // The line being parsed had referenced lines spliced into it.
    bool ReferencesSpliced = false;
};

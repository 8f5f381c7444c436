// Line settings of this product's main-type views, as the dictionary set
// configures them, for the entry tests.
#pragma once

#include "dictionaries/untMainLineGrammar.h"
#include "dictionaries/untSlowniki.h"

// Returns a fresh value, so a test can change one field, such as Lang2, without affecting other
// tests.
inline TMainLineGrammar SpanishPolishView() {
    TMainLineGrammar v;
    v.DictType = 0;
    v.Lang1 = LangSpanish;
    v.Lang2 = LangPolish;
    v.LinkMarker = std::string(DefaultLinkMarker);
    v.HeadwordRemoveChars = TCharSet{'[', ']'};
    v.CategoryOpeners = TCharSet{'{'};
    v.DroppedOpeners = TCharSet{'[', '{'};
    v.AffixOpeners = TCharSet{'('};
    v.MeaningSeparators = BaseMeaningSeparators;
    v.CodeMarkers = DefaultCodeMarkers;
    v.QualifierMarkers = DefaultQualifierMarkers;
    v.CodeRemoveChars = TCharSet{0x9E, 0xB1, 0xBB, 0xD0};
    return v;
}

inline TMainLineGrammar PolishSpanishView() {
    // Starting from the other direction keeps the fields not assigned below, such as LinkMarker,
    // CategoryOpeners and MeaningSeparators, equal in both views.
    TMainLineGrammar v = SpanishPolishView();
    v.Lang1 = LangPolish;
    v.Lang2 = LangSpanish;
    v.HeadwordRemoveChars = TCharSet{'<', '>', '{', '}'};
    v.DroppedOpeners = TCharSet{'['};
    // The brace opens an affix here, so it is absent from DroppedOpeners, unlike in the
    // Spanish-Polish view.
    v.AffixOpeners = TCharSet{'(', '{'};
    v.CodeRemoveChars = TCharSet{0x89, 0xA4, 0xA7, 0xB1, 0xB5, 0xBA, 0xD0};
    return v;
}

// The user-dictionary view keeps the settings of its constructor.
inline TMainLineGrammar UserView() {
    TMainLineGrammar v;
    v.DictType = 2;
    v.Lang1 = LangSpanish;
    v.Lang2 = LangPolish;
    v.AffixOpeners = TCharSet{'('};
    // Two plain characters take the place of BaseMeaningSeparators used by the main views.
    v.MeaningSeparators = TCharSet{',', ';'};
    v.QualifierMarkers = TCharSet{'+'};
    return v;
}

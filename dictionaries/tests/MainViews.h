// Main-type views configured as this product's pairs configure them, over a
// file of the sample dictionary folder or over plain lines held in memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "EntryViews.h"
#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"

inline const std::string SampleDictionaryFolder = VERTANIX_BUILD_DIR "/sample-dictionaries/";

inline std::string Es(const char* utf8) {
    return Lit(utf8, LangSpanish);
}
inline std::string Pl(const char* utf8) {
    return Lit(utf8, LangPolish);
}

// The key kind with which the views of a type scramble their lines.
inline int MainKeyKind(TDictionaryType type) {
    return type == DictUser ? 3 : 1;
}

inline std::unique_ptr<TTransSlownikGlowny> MakeMainView(const TMainLineGrammar& g) {
    auto view = std::make_unique<TTransSlownikGlowny>(
        g.DictType, MainKeyKind(g.DictType), g.Lang1, g.Lang2, '_', '#', ',', '\xD7', '$', g.LinkMarker,
        TCharSet(), TCharSet(), TCharSet(), g.AffixOpeners, g.DroppedOpeners);
    view->Coded = AppConst().ScrambledDictionaries;
    view->HeadwordRemoveChars = g.HeadwordRemoveChars;
    view->CategoryOpeners = g.CategoryOpeners;
    view->MeaningSeparators = g.MeaningSeparators;
    view->CodeMarkers = g.CodeMarkers;
    view->QualifierMarkers = g.QualifierMarkers;
    view->CodeRemoveChars = g.CodeRemoveChars;
    return view;
}

// A view bound to a file of its own.
struct TMainDictionary {
    TSlownikHaslaLocal File;
    std::unique_ptr<TTransSlownikGlowny> View;

    explicit TMainDictionary(const TMainLineGrammar& g) : View(MakeMainView(g)) {
        File.SetIdentity(AppProductNumber(), g.DictType, g.Lang1, g.Lang2);
        View->Bind(&File);
    }
    // Plain lines, already sorted, scrambled by the view.
    TMainDictionary(const TMainLineGrammar& g, const std::vector<std::string>& lines) : TMainDictionary(g) {
        for (const std::string& line : lines)
            File.Add(View->EncodeLine(line));
        View->RebuildMainPositions();
    }
    // The sample file of the view's type and languages.
    bool LoadSample() {
        SetDictionaryDataFolder(SampleDictionaryFolder);
        const bool loaded =
            File.LoadFromFile(DictionaryFileNameOf(File, ""), false) && File.BadLines().empty();
        SetDictionaryDataFolder("");
        View->RebuildMainPositions();
        return loaded;
    }
    int IndexOf(const std::string& headword) {
        int index = -1;
        return View->FindWord(headword, index) ? index : -1;
    }
};

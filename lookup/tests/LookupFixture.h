#pragma once
// The look-up tests' dictionaries (tests/data/lookup, built into
// <build>/lookup-dictionaries) opened as a translation opens them, in a
// registry of the test's own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLiteral.h"
#include "platform/core/tests/TempRegistry.h"

class LookupTest : public TTempRegistryTest {
  protected:
    static std::string Folder() { return VERTANIX_BUILD_DIR "/lookup-dictionaries/"; }

    // The sub-set of client key 3 of the pair, every file loaded.
    TPodZestawSlownikow& Open(TLanguageId source, TLanguageId target) {
        set_ = std::make_unique<TZestawSlownikow>(source, target);
        TPodZestawSlownikow& views = set_->SubSet(3);
        SetDictionaryDataFolder(Folder());
        set_->Open(true, false, std::string(), Folder(), false);
        SetDictionaryDataFolder("");
        return views;
    }

    static std::string Pl(const char* utf8) { return Lit(utf8, LangPolish); }
    static std::string Es(const char* utf8) { return Lit(utf8, LangSpanish); }

    std::unique_ptr<TZestawSlownikow> set_;
};

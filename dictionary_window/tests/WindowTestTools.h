#pragma once
// The fixture of the dictionary window's tests: a temporary registry, the
// window's own sample dictionaries, a notes file with a two-line note and a
// user dictionary filled through AddEntryW; and waiting while events run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/tests/TempRegistry.h"
#include "tests/qt/DialogTestTools.h"
#include "settings/untTransUstawienia.h"

inline void Pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

inline bool WaitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A different five-letter word for every number below 21^5, the numbers'
// order being the letters' order.
inline std::string WordOf(int n) {
    static const char letters[] = "abcdefghijlmnoprstuvz";
    std::string word;
    for (int i = 0; i < 5; ++i) {
        word.insert(word.begin(), letters[n % 21]);
        n /= 21;
    }
    return word;
}

inline TDirectionId EsPl() { return LanguagesToDirection(LangSpanish, LangPolish); }
inline TDirectionId PlEs() { return LanguagesToDirection(LangPolish, LangSpanish); }

inline int RowOf(const TfrmSlownikZew& window, const std::string& headword) {
    for (std::size_t i = 0; i < window.PageHeadwords.size(); ++i)
        if (window.PageHeadwords[i] == headword) return static_cast<int>(i);
    return -1;
}

class DictionaryWindowTest : public TTempRegistryTest {
  protected:
    void SetUp() override {
        SetUpSettings();
        FillUserDictionary();
    }
    // The registry, the folders and the settings, without opening a set.
    void SetUpSettings() {
        TTempRegistryTest::SetUp();
        const std::filesystem::path user = dir_ / "user";
        std::filesystem::create_directories(user);
        const std::string data = VERTANIX_BUILD_DIR "/dictwindow-dictionaries/";
        std::filesystem::copy_file(data + "esppol2.not", user / "esppol2.not",
                                   std::filesystem::copy_options::overwrite_existing);
        SetDictionaryDataFolder(data);
        SetAppMode(AppModeExtDict);
        Settings().InitDefaults(AppModeExtDict);
        Settings().DataFolder = user.string() + "/";
        Settings().SlHistoriaMax = 20;
        Settings().SearchHistory.clear();
    }
    void TearDown() override {
        SetAppMode(AppModeTrans);
        TTempRegistryTest::TearDown();
    }

    // The user dictionary of es->pl: "casa" (also a main headword) and
    // "bebida" (between "barco" and "casa"). The sets live as long as the
    // process, so the entries are added once.
    static void FillUserDictionary() {
        Settings().LoadDictionarySet(LangSpanish, LangPolish, true, false);
        TPodZestawSlownikow& subSet = DictionarySets().SubSetOfPair(LangSpanish, LangPolish, 2);
        int index = -1;
        if (!subSet.UserView.FindWord("bebida", index)) {
            subSet.UserView.AddEntryW(u"casa", u"chata", 0, TCharSet(), false, true, "1", false, "", "");
            subSet.UserView.AddEntryW(u"bebida", u"napój", 0, TCharSet(), false, true, "1", false, "", "");
        }
        DictionarySets().SubSetOfPair(LangSpanish, LangPolish, 3).RefreshUserView();
    }

    // Both directions opened anew from the folder, whatever they held (the
    // sets live as long as the process: a test that opens other fixtures
    // opens the window's own again when it ends).
    static void OpenSets(const std::string& folder, bool full) {
        SetDictionaryDataFolder(folder);
        for (const auto& [source, target] :
             {std::pair{LangSpanish, LangPolish}, std::pair{LangPolish, LangSpanish}}) {
            TZestawSlownikow& set = DictionarySets().SetOfPair(source, target);
            if (!full) set.FormsFile.Clear();
            // The list of user dictionaries is read once a set; this test's
            // registry and folder are new.
            set.UserDictionaries.Loaded = false;
            set.Open(full, !full, AppFunctions().PairRegKeyOfLangs(source, target), Settings().DataFolder, false);
        }
    }

    // A window of the mode's role, shown at a size that holds a page of
    // more than ten rows, on the direction.
    std::unique_ptr<TfrmSlownikZew> MakeWindow(TAppMode mode, TDirectionId direction) {
        SetAppMode(mode);
        auto window = std::make_unique<TfrmSlownikZew>();
        SetAppMode(AppModeExtDict);
        Settings().DictionaryPair = direction;
        window->ApplySettings();
        window->resize(720, 460);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Pump(50);
        return window;
    }
};

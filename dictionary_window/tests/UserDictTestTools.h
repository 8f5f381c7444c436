#pragma once
// The fixture of the user-dictionary windows' tests: the dictionary
// window's registry, folders and sample dictionaries, with the user
// dictionaries of both directions emptied (the list read again from the new
// registry, so the default dictionary in the test's own folder is current),
// and helpers that work a modal dialog while it runs.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <string>
#include <vector>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSUWspolne.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untPytanie.h"
#include "settings/untProfileTekstu.h"
#include "settings/untTransUstawienia.h"

class UserDictTest : public DictionaryWindowTest {
  protected:
    void SetUp() override {
        SetUpSettings();
        for (TDirectionId direction : {EsPl(), PlEs()}) {
            const TLanguageId a = DirectionSource(direction), b = DirectionTarget(direction);
            Settings().LoadDictionarySet(a, b, true, false);
            DictionarySets().SetOfPair(a, b).UserDictionaries.LoadFromRegistry(
                AppFunctions().PairRegKeyOfLangs(a, b), DictionaryFileName(DictUser, a, b, Settings().DataFolder),
                "", true);
        }
        Settings().ReloadUserDictionaries();
        // The predefined profiles alone, named again below.
        Settings().Profiles().Clear();
        Settings().JezykInterfejsu = LangPolish;
        Settings().ApplyUILanguage();
    }
    void TearDown() override {
        Settings().JezykInterfejsu = LangPolish;
        Settings().ApplyUILanguage();
        DictionaryWindowTest::TearDown();
    }

    static TTransSlownikGlowny& UserView(TDirectionId direction) {
        return DictionarySets().SubSetOfDirection(direction, ClientKeyOtherWindows).UserView;
    }
    // "headword: meaning, meaning | headword: ..." of a user view.
    static std::string Contents(TDirectionId direction) {
        TTransSlownikGlowny& view = UserView(direction);
        std::string out;
        for (int i = 0; i < view.Count(); ++i) {
            const TTransSlownikSlowo& entry = view.EntryAt(i);
            out += (i ? " | " : "") + Utf8(entry.Headword, DirectionSource(direction)) + ":";
            for (int j = 0; j < entry.SubRecords.Count(); ++j)
                for (int k = 0; k < entry.SubRecords.Get(j)->Meanings.Count(); ++k)
                    out += (j || k ? ", " : " ") +
                           Utf8(entry.SubRecords.Get(j)->Meanings.Get(k)->Text(), DirectionTarget(direction));
        }
        return out;
    }
    static std::string Utf8(const std::string& text, TLanguageId lang) {
        return QString::fromStdU16String(LangTextToWide(text, lang)).toStdString();
    }
    static QStringList Items(const QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    static void SetInterfaceLanguage(TLanguageId lang) {
        Settings().JezykInterfejsu = lang;
        Settings().ApplyUILanguage();
    }
};

// The text of the message box that is up, after pressing its first button.
inline QString AnswerMessage() {
    auto* box = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget());
    if (!box) return QStringLiteral("<no message>");
    const QString text = box->lblPytanie->text();
    box->btnTak->click();
    return text;
}

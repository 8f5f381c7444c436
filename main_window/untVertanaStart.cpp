/*
 * Brings the program up to the moment its main window shows. StartVertana lays the ground first
 * (constants, dispatcher, analyses, settings, messenger), then makes the two principal windows and
 * walks the table of WindowCreationOrder, and loads the settings only when those windows exist. A
 * table maker either hands back a new window, which the program then owns, or just touches a
 * shared one and hands back null. The TVertanaProgram it returns holds the owned windows and takes
 * them down in reverse order.
 */
#include "main_window/untVertanaStart.h"

#include <QApplication>
#include <QWidget>

#include "analysis/polish/untTranslatorPl.h"
#include "analysis/spanish/untTranslatorEs.h"
#include "dictionary_window/untArchiwumZdan.h"
#include "dictionary_window/untArchiwumZdanDodaj.h"
#include "dictionary_window/untFun.h"
#include "dictionary_window/untInfo.h"
#include "dictionary_window/untNotatki.h"
#include "dictionary_window/untOdmieniacz.h"
#include "dictionary_window/untOpcjeSlZew.h"
#include "dictionary_window/untSU.h"
#include "dictionary_window/untSUDodaj.h"
#include "dictionary_window/untSUEksport.h"
#include "dictionary_window/untSlowaNietlumaczone.h"
#include "dictionary_window/untSlownikListaHasel.h"
#include "dictionary_window/untSlownikZew.h"
#include "dictionary_window/untSlownikiArchiwizacja.h"
#include "dictionary_window/untSlownikiUzytkownika.h"
#include "dictionary_window/untSzukaj.h"
#include "dictionary_window/untTester.h"
#include "dictionary_window/untTesty.h"
#include "dictionary_window/untTestyFrekwencja.h"
#include "foundation/untQXRConsts.h"
#include "main_window/untIntro.h"
#include "main_window/untMain.h"
#include "platform/qt/QtSyncDispatcher.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untQXRInputBox.h"
#include "settings/qt/untSettingsPlatformQt.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaZdarzeniaQt.h"
#include "settings/qt/untUserDictMessenger.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untDictionaryPane.h"
#include "translator_window/untDodajProfil.h"
#include "translator_window/untKonwJedn.h"
#include "translator_window/untPisownia.h"
#include "translator_window/untKonwersjaLista.h"
#include "translator_window/untOpcjeTrans.h"
#include "translator_window/untPisownia2.h"
#include "translator_window/untPisowniaOpcje.h"
#include "translator_window/untRunDialogs.h"
#include "translator_window/untKodowanieHTML.h"
#include "translator_window/untTlumaczPlikHTML.h"
#include "translator_window/untTranslationWindow.h"
#include "translator_window/untZnajdz.h"

namespace {

// Hands the new window to the caller, and StartVertana enters it in owned_; a caller that dropped
// the result would leak it.
template <typename T>
QWidget* Make() {
    return new T();
}

// A shared window made on first use: making it here puts its handlers in
// their place; the program does not own it.
template <auto Accessor>
QWidget* Shared() {
    // Only the side effect of the call counts, so its result is dropped. The null returned below
    // tells StartVertana to note the name without taking ownership, or the destructor would delete
    // a window that belongs elsewhere.
    Accessor();
    return nullptr;
}

} // namespace

void InitAppVertana() {
    TQXRAppConst record;
    ProductAppConst(ThisProductNumber, record);
    InstallAppConst(record);
}

// The table is built on the first call and lives until the process ends, so the reference and the
// names in it stay valid for callers. Moving a row moves the moment its window is made.
const std::vector<TWindowCreationRow>& WindowCreationOrder() {
    // Rows without a maker are windows of later work; they take their
    // place here when they are built.
    static const std::vector<TWindowCreationRow> rows{
        {"TfrmIntro", nullptr}, // made by StartVertana, which keeps it
        {"TfrmSU", &Shared<&frmSU>},
        {"TfrmOpcjeTrans", &Make<TfrmOpcjeTrans>},
        {"TfrmTlumaczReczne", &Shared<&frmTlumaczReczne>},
        {"TfrmPytanie", &Shared<&frmPytanie>},
        {"TfrmPoZdaniu", &Shared<&frmPoZdaniu>},
        {"TfrmPisownia", &Shared<&frmPisownia>},
        {"TfrmFrekwencja", nullptr},
        {"TfrmSUDodaj", &Shared<&frmSUDodaj>},
        {"TfrmInfo", &Shared<&frmInfo>},
        {"TfrmFun", &Shared<&frmFun>},
        {"TfrmTlumaczZdanie", &Shared<&frmTlumaczZdanie>},
        {"TfrmTester", &Shared<&frmTester>},
        {"TfrmDodajProfil", &Make<TfrmDodajProfil>},
        {"TfrmSzukaj", &Shared<&frmSzukaj>},
        {"TfrmNotatki", &Shared<&frmNotatki>},
        {"TfrmOpcjeSlZew", &Shared<&frmOpcjeSlZew>},
        {"TfrmSlownikListaHasel", &Shared<&frmSlownikListaHasel>},
        {"TfrmTesty", &Shared<&frmTesty>},
        {"TfrmPisownia2", &Shared<&frmPisownia2>},
        {"TfrmKonwJedn", &Make<TfrmKonwJedn>},
        {"TfrmPisowniaOpcje", &Shared<&frmPisowniaOpcje>},
        {"TfrmArchiwumZdan", &Shared<&frmArchiwumZdan>},
        {"TfrmArchiwumZdanDodaj", &Shared<&frmArchiwumZdanDodaj>},
        {"TfrmSlownikiUzytkownika", &Shared<&frmSlownikiUzytkownika>},
        {"TfrmSlownikiUzytkownikaDodaj", nullptr}, // made by the list window,
        {"TfrmSlowaNietlumaczone", &Shared<&frmSlowaNietlumaczone>},
        {"TfrmZnajdz", &Shared<&frmZnajdz>},
        {"TfrmZamien", &Shared<&frmZamien>},
        {"TfrmOdmieniacz", &Shared<&frmOdmieniacz>},
        {"TfrmTestyFrekwencja", &Shared<&frmTestyFrekwencja>},
        {"TfrmSlownikiArchiwizacja", &Shared<&frmSlownikiArchiwizacja>},
        {"TdmTrans", &Shared<&dmTrans>},
        {"TfrmTlumaczTabela", &Shared<&frmTlumaczTabela>},
        {"TfrmQXRInputBox", &Shared<&frmQXRInputBox>},
        {"TfrmKodowanie", &Shared<&frmKodowanie>},
        {"TfrmTlumaczPlikHTML", &Shared<&frmTlumaczPlikHTML>},
        {"TfrmKonwersjaLista", &Make<TfrmKonwersjaLista>},
        {"TfrmSUEksportImport", &Shared<&frmSUEksportImport>},
    };
    return rows;
}

TVertanaProgram::~TVertanaProgram() {
    // The messenger leaves the bus while the application still exists.
    SetUserDictMessenger(nullptr);
    // Each entry is a QPointer, so a window that Qt has already destroyed, for instance along with
    // its parent, reads as null here and deleting it does nothing. With the translator made first,
    // the order is table windows, intro, dictionary window, translator window.
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) delete it->data();
}

QWidget* TVertanaProgram::MainWindow() const {
    // The role is asked of the dictionary window at every call, not stored. Before StartVertana
    // has made the windows both pointers are null and so is the answer.
    if (Dictionary && Dictionary->MainRole()) return Dictionary;
    return Main;
}

std::unique_ptr<TVertanaProgram> StartVertana(const std::vector<std::string>& args) {
    InitAppVertana();
    InstallQtSyncDispatcher();
    // Every source language the program has an analysis of; a direction
    // from any other says so when it is asked to translate.
    RegisterSpanishAnalysis();
    RegisterPolishAnalysis();
    SetSettingsPlatform(std::make_shared<TQtSettingsPlatform>());
    TTransUstawienia& settings = Settings();
    // The command line has to be taken in before AppMode() is asked below, since the mode decides
    // which principal window comes first.
    settings.InitDefaults(AppModeTrans, args);
    InstallSettingsUi();
    // The other running copies tell of their changed user dictionaries.
    InstallUserDictMessenger();

    // Held by a unique_ptr from the start: if a later step throws, the destructor still frees the
    // windows entered so far.
    auto program = std::make_unique<TVertanaProgram>();
    TVertanaProgram& p = *program;
    // Enters a window in both lists at once, so the order of deletion mirrors the order of
    // Created.
    const auto own = [&p](QWidget* window, const char* name) {
        p.owned_.emplace_back(window);
        p.Created.emplace_back(name);
    };
    // The principal windows: the one made first is the main window.
    if (AppMode() != AppModeExtDict) {
        // Both windows are made in either mode; only their order changes, and with it the order in
        // which they are deleted.
        p.Main = new TfrmMain();
        own(p.Main, "TfrmMain");
        p.Dictionary = new TfrmSlownikZew();
        own(p.Dictionary, "TfrmSlownikZew");
    } else {
        p.Dictionary = new TfrmSlownikZew();
        own(p.Dictionary, "TfrmSlownikZew");
        p.Main = new TfrmMain();
        own(p.Main, "TfrmMain");
    }
    SetFramesDictionaryWindow(p.Dictionary);
    for (const TWindowCreationRow& row : WindowCreationOrder()) {
        // This test must stay ahead of the one for a missing maker: the intro row has none, so it
        // would be skipped and p.Intro would still be null when it is hidden below. The name is
        // wrapped in a std::string to compare text, not pointers.
        if (std::string(row.Name) == "TfrmIntro") {
            p.Intro = new TfrmIntro();
            own(p.Intro, row.Name);
            continue;
        }
        // A row without a maker leaves no name. Of the 39 rows two are passed over here, so
        // Created ends with 39 names, the principal windows included, while owned_ holds seven
        // windows.
        if (!row.Create) continue;
        QWidget* window = row.Create();
        if (window)
            own(window, row.Name);
        else
            p.Created.emplace_back(row.Name);
    }
    InstallRunDialogs();

    // Copied before Load runs, so the splash and the main window follow the same answer even if
    // loading changes the setting.
    const bool hidden = settings.HiddenStart;
    if (!hidden) {
        p.Intro->ShowNow();
        p.SplashShown = true;
    }
    // Loading waits until the windows are made, because their settings handlers must be in place
    // to receive the values. Hiding the intro afterwards does no harm when it was never shown.
    settings.Load();
    p.Intro->hide();
    if (!hidden) p.MainWindow()->show();
    return program;
}

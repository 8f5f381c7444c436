// The translator window's commands that open the language tools on the pair
// of the current tab: the user dictionary, the list of user dictionaries,
// the sentence archive, the words never translated and the backup of the
// user data.
#include <QAction>

#include "dictionary_window/untArchiwumZdan.h"
#include "dictionary_window/untArchiwumZdanDodaj.h"
#include "dictionary_window/untSU.h"
#include "dictionary_window/untSlowaNietlumaczone.h"
#include "dictionary_window/untSlownikiArchiwizacja.h"
#include "dictionary_window/untSlownikiUzytkownika.h"
#include "foundation/untCodePages.h"
#include "main_window/untMain.h"
#include "translator_window/untTranslationWindow.h"

void TfrmMain::BuildDictionaryToolCommands() {
    const auto onPair = [this](const char* name, auto open) {
        QAction* action = Action(name);
        if (!action) return;
        connect(action, &QAction::triggered, this, [this, open] {
            if (CurrentFrame) open(CurrentFrame->Direction);
        });
    };
    Action("actDodaj")->setShortcut(Qt::Key_F10);
    Action("actArchiwumZdan")->setShortcut(Qt::Key_F9);
    onPair("actDodaj", [](TDirectionId pair) { frmSU().ShowForPair(pair); });
    onPair("actSlownikiUzytkownika", [](TDirectionId pair) { frmSlownikiUzytkownika().Execute(pair); });
    onPair("actArchiwumZdan", [](TDirectionId pair) { frmArchiwumZdan().ShowForPair(pair); });
    onPair("actSlowaNietlumaczone", [](TDirectionId pair) { frmSlowaNietlumaczone().ShowForPair(pair); });
    connect(Action("actArchiwumZdanDodaj"), &QAction::triggered, this, [this] {
        // Left enabled during a run: it only reads the two selections.
        if (!CurrentFrame) return;
        if (!CurrentFrame->ArchiveAddDialogHandler)
            CurrentFrame->ArchiveAddDialogHandler = [](TfraTranslationWindow& frame, const std::string& source,
                                                       const std::string& translation) {
                frmArchiwumZdanDodaj().Execute(
                    frame.Direction, QString::fromStdU16String(InternalToWide(source, frame.SourceLanguage)),
                    TfrmArchiwumZdanDodaj::ModeAdd,
                    QString::fromStdU16String(InternalToWide(translation, frame.TargetLanguage)));
            };
        CurrentFrame->OpenArchiveAddDialog();
    });
    connect(Action("actSlownikiArchiwizacjaZapis"), &QAction::triggered, this,
            [] { frmSlownikiArchiwizacja().Execute(TfrmSlownikiArchiwizacja::ModeBackup); });
    connect(Action("actSlownikiArchiwizacjaOdczyt"), &QAction::triggered, this,
            [] { frmSlownikiArchiwizacja().Execute(TfrmSlownikiArchiwizacja::ModeRestore); });
}

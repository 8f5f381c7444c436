/*
 * Builds a menu of developer tools on the main window, and nothing at all when DeveloperBuild is
 * false. Two check items mirror boolean settings: they read the setting when the menu opens and
 * write it back when toggled. The other items open modal windows, resize the main window or work
 * on the current tab. That tab's frame is looked up at the click, not when the menu is built, so a
 * later change of tab is respected.
 */
#include "main_window/untMainTesty.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "dictionary_window/untFrekwencja.h"
#include "dictionary_window/untSlownikZew.h"
#include "dictionary_window/untTesty.h"
#include "dictionary_window/untTestyFrekwencja.h"
#include "foundation/untSystemInfo.h"
#include "main_window/untMain.h"
#include "settings/qt/untPytanie.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untDictionaryPane.h"
#include "translator_window/untTranslationWindow.h"

namespace {

// The menu becomes the item's parent and deletes it with itself; the returned pointer is there for
// the caller's connections.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

// A check item bound to a developer option.
void AddOption(QMenu* menu, const char* name, const QString& caption, TRelaxed<bool> TTransUstawienia::*option) {
    QAction* item = AddItem(menu, name, caption);
    item->setCheckable(true);
    // Setting the check here can emit toggled, which only writes the same value back to the
    // setting. Both connections have the item as context and end with it.
    QObject::connect(menu, &QMenu::aboutToShow, item, [item, option] { item->setChecked(Settings().*option); });
    QObject::connect(item, &QAction::toggled, item, [option](bool on) { Settings().*option = on; });
}

} // namespace

void BuildMainTestMenu(TfrmMain& window) {
    if (!DeveloperBuild()) return;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Testy"));
    menu->setObjectName(QStringLiteral("mniTesty"));
    AddOption(menu, "mniTestyPokazujKod", QStringLiteral("Pokazuj kod tlum."), &TTransUstawienia::TestoweZapisujKod);
    AddOption(menu, "mniTestyPokazujKomentarze", QStringLiteral("Pokazuj komentarze tlum."),
              &TTransUstawienia::TestoweZapisujKomentarze);
    menu->addSeparator();
    TfrmMain* w = &window;
    QObject::connect(AddItem(menu, "mniOpcjeTestowe", QStringLiteral("Opcje testowe...")), &QAction::triggered, w,
                     [] { frmTesty().exec(); });
    QObject::connect(AddItem(menu, "mniTestyFrekwencja", QStringLiteral("Frekwencja nieznanych...")),
                     &QAction::triggered, w, [] { frmTestyFrekwencja().exec(); });
    QObject::connect(AddItem(menu, "mniAnalizaFrekwencyjna", QStringLiteral("Analiza frekwencyjna...")),
                     &QAction::triggered, w, [w] {
                         if (!w->CurrentFrame) return;
                         TfrmFrekwencja analysis(w);
                         analysis.Analyse(w->CurrentFrame->Direction, w->CurrentFrame->redTop);
                     });
    menu->addSeparator();
    QObject::connect(AddItem(menu, "mniRozmiarSkrinowy", QStringLiteral("Rozmiar skrinowy")), &QAction::triggered, w,
                     [w] { w->resize(790, 560); });
    QObject::connect(AddItem(menu, "mniPrzeladujSlowniki", QStringLiteral("Przeładuj słowniki")),
                     &QAction::triggered, w, [w] {
                         if (!w->CurrentFrame) return;
                         // The last argument is true here, while an HTML file run passes false.
                         // The dictionary window's list is reset after the reload, and only if
                         // there is such a window.
                         Settings().LoadPairDictionaries(w->CurrentFrame->Direction, false, true);
                         if (TfrmSlownikZew* dictionary = FramesDictionaryWindow()) dictionary->ResetList();
                         frmPytanie().Ask(w, QStringLiteral("Słowniki przeładowano!"), TfrmPytanie::KindMessage);
                     });
}

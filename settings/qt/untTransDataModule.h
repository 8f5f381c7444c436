#pragma once
// The shared dialogs and images of the windows of the translator program:
// the file dialogs for documents, imports and exports, workspaces and
// dictionary exchange files, the print, printer set-up and font dialogs, and
// the image list of the toolbars and menus. ApplyTexts gives the dialogs their
// titles and filters in the interface language.

#include <QIcon>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"

class QFileDialog;
class QFontDialog;
class QPageSetupDialog;
class QPrintDialog;
class QPrinter;
class QWidget;
struct TSettingsFont;

// Images of imlIkony by index. The images are drawn by the program itself.
enum TIkona : int {
    IkonaNowy = 0,
    IkonaOtworz,
    IkonaZapisz,
    IkonaDrukuj,
    IkonaWytnij,
    IkonaKopiuj,
    IkonaWklej,
    IkonaCofnij,
    IkonaSzukaj,
    IkonaTlumacz,
    IkonaZatrzymaj,
    IkonaSlownik,
    IkonaOdwrocKierunek,
    IkonaPomoc,
    IkonaCount
};

class TdmTrans : public QObject {
    Q_OBJECT

  public:
    // The dialogs are made without a parent window; they are shown over the
    // window that asks.
    explicit TdmTrans(QObject* parent = nullptr);
    ~TdmTrans() override;

    // Titles, filters and default extensions in the interface language.
    void ApplyTexts();

    // The shared toolbar and menu images, indexed by TIkona.
    QList<QIcon> imlIkony;

    QFileDialog* dlgPlikOtworz = nullptr;      // open a document
    QFileDialog* dlgPlikZapisz = nullptr;      // save a document
    QFileDialog* dlgImport = nullptr;          // import through a converter
    QFileDialog* dlgEksport = nullptr;         // export through a converter
    QFileDialog* dlgWorkplaceOpen = nullptr;   // open a workspace
    QFileDialog* dlgWorkplaceSave = nullptr;   // save a workspace
    QFileDialog* dlgSlownikImport = nullptr;   // import dictionary entries
    QFileDialog* dlgSlownikEksport = nullptr;  // export dictionary entries
    QPrintDialog* dlgPlikDrukuj = nullptr;     // print
    QPageSetupDialog* dlgUstawieniaDrukarki = nullptr; // printer set-up
    QFontDialog* dlgNarzedziaCzcionka = nullptr;       // font

    // The printer that the print and set-up dialogs share.
    QPrinter& Printer() { return *printer_; }

    // The names of the installed printers; empty: the system's. Tests give
    // a list of their own and print to a PDF file.
    std::function<QStringList()> PrinterNames;
    // Whether any printer is installed.
    bool PrintersInstalled() const;
    // The print dialog and the printer set-up dialog over a window; true on
    // OK.
    bool AskPrint(QWidget* over);
    bool AskPrinterSetup(QWidget* over);
    // The font dialog starting from the font; with effects it also offers
    // underline, strike-out and a colour. On OK the font takes name, size,
    // style (and with effects the colour) and the language's character set;
    // false when cancelled.
    bool ChooseFont(QWidget* over, TSettingsFont& font, TLanguageId lang, bool effects);

  private:
    // A new save-document filter chosen: its format's extension becomes the
    // default one.
    void SaveFilterChosen(const QString& filter);

    std::unique_ptr<QPrinter> printer_;
    std::vector<std::unique_ptr<QWidget>> dialogs_;
};

// The process-wide module, made on first use on the window thread.
TdmTrans& dmTrans();

// Gives a file dialog a filter of "description|patterns|" pairs. Every file
// dialog of the program takes its filter here: the dialog becomes the
// program's own, whose patterns match in any letter case (a file "a.TXT" is
// as much a text file as "a.txt", whatever the filter's spelling). The same
// filter again keeps the chosen one; a filter in another language keeps it
// by its place in the list.
void SetFileDialogFilter(QFileDialog& dialog, std::u16string_view filter);

// Draws the shared images (16 by 16, with a 32 by 32 form for large screens).
QList<QIcon> DrawSharedIcons();

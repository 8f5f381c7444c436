/*
 * Writes the entries of a dictionary view to a separated text file, or reads such a file into the
 * view, through one modal dialog with two modes. ShowExport and ShowImport set the mode and keep
 * the view before the dialog runs; the preview and action buttons then go to RunExport or
 * RunImport by that mode. Each run reads the separators afresh from the controls, so a change
 * counts from the next click. The view is borrowed, never owned here, and stays set after the
 * dialog closes, so it must outlive any further use of the dialog.
 */
#include "dictionary_window/untSUEksport.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untCodePages.h"
#include "foundation/untTransTeksty.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

namespace {

QString Wide(std::string_view text, TLanguageId lang) {
    return QString::fromStdU16String(LangTextToWide(text, lang));
}

// A line of the export as the user reads it: each part in its own
// language, the separators in the source language.
QString PreviewLine(const TTransSlownikSlowo& entry, const TSlownikExportSettings& separators,
                    TLanguageId source, TLanguageId target) {
    QString line = Wide(entry.Headword, source) + Wide(separators.KeySeparatorText, source);
    // The flag spans both loops, so the separator also stands between the last meaning of one
    // sub-record and the first of the next. With a tab and a comma, "dom" with the sub-records
    // {house, home} and {building} gives dom, a tab, then house,home,building.
    bool first = true;
    for (int j = 0; j < entry.SubRecords.Count(); ++j) {
        const TTransSlownikZnaczenia& meanings = entry.SubRecords.Get(j)->Meanings;
        for (int k = 0; k < meanings.Count(); ++k) {
            // Decoded with the source language although it stands between translations, because
            // ReadSeparators encodes both separators in that language.
            if (!first) line += Wide(separators.MeaningSeparatorText, source);
            line += Wide(meanings.Get(k)->Text(), target);
            first = false;
        }
    }
    return line;
}

} // namespace

TfrmSUEksportImport::TfrmSUEksportImport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSUEksportImport"));
    setModal(true);

    lblPodzialHasel = new QLabel(this);
    rdbHaslaTabulator = new QRadioButton(this);
    rdbHaslaZnak = new QRadioButton(this);
    edtHaslaZnak = new QLineEdit(this);
    // Radio buttons with the same parent exclude each other by default. The two groups keep the
    // headword choice and the meaning choice independent; without them, picking one would clear
    // the other.
    auto* headwordGroup = new QButtonGroup(this);
    headwordGroup->addButton(rdbHaslaTabulator);
    headwordGroup->addButton(rdbHaslaZnak);
    // Together with the comma set below, this leaves one button checked in each group from the
    // start, so ReadSeparators finds a choice on both sides even if the user touches nothing.
    rdbHaslaTabulator->setChecked(true);

    lblPodzialZnaczen = new QLabel(this);
    rdbZnaczeniaPrzecinek = new QRadioButton(this);
    rdbZnaczeniaSrednik = new QRadioButton(this);
    rdbZnaczeniaTabulator = new QRadioButton(this);
    rdbZnaczeniaZnak = new QRadioButton(this);
    edtZnaczeniaZnak = new QLineEdit(this);
    auto* meaningGroup = new QButtonGroup(this);
    for (QRadioButton* button : {rdbZnaczeniaPrzecinek, rdbZnaczeniaSrednik, rdbZnaczeniaTabulator, rdbZnaczeniaZnak})
        meaningGroup->addButton(button);
    rdbZnaczeniaPrzecinek->setChecked(true);

    lblPodglad = new QLabel(this);
    stkPodglad = new QStackedWidget(this);
    memPodglad = new QPlainTextEdit(stkPodglad);
    memPodglad->setReadOnly(true);
    memPodglad->setLineWrapMode(QPlainTextEdit::NoWrap);
    memPodglad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memPodglad->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lsvPodglad = new QTreeWidget(stkPodglad);
    lsvPodglad->setColumnCount(2);
    lsvPodglad->setRootIsDecorated(false);
    lsvPodglad->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvPodglad->header()->resizeSection(0, 160);
    stkPodglad->addWidget(memPodglad);
    stkPodglad->addWidget(lsvPodglad);

    btnPodglad = new QPushButton(this);
    btnEksportImport = new QPushButton(this);
    btnEksportImport->setDefault(true);
    btnZamknij = new QPushButton(this);
    // Push buttons in a dialog are auto-default, so Enter would press this one while it has the
    // focus. Turning that off keeps Enter from closing the dialog.
    btnZamknij->setAutoDefault(false);

    auto* separators = new QGridLayout;
    separators->addWidget(lblPodzialHasel, 0, 0, 1, 2);
    separators->addWidget(rdbHaslaTabulator, 1, 0, 1, 2);
    separators->addWidget(rdbHaslaZnak, 2, 0);
    separators->addWidget(edtHaslaZnak, 2, 1);
    separators->addWidget(lblPodzialZnaczen, 0, 2, 1, 2);
    separators->addWidget(rdbZnaczeniaPrzecinek, 1, 2, 1, 2);
    separators->addWidget(rdbZnaczeniaSrednik, 2, 2, 1, 2);
    separators->addWidget(rdbZnaczeniaTabulator, 3, 2, 1, 2);
    separators->addWidget(rdbZnaczeniaZnak, 4, 2);
    separators->addWidget(edtZnaczeniaZnak, 4, 3);
    for (QLineEdit* edit : {edtHaslaZnak, edtZnaczeniaZnak}) edit->setFixedWidth(60);
    separators->setColumnStretch(1, 1);
    separators->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPodglad);
    buttons->addStretch(1);
    buttons->addWidget(btnEksportImport);
    buttons->addWidget(btnZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(separators);
    layout->addWidget(lblPodglad);
    layout->addWidget(stkPodglad, 1);
    layout->addLayout(buttons);
    setFixedSize(520, 420);

    connect(btnPodglad, &QPushButton::clicked, this, [this] {
        mode_ == TMode::Export ? RunExport(true) : RunImport(true);
    });
    connect(btnEksportImport, &QPushButton::clicked, this, [this] {
        mode_ == TMode::Export ? RunExport(false) : RunImport(false);
    });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);

    // Applied once directly, so that the dialog has its font and captions before a settings or
    // language handler has run.
    ApplySettings();
    ApplyTexts();
    // The handlers are stored in the settings and may outlive the dialog. The guarded pointer
    // turns null when the dialog is deleted, and a later call then does nothing.
    QPointer<TfrmSUEksportImport> self(this);
    Settings().AddAfterLoadHandler([self] {
        if (self) self->ApplySettings();
    });
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
}

void TfrmSUEksportImport::ApplySettings() { setFont(InterfaceWidgetFont()); }

// The window title and the action button depend on the mode, so this runs on each SetMode as well
// as on a language change. Texts 2259 and 2260 each serve both groups.
void TfrmSUEksportImport::ApplyTexts() {
    const bool import = mode_ == TMode::Import;
    setWindowTitle(OptionText(import ? 2252 : 2253));
    lblPodzialHasel->setText(OptionText(2257));
    rdbHaslaTabulator->setText(OptionText(2259));
    rdbHaslaZnak->setText(OptionText(2260));
    lblPodzialZnaczen->setText(OptionText(2258));
    rdbZnaczeniaPrzecinek->setText(OptionText(2261));
    rdbZnaczeniaSrednik->setText(OptionText(2262));
    rdbZnaczeniaTabulator->setText(OptionText(2259));
    rdbZnaczeniaZnak->setText(OptionText(2260));
    lblPodglad->setText(OptionText(2265));
    lsvPodglad->setHeaderLabels({OptionText(2263), OptionText(2264)});
    btnPodglad->setText(OptionText(2256));
    btnEksportImport->setText(OptionText(import ? 2254 : 2255));
    btnZamknij->setText(OptionText(25));
}

void TfrmSUEksportImport::SetMode(TMode mode) {
    // Must be stored before ApplyTexts, which picks the import or export captions from it.
    mode_ = mode;
    ApplyTexts();
    // The cast gives both branches of the conditional one type, as the two preview widgets are of
    // unrelated pointer types.
    stkPodglad->setCurrentWidget(mode == TMode::Import ? static_cast<QWidget*>(lsvPodglad) : memPodglad);
}

void TfrmSUEksportImport::ShowExport(TTransSlownikGlowny& view) {
    SetMode(TMode::Export);
    view_ = &view;
    ExecOver(*this);
}

void TfrmSUEksportImport::ShowImport(TTransSlownikGlowny& view) {
    SetMode(TMode::Import);
    view_ = &view;
    ExecOver(*this);
}

TSlownikExportSettings TfrmSUEksportImport::ReadSeparators() const {
    // Without a view there is no source language to ask, so Polish stands in and the method can be
    // called before the first showing.
    const TLanguageId lang = view_ ? view_->Lang1 : LangPolish;
    TSlownikExportSettings s;
    if (rdbHaslaTabulator->isChecked())
        s.KeySeparatorText = "\t";
    else if (rdbHaslaZnak->isChecked())
        s.KeySeparatorText = WideToLangText(edtHaslaZnak->text().toStdU16String(), lang);
    if (rdbZnaczeniaSrednik->isChecked())
        s.MeaningSeparatorText = ";";
    else if (rdbZnaczeniaPrzecinek->isChecked())
        s.MeaningSeparatorText = ",";
    else if (rdbZnaczeniaTabulator->isChecked())
        s.MeaningSeparatorText = "\t";
    else if (rdbZnaczeniaZnak->isChecked())
        s.MeaningSeparatorText = WideToLangText(edtZnaczeniaZnak->text().toStdU16String(), lang);
    return s;
}

QString TfrmSUEksportImport::ChooseFile(bool save) {
    QFileDialog* dialog = save ? dmTrans().dlgSlownikEksport : dmTrans().dlgSlownikImport;
    // An accepted dialog with no file selected counts as cancelled too; this also keeps constFirst
    // below from being called on an empty list.
    if (ExecOver(*dialog, this) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    return dialog->selectedFiles().constFirst();
}

void TfrmSUEksportImport::Report(int text, const QString& fileName) {
    frmPytanie().Ask(this, OptionText(text) + QStringLiteral("\n") + fileName, TfrmPytanie::KindMessage);
}

void TfrmSUEksportImport::RunExport(bool preview) {
    if (!view_) return;
    const TSlownikExportSettings separators = ReadSeparators();
    // The preview is put together by PreviewLine, the file by ExportEntries of the view. A change
    // to the layout of a line has to be made in both, or the preview stops matching the file.
    if (preview) {
        QStringList lines;
        // The index of the last entry shown, not a count. With 5 entries it is 4, with 100 it is
        // 20, and an empty view gives -1, so the loop does not run and the memo is emptied.
        const int last = std::min(PreviewLast, view_->Count() - 1);
        for (int i = 0; i <= last; ++i) lines << PreviewLine(view_->EntryAt(i), separators, view_->Lang1, view_->Lang2);
        memPodglad->setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    const QString fileName = ChooseFile(true);
    if (fileName.isEmpty()) return;
    std::vector<std::string> lines;
    view_->ExportEntries(separators, lines, 0);
    std::string data;
    // The last line gets its line end too. The whole file is built in memory so that it can be
    // written in one call.
    for (const std::string& line : lines) data += line + "\r\n";
    // Through the atomic save: a failed write leaves the old file.
    if (!WriteFileAtomically(fileName.toStdString(), data)) Report(131, fileName);
}

void TfrmSUEksportImport::RunImport(bool preview) {
    if (!view_) return;
    const TSlownikExportSettings separators = ReadSeparators();
    // Cleared before the file is chosen, so rows of an earlier preview are gone even when the user
    // then cancels or the file cannot be read.
    lsvPodglad->clear();
    const QString fileName = ChooseFile(false);
    if (fileName.isEmpty()) return;
    std::string text;
    if (ReadWholeFile(fileName.toStdString(), text) != TFileRead::Ok) {
        Report(130, fileName);
        return;
    }
    const std::vector<std::string> lines = ExchangeTextLines(text);
    // Both runs read and split the file alike and differ only in the arguments of ImportEntries.
    // The real import passes a list it does not look at afterwards and 0; the preview passes a
    // list to show and PreviewLast.
    if (!preview) {
        TCustomSlownikHasloItems none(0, 0);
        view_->ImportEntries(separators, lines, none, 0);
        return;
    }
    TCustomSlownikHasloItems items(0, 0);
    view_->ImportEntries(separators, lines, items, PreviewLast);
    for (int i = 0; i < items.Count(); ++i) {
        const TCustomSlownikHaslo& entry = items.GetItem(i)->Entry();
        QStringList pieces;
        // The preview reads the first sub-record only. An entry without one still gets a row, with
        // an empty second column.
        if (const TCustomSlownikPodrekord* sub = entry.SubRecords.Get(0))
            for (int k = 0; k < sub->Meanings.Count(); ++k) pieces << Wide(sub->Meanings.Get(k)->Text, view_->Lang2);
        // The tree owns the item from its construction, and clear() deletes it. The translations
        // are joined by "; " whatever separator is chosen, as this is for display only.
        new QTreeWidgetItem(lsvPodglad, {Wide(entry.Headword, view_->Lang1), pieces.join(QStringLiteral("; "))});
    }
}

namespace {
TfrmSUEksportImport* exchangeDialog = nullptr;
}

TfrmSUEksportImport& frmSUEksportImport() {
    if (!exchangeDialog) {
        exchangeDialog = new TfrmSUEksportImport();
        // The dialog has no parent to delete it, and a widget must go before the application
        // object is gone; post routines run while that object is being destroyed. qAddPostRoutine
        // takes a plain function, so the lambda captures nothing and reaches the dialog through
        // the static pointer.
        qAddPostRoutine([] {
            delete exchangeDialog;
            exchangeDialog = nullptr;
        });
    }
    return *exchangeDialog;
}

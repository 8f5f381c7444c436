/*
 * Shows, cleans, exports and stores the word lists held by Frequencies(), one object shared by the
 * window's commands and its load and save handlers. Choosing a list leads to cmbFreqChange, which
 * sorts it and refills the table; the dictionary check deletes known words from the lists and then
 * refills the table the same way. In the translator modes the lists are loaded after the settings
 * and saved before them, and OK saves them too. The list file is touched on these paths only in
 * developer builds, while the check box follows its option in other builds as well.
 */
#include "dictionary_window/untTestyFrekwencja.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untSUWspolne.h"
#include "dictionary_window/untTesty.h"
#include "foundation/untCodePages.h"
#include "foundation/untFrequency.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemInfo.h"
#include "settings/qt/untPytanie.h"
#include "settings/untTransUstawienia.h"

TFrekwencja& Frequencies() {
    static TFrekwencja lists;
    return lists;
}

TfrmTestyFrekwencja::TfrmTestyFrekwencja(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmTestyFrekwencja"));
    setWindowTitle(QStringLiteral("Frekwencja nieznanych"));
    setModal(true);
    resize(410, 317);
    auto* layout = new QGridLayout(this);
    cmbFreq = new QComboBox(this);
    btnSprawdz = new QPushButton(QStringLiteral("Sprawdź"), this);
    btnCzysc = new QPushButton(QStringLiteral("Czysc"), this);
    sgrFreq = new QTableWidget(0, 2, this);
    sgrFreq->setObjectName(QStringLiteral("sgrFreq"));
    sgrFreq->setHorizontalHeaderLabels({QStringLiteral("Slowo"), QStringLiteral("Frekwencja")});
    sgrFreq->verticalHeader()->hide();
    sgrFreq->setColumnWidth(0, 306);
    sgrFreq->setColumnWidth(1, 64);
    sgrFreq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnEksport = new QPushButton(QStringLiteral("Eksport..."), this);
    chbFreqSledz = new QCheckBox(QStringLiteral("Sledz frekwencje"), this);
    chbFreqSledz->setChecked(true);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    layout->addWidget(cmbFreq, 0, 0);
    layout->addWidget(btnSprawdz, 0, 1);
    layout->addWidget(btnCzysc, 0, 2);
    layout->addWidget(sgrFreq, 1, 0, 1, 3);
    layout->addWidget(btnEksport, 2, 0);
    layout->addWidget(chbFreqSledz, 2, 1);
    layout->addWidget(btnOK, 2, 2);
    layout->setColumnStretch(0, 1);
    // Buttons in a QDialog are auto-default unless told otherwise, so without this Enter could
    // press one of these instead of OK.
    for (QPushButton* button : {btnSprawdz, btnCzysc, btnEksport}) button->setAutoDefault(false);
    // Index changes made while the window is hidden fill no table.
    connect(cmbFreq, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible()) cmbFreqChange();
    });
    connect(btnSprawdz, &QPushButton::clicked, this, [this] { btnSprawdzClick(); });
    connect(btnCzysc, &QPushButton::clicked, this, [this] { btnCzyscClick(); });
    connect(btnEksport, &QPushButton::clicked, this, [this] { btnEksportClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });

    svdZapisz = new QFileDialog(this);
    svdZapisz->setObjectName(QStringLiteral("svdZapisz"));
    svdZapisz->setOption(QFileDialog::DontUseNativeDialog, true);
    svdZapisz->setAcceptMode(QFileDialog::AcceptSave);
    svdZapisz->setFileMode(QFileDialog::AnyFile);

    PairSubSet = &DeveloperToolsSubSet;
    AskYesNo = [this](const QString& text) {
        return frmPytanie().Ask(this, text, TfrmPytanie::KindYesNo) == TfrmPytanie::ResultYes;
    };
}

// Centres the window on its parent: over a parent at (100, 100) of 800 x 600, a window of 410 x
// 317 moves to (499 - 204, 399 - 158) = (295, 241). The shared instance is made without a parent
// and skips the move.
void TfrmTestyFrekwencja::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    TntFormShow();
}

void TfrmTestyFrekwencja::TntFormShow() {
    {
        // The window already counts as visible during its show event, so without the blocker the
        // first addItem, which selects row 0, would run cmbFreqChange.
        const QSignalBlocker quiet(cmbFreq);
        cmbFreq->clear();
        // The labels count from 1 but the lists from 0: "Frekwencja 1" stands in row 0 and is
        // Lists(0).
        for (int i = 1; i <= Frequencies().Count(); ++i) cmbFreq->addItem(QStringLiteral("Frekwencja %1").arg(i));
        cmbFreq->setCurrentIndex(-1);
    }
    sgrFreq->setRowCount(0);
}

void TfrmTestyFrekwencja::cmbFreqChange() {
    sgrFreq->setRowCount(0);
    TFrekwencjaListaNowa* list = Frequencies().Lists(cmbFreq->currentIndex());
    if (!list) return;
    // Sorted before the loop, which reads words and counts by position.
    list->SortByCount();
    // The rows must exist first, as setItem ignores a row beyond the row count.
    sgrFreq->setRowCount(list->Count());
    for (int i = 0; i < list->Count(); ++i) {
        // The words are counted as the translated text had them, in the
        // code page of the system's language.
        sgrFreq->setItem(i, 0, new QTableWidgetItem(QString::fromStdU16String(AnsiToWideLang(list->Words(i), AppLanguage1()))));
        sgrFreq->setItem(i, 1, new QTableWidgetItem(QString::number(list->Counts(i))));
    }
}

void TfrmTestyFrekwencja::btnCzyscClick() {
    if (!AskYesNo(QStringLiteral("Na pewno?"))) return;
    Frequencies().Clear();
    // When a list was chosen, this signals the change and cmbFreqChange runs; the next line
    // empties the table without relying on that.
    cmbFreq->clear();
    sgrFreq->setRowCount(0);
}

void TfrmTestyFrekwencja::btnEksportClick() {
    if (svdZapisz->exec() != QDialog::Accepted || svdZapisz->selectedFiles().isEmpty()) return;
    Frequencies().SaveReportToFile(QFile::encodeName(svdZapisz->selectedFiles().front()).toStdString(), true);
}

void TfrmTestyFrekwencja::btnSprawdzClick() {
    TPodZestawSlownikow* subSet = PairSubSet ? PairSubSet() : nullptr;
    if (!subSet) return;
    TFrekwencja& lists = Frequencies();
    // Only words are deleted, so an emptied list keeps its number and the rows of the box still
    // match.
    for (int l = 0; l < lists.Count(); ++l) {
        TFrekwencjaListaNowa* list = lists.Lists(l);
        // A deleted word's place is taken by the next one, which is then
        // looked at in turn.
        for (int i = 0; i < list->Count();) {
            const std::string word = list->Words(i);
            int index = -1;
            // One hit is enough: the main dictionary is asked only when the forms index lacks the
            // word. The position put into index is not used.
            if (subSet->FormsView.FindWord(word, index) || subSet->MainView.FindWord(word, index))
                list->Delete(i);
            else
                ++i;
        }
    }
    // Refills the table, whose rows would otherwise still show deleted words.
    cmbFreqChange();
}

// Closing by Escape does not come through here: nothing is saved then, but deletions stay in the
// shared lists and go out with a later save.
void TfrmTestyFrekwencja::btnOKClick() {
    SaveFrequencies();
    accept();
}

// Product 2 in mode 1 gives "freq_2_1.dat". The folder is joined without a separator, so
// DataFolder must end with one.
std::string TfrmTestyFrekwencja::FrequencyFileName() {
    return Settings().DataFolder + "freq_" + std::to_string(AppProductNumber()) + "_" +
           std::to_string(static_cast<int>(AppMode())) + ".dat";
}

bool TfrmTestyFrekwencja::LoadFrequencyFile() {
    Frequencies().Clear();
    return Frequencies().LoadFromFile(FrequencyFileName());
}

bool TfrmTestyFrekwencja::SaveFrequencyFile() { return Frequencies().SaveToFile(FrequencyFileName()); }

void TfrmTestyFrekwencja::LoadFrequencies() {
    chbFreqSledz->setChecked(Settings().TestoweSledzFrekwencje);
    if (DeveloperBuild()) LoadFrequencyFile();
}

void TfrmTestyFrekwencja::SaveFrequencies() {
    // This sets the option in memory only; the before-save handler runs it early enough for the
    // settings being saved to carry the value.
    Settings().TestoweSledzFrekwencje = chbFreqSledz->isChecked();
    if (DeveloperBuild()) SaveFrequencyFile();
}

TfrmTestyFrekwencja& frmTestyFrekwencja() {
    static TfrmTestyFrekwencja* instance = nullptr;
    if (!instance) {
        instance = new TfrmTestyFrekwencja();
        if (TranslatorMode()) {
            // The settings keep the handlers, which can outlast the window; the QPointer turns
            // null when the window is deleted, and they then do nothing.
            QPointer<TfrmTestyFrekwencja> self(instance);
            Settings().AddAfterLoadHandler([self] {
                if (self) self->LoadFrequencies();
            });
            Settings().AddBeforeSaveHandler([self] {
                if (self) self->SaveFrequencies();
            });
        }
        // Runs while the application object is being destroyed, since a widget must not outlive
        // it.
        qAddPostRoutine([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

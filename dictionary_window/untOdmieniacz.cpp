/*
 * Shows the conjugation table of a Spanish verb while the user types it. Each change of the edit
 * box sends the word to ShowTable, which gets a grammar code from the dictionary through VerbCode
 * and lets SpanishVerbTable fill the rows. A word without a code or rows leaves the last table on
 * screen. SetDirection must come first, as the language and the dictionaries depend on it;
 * ShowForLanguage calls it, shows the window and fits the columns. For other languages there are
 * titles and a code lookup, but ShowTable produces no rows.
 */
#include "dictionary_window/untOdmieniacz.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSUWspolne.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"
#include "morphology/untHiszpTabela.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsFont.h"
#include "settings/untTransUstawienia.h"

namespace {

// The dictionary sub-set the notes and inflection windows share.
constexpr int InflectionClientKey = 2;
// The product's language feature of an inflection table.
constexpr int InflectionFeature = 3;
constexpr int FirstColumnWidth = 150;
constexpr int RowHeight = 24;
constexpr int InitialRows = 20;

// Verbs whose table the generator does not get right are not shown at all.
std::string StopList(TLanguageId lang) {
    if (lang != LangSpanish) return {};
    static const std::string list =
        Lit("<abolir><asir><atañer><balbucir><concernir><placer><reponer>", LangSpanish);
    return list;
}

int CaptionNumber(TLanguageId lang) {
    switch (lang) {
    case LangFrench: return 529;
    case LangGerman: return 527;
    case LangItalian: return 524;
    case LangSpanish: return 525;
    case LangRussian: return 528;
    default: return 0;
    }
}

} // namespace

TfrmOdmieniacz::TfrmOdmieniacz(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmOdmieniacz"));
    pnlTop_ = new QWidget(this);
    lblSlowo = new QLabel(pnlTop_);
    edtSlowo = new QLineEdit(pnlTop_);
    lblSlowo->setBuddy(edtSlowo);
    auto* top = new QHBoxLayout(pnlTop_);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(lblSlowo);
    top->addWidget(edtSlowo, 1);

    sgrOdmiana = new QTableWidget(InitialRows, 3, this);
    sgrOdmiana->horizontalHeader()->hide();
    sgrOdmiana->verticalHeader()->hide();
    sgrOdmiana->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgrOdmiana->verticalHeader()->setDefaultSectionSize(RowHeight);
    sgrOdmiana->setShowGrid(false);
    sgrOdmiana->setSelectionMode(QAbstractItemView::NoSelection);
    sgrOdmiana->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With neither focus nor selection in the grid, the keyboard stays with the edit box.
    sgrOdmiana->setFocusPolicy(Qt::NoFocus);
    // A scroll bar that is always present keeps the viewport width the same for short and long
    // tables, so the widths set by FitColumns stay right.
    sgrOdmiana->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sgrOdmiana->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgrOdmiana->setColumnWidth(0, FirstColumnWidth);
    QFont gridFont = sgrOdmiana->font();
    gridFont.setPixelSize(13);
    sgrOdmiana->setFont(gridFont);

    btnZamknij = new QPushButton(this);
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::hide);
    SetCancelButton(*btnZamknij);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnZamknij);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlTop_);
    layout->addWidget(sgrOdmiana, 1);
    layout->addLayout(buttons);
    resize(480, 560);

    connect(edtSlowo, &QLineEdit::textChanged, this, [this] { WordChanged(); });
    ApplyTexts();
    AddWindowHandlers(this, [this] { ApplySettings(); }, [this] { ApplyTexts(); });
}

void TfrmOdmieniacz::ApplySettings() { HookEditKeys(edtSlowo, TEditKeyKind::Plain); }

void TfrmOdmieniacz::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    // CaptionNumber gives 0 for a language without a title; the window title is then left alone.
    if (const int caption = CaptionNumber(language_)) setWindowTitle(OptionText(caption));
    lblSlowo->setText(OptionText(2132));
    btnZamknij->setText(OptionText(25));
}

void TfrmOdmieniacz::ShowForLanguage(TDirectionId direction) {
    SetDirection(direction);
    ShowOver(*this);
    // Done after showing, because resizeEvent skips the fitting while the window is hidden.
    FitColumns();
}

void TfrmOdmieniacz::SetDirection(TDirectionId direction) {
    // direction_ may hold the reverse of what was asked for. Asking for the same direction again
    // then passes this test and repeats the work with the same result.
    if (direction == direction_ || direction == 0) return;
    direction_ = direction;
    language_ = DirectionSource(direction);
    // The pair is turned round only when the target has the inflection feature and the source
    // lacks it. If Spanish has it and Polish does not, Polish to Spanish becomes Spanish to Polish
    // and language_ is Spanish. If both or neither have it, the direction stays.
    if (!HasLangFeature(language_, InflectionFeature) &&
        HasLangFeature(DirectionTarget(direction), InflectionFeature)) {
        direction_ = ReverseDirection(direction);
        language_ = DirectionSource(direction_);
    }
    const TSettingsFont font = Settings().CzcionkaInterfejsu.Get();
    ApplyFontToEdit(edtSlowo, font, language_, FontPropName | FontPropSize | FontPropCharset);
    QFont gridFont = sgrOdmiana->font();
    // Only the family is taken from the settings; the size stays at the constructor's 13 pixels,
    // which fits the fixed row height of 24.
    gridFont.setFamily(QString::fromStdString(font.Name));
    sgrOdmiana->setFont(gridFont);
    SetEditTag(edtSlowo, TTransUstawienia::KeyboardLanguage(language_));
    ApplyTexts();
}

void TfrmOdmieniacz::WordChanged() {
    ShowTable(GetEditText(edtSlowo, language_, RuFormCyrillic, RuFormCyrillic));
}

void TfrmOdmieniacz::ShowTable(const std::string& word) {
    if (word.empty()) return;
    const std::string code = VerbCode(word);
    if (code.empty()) return;
    TOdmianaTabArray rows;
    if (language_ == LangSpanish) SpanishVerbTable(word, code, rows);
    if (rows.empty()) return;
    sgrOdmiana->clearContents();
    // clearContents does not remove spans, and one left from the last table would hide the form
    // cells of a row.
    sgrOdmiana->clearSpans();
    sgrOdmiana->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const TOdmianaTab& row = rows[static_cast<std::size_t>(i)];
        // A section title ("pret. perfecto simple (pret. indefinido)") is
        // wider than the first column; it takes the row's empty form cells.
        if (!row.Label.empty() && row.Singular.empty() && row.Plural.empty()) sgrOdmiana->setSpan(i, 0, 1, 3);
        // SetGridCell takes the column before the row, the reverse of setSpan above.
        SetGridCell(row.Label, sgrOdmiana, 0, i, language_, RuFormCyrillic, RuFormCyrillic);
        SetGridCell(row.Singular, sgrOdmiana, 1, i, language_, RuFormCyrillic, RuFormCyrillic);
        SetGridCell(row.Plural, sgrOdmiana, 2, i, language_, RuFormCyrillic, RuFormCyrillic);
    }
}

// Returns the code that selects the conjugation, without brackets, or an empty string for a word
// on the stop list, a missing direction or a word not found.
std::string TfrmOdmieniacz::VerbCode(std::string_view word) {
    if (IsWordInList(word, StopList(language_), TCase::Exact, false)) return {};
    if (direction_ == 0) return {};
    Settings().LoadPairDictionaries(direction_, true, false);
    TTransSlownikGlowny& view = DictionarySets().SubSetOfDirection(direction_, InflectionClientKey).MainView;
    std::string found(word);
    bool reflexive = false;
    int index = -1;
    bool hit = view.FindWord(found, index);
    // An Italian reflexive infinitive ("lavarsi") is listed as "lavare".
    if (!hit && language_ == LangItalian && found.size() > 3 && found.ends_with("rsi")) {
        // "lavarsi" loses two letters and gains "e", giving "lavare". For "porsi" this gives
        // "pore"; if that is not found, the next step drops the "e" and adds "re", giving "porre".
        found = found.substr(0, found.size() - 2) + "e";
        hit = view.FindWord(found, index);
        if (!hit) {
            found = found.substr(0, found.size() - 1) + "re";
            hit = view.FindWord(found, index);
        }
        // Set only when a base form was found, so a reflexive verb listed under its own spelling
        // is treated like an ordinary entry.
        reflexive = hit;
    }
    if (!hit) return {};
    std::string codes;
    const TTransSlownikSlowo& entry = view.EntryAt(index);
    for (int i = 0; i < entry.SubRecords.Count(); ++i) {
        const TTransSlownikPodrekord* subRecord = entry.SubRecords.Get(i);
        // The brackets keep codes apart: a search for "<7>" does not match "<71>". Missing
        // sub-records and empty codes are skipped.
        if (subRecord && !subRecord->Code.empty()) codes += "<" + subRecord->Code + ">";
    }
    if (language_ == LangFrench || language_ == LangItalian || language_ == LangSpanish) {
        // A reflexive form needs code 71 on its base verb; without it the result is empty and no
        // table is shown.
        if (reflexive) return codes.find("<71>") != std::string::npos ? "71" : "";
        // A verb is conjugated as such also when another part of speech is
        // listed first.
        if (codes.find("<7>") != std::string::npos) return "7";
    }
    // "<12><7>" is cut to "<12" and then to "12". With no codes at all find returns npos, the
    // whole empty string is taken and the result is empty. French, Italian and Spanish entries
    // with "<7>" have already returned.
    std::string first = codes.substr(0, codes.find('>'));
    std::erase(first, '<');
    return first;
}

void TfrmOdmieniacz::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) FitColumns();
}

void TfrmOdmieniacz::FitColumns() {
    // The two form columns share what the label column leaves: a viewport of 450 less 150 gives
    // 150 each. An odd rest leaves one pixel unused, and no rest keeps the old widths.
    const int rest = sgrOdmiana->viewport()->width() - sgrOdmiana->columnWidth(0);
    if (rest <= 0) return;
    sgrOdmiana->setColumnWidth(1, rest / 2);
    sgrOdmiana->setColumnWidth(2, rest / 2);
}

namespace {
TfrmOdmieniacz* sharedWindow = nullptr;
}

TfrmOdmieniacz& frmOdmieniacz() {
    if (!sharedWindow) {
        sharedWindow = new TfrmOdmieniacz();
        // Closing only hides the window, so the last word and table are there at the next show; it
        // is deleted when the application shuts down.
        qAddPostRoutine([] {
            delete sharedWindow;
            sharedWindow = nullptr;
        });
    }
    return *sharedWindow;
}

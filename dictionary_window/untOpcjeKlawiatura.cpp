/*
 * Lets the user give each special letter of a language its own key shortcut, working on copies of
 * the settings' key maps. LoadFromSettings fills Enabled, Maps and Layouts, ShowLanguageShortcuts
 * draws the map of the chosen language and layout, and key presses in the grid go through
 * eventFilter to GridKeyDown, which changes the copy and the cell together. StoreToSettings writes
 * the copies back. The flag loading_ silences the combo boxes while code refills them, so whoever
 * sets it must redraw the grid afterwards. LoadFromSettings has to run before the page is used, as
 * the language list is empty until then.
 */
#include "dictionary_window/untOpcjeKlawiatura.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untSystemHelpers.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untKeyShortcuts.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"

namespace {

// Width in pixels of the letter column; FitColumns gives the rest of the grid to the shortcut
// column.
constexpr int LetterColumnWidth = 100;

// The letter table of a language's map for a layout.
const TMapKeysInfo& LetterTable(TLanguageId lang, int layout) {
    // Only Russian has a second table. For another language the layout number is ignored, so a
    // stray 2 there still gives the language's own letters.
    return lang == LangRussian && layout == 2 ? RussianAltKeyMap() : QXRLangConsts(lang).Keys;
}

// The language of the product other than Polish (the first when both are).
TLanguageId ForeignLanguage() {
    return AppLanguage1() != LangPolish ? AppLanguage1() : AppLanguage2();
}

} // namespace

TfraOpcjeKlawiaturaTemplate::TfraOpcjeKlawiaturaTemplate(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraOpcjeKlawiatura"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    auto* top = new QHBoxLayout();
    lblSkrotyJezyk = new QLabel(this);
    cmbSkrotyJezyk = new QComboBox(this);
    lblUklad = new QLabel(this);
    cmbUklad = new QComboBox(this);
    lblSkrotyJezyk->setBuddy(cmbSkrotyJezyk);
    lblUklad->setBuddy(cmbUklad);
    top->addWidget(lblSkrotyJezyk);
    top->addWidget(cmbSkrotyJezyk, 1);
    top->addSpacing(24);
    top->addWidget(lblUklad);
    top->addWidget(cmbUklad, 1);
    layout->addLayout(top);

    chbKlawiaturaWlaczSkroty = new QCheckBox(this);
    chbKlawiaturaBlokujUklad = new QCheckBox(this);
    layout->addWidget(chbKlawiaturaWlaczSkroty);

    sgrSkroty = new QTableWidget(0, 2, this);
    sgrSkroty->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrSkroty->setSelectionMode(QAbstractItemView::SingleSelection);
    sgrSkroty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrSkroty->verticalHeader()->hide();
    // Key presses reach eventFilter before the table handles them, so a letter key sets a shortcut
    // instead of starting the table's own search for a row.
    sgrSkroty->installEventFilter(this);
    layout->addWidget(sgrSkroty, 1);

    lblSkrotInfo = new QLabel(this);
    lblSkrotInfo->setWordWrap(true);
    layout->addWidget(lblSkrotInfo);
    layout->addWidget(chbKlawiaturaBlokujUklad);
    chbCzcionkaW2K = new QCheckBox(this);
    chbLiteryPodobne = new QCheckBox(this);
    layout->addWidget(chbCzcionkaW2K);
    layout->addWidget(chbLiteryPodobne);

    connect(cmbSkrotyJezyk, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (loading_) return;
        // The layout list shows the layout of the newly chosen language.
        loading_ = true;
        // The stored number is 1 or 2 and the list index 0 or 1. The clamp turns an unset 0 into
        // layout 1, index 0. Setting the index without loading_ would draw the grid twice.
        cmbUklad->setCurrentIndex(std::clamp(Layouts[SelectedLanguage()], 1, 2) - 1);
        loading_ = false;
        ShowLanguageShortcuts();
    });
    connect(cmbUklad, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!loading_) ShowLanguageShortcuts();
    });
    // The signal is clicked, not toggled, so it comes from the user only. The setChecked in
    // ShowLanguageShortcuts therefore never writes back into Enabled.
    connect(chbKlawiaturaWlaczSkroty, &QCheckBox::clicked, this, [this](bool on) {
        Enabled[SelectedLanguage()] = on;
        sgrSkroty->setEnabled(on);
    });
    // The lock takes the layout active now, before the dialog is confirmed.
    connect(chbKlawiaturaBlokujUklad, &QCheckBox::clicked, this, [](bool on) {
        // Only ticking acts here. Removing the tick waits for StoreToSettings, which releases the
        // lock.
        if (on) Settings().SetLockLayout(true);
    });

    // Both handlers below are held by the settings and can outlive the page, so they test the
    // guarded pointer before using it.
    QPointer<TfraOpcjeKlawiaturaTemplate> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
    Settings().AddAfterLoadHandler([self] {
        if (self) self->ArrangeForProduct();
    });
    // This call also puts the two entries into the layout list, which is empty until now.
    ApplyTexts();
    ArrangeForProduct();
}

TLanguageId TfraOpcjeKlawiaturaTemplate::SelectedLanguage() const {
    // An empty list gives an invalid QVariant, which is read as language 0. The clamp keeps the
    // result a valid index into Enabled, Maps and Layouts.
    const QVariant data = cmbSkrotyJezyk->currentData();
    const int lang = data.isValid() ? data.toInt() : 0;
    return static_cast<TLanguageId>(std::clamp(lang, 0, LanguageCount - 1));
}

std::vector<std::string>& TfraOpcjeKlawiaturaTemplate::CurrentMap() {
    const TLanguageId lang = SelectedLanguage();
    // Layout 2 is kept in slot 1 and any other number means slot 0. The result is a reference into
    // Maps, so edits through it change the working copy directly.
    return Maps[lang][Layouts[lang] == 2 ? 1 : 0];
}

void TfraOpcjeKlawiaturaTemplate::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    lblSkrotyJezyk->setText(OptionText(801));
    lblUklad->setText(OptionText(1719));
    chbKlawiaturaWlaczSkroty->setText(OptionText(800));
    chbKlawiaturaBlokujUklad->setText(OptionText(799));
    sgrSkroty->setHorizontalHeaderLabels({OptionText(802), OptionText(803)});
    lblSkrotInfo->setText(OptionText(804));
    chbCzcionkaW2K->setText(OptionText(773));
    chbLiteryPodobne->setText(OptionText(805));

    // The old value is restored at the end rather than set to false, so a call made during a load
    // does not switch the signals back on too early.
    const bool wasLoading = loading_;
    loading_ = true;
    // Clearing the list loses its selection, so the index is saved and set again. At the first
    // call it is -1, and no layout is selected until a load.
    const int layoutIndex = cmbUklad->currentIndex();
    cmbUklad->clear();
    cmbUklad->addItems({OptionText(1720), OptionText(1721)});
    cmbUklad->setCurrentIndex(layoutIndex);
    // The entries are renamed in place. Their data, the language numbers, and the current
    // selection stay as they are.
    for (int i = 0; i < cmbSkrotyJezyk->count(); ++i)
        cmbSkrotyJezyk->setItemText(
            i, QString::fromStdU16String(LanguageNameW(static_cast<TLanguageId>(cmbSkrotyJezyk->itemData(i).toInt()))));
    loading_ = wasLoading;
    // The grid is redrawn because the text shown for a letter without a shortcut also depends on
    // the interface language. Before the first load there is no language to show.
    if (cmbSkrotyJezyk->count() > 0 && !loading_) ShowLanguageShortcuts();
}

void TfraOpcjeKlawiaturaTemplate::ArrangeForProduct() {
    chbCzcionkaW2K->setVisible(false);
    chbCzcionkaW2K->setEnabled(false);
    // The similar-letters box is offered only when the key table of the product's foreign language
    // has such letters. This is worked out again after each load of the settings, since the
    // handler registered in the constructor calls this method.
    const bool similar = QXRLangConsts(ForeignLanguage()).Keys.SimilarLetters != 0;
    chbLiteryPodobne->setVisible(similar);
    chbLiteryPodobne->setEnabled(similar);
}

void TfraOpcjeKlawiaturaTemplate::ArrangeControls() {
    FitColumns();
}

// Replaces all working copies, so unsaved edits are lost. The signals are off while the lists are
// refilled, which is why the grid is drawn by an explicit call afterwards.
void TfraOpcjeKlawiaturaTemplate::LoadFromSettings() {
    TTransUstawienia& s = Settings();
    loading_ = true;
    for (int lang = 0; lang < LanguageCount; ++lang) {
        Enabled[lang] = s.KeyMapEnabled[lang];
        Maps[lang][0] = s.KeyMapTexts[lang];
        Maps[lang][1] = s.KeyMapAltTexts[lang];
        Layouts[lang] = s.KeyMapLayout[lang];
    }
    cmbSkrotyJezyk->clear();
    for (const TJezykItem& item : s.Languages().Items())
        cmbSkrotyJezyk->addItem(QString::fromStdU16String(LanguageNameW(item.Language)), int{item.Language});
    cmbSkrotyJezyk->setCurrentIndex(cmbSkrotyJezyk->count() > 0 ? 0 : -1);
    // The first language is selected by now, so SelectedLanguage gives the entry whose layout the
    // list has to show.
    cmbUklad->setCurrentIndex(std::clamp(Layouts[SelectedLanguage()], 1, 2) - 1);
    loading_ = false;
    ShowLanguageShortcuts();
    // Setting the tick from code does not emit clicked, so loading the page does not lock the
    // layout again.
    chbKlawiaturaBlokujUklad->setChecked(s.BlokujUkladKlawiatury);
    chbCzcionkaW2K->setChecked(s.CzcionkaW2K);
    chbLiteryPodobne->setChecked(s.LiteryPodobne);
}

// Brings the layout list, the on flag and the grid in line with the selected language. The grid is
// rebuilt from nothing, and the selection goes back to the first letter.
void TfraOpcjeKlawiaturaTemplate::ShowLanguageShortcuts() {
    const TLanguageId lang = SelectedLanguage();
    const bool russian = lang == LangRussian;
    for (QWidget* control : {static_cast<QWidget*>(lblUklad), static_cast<QWidget*>(cmbUklad)}) {
        control->setVisible(russian);
        control->setEnabled(russian);
    }
    // List index 0 is layout 1 and index 1 is layout 2. No selection, index -1, gives 0 and falls
    // back to 1, as does every language but Russian.
    int layout = cmbUklad->currentIndex() + 1;
    if (!russian || layout < 1 || layout > 2) layout = 1;
    // The layout must be stored before CurrentMap is called below, because that method picks the
    // map by Layouts. Otherwise the letters could come from one layout and the shortcuts from the
    // other.
    Layouts[lang] = layout;
    chbKlawiaturaWlaczSkroty->setChecked(Enabled[lang]);

    // Dropping all rows deletes the old cells, which the table owns.
    sgrSkroty->setRowCount(0);
    sgrSkroty->setFont(InterfaceWidgetFont());
    sgrSkroty->verticalHeader()->setDefaultSectionSize(sgrSkroty->fontMetrics().height() + 6);
    const TMapKeysInfo& table = LetterTable(lang, layout);
    const bool hasShortcuts = QXRLangConsts(lang).Keys.KeyMap != 0;
    sgrSkroty->setEnabled(hasShortcuts);
    if (hasShortcuts) {
        const std::vector<std::string>& map = CurrentMap();
        // The loop indexes both the map and the letter table, so the row count is limited by the
        // map's length and by MapKeySlots. A map of 5 entries gives 5 rows.
        const int rows = static_cast<int>(std::min<std::size_t>(map.size(), MapKeySlots));
        sgrSkroty->setRowCount(rows);
        const bool similar = Settings().LiteryPodobne;
        for (int row = 0; row < rows; ++row) {
            // The table holds 8-bit letters in the language's own code page, so the letter is
            // converted to Unicode with that language before it is shown.
            const std::string letter(1, static_cast<char>(table.Keys[static_cast<std::size_t>(row)].Lower));
            const std::string shown = SimilarLettersText(letter, lang, similar, false);
            auto* letterCell = new QTableWidgetItem(QStringLiteral("  ") +
                                                    QString::fromStdU16String(AnsiToWideLang(shown, lang)));
            const std::string& shortcut = map[static_cast<std::size_t>(row)];
            auto* shortcutCell = new QTableWidgetItem(shortcut.empty() ? OptionText(810)
                                                                       : QString::fromStdString(shortcut));
            sgrSkroty->setItem(row, 0, letterCell);
            sgrSkroty->setItem(row, 1, shortcutCell);
        }
        if (rows > 0) sgrSkroty->selectRow(0);
    }
    FitColumns();
}

// Splits the width between the two columns. With a viewport 200 pixels high and rows of 20, 10
// rows are visible; 12 rows then need the wider margin of 22, which leaves room for a scroll bar.
// In a grid 400 wide the second column gets 400 - 100 - 22 = 278.
void TfraOpcjeKlawiaturaTemplate::FitColumns() {
    sgrSkroty->setColumnWidth(0, LetterColumnWidth);
    const int rowHeight = std::max(1, sgrSkroty->verticalHeader()->defaultSectionSize());
    const int visibleRows = (sgrSkroty->viewport()->height()) / rowHeight;
    const int margin = visibleRows < sgrSkroty->rowCount() ? 22 : 9;
    sgrSkroty->setColumnWidth(1, std::max(40, sgrSkroty->width() - LetterColumnWidth - margin));
}

// Rows and map entries share their index, so the current row is also the place in the map. Without
// a current row it is -1, and onLetter keeps every access within the map.
bool TfraOpcjeKlawiaturaTemplate::GridKeyDown(int key, int shiftState) {
    const int row = sgrSkroty->currentRow();
    std::vector<std::string>& map = CurrentMap();
    const bool onLetter = sgrSkroty->isEnabled() && row >= 0 && row < static_cast<int>(map.size());
    if (key == VkDelete) {
        if (onLetter) {
            map[static_cast<std::size_t>(row)].clear();
            sgrSkroty->item(row, 1)->setText(OptionText(810));
        }
        // Delete counts as taken even when no letter is selected, so it is not passed on to the
        // table.
        return true;
    }
    // Codes up to 30, which include Tab, Enter and Escape, and the range from Page Up to the down
    // arrow are left to the table and the dialog, so they cannot be part of a shortcut.
    if (key <= 30 || (key >= VkPrior && key <= VkDown)) return false;
    // Capitals are typed with the same shortcut and Shift.
    const std::string text = ShortcutText(key, shiftState & ~ShiftBitShift);
    // A key that gives no shortcut text is swallowed and changes nothing.
    if (text.empty() || !onLetter) return true;
    // One shortcut may type only one letter of a map. The letter's own row is skipped, so pressing
    // its present shortcut again is accepted. A clash shows a message and leaves the map as it
    // was.
    for (std::size_t i = 0; i < map.size(); ++i)
        if (static_cast<int>(i) != row && SameShortcutText(map[i], text)) {
            frmPytanie().Ask(window(), OptionText(117), TfrmPytanie::KindMessage);
            return true;
        }
    // The map and the cell are changed together, so the grid needs no redraw and keeps its
    // selection.
    map[static_cast<std::size_t>(row)] = text;
    sgrSkroty->item(row, 1)->setText(QString::fromStdString(text));
    return true;
}

// Writes the copies of all languages, not just the one on view.
void TfraOpcjeKlawiaturaTemplate::StoreToSettings() {
    TTransUstawienia& s = Settings();
    for (int lang = 0; lang < LanguageCount; ++lang) {
        s.KeyMapEnabled[lang] = Enabled[lang];
        s.KeyMapTexts[lang] = Maps[lang][0];
        s.KeyMapAltTexts[lang] = Maps[lang][1];
        s.KeyMapLayout[lang] = Layouts[lang];
    }
    // A ticked box needs nothing here, since the lock was set at the click.
    if (!chbKlawiaturaBlokujUklad->isChecked()) s.SetLockLayout(false);
    s.CzcionkaW2K = chbCzcionkaW2K->isChecked();
    s.SetSimilarLetters(chbLiteryPodobne->isChecked());
}

bool TfraOpcjeKlawiaturaTemplate::eventFilter(QObject* watched, QEvent* event) {
    // Only the grid is watched. A key GridKeyDown does not take goes on to the table as usual.
    if (watched == sgrSkroty && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (GridKeyDown(VirtualKeyOfQtKey(key->key()), KeyEventShiftState(*key, false))) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfraOpcjeKlawiaturaTemplate::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The shortcut column is computed from the grid's width, so it has to be set again at every
    // change of size.
    FitColumns();
}

/*
 * Builds the parts that options dialogs share and moves values between them and the settings. Load
 * functions fill the controls, store functions write them back, and AddOkCancel ties a store
 * callback to the OK button, so nothing typed reaches the settings before that. The hot-key and
 * language groups keep their state in their own widgets: the key in THotKeyEdit, the language as a
 * property of each radio button. The hot-key group is built without captions and stays blank until
 * ApplyTexts runs.
 */
#include "dictionary_window/untOpcjeWspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <utility>

#include "foundation/untTransTeksty.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untPytanie.h"
#include "foundation/untSystemHelpers.h"
#include "settings/untKeyShortcuts.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"

QString OptionText(int number) {
    // The language is read from the settings on each call, so running a texts handler again after
    // a language change is enough to translate the controls.
    return QString::fromStdU16String(UiTextW(Settings().JezykInterfejsu, number, false));
}

QString OptionTextPlain(int number) {
    QString text = OptionText(number);
    text.remove(QLatin1Char('&'));
    return text;
}

void SelectIndex(QComboBox* list, int value) {
    // In a list of three items, 2 is selected, while 3 or -2 becomes -1, which Qt takes as no
    // selection.
    list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
}

bool SelectedIndex(const QComboBox* list, int& value) {
    // The caller's value stays untouched here, so the store functions can tell "nothing selected"
    // from item 0.
    if (list->currentIndex() < 0) return false;
    value = list->currentIndex();
    return true;
}

void StoreFlag(const QComboBox* list, TRelaxed<bool>& setting) {
    int value = 0;
    // Item 0 stores true and item 1 false; without a selection the setting keeps its old value.
    if (SelectedIndex(list, value)) setting = value == 0;
}

void FillOptionList(QComboBox* list, std::initializer_list<int> numbers) {
    // The index is read first because clear() drops the selection.
    const int index = list->currentIndex();
    list->clear();
    for (int number : numbers) list->addItem(OptionText(number));
    // This also runs for -1: a combo box selects its first added item by itself, and a list that
    // had no selection must not gain one by being refilled.
    list->setCurrentIndex(index < list->count() ? index : -1);
}

QWidget* AddOptionsPage(QTabWidget* tabs, const char* name) {
    auto* page = new QWidget(tabs);
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, QString());
    return page;
}

void EmbedInPage(QWidget* page, QWidget* frame) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

THotKeyGroup* AddHotKeyPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* group = new THotKeyGroup(page);
    layout->addWidget(group);
    // The stretch takes the spare height, which keeps the group at its natural size.
    layout->addStretch(1);
    return group;
}

void AddUpdateCheckRow(QGridLayout* grid, int row, QCheckBox*& box, QSpinBox*& days, QLabel*& unit) {
    // The grid must already be installed on a widget, since that widget becomes the parent of the
    // three controls.
    QWidget* parent = grid->parentWidget();
    box = new QCheckBox(parent);
    days = new QSpinBox(parent);
    days->setRange(1, 1000);
    unit = new QLabel(parent);
    grid->addWidget(box, row, 0);
    grid->addWidget(days, row, 1);
    grid->addWidget(unit, row, 2);
}

void LoadUpdateCheck(QCheckBox* box, QSpinBox* days) {
    bool check = false;
    std::int32_t interval = 30;
    Settings().GetUpdateOptions(check, interval);
    box->setChecked(check);
    // The spin box clamps to its range, so with the range of AddUpdateCheckRow a stored 0 shows as
    // 1 and 5000 as 1000.
    days->setValue(interval);
}

void StoreUpdateCheck(const QCheckBox* box, const QSpinBox* days) {
    Settings().SetUpdateOptions(box->isChecked(), days->value());
}

void AddOkCancel(QDialog* dialog, QBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel,
                 std::function<void()> store) {
    auto* buttons = new QDialogButtonBox(dialog);
    ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, store = std::move(store)] {
        // Storing comes before accept(), so code that runs once the dialog has closed finds the
        // new settings. The callback must not be empty, as calling an empty std::function throws.
        store();
        dialog->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

THotKeyEdit::THotKeyEdit(QWidget* parent) : QLineEdit(parent) {
    // Typing cannot edit the text, which keeps it in step with key_ and shiftState_; ShowShortcut
    // sets all three together.
    setReadOnly(true);
}

void THotKeyEdit::ShowShortcut(int key, int shiftState) {
    key_ = key;
    shiftState_ = shiftState;
    setText(QString::fromStdString(ShortcutText(key, shiftState)));
}

void THotKeyEdit::KeyDown(int key, int shiftState) {
    if (key <= 30 || (key >= VkPrior && key <= VkDown)) return;
    const QString text = QString::fromStdString(ShortcutText(key, shiftState));
    // Pressing the shortcut already shown ends here, so HotKeyFree is not asked about it and no
    // message can appear.
    if (text.isEmpty() || text == this->text()) return;
    if (Settings().HotKeyFree(key, shiftState))
        ShowShortcut(key, shiftState);
    else
        frmPytanie().Ask(window(), OptionText(133), TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event) {
    // The modifiers count as pressed, whatever Caps Lock says.
    KeyDown(VirtualKeyOfQtKey(event->key()), KeyEventShiftState(*event, false));
    // An accepted event does not travel on to the dialog, where Enter would press the default
    // button and Esc would close it.
    event->accept();
}

THotKeyGroup::THotKeyGroup(QWidget* parent) : QGroupBox(parent) {
    Grid = new QGridLayout(this);
    chbHotKeyWlacz = new QCheckBox(this);
    lblHotKey = new QLabel(this);
    edtHotKey = new THotKeyEdit(this);
    // As the label's buddy, the box gets the focus when the label's accelerator is pressed.
    lblHotKey->setBuddy(edtHotKey);
    chbHotKeyAktywujOkno = new QCheckBox(this);
    Grid->addWidget(chbHotKeyWlacz, 0, 0, 1, 2);
    Grid->addWidget(lblHotKey, 1, 0);
    Grid->addWidget(edtHotKey, 1, 1);
    Grid->addWidget(chbHotKeyAktywujOkno, 2, 0, 1, 2);
    Dependent = {lblHotKey, edtHotKey, chbHotKeyAktywujOkno};
    connect(chbHotKeyWlacz, &QCheckBox::toggled, this, [this] { EnablingChanged(); });
}

void THotKeyGroup::ApplyTexts() {
    setTitle(OptionText(911));
    chbHotKeyWlacz->setText(OptionText(913));
    lblHotKey->setText(OptionText(912));
    chbHotKeyAktywujOkno->setText(OptionText(914));
}

void THotKeyGroup::ShowStoredHotKey() {
    // The settings keep the modifiers in another form than the box, hence the conversion to
    // shift-state bits.
    edtHotKey->ShowShortcut(Settings().HotKey, HotKeyModsToShiftBits(Settings().HotKeyModifier));
}

void THotKeyGroup::LoadFromSettings() {
    ShowStoredHotKey();
    chbHotKeyWlacz->setChecked(Settings().HotKeyWlaczony);
    chbHotKeyAktywujOkno->setChecked(Settings().HotKeyAktywujOkno);
    // Needed besides the toggled signal, which stays silent when setChecked does not change the
    // state.
    EnablingChanged();
}

void THotKeyGroup::StoreToSettings() {
    TTransUstawienia& s = Settings();
    // The key goes in before the enable flag, so that switching the hot key on works with the new
    // key. It is stored even when the box is unchecked.
    s.SetHotKey(edtHotKey->Key(), edtHotKey->ShiftState());
    s.SetHotKeyEnabled(chbHotKeyWlacz->isChecked());
    s.HotKeyAktywujOkno = chbHotKeyAktywujOkno->isChecked();
}

void THotKeyGroup::EnablingChanged() {
    for (QWidget* control : Dependent) control->setEnabled(chbHotKeyWlacz->isChecked());
}

TLanguageGroup::TLanguageGroup(QWidget* parent) : QGroupBox(parent) {
    // Given this as parent, the grid becomes the group's layout, which Rebuild fetches again with
    // layout() and casts back.
    new QGridLayout(this);
}

void TLanguageGroup::Rebuild(TLanguageId chosen) {
    // The own name of languages 0 to 6 is text 742 + id, in that language.
    constexpr int LanguageOwnNameText = 742;
    auto* grid = static_cast<QGridLayout*>(layout());
    // Deleting a button also takes it out of the grid and the group; the vector must be cleared
    // next, as it still holds the dead pointers.
    for (QRadioButton* button : Buttons) delete button;
    Buttons.clear();
    int column = 0;
    for (const TJezykItem& item : Settings().UILanguages().Items()) {
        auto* button = new QRadioButton(
            QString::fromStdU16String(UiTextW(item.Language, LanguageOwnNameText + item.Language, false)), this);
        // Select and Chosen identify a button by this property, not by its position, so the
        // offered languages may have gaps in their ids.
        button->setProperty("language", int{item.Language});
        button->setChecked(item.Language == chosen);
        grid->addWidget(button, 0, column++);
        Buttons.push_back(button);
    }
}

void TLanguageGroup::Select(TLanguageId language) {
    // Checking one radio button unchecks its siblings. A language that is not offered matches none
    // and leaves the present choice alone.
    for (QRadioButton* button : Buttons)
        if (button->property("language").toInt() == language) button->setChecked(true);
}

TLanguageId TLanguageGroup::Chosen(TLanguageId fallback) const {
    for (QRadioButton* button : Buttons)
        if (button->isChecked()) return static_cast<TLanguageId>(button->property("language").toInt());
    return fallback;
}

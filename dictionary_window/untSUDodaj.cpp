/*
 * Runs a modal form for one meaning of a user dictionary entry and writes the accepted result into
 * the user view of the pair. AddEntry and EditMeaning are the two ways in: both set the pair, load
 * the controls, run the dialog and then read the controls back. The choices depend on one another:
 * the part of speech of a side decides its genders, and the gender of the translation decides its
 * inflections. Lists of codes run parallel to the rows of the boxes, so a row index is enough to
 * find what to store.
 */
#include "dictionary_window/untSUDodaj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <map>
#include <string_view>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untCodePages.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untWideText.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untProfileTekstu.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

namespace {

// The interface texts of the part-of-speech choices, by position.
constexpr int PartOfSpeechTexts[12] = {665, 666, 667, 668, 669, 670, 671, 672, 686, 687, 688, 673};

// Products from this number on record the forms flag and the inflection.
constexpr std::int32_t FirstProductWithInflection = 15;

// Four grid cells of (560 - 24) / 4 = 134 pixels take 536, which leaves 24 pixels of the width
// over, so the fourth column still fits beside the frame.
constexpr int ProfileListWidth = 560;

// Product 14 gives false and 15 gives true. The same test hides the controls and keeps the
// inflection list empty, so a hidden box adds no code to what is stored.
bool ShowsInflection() { return AppProductNumber() >= FirstProductWithInflection; }

// The grammar choices are named in Polish in the tables; each name is an
// interface text, so the window shows it in the interface language. The
// inflection patterns are named by Polish model words, which stay.
QString ChoiceName(const char* polish) {
    // Built once, on the first call. The keys must equal the names in the grammar tables byte for
    // byte; a name that differs is shown in Polish, as it stands in the table.
    static const std::map<std::string_view, int> numbers{
        {"męski", 2226},
        {"żeński", 2227},
        {"nijaki", 2228},
        {"męskoosobowy (liczba mnoga)", 2229},
        {"niemęskoosobowy (liczba mnoga)", 2230},
        {"liczba mnoga", 2231},
        {"obu rodzajów", 2232},
        {"liczba mnoga rodzaju męskiego", 2233},
        {"liczba mnoga rodzaju żeńskiego", 2234},
        {"liczba mnoga obu rodzajów", 2235},
        {"niedokonany", 2236},
        {"dokonany", 2237},
        {"regularny", 2238},
        {"nieregularny", 2239},
        {"regularny rozdzielny", 2240},
        {"nieregularny rozdzielny", 2241},
        {"(nd)", 2266},
        {"(jak czasownik)", 2267},
        {"(jak przymiotnik)", 2268},
        {"(jak zaimek)", 2269},
        {"(jak liczebnik główny)", 2270},
        {"(jak liczebnik porządkowy)", 2271},
        {"(nie odmieniaj)", 2272},
    };
    // The argument becomes a string_view, so the text is compared and not the pointer.
    const auto it = numbers.find(polish);
    if (it != numbers.end()) {
        const QString text = OptionText(it->second);
        if (!text.isEmpty()) return text;
    }
    // Reached both for a name without a number, such as an inflection model word, and for a number
    // whose interface text is empty, so a row is not left blank for want of a translation.
    return QString::fromUtf8(polish);
}

} // namespace

TfrmSUDodaj::TfrmSUDodaj(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSUDodaj"));
    setModal(true);

    lblWyraz = new QLabel(this);
    edtWyraz = new QLineEdit(this);
    lblWyraz->setBuddy(edtWyraz);
    lblCzescMowyWyraz = new QLabel(this);
    cmbCzescMowyWyraz = new QComboBox(this);
    lblRodzajWyraz = new QLabel(this);
    cmbRodzajWyraz = new QComboBox(this);
    chbUwzgledniajFormy = new QCheckBox(this);
    lblTlumaczenie = new QLabel(this);
    edtTlumaczenie = new QLineEdit(this);
    lblTlumaczenie->setBuddy(edtTlumaczenie);
    lblCzescMowyTlum = new QLabel(this);
    cmbCzescMowyTlum = new QComboBox(this);
    lblRodzajTlum = new QLabel(this);
    cmbRodzajTlum = new QComboBox(this);
    lblOdmianaTlum = new QLabel(this);
    cmbOdmianaTlum = new QComboBox(this);
    lblProfil = new QLabel(this);
    lsbProfile = new QListWidget(this);
    // Four columns of check boxes, filled across and then down.
    lsbProfile->setFlow(QListView::LeftToRight);
    // Without wrapping, the left-to-right flow would put the profiles in one long row.
    lsbProfile->setWrapping(true);
    lsbProfile->setResizeMode(QListView::Adjust);
    lsbProfile->setFixedSize(ProfileListWidth, 110);
    lsbProfile->setGridSize(QSize((ProfileListWidth - 24) / 4, 20));
    btnDodaj = new QPushButton(this);
    btnDodaj->setDefault(true);
    btnAnuluj = new QPushButton(this);
    // An auto-default button takes over as the default while it has the focus; with this off,
    // Enter keeps going to btnDodaj.
    btnAnuluj->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(lblWyraz, 0, 0, 1, 3);
    grid->addWidget(edtWyraz, 1, 0, 1, 3);
    grid->addWidget(lblCzescMowyWyraz, 2, 0);
    grid->addWidget(lblRodzajWyraz, 2, 1);
    grid->addWidget(cmbCzescMowyWyraz, 3, 0);
    grid->addWidget(cmbRodzajWyraz, 3, 1);
    grid->addWidget(chbUwzgledniajFormy, 3, 2);
    grid->addWidget(lblTlumaczenie, 4, 0, 1, 3);
    grid->addWidget(edtTlumaczenie, 5, 0, 1, 3);
    grid->addWidget(lblCzescMowyTlum, 6, 0);
    grid->addWidget(lblRodzajTlum, 6, 1);
    grid->addWidget(lblOdmianaTlum, 6, 2);
    grid->addWidget(cmbCzescMowyTlum, 7, 0);
    grid->addWidget(cmbRodzajTlum, 7, 1);
    grid->addWidget(cmbOdmianaTlum, 7, 2);
    grid->addWidget(lblProfil, 8, 0, 1, 3);
    grid->addWidget(lsbProfile, 9, 0, 1, 3);
    for (int column = 0; column < 3; ++column) {
        grid->setColumnStretch(column, 1);
        grid->setColumnMinimumWidth(column, 170);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnDodaj);
    buttons->addWidget(btnAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // A dialog of fixed size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(edtWyraz, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    connect(edtTlumaczenie, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    // These three connections form the chain of choices. They run inside setCurrentIndex, so when
    // that call returns the dependent lists are already rebuilt. They are not sent when the index
    // stays the same or the box is blocked, which is why the filling methods also call one another
    // directly.
    connect(cmbCzescMowyWyraz, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { FillGenders(TSide::Word); });
    connect(cmbCzescMowyTlum, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { FillGenders(TSide::Translation); });
    connect(cmbRodzajTlum, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { FillInflections(); });
    connect(btnDodaj, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    ApplyTexts();
    ApplySettings();
    // The handlers stay with the settings and can outlive the dialog. The QPointer turns null when
    // the dialog is deleted, and the handler then does nothing.
    QPointer<TfrmSUDodaj> self(this);
    Settings().AddAfterLoadHandler([self] {
        if (self) self->ApplySettings();
    });
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
}

void TfrmSUDodaj::ApplySettings() {
    HookEditKeys(edtWyraz, TEditKeyKind::Plain);
    HookEditKeys(edtTlumaczenie, TEditKeyKind::Plain);
    const bool shown = ShowsInflection();
    chbUwzgledniajFormy->setVisible(shown);
    chbUwzgledniajFormy->setEnabled(shown);
    // AddEntry reads this box without asking whether it is shown, so a tick left in a hidden box
    // would be stored with the entry.
    if (!shown) chbUwzgledniajFormy->setChecked(false);
    lblOdmianaTlum->setVisible(shown);
    cmbOdmianaTlum->setVisible(shown);
    cmbOdmianaTlum->setEnabled(shown);
}

void TfrmSUDodaj::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(683));
    // With no direction set there is no language name to put in place of %s; SetPair writes the
    // label once the pair is known.
    if (direction_ != 0)
        lblWyraz->setText(OptionText(662).replace(QStringLiteral("%s"),
                                           QString::fromStdU16String(LanguageNameW(source_))));
    lblCzescMowyWyraz->setText(OptionText(664));
    lblCzescMowyTlum->setText(OptionText(664));
    lblRodzajWyraz->setText(OptionText(689));
    lblRodzajTlum->setText(OptionText(689));
    chbUwzgledniajFormy->setText(OptionText(690));
    lblTlumaczenie->setText(OptionText(663));
    lblOdmianaTlum->setText(OptionText(691));
    lblProfil->setText(OptionText(680));
    // The caption follows editing_, so a change of language while a meaning is being edited keeps
    // OK.
    btnDodaj->setText(editing_ ? QStringLiteral("OK") : OptionText(26));
    btnAnuluj->setText(OptionText(23));
    // The rows are translated texts and must be rebuilt in the new language, which puts the
    // selections back to the first row.
    FillPartsOfSpeech();
}

// Does nothing for 0 or for the pair already set. The gender and inflection lists depend on
// source_ and target_ but are not rebuilt here, so a caller must run FillPartsOfSpeech afterwards,
// as AddEntry and EditMeaning do.
void TfrmSUDodaj::SetPair(TDirectionId direction) {
    if (direction == direction_ || direction == 0) return;
    direction_ = direction;
    source_ = DirectionSource(direction);
    target_ = DirectionTarget(direction);
    const TSettingsFont font = Settings().CzcionkaInterfejsu.Get();
    ApplyFontToEdit(edtWyraz, font, source_, FontPropName | FontPropSize | FontPropCharset);
    ApplyFontToEdit(edtTlumaczenie, font, target_, FontPropName | FontPropSize | FontPropCharset);
    SetEditTag(edtWyraz, TTransUstawienia::KeyboardLanguage(source_));
    SetEditTag(edtTlumaczenie, TTransUstawienia::KeyboardLanguage(target_));
    lblWyraz->setText(
        OptionText(662).replace(QStringLiteral("%s"), QString::fromStdU16String(LanguageNameW(source_))));
    Settings().LoadDictionarySet(source_, target_, false, false);
    DictionarySets().SubSetOfPair(source_, target_, ClientKeyOtherWindows);
}

// The sub-set is looked up on each call from the current pair and not kept in a field. Null means
// that no direction has been set yet.
TTransSlownikGlowny* TfrmSUDodaj::UserView() const {
    if (direction_ == 0) return nullptr;
    return &DictionarySets().SubSetOfPair(source_, target_, ClientKeyOtherWindows).UserView;
}

void TfrmSUDodaj::FillPartsOfSpeech() {
    for (QComboBox* box : {cmbCzescMowyWyraz, cmbCzescMowyTlum}) {
        // Clearing and filling would otherwise send index changes and rebuild the genders from a
        // half-filled box. They are rebuilt once for both sides below, when the boxes are
        // complete.
        const QSignalBlocker quiet(box);
        box->clear();
        for (int text : PartOfSpeechTexts) box->addItem(OptionTextPlain(text));
        box->setCurrentIndex(0);
    }
    FillGenders(TSide::Word);
    FillGenders(TSide::Translation);
}

// The row index is used directly in PartsOfSpeech, so that table and PartOfSpeechTexts must keep
// the same order. An empty selection (-1) gives PosUnknown.
std::uint8_t TfrmSUDodaj::SidePartOfSpeech(TSide side) const {
    const int at = (side == TSide::Word ? cmbCzescMowyWyraz : cmbCzescMowyTlum)->currentIndex();
    return at >= 0 && at < static_cast<int>(std::size(PartsOfSpeech)) ? PartsOfSpeech[at] : PosUnknown;
}

// Code and row are added in the same step, so row i of the box belongs to codes[i]. A language and
// part of speech without genders leave both empty and the index at -1; SideGrammarCode then falls
// back to the default code.
void TfrmSUDodaj::FillGenders(TSide side) {
    const bool word = side == TSide::Word;
    QComboBox* box = word ? cmbRodzajWyraz : cmbRodzajTlum;
    std::vector<std::string>& codes = word ? wordGenders_ : translationGenders_;
    const TLanguageId lang = word ? source_ : target_;
    const std::uint8_t pos = SidePartOfSpeech(side);
    {
        const QSignalBlocker quiet(box);
        box->clear();
        codes.clear();
        for (const TSlowoRodzajInfo& row : GenderRows())
            if (row.Lang == lang && row.PartOfSpeech == pos) {
                codes.emplace_back(row.Code);
                box->addItem(ChoiceName(row.Name));
            }
        box->setCurrentIndex(codes.empty() ? -1 : 0);
    }
    // The gender box was blocked while it was filled, so its change signal did not refresh the
    // inflections.
    if (!word) FillInflections();
}

// Depends on the translation's part of speech and gender as they are selected now, so it must run
// after the genders are filled.
void TfrmSUDodaj::FillInflections() {
    const QSignalBlocker quiet(cmbOdmianaTlum);
    cmbOdmianaTlum->clear();
    inflections_.clear();
    if (!ShowsInflection()) return;
    const std::uint8_t pos = SidePartOfSpeech(TSide::Translation);
    const std::string gender = SideGrammarCode(TSide::Translation);
    for (const TSlowoOdmianaInfo& row : InflectionRows())
        if (row.Lang == target_ && row.PartOfSpeech == pos && gender == row.GenderCode) {
            inflections_.emplace_back(row.InflectionCode);
            cmbOdmianaTlum->addItem(ChoiceName(row.Name));
        }
    // The empty code comes last and stands for no inflection. With two matching patterns they are
    // rows 0 and 1 and this is row 2, so a pattern is preselected; with none this is row 0 and is
    // selected itself.
    inflections_.emplace_back();
    cmbOdmianaTlum->addItem(ChoiceName("(nie odmieniaj)"));
    cmbOdmianaTlum->setCurrentIndex(0);
}

// The default code serves two cases: nothing selected, and a selected row whose code is empty.
std::string TfrmSUDodaj::SideGrammarCode(TSide side) const {
    const bool word = side == TSide::Word;
    const std::vector<std::string>& codes = word ? wordGenders_ : translationGenders_;
    const int at = (word ? cmbRodzajWyraz : cmbRodzajTlum)->currentIndex();
    if (at >= 0 && at < static_cast<int>(codes.size()) && !codes[static_cast<std::size_t>(at)].empty())
        return codes[static_cast<std::size_t>(at)];
    return DefaultGrammarCodeText(SidePartOfSpeech(side), word ? source_ : target_);
}

std::string TfrmSUDodaj::InflectionCode() const {
    const int at = cmbOdmianaTlum->currentIndex();
    return at >= 0 && at < static_cast<int>(inflections_.size()) ? inflections_[static_cast<std::size_t>(at)]
                                                                 : std::string();
}

// Takes the first row with the code and leaves the selection alone when there is none. For the
// translation a change of row also rebuilds the inflections, so an inflection must be chosen after
// this call.
void TfrmSUDodaj::SelectGender(TSide side, const std::string& code) {
    const std::vector<std::string>& codes = side == TSide::Word ? wordGenders_ : translationGenders_;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) {
            (side == TSide::Word ? cmbRodzajWyraz : cmbRodzajTlum)->setCurrentIndex(static_cast<int>(i));
            return;
        }
}

// The predicate decides which profiles start ticked: AddEntry passes the profile's own Selected
// flag, EditMeaning the set stored with the meaning. Rows and profileCodes_ are rebuilt together,
// since CheckedProfileCodes pairs them by index.
template <class F> void TfrmSUDodaj::FillProfiles(F checked) {
    lsbProfile->clear();
    profileCodes_.clear();
    const TLanguageId ui = Settings().JezykInterfejsu;
    for (const TProfilTekstu& profile : Settings().Profiles().Profiles()) {
        auto* item = new QListWidgetItem(QString::fromStdU16String(AnsiToWideLang(profile.Name, ui)), lsbProfile);
        // Without the selectable flag a row can be ticked but not highlighted.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(checked(profile) ? Qt::Checked : Qt::Unchecked);
        item->setSizeHint(lsbProfile->gridSize());
        profileCodes_.push_back(profile.Code);
    }
}

TCharSet TfrmSUDodaj::CheckedProfileCodes() const {
    TCharSet codes;
    for (int i = 0; i < lsbProfile->count(); ++i) {
        // The set holds codes of one byte. Without the range test a code of 256 would be cast to 0
        // and tick another profile.
        const std::int32_t code = profileCodes_[static_cast<std::size_t>(i)];
        if (lsbProfile->item(i)->checkState() == Qt::Checked && code >= 0 && code <= 255)
            codes.Add(static_cast<unsigned char>(code));
    }
    return codes;
}

void TfrmSUDodaj::EditChanged() {
    btnDodaj->setEnabled(!edtWyraz->text().isEmpty() && !edtTlumaczenie->text().isEmpty());
}

// Returns -1 when the dialog is cancelled or there is no view, otherwise the result of AddEntryW.
// A given word is locked, so that a meaning is added to that headword; an empty one leaves the
// field open for typing.
int TfrmSUDodaj::AddEntry(TDirectionId direction, const QString& word) {
    SetPair(direction);
    editing_ = false;
    btnDodaj->setText(OptionText(26));
    btnDodaj->setEnabled(false);
    edtWyraz->setText(word);
    edtWyraz->setReadOnly(!word.isEmpty());
    edtTlumaczenie->clear();
    // Setting a text equal to the present one sends no textChanged, so the button's state is
    // worked out here explicitly.
    EditChanged();
    FillPartsOfSpeech();
    FillProfiles([](const TProfilTekstu& profile) { return profile.Selected; });
    TTransSlownikGlowny* view = UserView();
    if (ExecOver(*this) != QDialog::Accepted || view == nullptr) return -1;
    // Used twice below: the part of speech is derived from this code and the code itself is passed
    // on, so the two agree.
    const std::string sourceCode = SideGrammarCode(TSide::Word);
    return view->AddEntryW(edtWyraz->text().toStdU16String(), edtTlumaczenie->text().toStdU16String(),
                           GrammarCodeToPos(sourceCode, source_, true), CheckedProfileCodes(), false, false,
                           sourceCode, chbUwzgledniajFormy->isChecked(), SideGrammarCode(TSide::Translation),
                           InflectionCode());
}

// Returns false without opening the dialog when the entry, sub-record or meaning does not exist,
// and false when it is cancelled. The headword is locked, because the change is written back to
// the same entry, sub-record and meaning indexes.
bool TfrmSUDodaj::EditMeaning(TDirectionId direction, int entry, int subRecord, int meaning) {
    SetPair(direction);
    TTransSlownikGlowny* view = UserView();
    if (view == nullptr || entry < 0 || entry >= view->Count()) return false;
    const TTransSlownikSlowo& parsed = view->EntryAt(entry);
    const TTransSlownikPodrekord* sub = parsed.SubRecords.Get(subRecord);
    const TTransSlownikZnaczenie* m = sub ? sub->Meanings.Get(meaning) : nullptr;
    if (m == nullptr) return false;
    // Copies: the view's entry object is reused by every look-up.
    const std::string headword = parsed.Headword;
    // The qualifier takes precedence; the sub-record's own code is used when there is none.
    const std::string subCode = sub->Info.Qualifier.empty() ? sub->Code : sub->Info.Qualifier;
    const bool forms = sub->Info.Forms;
    const std::string text = m->Text();
    const std::string meaningCode = m->Info.Qualifier;
    const std::string inflection = m->Info.InflectionQualifier;
    const TCharSet qualifiers = m->Qualifiers;

    editing_ = true;
    btnDodaj->setText(QStringLiteral("OK"));
    edtWyraz->setText(QString::fromStdU16String(LangTextToWide(headword, source_)));
    edtWyraz->setReadOnly(true);
    edtTlumaczenie->setText(QString::fromStdU16String(LangTextToWide(text, target_)));
    EditChanged();
    // Puts both sides on row 0 with matching genders, so show also works when the stored part of
    // speech is row 0 and setCurrentIndex sends no signal.
    FillPartsOfSpeech();
    // Each side as stored: part of speech, then gender, then inflection.
    const auto show = [this](TSide side, const std::string& code, TLanguageId lang) {
        const std::uint8_t pos = GrammarCodeToPos(code, lang, true);
        for (int i = 0; i < static_cast<int>(std::size(PartsOfSpeech)); ++i)
            if (PartsOfSpeech[i] == pos) {
                (side == TSide::Word ? cmbCzescMowyWyraz : cmbCzescMowyTlum)->setCurrentIndex(i);
                // The gender list already belongs to the part of speech just chosen; in the other
                // order the code would be searched in the old list.
                SelectGender(side, code);
            }
    };
    show(TSide::Word, subCode, source_);
    if (ShowsInflection()) chbUwzgledniajFormy->setChecked(forms);
    show(TSide::Translation, meaningCode, target_);
    // Must follow the translation's show, which rebuilds inflections_. A meaning stored without
    // inflection has an empty code and matches the last row.
    for (std::size_t i = 0; i < inflections_.size(); ++i)
        if (inflections_[i] == inflection) {
            cmbOdmianaTlum->setCurrentIndex(static_cast<int>(i));
            break;
        }
    FillProfiles([&qualifiers](const TProfilTekstu& profile) {
        return profile.Code >= 0 && profile.Code <= 255 && qualifiers.Has(static_cast<unsigned char>(profile.Code));
    });
    const bool ok = ExecOver(*this) == QDialog::Accepted;
    // Reset for both outcomes, since the dialog object is used again and ApplyTexts reads this
    // flag for the caption.
    editing_ = false;
    if (!ok) return false;
    return view->ReplaceMeaningW(entry, subRecord, meaning, edtTlumaczenie->text().toStdU16String(),
                                 CheckedProfileCodes(), SideGrammarCode(TSide::Translation), InflectionCode());
}

// The focus goes to the first field that can be typed in: the translation when the word is locked,
// otherwise the word.
void TfrmSUDodaj::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    (edtWyraz->isReadOnly() ? edtTlumaczenie : edtWyraz)->setFocus();
}

namespace {
TfrmSUDodaj* entryEditor = nullptr;
}

// Made on first use, without a parent, and reused afterwards. The post routine deletes it while
// the application object is being destroyed, because a widget must not outlive it.
TfrmSUDodaj& frmSUDodaj() {
    if (!entryEditor) {
        entryEditor = new TfrmSUDodaj();
        // qAddPostRoutine takes a plain function pointer, so the lambda can capture nothing and
        // reaches the dialog through the variable at namespace level.
        qAddPostRoutine([] {
            delete entryEditor;
            entryEditor = nullptr;
        });
    }
    return *entryEditor;
}

/*
 * Runs a modal dialog that creates or edits a user text profile: its name and the set of other
 * profiles it contains. ExecuteAdd and ExecuteModify both fill the fields, wait in ShowModal and
 * write to the settings only after OK, so cancelling leaves the profiles as they were. The list
 * has no codes of its own: row i stands for profile i in the settings, so FillList must run before
 * AddTickedCodes and the profiles must keep their order in between.
 */
#include "translator_window/untDodajProfil.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untCodePages.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untProfileTekstu.h"
#include "settings/untTransUstawienia.h"

namespace {

// The message that no further user profile can be added.
constexpr int NoProfileCodeLeftText = 1214;

// Names are stored as 8-bit text, so they are decoded here by the interface language.
QString ProfileName(const TProfilTekstu& profile) {
    return QString::fromStdU16String(AnsiToWideLang(profile.Name, Settings().JezykInterfejsu));
}

} // namespace

TfrmDodajProfil::TfrmDodajProfil(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDodajProfil"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    lblProfilNazwa = new QLabel(this);
    edtProfilNazwa = new QLineEdit(this);
    lblProfilNazwa->setBuddy(edtProfilNazwa);
    lblProfilObejmuje = new QLabel(this);
    lsbProfile = new QListWidget(this);
    // Two columns of names.
    lsbProfile->setFlow(QListView::LeftToRight);
    lsbProfile->setWrapping(true);
    lsbProfile->setResizeMode(QListView::Adjust);
    lsbProfile->setGridSize(QSize(200, 20));
    lblProfilObejmuje->setBuddy(lsbProfile);
    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    btnAnuluj = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // The signal also fires when the program changes the text, so filling in a name in
    // ExecuteModify enables OK.
    connect(edtProfilNazwa, &QLineEdit::textChanged, this,
            [this](const QString& name) { btnOK->setEnabled(!name.isEmpty()); });
    layout->addWidget(lblProfilNazwa, 0, 0);
    layout->addWidget(edtProfilNazwa, 1, 0);
    layout->addWidget(lblProfilObejmuje, 2, 0);
    layout->addWidget(lsbProfile, 3, 0);
    layout->addWidget(buttons, 4, 0);
    resize(440, 420);
    // The special letters of the interface language can be typed in the name.
    HookEditKeys(edtProfilNazwa);

    // The handler can outlive the dialog; the guarded pointer turns null on destruction and the
    // call then does nothing.
    QPointer<TfrmDodajProfil> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
    ApplyTexts();
    // The field starts empty and has sent no textChanged yet, so OK is disabled by hand.
    btnOK->setEnabled(false);
}

void TfrmDodajProfil::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(1211));
    lblProfilNazwa->setText(OptionText(1212));
    lblProfilObejmuje->setText(OptionText(1213));
    btnOK->setText(OptionText(26));
    btnAnuluj->setText(OptionText(23));
    SetEditTag(edtProfilNazwa, TTransUstawienia::KeyboardLanguage(Settings().JezykInterfejsu));
}

void TfrmDodajProfil::FillList(const TCharSet& ticked) {
    lsbProfile->clear();
    for (const TProfilTekstu& profile : Settings().Profiles().Profiles()) {
        auto* item = new QListWidgetItem(ProfileName(profile), lsbProfile);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The range is checked before the cast, which would otherwise wrap: a code of -1 would
        // become 255 and test another profile's membership.
        const bool in = profile.Code >= 0 && profile.Code <= LastProfileCode &&
                        ticked.Has(static_cast<unsigned char>(profile.Code));
        item->setCheckState(in ? Qt::Checked : Qt::Unchecked);
    }
}

// Only adds codes, so the caller decides what the set holds beforehand. Ticked rows whose code is
// out of range are skipped.
void TfrmDodajProfil::AddTickedCodes(TCharSet& codes) const {
    const std::vector<TProfilTekstu> profiles = Settings().Profiles().Profiles();
    for (int i = 0; i < lsbProfile->count() && i < static_cast<int>(profiles.size()); ++i) {
        const std::int32_t code = profiles[static_cast<std::size_t>(i)].Code;
        if (lsbProfile->item(i)->checkState() == Qt::Checked && code >= 0 && code <= LastProfileCode)
            codes.Add(static_cast<unsigned char>(code));
    }
}

int TfrmDodajProfil::ShowModal() {
    // Closing with Escape also counts as a cancel.
    return exec() == QDialog::Accepted ? ResultOK : ResultCancel;
}

int TfrmDodajProfil::ExecuteAdd() {
    TProfileTekstu& profiles = Settings().Profiles();
    std::int32_t code = FirstUserProfileCode;
    TProfilTekstu last;
    // Only the last profile is looked at: if its code is FirstUserProfileCode + 2, the new one
    // gets + 3, and gaps earlier in the list are not reused. With no user profile at the end,
    // numbering starts at FirstUserProfileCode.
    if (profiles.GetProfile(profiles.Count() - 1, last) && last.Code >= FirstUserProfileCode) code = last.Code + 1;
    if (code > LastProfileCode) {
        frmPytanie().Ask(parentWidget() ? parentWidget()->window() : nullptr, OptionText(NoProfileCodeLeftText),
                         TfrmPytanie::KindMessage);
        return ResultCancel;
    }
    edtProfilNazwa->clear();
    btnOK->setEnabled(false);
    FillList(TCharSet());
    const int result = ShowModal();
    if (result != ResultOK) return result;

    const int index = profiles.AddProfileW(edtProfilNazwa->text().toStdU16String(), code);
    TProfilTekstu added;
    // The new record is read back so that the ticks are added to what its Contains already holds.
    if (profiles.GetProfile(index, added)) {
        AddTickedCodes(added.Contains);
        profiles.SetProfile(index, added);
    }
    return ResultOK;
}

int TfrmDodajProfil::ExecuteModify(int index) {
    TProfileTekstu& profiles = Settings().Profiles();
    TProfilTekstu profile;
    if (!profiles.GetProfile(index, profile)) return ResultCancel;
    edtProfilNazwa->setText(ProfileName(profile));
    FillList(profile.Contains);
    const int result = ShowModal();
    if (result != ResultOK) return result;

    profile.Name = WideToAnsiLang(edtProfilNazwa->text().toStdU16String(), LangEnglish);
    // Starting from an empty set drops the codes that were unticked. The profile's own code is put
    // back first, so unticking its own row has no effect.
    profile.Contains = TCharSet();
    if (profile.Code >= 0 && profile.Code <= LastProfileCode) profile.Contains.Add(static_cast<unsigned char>(profile.Code));
    AddTickedCodes(profile.Contains);
    profiles.SetProfile(index, profile);
    return ResultOK;
}

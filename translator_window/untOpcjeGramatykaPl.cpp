/*
 * Builds the options page for Polish: a group for Polish source text, a group for Polish output,
 * and six groups tied to one target language each. The constructor creates all the controls
 * whatever the product offers, and ApplyTexts hides the groups whose language the product lacks.
 * Loading and storing still cover the hidden controls, so their settings pass through unchanged.
 * TargetGroups is the one table that links a group to its language and title, and both the
 * stacking order and the visibility come from it.
 */
#include "translator_window/untOpcjeGramatykaPl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "dictionary_window/untOpcjeWspolne.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"

namespace {

// Returns the group and, through layout, the layout made for its content. The caller's old layout
// pointer is overwritten, not deleted; that layout still belongs to its own group.
QGroupBox* Group(QWidget* parent, QVBoxLayout*& layout) {
    auto* group = new QGroupBox(parent);
    layout = new QVBoxLayout(group);
    return group;
}

QCheckBox* Box(QGroupBox* group, QVBoxLayout* layout) {
    auto* box = new QCheckBox(group);
    layout->addWidget(box);
    return box;
}

} // namespace

TfraOpcjeGramatykaPlTemplate::TfraOpcjeGramatykaPlTemplate(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraOpcjeGramatykaPl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    // Points to the layout of the group made last. Each Group call replaces it, so the boxes of a
    // group must be added before the next group is created.
    QVBoxLayout* inner = nullptr;
    gbxTlumaczenieZPolskiego = Group(this, inner);
    chbPlPanPaniGrzecznosciowe = Box(gbxTlumaczenieZPolskiego, inner);
    gbxTlumaczenieNaPolski = Group(this, inner);
    chbPlPomijajZaimkiXxPl = Box(gbxTlumaczenieNaPolski, inner);
    chbPlTyWyZwielkiejXxPl = Box(gbxTlumaczenieNaPolski, inner);
    chbPlImperativProszeXxPl = Box(gbxTlumaczenieNaPolski, inner);
    gbxPlTlumaczPlEs = Group(this, inner);
    chbPlZmieniajSzykPlEs = Box(gbxPlTlumaczPlEs, inner);
    gbxPlTlumaczPlEn = Group(this, inner);
    chbPlZmieniajSzykPlEn = Box(gbxPlTlumaczPlEn, inner);
    gbxPlTlumaczPlDe = Group(this, inner);
    chbPlZmieniajSzykPlDe = Box(gbxPlTlumaczPlDe, inner);
    gbxPlTlumaczPlFr = Group(this, inner);
    chbPlZmieniajSzykPlFr = Box(gbxPlTlumaczPlFr, inner);
    gbxPlTlumaczPlIt = Group(this, inner);
    chbPlZmieniajSzykPlIt = Box(gbxPlTlumaczPlIt, inner);
    gbxPlTlumaczPlRu = Group(this, inner);
    // The one target with a list: label and list are added by hand, then Box puts the check box
    // below them in the same layout.
    lblPlTrybRozkazujacyPlRu = new QLabel(gbxPlTlumaczPlRu);
    cmbPlTrybRozkazujacyPlRu = new QComboBox(gbxPlTlumaczPlRu);
    lblPlTrybRozkazujacyPlRu->setBuddy(cmbPlTrybRozkazujacyPlRu);
    inner->addWidget(lblPlTrybRozkazujacyPlRu);
    inner->addWidget(cmbPlTrybRozkazujacyPlRu);
    chbPlZmieniajSzykPrzydawkiPrzymPlRu = Box(gbxPlTlumaczPlRu, inner);

    layout->addWidget(gbxTlumaczenieZPolskiego);
    layout->addWidget(gbxTlumaczenieNaPolski);
    // Only the groups of the product's targets show, one under the other.
    for (const TTargetGroup& target : TargetGroups()) layout->addWidget(target.Group);
    layout->addStretch(1);

    // The language handler can outlive the page, and the QPointer then reads as null, which makes
    // the call a no-op.
    QPointer<TfraOpcjeGramatykaPlTemplate> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
    ApplyTexts();
}

// Builds the table from the current pointers on each call, so it is useful only after the
// constructor has created the six groups. Caption is the text number of the group's title, for
// example 992 for English. The order here is the order on the page. A new target needs an entry
// here and a larger array size in the header.
std::array<TfraOpcjeGramatykaPlTemplate::TTargetGroup, 6> TfraOpcjeGramatykaPlTemplate::TargetGroups() const {
    return {{{gbxPlTlumaczPlEs, LangSpanish, 1002},
             {gbxPlTlumaczPlEn, LangEnglish, 992},
             {gbxPlTlumaczPlDe, LangGerman, 996},
             {gbxPlTlumaczPlFr, LangFrench, 998},
             {gbxPlTlumaczPlIt, LangItalian, 1000},
             {gbxPlTlumaczPlRu, LangRussian, 1004}}};
}

void TfraOpcjeGramatykaPlTemplate::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    gbxTlumaczenieZPolskiego->setTitle(OptionText(967));
    chbPlPanPaniGrzecznosciowe->setText(OptionText(778));
    gbxTlumaczenieNaPolski->setTitle(OptionText(968));
    chbPlPomijajZaimkiXxPl->setText(OptionText(827));
    chbPlTyWyZwielkiejXxPl->setText(OptionText(775));
    chbPlImperativProszeXxPl->setText(OptionText(779));
    for (QCheckBox* box : {chbPlZmieniajSzykPlEs, chbPlZmieniajSzykPlEn, chbPlZmieniajSzykPlDe, chbPlZmieniajSzykPlFr,
                           chbPlZmieniajSzykPlIt})
        box->setText(OptionText(776));
    lblPlTrybRozkazujacyPlRu->setText(OptionText(956));
    FillOptionList(cmbPlTrybRozkazujacyPlRu, {957, 958, 959});
    chbPlZmieniajSzykPrzydawkiPrzymPlRu->setText(OptionText(830));
    const TJezyki& languages = Settings().Languages();
    for (const TTargetGroup& target : TargetGroups()) {
        target.Group->setTitle(OptionText(target.Caption));
        // A hidden widget takes no room in a box layout, so the remaining groups close up. In a
        // product with English and German as the targets, the groups titled 992 and 996 show and
        // the other four disappear without leaving gaps.
        const bool shown = languages.HasLanguage(target.Language);
        target.Group->setVisible(shown);
        target.Group->setEnabled(shown);
    }
}

// Has nothing to compute, but the options dialog calls it after showing the page, as it does for
// the Spanish page.
void TfraOpcjeGramatykaPlTemplate::ArrangeControls() {
    // The layout gives every group the page's width, 8 pixels apart.
}

// Some setting names differ slightly from the control names, such as PlPomijajZaimkiOsoboweXxPl
// for chbPlPomijajZaimkiXxPl, so match the pairs by these lines. StoreToSettings must keep the
// same pairs.
void TfraOpcjeGramatykaPlTemplate::LoadFromSettings() {
    const TTransUstawienia& s = Settings();
    chbPlPanPaniGrzecznosciowe->setChecked(s.PlPanPaniGrzecznosciowe);
    chbPlPomijajZaimkiXxPl->setChecked(s.PlPomijajZaimkiOsoboweXxPl);
    chbPlTyWyZwielkiejXxPl->setChecked(s.PlTyWyZWielkiejXxPl);
    chbPlImperativProszeXxPl->setChecked(s.PlImperativProszeXxPl);
    chbPlZmieniajSzykPlEs->setChecked(s.PlZmieniajSzykPlEs);
    chbPlZmieniajSzykPlEn->setChecked(s.PlZmieniajSzykPlEn);
    chbPlZmieniajSzykPlDe->setChecked(s.PlZmieniajSzykPlDe);
    chbPlZmieniajSzykPlFr->setChecked(s.PlZmieniajSzykPlFr);
    chbPlZmieniajSzykPlIt->setChecked(s.PlZmieniajSzykPlIt);
    SelectIndex(cmbPlTrybRozkazujacyPlRu, s.PlTrybRozkazujacyPlRu);
    chbPlZmieniajSzykPrzydawkiPrzymPlRu->setChecked(s.PlZmieniajSzykPrzydawkiPrzymPlRu);
}

// Overwrites the settings with the state of the controls, including those in hidden groups.
// Without an earlier LoadFromSettings it would write the unticked state the boxes are created
// with.
void TfraOpcjeGramatykaPlTemplate::StoreToSettings() {
    TTransUstawienia& s = Settings();
    s.PlPanPaniGrzecznosciowe = chbPlPanPaniGrzecznosciowe->isChecked();
    s.PlPomijajZaimkiOsoboweXxPl = chbPlPomijajZaimkiXxPl->isChecked();
    s.PlTyWyZWielkiejXxPl = chbPlTyWyZwielkiejXxPl->isChecked();
    s.PlImperativProszeXxPl = chbPlImperativProszeXxPl->isChecked();
    s.PlZmieniajSzykPlEs = chbPlZmieniajSzykPlEs->isChecked();
    s.PlZmieniajSzykPlEn = chbPlZmieniajSzykPlEn->isChecked();
    s.PlZmieniajSzykPlDe = chbPlZmieniajSzykPlDe->isChecked();
    s.PlZmieniajSzykPlFr = chbPlZmieniajSzykPlFr->isChecked();
    s.PlZmieniajSzykPlIt = chbPlZmieniajSzykPlIt->isChecked();
    StoreIndex(cmbPlTrybRozkazujacyPlRu, s.PlTrybRozkazujacyPlRu);
    s.PlZmieniajSzykPrzydawkiPrzymPlRu = chbPlZmieniajSzykPrzydawkiPrzymPlRu->isChecked();
}

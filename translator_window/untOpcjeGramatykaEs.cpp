/*
 * Builds the options page for Spanish from two titled groups of labelled drop-down lists, one for
 * translating into Spanish and one for Spanish into Polish. The constructor creates the controls
 * without texts; ApplyTexts then captions and fills them, and runs again when the interface
 * language changes. The page keeps no copy of the settings, so LoadFromSettings has to run before
 * StoreToSettings, which writes back whatever the lists show at that moment.
 */
#include "translator_window/untOpcjeGramatykaEs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

#include "dictionary_window/untOpcjeWspolne.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

namespace {

// Hands the new label and list back through the reference parameters, while parent owns both. The
// row is taken from rowCount(): an empty QGridLayout already counts one row, so the first pair
// lands in row 1, the second in row 2, and rows need no numbering by the caller.
void AddRow(QGridLayout* grid, QLabel*& label, QComboBox*& list, QWidget* parent) {
    label = new QLabel(parent);
    list = new QComboBox(parent);
    label->setBuddy(list);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(list, row, 1);
}

} // namespace

TfraOpcjeGramatykaEsTemplate::TfraOpcjeGramatykaEsTemplate(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraOpcjeGramatykaEs"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    gbxTlumaczenieNaHiszpanski = new QGroupBox(this);
    auto* toSpanish = new QGridLayout(gbxTlumaczenieNaHiszpanski);
    AddRow(toSpanish, lblEsTekstWyjsciowy, cmbEsTekstWyjsciowy, gbxTlumaczenieNaHiszpanski);
    toSpanish->setColumnStretch(1, 1);
    gbxEsTlumaczEsPl = new QGroupBox(this);
    auto* toPolish = new QGridLayout(gbxEsTlumaczEsPl);
    AddRow(toPolish, lblEsZaimekUstedEsPl, cmbEsZaimekUstedEsPl, gbxEsTlumaczEsPl);
    AddRow(toPolish, lblEsZaimekUstedesEsPl, cmbEsZaimekUstedesEsPl, gbxEsTlumaczEsPl);
    AddRow(toPolish, lblEsPodmiotEsPl, cmbEsPodmiotEsPl, gbxEsTlumaczEsPl);
    AddRow(toPolish, lblEsRodzajZaimkaTuEsPl, cmbEsRodzajZaimkaTuEsPl, gbxEsTlumaczEsPl);
    toPolish->setColumnStretch(1, 1);
    layout->addWidget(gbxTlumaczenieNaHiszpanski);
    layout->addWidget(gbxEsTlumaczEsPl);
    layout->addStretch(1);

    // The handler can outlive the page. The QPointer turns null when the page is deleted, so a
    // later language change does nothing instead of calling through a dangling pointer.
    QPointer<TfraOpcjeGramatykaEsTemplate> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
    ApplyTexts();
}

void TfraOpcjeGramatykaEsTemplate::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    gbxTlumaczenieNaHiszpanski->setTitle(OptionText(978));
    lblEsTekstWyjsciowy->setText(OptionText(841));
    FillOptionList(cmbEsTekstWyjsciowy, {839, 840});
    gbxEsTlumaczEsPl->setTitle(OptionText(1001));
    lblEsZaimekUstedEsPl->setText(OptionText(926));
    FillOptionList(cmbEsZaimekUstedEsPl, {904, 905});
    lblEsZaimekUstedesEsPl->setText(OptionText(927));
    FillOptionList(cmbEsZaimekUstedesEsPl, {817, 818, 819, 814});
    lblEsPodmiotEsPl->setText(OptionText(821).trimmed());
    FillOptionList(cmbEsPodmiotEsPl, {822, 823});
    lblEsRodzajZaimkaTuEsPl->setText(OptionText(896).trimmed());
    FillOptionList(cmbEsRodzajZaimkaTuEsPl, {822, 823});
    // Has to come last, since it measures the labels with the font and texts set above.
    ArrangeControls();
}

void TfraOpcjeGramatykaEsTemplate::ArrangeControls() {
    // The five lists start at one left edge: the widest label's end.
    QLabel* const labels[] = {lblEsTekstWyjsciowy, lblEsZaimekUstedEsPl, lblEsZaimekUstedesEsPl, lblEsPodmiotEsPl,
                              lblEsRodzajZaimkaTuEsPl};
    int widest = 0;
    for (QLabel* label : labels) widest = std::max(widest, label->sizeHint().width());
    // With label widths of 90, 120, 75, 110 and 60 pixels, all five get a minimum of 128, so the
    // lists of both groups line up although each group has its own grid.
    for (QLabel* label : labels) label->setMinimumWidth(widest + 8);
}

void TfraOpcjeGramatykaEsTemplate::LoadFromSettings() {
    const TTransUstawienia& s = Settings();
    SelectIndex(cmbEsTekstWyjsciowy, s.EsTekstWyjsciowy);
    SelectIndex(cmbEsZaimekUstedEsPl, s.EsZaimekUsted);
    SelectIndex(cmbEsZaimekUstedesEsPl, s.EsZaimekUstedes);
    SelectFlag(cmbEsPodmiotEsPl, s.EsPodmiotMeski);
    SelectFlag(cmbEsRodzajZaimkaTuEsPl, s.EsZaimekTuMeski);
}

void TfraOpcjeGramatykaEsTemplate::StoreToSettings() {
    TTransUstawienia& s = Settings();
    StoreIndex(cmbEsTekstWyjsciowy, s.EsTekstWyjsciowy);
    StoreIndex(cmbEsZaimekUstedEsPl, s.EsZaimekUsted);
    StoreIndex(cmbEsZaimekUstedesEsPl, s.EsZaimekUstedes);
    StoreFlag(cmbEsPodmiotEsPl, s.EsPodmiotMeski);
    StoreFlag(cmbEsRodzajZaimkaTuEsPl, s.EsZaimekTuMeski);
}

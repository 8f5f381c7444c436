/*
 * Builds the options page for Russian, with one group for translating from Russian, one for
 * translating into Russian and one for Russian into Polish. The constructor describes each list
 * once, as a row with a caption number and item numbers, and keeps the rows in rows_. ApplyTexts
 * walks those rows to write the texts again after a language change, while loading and storing go
 * through the named list fields, which point to the same controls.
 */
#include "translator_window/untOpcjeGramatykaRu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

TfraOpcjeGramatykaRuTemplate::TfraOpcjeGramatykaRuTemplate(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraOpcjeGramatykaRu"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    auto group = [&](QGroupBox*& box) {
        box = new QGroupBox(this);
        layout->addWidget(box);
        return new QFormLayout(box);
    };
    // Stores the list pointer twice, in the page's named field through the reference and in rows_.
    // The label is kept in rows_ alone. The form's parent widget is the group box, which owns both
    // controls.
    auto row = [&](QFormLayout* form, QComboBox*& list, int caption, std::vector<int> items) {
        auto* label = new QLabel(form->parentWidget());
        list = new QComboBox(form->parentWidget());
        form->addRow(label, list);
        rows_.push_back({label, list, caption, std::move(items)});
    };
    const std::vector<int> transcription{848, 849, 850};
    const std::vector<int> conversion{923, 924, 925};
    QFormLayout* fromRussian = group(gbxRuTekstWyjsciowyZRosyjskiego);
    row(fromRussian, cmbRuXxNieznane, 847, transcription);
    row(fromRussian, cmbRuXxNietlumaczone, 846, transcription);
    QFormLayout* toRussian = group(gbxRuTekstWyjsciowyNaRosyjski);
    row(toRussian, cmbxxRuNieznane, 922, conversion);
    row(toRussian, cmbxxRuNietlumaczone, 921, conversion);
    QFormLayout* toPolish = group(gbxOpcjeTlumRuPl);
    row(toPolish, cmbZaimekVyRuPl, 910, {902, 903, 904, 905, 906, 907, 908});
    row(toPolish, cmbZaimekMyRuPl, 928, {929, 930});
    row(toPolish, cmbZaimekOniRuPl, 941, {942, 943});
    row(toPolish, cmbRusGramCzasPrzyszly, 944, {945, 946, 947});
    row(toPolish, cmbRusGramTrybRozkazujacy, 948, {949, 950, 951, 952, 953, 954, 955});
    // The empty item vector tells ApplyTexts to change the caption but leave the items, so the two
    // words added below survive a change of language.
    row(toPolish, cmbTlumaczSovetskij, 886, {});
    // These two words are Polish whatever the interface language.
    for (int number : {887, 888})
        cmbTlumaczSovetskij->addItem(QString::fromStdU16String(UiTextW(LangPolish, number, false)));
    layout->addStretch(1);

    // Both handlers below can be called after the page is deleted; the QPointer is null by then
    // and they do nothing.
    QPointer<TfraOpcjeGramatykaRuTemplate> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
    Settings().AddAfterLoadHandler([self] {
        if (self) self->ArrangeControls();
    });
    ApplyTexts();
}

void TfraOpcjeGramatykaRuTemplate::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    gbxRuTekstWyjsciowyZRosyjskiego->setTitle(OptionText(979));
    gbxRuTekstWyjsciowyNaRosyjski->setTitle(OptionText(980));
    gbxOpcjeTlumRuPl->setTitle(OptionText(1003));
    for (TRow& row : rows_) {
        row.Label->setText(OptionText(row.Caption));
        if (row.Items.empty()) continue;
        // Clearing the list loses the selection, so the index is saved and restored around the
        // refill. If item 2 of the list 902 to 908 was chosen, it is chosen again and reads text
        // 904 in the new language. On the first run the list is empty and the index is -1, which
        // leaves it without a selection until LoadFromSettings.
        const int index = row.List->currentIndex();
        row.List->clear();
        for (int number : row.Items) row.List->addItem(OptionText(number));
        row.List->setCurrentIndex(index);
    }
}

void TfraOpcjeGramatykaRuTemplate::ArrangeControls() {
    // The form layouts stack the groups and align their lists.
}

void TfraOpcjeGramatykaRuTemplate::LoadFromSettings() {
    const TTransUstawienia& s = Settings();
    SelectIndex(cmbRuXxNieznane, s.RuXxKonwersjaNieznanych);
    SelectIndex(cmbRuXxNietlumaczone, s.RuXxKonwersjaNietlumaczonych);
    SelectIndex(cmbxxRuNieznane, s.XxRuKonwersjaNieznanych);
    SelectIndex(cmbxxRuNietlumaczone, s.XxRuKonwersjaNietlumaczonych);
    SelectIndex(cmbZaimekVyRuPl, s.RuPlZaimekVy);
    SelectIndex(cmbZaimekMyRuPl, s.RuGramZaimekMyRuPl);
    SelectIndex(cmbZaimekOniRuPl, s.RuGramZaimekOniRuPl);
    SelectIndex(cmbRusGramCzasPrzyszly, s.RusGramCzasPrzyszly);
    SelectIndex(cmbRusGramTrybRozkazujacy, s.RusGramTrybRozkazujacy);
    SelectFlag(cmbTlumaczSovetskij, s.RuSovetskijRadziecki);
}

// Writes the same pairs that LoadFromSettings reads. A new list needs a line in both methods as
// well as a row in the constructor.
void TfraOpcjeGramatykaRuTemplate::StoreToSettings() {
    TTransUstawienia& s = Settings();
    StoreIndex(cmbRuXxNieznane, s.RuXxKonwersjaNieznanych);
    StoreIndex(cmbRuXxNietlumaczone, s.RuXxKonwersjaNietlumaczonych);
    StoreIndex(cmbxxRuNieznane, s.XxRuKonwersjaNieznanych);
    StoreIndex(cmbxxRuNietlumaczone, s.XxRuKonwersjaNietlumaczonych);
    StoreIndex(cmbZaimekVyRuPl, s.RuPlZaimekVy);
    StoreIndex(cmbZaimekMyRuPl, s.RuGramZaimekMyRuPl);
    StoreIndex(cmbZaimekOniRuPl, s.RuGramZaimekOniRuPl);
    StoreIndex(cmbRusGramCzasPrzyszly, s.RusGramCzasPrzyszly);
    StoreIndex(cmbRusGramTrybRozkazujacy, s.RusGramTrybRozkazujacy);
    StoreFlag(cmbTlumaczSovetskij, s.RuSovetskijRadziecki);
}

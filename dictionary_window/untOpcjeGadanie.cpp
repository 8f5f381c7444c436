/*
 * Builds an options page from one titled group of combo boxes, sliders and a test row, and takes
 * its captions from the numbered option texts. The constructor makes the controls once, connects
 * their change signals and registers a language handler, so ApplyTexts runs at construction and
 * again when that handler is called. A change of the first combo box or of a slider leads to
 * StoreToSettings unless loading_ is set.
 */
#include "dictionary_window/untOpcjeGadanie.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "dictionary_window/untOpcjeWspolne.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

TfraOpcjeGadanieTemplate::TfraOpcjeGadanieTemplate(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraOpcjeGadanie"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    gbxGadanie = new QGroupBox(this);
    auto* form = new QFormLayout(gbxGadanie);
    lblGlos = new QLabel(gbxGadanie);
    cmbGlos = new QComboBox(gbxGadanie);
    lblGlosnosc = new QLabel(gbxGadanie);
    trbGlosnosc = new QSlider(Qt::Horizontal, gbxGadanie);
    // The range and start value are set before the signals are connected, so building the page
    // cannot trigger StoreToSettings.
    trbGlosnosc->setRange(0, 10);
    trbGlosnosc->setValue(5);
    lblSzybkosc = new QLabel(gbxGadanie);
    trbSzybkosc = new QSlider(Qt::Horizontal, gbxGadanie);
    trbSzybkosc->setRange(-5, 5);
    lblFormat = new QLabel(gbxGadanie);
    cmbFormat = new QComboBox(gbxGadanie);
    form->addRow(lblGlos, cmbGlos);
    form->addRow(lblGlosnosc, trbGlosnosc);
    form->addRow(lblSzybkosc, trbSzybkosc);
    form->addRow(lblFormat, cmbFormat);
    // The row stays in the form, so ApplyTexts can still set its caption, but it takes no space
    // and cannot get the keyboard focus.
    lblFormat->hide();
    cmbFormat->hide();
    cmbFormat->setEnabled(false);
    auto* test = new QHBoxLayout();
    btnTest = new QPushButton(gbxGadanie);
    edtTest = new QLineEdit(gbxGadanie);
    test->addWidget(btnTest);
    test->addWidget(edtTest, 1);
    form->addRow(test);
    layout->addWidget(gbxGadanie);
    layout->addStretch(1);

    // A change would store the speech options, of which there are none yet.
    connect(cmbGlos, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!loading_) StoreToSettings();
    });
    for (QSlider* slider : {trbGlosnosc, trbSzybkosc})
        connect(slider, &QSlider::valueChanged, this, [this] {
            if (!loading_) StoreToSettings();
        });

    // The handler is kept by the settings and may be called after this page is gone. The QPointer
    // is null by then, where a plain this would dangle.
    QPointer<TfraOpcjeGadanieTemplate> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
    ApplyTexts();
}

void TfraOpcjeGadanieTemplate::LoadFromSettings() {
    loading_ = true;
    loading_ = false;
}

void TfraOpcjeGadanieTemplate::StoreToSettings() {
    loading_ = true;
    loading_ = false;
}

void TfraOpcjeGadanieTemplate::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    gbxGadanie->setTitle(OptionText(931));
    lblGlos->setText(OptionText(932));
    lblGlosnosc->setText(OptionText(933));
    lblSzybkosc->setText(OptionText(934));
    lblFormat->setText(OptionText(935));
    btnTest->setText(OptionText(936));
    // The sample text is filled in only when the field is empty, so a change of language keeps
    // what the user typed.
    if (edtTest->text().isEmpty()) edtTest->setText(OptionText(937));
}

void TfraOpcjeGadanieTemplate::ArrangeControls() {
    // The layouts fit the group and its controls to the page.
}

/*
 * Runs the two-button pause window and passes its clicks to the run last given to ShowFor, as
 * RequestContinue or RequestStop. The window holds a bare pointer to that run, so Forget has to be
 * called before the run is destroyed. Without a run both clicks do nothing.
 */
#include "translator_window/untPoZdaniu.h"

#include <QPushButton>

#include "dictionary_window/untSUWspolne.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "translator_window/untTranslatorThread.h"

TfrmPoZdaniu::TfrmPoZdaniu(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmPoZdaniu"));
    setFixedSize(220, 44);
    btnKontynuuj = new QPushButton(this);
    btnKontynuuj->setObjectName(QStringLiteral("btnKontynuuj"));
    btnKontynuuj->setGeometry(8, 10, 98, 25);
    btnKontynuuj->setDefault(true);
    btnPrzerwij = PlainButton(this);
    btnPrzerwij->setObjectName(QStringLiteral("btnPrzerwij"));
    btnPrzerwij->setGeometry(114, 10, 98, 25);
    connect(btnKontynuuj, &QPushButton::clicked, this, [this] {
        if (!run_) return;
        // Disabled so that a second click cannot answer the same pause twice; ShowFor enables it
        // again for the next one.
        btnKontynuuj->setEnabled(false);
        run_->RequestContinue();
        hide();
    });
    // The window stays until the run hides it at its end.
    connect(btnPrzerwij, &QPushButton::clicked, this, [this] {
        if (run_) run_->RequestStop();
    });
    ApplyTexts();
    AddWindowHandlers(this, [] {}, [this] { ApplyTexts(); });
}

void TfrmPoZdaniu::ShowFor(TTranslatorThread& run) {
    run_ = &run;
    btnKontynuuj->setEnabled(true);
    show();
    raise();
    activateWindow();
}

void TfrmPoZdaniu::Forget(const TTranslatorThread& run) {
    // The pointer is dropped just when it is this run's, so a late call for an older run leaves a
    // newer one connected.
    if (run_ == &run) run_ = nullptr;
}

void TfrmPoZdaniu::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiTextQ(406));
    btnKontynuuj->setText(UiTextQ(29));
    btnPrzerwij->setText(UiTextQ(30));
}

/*
 * Shows the words a spelling check stops at and passes the user's answers to the worker that runs
 * the check. Execute starts the worker and stays until it has ended; meanwhile the worker calls
 * ShowWord and AddProposal to fill the dialog, and the buttons go through Answer back to it. The
 * dialog holds no state of the check itself beyond the worker and the direction, and it is hidden
 * by Execute, not by its own buttons.
 */
#include "translator_window/untPisownia2.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "dictionary_window/untSUDodaj.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untRuTranslit.h"
#include "platform/qt/QtSyncDispatcher.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untPisowniaOpcje.h"
#include "translator_window/untPisowniaThread.h"

namespace {

constexpr int FontNameSizeCharset = FontPropName | FontPropSize | FontPropCharset;

QPushButton* Button(QWidget* parent, QVBoxLayout* column) {
    auto* button = new QPushButton(parent);
    button->setMinimumWidth(130);
    column->addWidget(button);
    return button;
}

} // namespace

TfrmPisownia2::TfrmPisownia2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPisownia2"));
    auto* grid = new QGridLayout(this);
    lblSlowo = new QLabel(this);
    QFont bold = lblSlowo->font();
    bold.setBold(true);
    lblSlowo->setFont(bold);
    lblSlowo->setTextFormat(Qt::PlainText);
    edtZmien = new QLineEdit(this);
    lsbZmien = new QListWidget(this);
    lsbZmien->setMinimumSize(220, 140);
    grid->addWidget(lblSlowo, 0, 0);
    grid->addWidget(edtZmien, 1, 0);
    grid->addWidget(lsbZmien, 2, 0);
    auto* column = new QVBoxLayout;
    btnIgnoruj = Button(this, column);
    btnIgnorujAll = Button(this, column);
    btnZmien = Button(this, column);
    btnZmienAll = Button(this, column);
    column->addSpacing(8);
    btnDodaj = Button(this, column);
    btnOpcje = Button(this, column);
    column->addStretch();
    btnZamknij = Button(this, column);
    grid->addLayout(column, 0, 1, 3, 1);

    connect(btnIgnoruj, &QPushButton::clicked, this, [this] { Answer(SpellAnswerIgnore); });
    connect(btnIgnorujAll, &QPushButton::clicked, this, [this] { Answer(SpellAnswerIgnoreAll); });
    connect(btnZmien, &QPushButton::clicked, this, [this] { Answer(SpellAnswerChange); });
    connect(btnZmienAll, &QPushButton::clicked, this, [this] { Answer(SpellAnswerChangeAll); });
    connect(btnZamknij, &QPushButton::clicked, this, [this] { Answer(SpellAnswerClose); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] { AddWord(); });
    // The check reads the options anew at each word, so a change made here counts without
    // restarting it.
    connect(btnOpcje, &QPushButton::clicked, this, [] { frmPisowniaOpcje().exec(); });
    connect(edtZmien, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    // A click copies the proposal into the correction box, from which Answer takes the correction;
    // an entry that starts with "(" is not copied. The first click of a double click has done this
    // copying by the time the double click sends the change.
    connect(lsbZmien, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!item->text().startsWith(u'(')) edtZmien->setText(item->text());
    });
    connect(lsbZmien, &QListWidget::itemDoubleClicked, this, [this] { Answer(SpellAnswerChange); });
    HookEditKeys(edtZmien, TEditKeyKind::Plain);
    ApplyInterfaceTexts();
    QPointer<TfrmPisownia2> held(this);
    Settings().AddLanguageHandler([held] {
        if (held) held->ApplyInterfaceTexts();
    });
    UpdateButtons();
}

TfrmPisownia2::~TfrmPisownia2() = default;

void TfrmPisownia2::ApplyInterfaceTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiTextQ(409));
    btnIgnoruj->setText(UiTextQ(1072));
    btnIgnorujAll->setText(UiTextQ(1073));
    btnZmien->setText(UiTextQ(1074));
    btnZmienAll->setText(UiTextQ(1075));
    btnDodaj->setText(UiTextQ(26));
    btnOpcje->setText(UiTextQ(1076));
    btnZamknij->setText(UiTextQ(25));
}

void TfrmPisownia2::SetLanguage(TDirectionId direction) {
    // The fonts and the keyboard tag depend on the direction alone here, so a repeated check in
    // the same direction keeps them.
    if (direction == direction_) return;
    direction_ = direction;
    language_ = DirectionSource(direction);
    SetEditTag(edtZmien, TTransUstawienia::KeyboardLanguage(language_));
    for (QWidget* control : {static_cast<QWidget*>(lblSlowo), static_cast<QWidget*>(edtZmien),
                             static_cast<QWidget*>(lsbZmien)})
        ApplyFontToEdit(control, Settings().CzcionkaInterfejsu.Get(), language_, FontNameSizeCharset);
    // The font applied above is the common one of the three controls; the label gets its bold back
    // afterwards.
    QFont bold = lblSlowo->font();
    bold.setBold(true);
    lblSlowo->setFont(bold);
}

void TfrmPisownia2::Execute(QTextEdit* edit, TDirectionId direction) {
    // A worker that is still there means a check is running, and a second call returns without
    // touching it.
    if (worker_ || !edit) return;
    SetLanguage(direction);
    lblSlowo->clear();
    edtZmien->clear();
    lsbZmien->clear();
    if (QWidget* owner = edit->window()) move(owner->frameGeometry().center() - rect().center());
    setWindowModality(Qt::ApplicationModal);
    show();
    worker_ = std::make_unique<TSprawdzPisownieThread>(this, edit, direction);
    // Set before the start and cleared before the worker is destroyed, so the global pointer does
    // not outlive its target.
    ActiveSpellingThread = worker_.get();
    worker_->Start();
    // The dialog stays up until the worker has ended, whatever ended it.
    WaitForWorker(*worker_);
    // The code has to be read while the worker still exists; the message waits until the dialog is
    // hidden and so belongs to the edit's window.
    const int error = worker_->ErrorCode();
    ActiveSpellingThread = nullptr;
    worker_.reset();
    hide();
    if (error != TBaseThread::ErrorNone)
        frmPytanie().Ask(edit->window(), UiTextQ(error == TBaseThread::ErrorOutOfMemory ? 128 : 129),
                         TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre);
}

void TfrmPisownia2::ShowWord(const std::string& word, TLanguageId language) {
    const QString text = QString::fromStdU16String(LangTextToWide(word, language));
    lblSlowo->setText(text);
    // The box starts with the unknown word itself, ready to be corrected; its textChanged signal
    // also brings the change buttons up to date.
    edtZmien->setText(text);
    lsbZmien->clear();
}

void TfrmPisownia2::AddProposal(const std::string& headword, TLanguageId language) {
    AddListItem(lsbZmien, headword, language, RuFormCyrillic, RuFormCyrillic, QString());
}

void TfrmPisownia2::Answer(int kind) {
    if (worker_) worker_->AnswerW(kind, edtZmien->text());
}

void TfrmPisownia2::AddWord() {
    // The label holds a word to add just while a question is open. A negative result of AddEntry
    // leaves the question open; otherwise the word is passed over as with the ignore button, which
    // covers this occurrence alone.
    if (!worker_ || !worker_->QuestionOpen()) return;
    if (frmSUDodaj().AddEntry(direction_, lblSlowo->text()) >= 0) Answer(SpellAnswerIgnore);
}

void TfrmPisownia2::UpdateButtons() {
    // The worker drops a change with an empty correction, so the buttons that would send one are
    // disabled.
    const bool correction = !edtZmien->text().isEmpty();
    btnZmien->setEnabled(correction);
    btnZmienAll->setEnabled(correction);
}

// The base reject is left out on purpose of the order: it would hide the dialog while the worker
// still runs.
void TfrmPisownia2::reject() { Answer(SpellAnswerClose); }

namespace {
TfrmPisownia2* spellingDialog = nullptr;
}

TfrmPisownia2& frmPisownia2() {
    if (!spellingDialog) {
        spellingDialog = new TfrmPisownia2();
        // The routine runs when the application object is destroyed, so the dialog goes while Qt
        // can still destroy widgets.
        qAddPostRoutine([] {
            delete spellingDialog;
            spellingDialog = nullptr;
        });
    }
    return *spellingDialog;
}

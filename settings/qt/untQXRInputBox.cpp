#include "settings/qt/untQXRInputBox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QCoreApplication>

#include <limits>

#include "foundation/untQXRConsts.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/untTransUstawienia.h"

TfrmQXRInputBox::TfrmQXRInputBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmQXRInputBox"));
    setModal(true);
    setSizeGripEnabled(true);

    edtText = new QLineEdit(this);
    edtText->setObjectName(QStringLiteral("edtText"));
    // The line edit would cut a text past 32767 characters, and the dialog
    // hands the edit's text back even when cancelled.
    edtText->setMaxLength(std::numeric_limits<int>::max());
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The edit stretches across the top; the buttons keep to the bottom right.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edtText);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(FormWidth, FormHeight);

    ApplyTexts();
    // Hooked now as well as after every load: a box made after the settings
    // were loaded would otherwise type no special letters until the next load.
    HookKeyboard();
    QPointer<TfrmQXRInputBox> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
    Settings().AddAfterLoadHandler([self] {
        if (self) self->HookKeyboard();
    });
}

bool TfrmQXRInputBox::Execute(TDirectionId pair, QString& text) {
    SetLanguage(pair);
    edtText->setText(text);
    edtText->selectAll();
    edtText->setFocus();
    const bool ok = ExecOver(*this) == QDialog::Accepted;
    text = edtText->text();
    return ok;
}

void TfrmQXRInputBox::SetLanguage(TDirectionId pair) {
    const TLanguageId language = DirectionSource(pair);
    QFont font = edtText->font();
    CopyFontProps(font, Settings().CzcionkaInterfejsu.Get(), language, FontPropName | FontPropSize | FontPropCharset);
    edtText->setFont(font);
    SetEditTag(edtText, TTransUstawienia::KeyboardLanguage(language));
}

void TfrmQXRInputBox::ApplyTexts() {
    const TLanguageId language = Settings().JezykInterfejsu;
    setWindowTitle(QString::fromStdU16String(UiTextW(language, 56, true)));
    btnCancel->setText(QString::fromStdU16String(UiTextW(language, 23, true)));
}

void TfrmQXRInputBox::HookKeyboard() {
    HookEditKeys(edtText, TEditKeyKind::Plain);
}

namespace {
TfrmQXRInputBox* instance = nullptr;
}

TfrmQXRInputBox& frmQXRInputBox() {
    if (!instance) {
        instance = new TfrmQXRInputBox();
        // Freed while the application object is still whole.
        qAddPostRoutine([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

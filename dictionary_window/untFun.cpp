/*
 * Builds one small modal box that prints the figures of the C library allocator. ShowMemoryStatus
 * reads them afresh on each call, puts them into the label and blocks in exec until the box is
 * closed. frmFun creates the box on first use, and the application deletes it at shutdown.
 */
#include "dictionary_window/untFun.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <malloc.h>

#include "dictionary_window/untSUWspolne.h"
#include "settings/qt/untTransUstawieniaQt.h"

TfrmFun::TfrmFun(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmFun"));
    lblFun = new QLabel(this);
    lblFun->setAlignment(Qt::AlignCenter);
    lblFun->setWordWrap(true);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFun, 1);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    setFixedSize(300, 160);
    ApplyTexts();
    AddWindowHandlers(this, [] {}, [this] { ApplyTexts(); });
}

void TfrmFun::ApplyTexts() { setFont(InterfaceWidgetFont()); }

QString TfrmFun::MemoryStatusText() {
    // The allocator's own figures: what it handed out and holds free, and
    // what it took from the system and could give back (the free top).
    const struct mallinfo2 info = mallinfo2();
    // The system line adds two figures because arena leaves out blocks mapped separately, which
    // hblkhd counts: 1000000 and 500000 give 1500000.
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Pamięć zajęta: %1").arg(info.uordblks) + crlf +
           QStringLiteral("Pamięć wolna: %1").arg(info.fordblks) + crlf + crlf +
           QStringLiteral("Pamięć zajęta (system): %1").arg(info.arena + info.hblkhd) + crlf +
           QStringLiteral("Pamięć wolna (system): %1").arg(info.keepcost) + crlf;
}

void TfrmFun::ShowMemoryStatus() {
    lblFun->setText(MemoryStatusText());
    exec();
}

namespace {
TfrmFun* sharedBox = nullptr;
}

TfrmFun& frmFun() {
    if (!sharedBox) {
        sharedBox = new TfrmFun();
        // A widget must not outlive the application object, so a post routine deletes the box
        // instead of a static destructor. The pointer is reset so that it never dangles.
        qAddPostRoutine([] {
            delete sharedBox;
            sharedBox = nullptr;
        });
    }
    return *sharedBox;
}

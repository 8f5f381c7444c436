/*
 * Shows the about box and watches for a hidden gesture on its logo. An event filter on the box and
 * its child widgets follows the keyboard and keeps in hiddenMode_ whether exactly Shift and Alt
 * are held. A left click on the logo runs LogoClicked, which reads that state and opens the box of
 * frmFun. Each show resets the state and rebuilds the title and the information text, while
 * ApplyTexts sets the notice, the font and the logo.
 */
#include "dictionary_window/untInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "dictionary_window/untFun.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSUWspolne.h"
#include "foundation/qt/untDesktop.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

namespace {

// The legal line, the credits and the legal notice, in the interface language.
constexpr int LegalLineText = 2223, CreditsText = 2224, NoticeText = 2225;

} // namespace

TfrmInfo::TfrmInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmInfo"));
    imgLogo = new QLabel(this);
    imgLogo->setScaledContents(true);
    imgLogo->setFixedSize(360, 120);
    imgLogo->installEventFilter(this);
    lblInfo = new QLabel(this);
    lblInfo->setWordWrap(true);
    lblOstrzezenie = new QLabel(this);
    lblOstrzezenie->setWordWrap(true);
    QFont small = lblOstrzezenie->font();
    // A size set on the label itself outlasts the font that ApplyTexts gives the box, so the
    // notice keeps 80 percent of the size found here: 10 points give 8.
    small.setPointSizeF(small.pointSizeF() * 0.8);
    lblOstrzezenie->setFont(small);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
    layout->addWidget(lblInfo);
    layout->addWidget(lblOstrzezenie);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    setFixedWidth(400);
    // Every key reaches the box first, whichever control has the focus.
    installEventFilter(this);
    // The logo gets the filter a second time here, but Qt keeps one entry per filter object, so
    // nothing runs twice. A control created after this loop would need its own call.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    ApplyTexts();
    AddWindowHandlers(this, [] {}, [this] { ApplyTexts(); });
}

void TfrmInfo::ApplyTexts() {
    lblOstrzezenie->setText(OptionText(NoticeText));
    QFont font = InterfaceWidgetFont();
    setFont(font);
    QPixmap logo;
    if (LoadBitmapResource(logo, QStringLiteral("WINIETAINFO"))) {
        imgLogo->setPixmap(logo);
        return;
    }
    // Without the picture the logo's place shows the product's name, and
    // stays the place to click.
    font.setPointSizeF(font.pointSizeF() * 2);
    font.setBold(true);
    imgLogo->setFont(font);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setText(QString::fromStdU16String(AnsiToWideLang(AppFunctions().ProductName(LangPolish), LangPolish)));
}

QString TfrmInfo::InfoText() {
    const TTransUstawienia& s = Settings();
    // The two kinds of mode keep their language pairs in separate settings, and the window title
    // below depends on the pair.
    const TDirectionId direction = AppMode() == AppModeExtDict ? s.DictionaryPair.Get() : s.TranslatorPair.Get();
    const QString empty = QStringLiteral("\n\n");
    return QString::fromStdU16String(AnsiToWideLang(AppFunctions().ProductName(LangPolish), LangPolish)) + empty +
           QString::fromStdU16String(s.WindowTitle(AppMode(), s.JezykInterfejsu, direction, true)) + empty +
           OptionText(LegalLineText) + QLatin1Char('\n') + OptionText(CreditsText);
}

void TfrmInfo::showEvent(QShowEvent* event) {
    // Keys released while the box was hidden did not reach the filter, so an old state must not
    // survive into a new show.
    hiddenMode_ = HiddenNone;
    setWindowTitle(OptionText(169));
    lblInfo->setText(InfoText());
    QDialog::showEvent(event);
}

bool TfrmInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // Platforms differ on whether a modifier key's own event counts the
        // key as held, so the key itself decides.
        const auto* key = static_cast<QKeyEvent*>(event);
        Qt::KeyboardModifiers held =
            key->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
        Qt::KeyboardModifier own = Qt::NoModifier;
        switch (key->key()) {
        case Qt::Key_Shift: own = Qt::ShiftModifier; break;
        case Qt::Key_Alt: own = Qt::AltModifier; break;
        case Qt::Key_Control: own = Qt::ControlModifier; break;
        case Qt::Key_Meta: own = Qt::MetaModifier; break;
        default: break;
        }
        // Pressing Alt with Shift down gives Shift and Alt, hence HiddenMemory; releasing Shift
        // then leaves Alt alone, hence HiddenNone. For other keys own is NoModifier and this
        // changes nothing.
        held.setFlag(own, event->type() == QEvent::KeyPress);
        hiddenMode_ = held == (Qt::ShiftModifier | Qt::AltModifier) ? HiddenMemory : HiddenNone;
    } else if (watched == imgLogo && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        LogoClicked();
        // The click ends here. Key events are not swallowed but go on below, so Enter and Escape
        // still work.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmInfo::LogoClicked() {
    if (hiddenMode_ != HiddenMemory) return;
    // Cleared before the modal box opens: the keys may be released while that box has the focus,
    // and a later plain click would otherwise open it again.
    hiddenMode_ = HiddenNone;
    frmFun().ShowMemoryStatus();
}

namespace {
TfrmInfo* sharedBox = nullptr;
}

TfrmInfo& frmInfo() {
    if (!sharedBox) {
        sharedBox = new TfrmInfo();
        qAddPostRoutine([] {
            delete sharedBox;
            sharedBox = nullptr;
        });
    }
    return *sharedBox;
}

#include "settings/qt/untPytanie.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cmath>

#include "foundation/untTransTeksty.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

namespace {

QString Text(int number) { return QString::fromStdU16String(UiTextW(InterfaceLanguage(), number, false)); }

Qt::Alignment LabelAlignment(int alignment) {
    switch (alignment) {
    case TfrmPytanie::AlignLeft:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case TfrmPytanie::AlignRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
}

bool IsModalKind(int kind) { return kind <= TfrmPytanie::KindYesNoCancel; }

// The label wraps only between words, so a word wider than the label (a
// file path in an error message) would be cut at both ends: such a word gets
// a zero-width space after each of its characters, where a line may break.
QString BreakOverlongWords(const QString& message, const QFontMetrics& metrics, int width) {
    QString out;
    out.reserve(message.size());
    qsizetype start = 0;
    while (start < message.size()) {
        qsizetype end = start;
        const bool space = message.at(start).isSpace();
        while (end < message.size() && message.at(end).isSpace() == space) ++end;
        const QString run = message.mid(start, end - start);
        if (space || metrics.horizontalAdvance(run) <= width) {
            out += run;
        } else {
            for (qsizetype i = 0; i < run.size(); ++i) {
                out += run.at(i);
                if (!run.at(i).isHighSurrogate() && i + 1 < run.size()) out += QChar(0x200B);
            }
        }
        start = end;
    }
    return out;
}

} // namespace

TfrmPytanie::TfrmPytanie(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Uwaga"));
    resize(322, 124);

    lblPytanie = new QLabel(this);
    lblPytanie->setObjectName(QStringLiteral("lblPytanie"));
    lblPytanie->setTextFormat(Qt::PlainText);
    lblPytanie->setWordWrap(true);
    lblPytanie->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblPytanie->move(LabelLeft, LabelTop);

    auto makeButton = [this](const char* name) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(true);
        button->resize(ButtonWidth, ButtonHeight);
        return button;
    };
    btnTak = makeButton("btnTak");
    btnNie = makeButton("btnNie");
    btnAnuluj = makeButton("btnAnuluj");
    connect(btnTak, &QPushButton::clicked, this, [this] { TakClicked(); });
    connect(btnNie, &QPushButton::clicked, this, [this] { done(ResultNo); });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { done(ResultCancel); });

    chbNiePokazuj = new QCheckBox(this);
    chbNiePokazuj->setObjectName(QStringLiteral("chbNiePokazuj"));
    chbNiePokazuj->hide();
    prbPostep = new QProgressBar(this);
    prbPostep->setObjectName(QStringLiteral("prbPostep"));
    prbPostep->setTextVisible(false);
    prbPostep->hide();

    ApplyTexts();
}

TfrmPytanie::~TfrmPytanie() = default;

void TfrmPytanie::ApplyTexts() {
    setWindowTitle(Text(101));
    btnTak->setText(Text(21));
    btnNie->setText(Text(22));
    btnAnuluj->setText(Text(23));
    chbNiePokazuj->setText(Text(142));
    setFont(InterfaceWidgetFont());
}

int TfrmPytanie::Ask(QWidget* owner, const QString& message, int kind, int alignment, bool checkBox,
                     bool progress) {
    QRect rect;
    if (owner) {
        rect = owner->isWindow() ? owner->frameGeometry()
                                 : QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        rect = screen->geometry();
    }
    return AskOver(owner, rect, message, kind, alignment, checkBox, progress);
}

int TfrmPytanie::AskInRect(const QRect& rect, const QString& message, int kind, int alignment, bool checkBox,
                           bool progress) {
    return AskOver(nullptr, rect, message, kind, alignment, checkBox, progress);
}

// A box on screen is never rearranged for another question: a modal question
// while this instance shows anything, and anything while it runs a modal
// question, go to a second instance. A new wait or stop box replaces the one
// shown (callers update the text of their box that way).
bool TfrmPytanie::Busy() const { return isVisible(); }

TfrmPytanie& TfrmPytanie::Spare() {
    if (!spare_) {
        spare_ = std::make_unique<TfrmPytanie>();
        spare_->OnAbort = [this](TfrmPytanie*) {
            if (OnAbort) OnAbort(this);
        };
    }
    return *spare_;
}

TfrmPytanie* TfrmPytanie::BoxHolder() {
    if (inModalLoop_ && spare_ && spare_->isVisible() && !IsModalKind(spare_->kind_)) return spare_.get();
    return this;
}

int TfrmPytanie::AskOver(QWidget* owner, const QRect& rect, const QString& message, int kind, int alignment,
                         bool checkBox, bool progress) {
    kind = std::clamp(kind, int{KindMessage}, int{KindProgress});
    if (Busy() && (IsModalKind(kind) || inModalLoop_)) {
        TfrmPytanie& spare = Spare();
        spare.CounterCaption = CounterCaption;
        // Over the box on screen, which stays over the window that asked.
        const int result = spare.AskOver(this, rect, message, kind, alignment, checkBox, progress);
        if (IsModalKind(kind)) dontShowAgain_ = spare.DontShowAgain();
        return result;
    }

    const QString takCaption = Layout(message, kind, alignment, checkBox, progress);
    const int width = this->width();
    const int height = this->height();
    // Centred, rounded towards the top left.
    const int left = rect.left() + static_cast<int>(std::floor((rect.width() - width) / 2.0));
    const int top = rect.top() + static_cast<int>(std::floor((rect.height() - height) / 2.0));
    move(left, top);

    if (IsModalKind(kind)) {
        // A question belongs to the window that asks (the active one when
        // none is named): above it, also when that window stays on top.
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        const TOpenedOver over(*this, owner);
        inModalLoop_ = true;
        const int result = exec();
        inModalLoop_ = false;
        btnTak->setText(takCaption);
        dontShowAgain_ = chbNiePokazuj->isChecked();
        return result;
    }
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(false);
    show();
    raise();
    QCoreApplication::processEvents();
    return 0;
}

QString TfrmPytanie::Layout(const QString& message, int kind, int alignment, bool checkBox, bool progress) {
    kind_ = kind;
    ApplyTexts();
    const QString takCaption = btnTak->text();

    // The label: as wide as the message's longest line, at most LabelMaxWidth,
    // then wrapped within that width.
    const QFontMetrics metrics(lblPytanie->font());
    const int flags = Qt::TextWordWrap | Qt::AlignLeft;
    const QString shown = BreakOverlongWords(message, metrics, LabelMaxWidth);
    int labelWidth =
        std::min(LabelMaxWidth, metrics.boundingRect(QRect(0, 0, LabelMaxWidth, 1 << 20), flags, shown).width());
    const int labelHeight =
        metrics.boundingRect(QRect(0, 0, std::max(labelWidth, 1), 1 << 20), flags, shown).height();
    lblPytanie->setAlignment(LabelAlignment(alignment));
    lblPytanie->setText(shown);

    int rowWidth = ButtonWidth;
    switch (kind) {
    case KindYesNo:
        rowWidth = 2 * ButtonWidth + ButtonGap;
        break;
    case KindYesNoCancel:
        rowWidth = 3 * ButtonWidth + 2 * ButtonGap;
        break;
    case KindWait:
        rowWidth = LabelMinWidth;
        break;
    default:
        break;
    }
    labelWidth = std::max({labelWidth, int{LabelMinWidth}, rowWidth});
    lblPytanie->setGeometry(LabelLeft, LabelTop, labelWidth, labelHeight);

    btnTak->setVisible(kind != KindWait);
    btnNie->setVisible(kind == KindYesNo || kind == KindYesNoCancel);
    btnAnuluj->setVisible(kind == KindYesNoCancel);
    for (QPushButton* button : {btnTak, btnNie, btnAnuluj}) button->setEnabled(true);
    if (kind == KindMessage) btnTak->setText(QStringLiteral("OK"));
    if (kind == KindProgress) btnTak->setText(Text(32));

    chbNiePokazuj->setChecked(false);
    chbNiePokazuj->setVisible(checkBox);
    prbPostep->setVisible(progress);
    const int extrasTop = LabelTop * 2 + labelHeight;
    chbNiePokazuj->setGeometry(LabelLeft, extrasTop, chbNiePokazuj->sizeHint().width(),
                               chbNiePokazuj->sizeHint().height());
    prbPostep->setGeometry(LabelLeft, extrasTop, labelWidth, ProgressHeight);

    int contentBottom = LabelTop + labelHeight;
    if (checkBox)
        contentBottom = chbNiePokazuj->geometry().bottom() + 1;
    else if (progress)
        contentBottom = prbPostep->geometry().bottom() + 1;
    const int clientWidth = LabelLeft * 2 + labelWidth;
    const int clientHeight = contentBottom + LabelTop + ButtonHeight + ButtonGap;
    setFixedSize(clientWidth, clientHeight);

    const int buttonTop = clientHeight - ButtonGap - ButtonHeight;
    const int rowLeft = LabelLeft + (labelWidth - rowWidth) / 2;
    btnTak->move(rowLeft, buttonTop);
    btnNie->move(rowLeft + ButtonWidth + ButtonGap, buttonTop);
    btnAnuluj->move(rowLeft + 2 * (ButtonWidth + ButtonGap), buttonTop);

    // Enter presses the focused button; a wait box has none.
    if (kind == KindWait) {
        if (QWidget* focused = focusWidget()) focused->clearFocus();
    } else {
        btnTak->setFocus();
    }
    return takCaption;
}

QPushButton* TfrmPytanie::CancelButton() const {
    switch (kind_) {
    case KindMessage:
    case KindProgress:
        return btnTak;
    case KindYesNo:
        return btnNie;
    case KindYesNoCancel:
        return btnAnuluj;
    default:
        return nullptr;
    }
}

void TfrmPytanie::TakClicked() {
    if (kind_ == KindProgress) {
        if (OnAbort) OnAbort(this);
        return;
    }
    if (inModalLoop_) done(ResultYes);
}

void TfrmPytanie::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        QPushButton* button = CancelButton();
        if (button && button->isVisible() && button->isEnabled()) button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Closing from the window frame answers as the cancel button would, but a
// stop box is only hidden: stopping stays the user's explicit choice.
void TfrmPytanie::reject() {
    if (!inModalLoop_) {
        hide();
        return;
    }
    done(kind_ == KindMessage ? ResultYes : kind_ == KindYesNo ? ResultNo : ResultCancel);
}

void TfrmPytanie::setVisible(bool visible) {
    // The caller of a box hides "the" dialog; when its box went to the second
    // instance because a question was up here, that is the one to hide.
    if (!visible && !endingModal_) {
        TfrmPytanie* holder = BoxHolder();
        if (holder != this) {
            holder->hide();
            return;
        }
    }
    QDialog::setVisible(visible);
}

void TfrmPytanie::done(int result) {
    endingModal_ = true;
    QDialog::done(result);
    endingModal_ = false;
}

void TfrmPytanie::SetProgressRange(const void* sender, int min, int max, int unused) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [=, this] { SetProgressRange(sender, min, max, unused); }, Qt::QueuedConnection);
        return;
    }
    QProgressBar* bar = BoxHolder()->prbPostep;
    bar->setRange(min, std::max(min, max));
    bar->setValue(min);
}

void TfrmPytanie::SetProgress(const void* sender, int a, int b, int position) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [=, this] { SetProgress(sender, a, b, position); }, Qt::QueuedConnection);
        return;
    }
    TfrmPytanie* holder = BoxHolder();
    holder->prbPostep->setValue(position);
    if (CounterCaption) holder->setWindowTitle(QStringLiteral("%1/%2-%3").arg(position).arg(a).arg(b));
}

namespace {
TfrmPytanie* instance = nullptr;
}

TfrmPytanie& frmPytanie() {
    if (!instance) {
        instance = new TfrmPytanie();
        // The texts follow the interface language; the guard keeps a late
        // language change after exit from reaching the freed dialog.
        Settings().AddLanguageHandler([dialog = QPointer<TfrmPytanie>(instance)] {
            if (dialog) dialog->ApplyTexts();
        });
        // Freed while the application object is still whole.
        qAddPostRoutine([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

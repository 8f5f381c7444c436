/*
 * Connects the program to the live desktop through Qt: it reads key, clipboard and font state,
 * posts keys to the focused widget, and hands files, addresses and mail to the desktop's handlers.
 * An encyclopedia word is turned into an address and goes through ShellOpen, while mail text goes
 * to the desktop directly as a finished mailto address. The paste filter asks ClipboardHasData
 * about each paste it recognises; it needs the application object, so GuardEmptyPaste has to run
 * after that exists. Key scripts are only queued, so their effect shows once events are processed.
 */
#include "foundation/qt/untDesktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "foundation/untCodePages.h"
#include "foundation/untSystemHelpers.h"

namespace {

// ---- key scripts

constexpr int ScriptShiftDown = 250;
constexpr int ScriptAltUp = 255;
constexpr int ScriptSpecialFirst = 240;
constexpr int ScriptFunctionFirst = 228;
constexpr int ScriptVirtualKeyLast = 109;

// Indexed by the script byte less 240, so the order is part of the script format: 240 gives Home,
// 243 gives Down, 249 gives Delete.
constexpr Qt::Key SpecialKeys[] = {Qt::Key_Home, Qt::Key_End,    Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Left,
                                   Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Delete};

struct TKeyStroke {
    int Key = 0; // 0: nothing to play
    QString Text;
    Qt::KeyboardModifiers Extra;
};

// A virtual-key code up to 109 as a key with the text it types.
TKeyStroke VirtualKeyStroke(int vk, bool shiftHeld) {
    // Key stays 0 for a code that matches no case or range below, such as 108, and PlayKeyScript
    // then posts nothing for it.
    TKeyStroke stroke;
    switch (vk) {
    case 8: stroke.Key = Qt::Key_Backspace; return stroke;
    case 9: stroke.Key = Qt::Key_Tab; stroke.Text = QStringLiteral("\t"); return stroke;
    case 13: stroke.Key = Qt::Key_Return; stroke.Text = QStringLiteral("\r"); return stroke;
    case 27: stroke.Key = Qt::Key_Escape; return stroke;
    case 32: stroke.Key = Qt::Key_Space; stroke.Text = QStringLiteral(" "); return stroke;
    case 33: stroke.Key = Qt::Key_PageUp; return stroke;
    case 34: stroke.Key = Qt::Key_PageDown; return stroke;
    case 35: stroke.Key = Qt::Key_End; return stroke;
    case 36: stroke.Key = Qt::Key_Home; return stroke;
    case 37: stroke.Key = Qt::Key_Left; return stroke;
    case 38: stroke.Key = Qt::Key_Up; return stroke;
    case 39: stroke.Key = Qt::Key_Right; return stroke;
    case 40: stroke.Key = Qt::Key_Down; return stroke;
    case 45: stroke.Key = Qt::Key_Insert; return stroke;
    case 46: stroke.Key = Qt::Key_Delete; return stroke;
    case 106: stroke.Key = Qt::Key_Asterisk; stroke.Text = QStringLiteral("*"); stroke.Extra = Qt::KeypadModifier; return stroke;
    case 107: stroke.Key = Qt::Key_Plus; stroke.Text = QStringLiteral("+"); stroke.Extra = Qt::KeypadModifier; return stroke;
    case 109: stroke.Key = Qt::Key_Minus; stroke.Text = QStringLiteral("-"); stroke.Extra = Qt::KeypadModifier; return stroke;
    default: break;
    }
    if (vk >= '0' && vk <= '9') {
        stroke.Key = vk;
        stroke.Text = QChar(vk);
    } else if (vk >= 'A' && vk <= 'Z') {
        stroke.Key = vk;
        // The event must carry the finished text, as no keyboard layout is applied to it: code 65
        // types "a" (65 + 32 = 97), or "A" while the script holds Shift.
        stroke.Text = QChar(shiftHeld ? vk : vk + 32);
    } else if (vk >= 96 && vk <= 105) { // the number pad's digits
        // Code 101 becomes Key_5 with the text "5"; the keypad modifier is all that tells it from
        // the digit in the main row.
        stroke.Key = Qt::Key_0 + (vk - 96);
        stroke.Text = QChar('0' + (vk - 96));
        stroke.Extra = Qt::KeypadModifier;
    }
    return stroke;
}

// The event queue takes ownership of the event and deletes it after delivery. Posted events of
// equal priority arrive in the order they were posted, which keeps a press ahead of its release.
void PostKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QCoreApplication::postEvent(target, new QKeyEvent(type, key, modifiers, text));
}

// ---- fonts

struct TScriptCharset {
    QFontDatabase::WritingSystem System;
    int Charset;
};

// FontScripts walks this table from the top, so the row order is the order in which names are
// appended.
constexpr TScriptCharset ScriptCharsets[] = {
    {QFontDatabase::Latin, AnsiCharset},
    {QFontDatabase::Greek, GreekCharset},
    {QFontDatabase::Cyrillic, RussianCharset},
    {QFontDatabase::Hebrew, HebrewCharset},
    {QFontDatabase::Arabic, ArabicCharset},
    {QFontDatabase::Thai, ThaiCharset},
    {QFontDatabase::Vietnamese, VietnameseCharset},
    {QFontDatabase::SimplifiedChinese, Gb2312Charset},
    {QFontDatabase::TraditionalChinese, ChineseBig5Charset},
    {QFontDatabase::Japanese, ShiftJisCharset},
    {QFontDatabase::Korean, HangeulCharset},
    {QFontDatabase::Symbol, SymbolCharset},
};

// Latin fonts count for the Latin character sets whose letters they hold.
struct TLatinCharset {
    const char16_t* Letters;
    int Charset;
};

// A font must hold every letter of a row to count for its character set. The terminating zero of
// each string ends the check, and each letter has to fit in one UTF-16 unit.
constexpr TLatinCharset LatinCharsets[] = {
    {u"ąćęłńśźżĄĆĘŁŃŚŹŻčďěňřšťůžČŘŠŽőű", EastEuropeCharset},
    {u"ğıİşŞĞ", TurkishCharset},
    {u"āēģīķļņōŗūėįųĀĒĢĪĶĻŅŪĖĮŲ", BalticCharset},
};

// Qt quietly substitutes another font for an unknown family, so the name is checked against the
// installed ones first, ignoring case.
bool HasFamily(const QString& face) {
    return !face.isEmpty() && QFontDatabase::families().contains(face, Qt::CaseInsensitive);
}

// ---- opening

// Text that starts with a scheme of two or more characters is an address;
// anything else is a path.
QUrl TargetUrl(const QString& target) {
    // Requiring two characters before the colon keeps a drive letter out: "C:\a.txt" is a path,
    // "https:" a scheme. An existing file whose name merely looks like an address is still opened
    // as a file.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch() && !QFileInfo::exists(target)) return QUrl(target, QUrl::StrictMode);
    // A relative path is resolved against the current working directory, since a file URL needs a
    // full path.
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

} // namespace

bool LoadAppIconResource(const QString& resourceName) {
    if (resourceName.isEmpty()) return false;
    const QString path = QStringLiteral(":/icons/") + resourceName + QStringLiteral(".png");
    // QIcon does not report a missing file, so the check comes first; otherwise a wrong name would
    // replace the present icon with an empty one.
    if (!QFileInfo::exists(path)) return false;
    QApplication::setWindowIcon(QIcon(path));
    return true;
}

bool LoadBitmapResource(QPixmap& bitmap, const QString& resourceName) {
    if (resourceName.isEmpty()) return false;
    // A failed load leaves a QPixmap null, so loading goes into a local one and the caller's
    // pixmap is replaced only on success.
    QPixmap loaded;
    if (!loaded.load(QStringLiteral(":/bitmaps/") + resourceName + QStringLiteral(".png"))) return false;
    bitmap = loaded;
    return true;
}

int ModifierKeyState() {
    // Asks the window system for the keys held at this moment, not for the state left by the last
    // event handled. Ctrl and Shift together give 4 + 1 = 5.
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    return (held & Qt::ControlModifier ? ShiftBitCtrl : 0) | (held & Qt::AltModifier ? ShiftBitAlt : 0) |
           (held & Qt::ShiftModifier ? ShiftBitShift : 0);
}

bool GrabForeignSelection(QString& text) {
    text.clear();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->supportsSelection()) return false;
    text = clipboard->text(QClipboard::Selection);
    return !text.isEmpty();
}

bool ClipboardHasData(bool selection) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || (selection && !clipboard->supportsSelection())) return false;
    const QMimeData* data = clipboard->mimeData(selection ? QClipboard::Selection : QClipboard::Clipboard);
    // Data without any format counts as empty, just like a missing data object.
    return data && !data->formats().isEmpty();
}

namespace {

bool IsTextEditor(const QObject* object) {
    return qobject_cast<const QTextEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object);
}

// A text editor's viewport takes its mouse; the editor its keys.
bool IsTextEditorViewport(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget) return false;
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget->parent())) return rich->viewport() == widget;
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget->parent())) return plain->viewport() == widget;
    return false;
}

// Returning true from the filter swallows the event before the editor sees it. Only a paste key or
// a middle-button release on a text editor is tested; everything else passes untouched. Where the
// platform has no primary selection, ClipboardHasData(true) is false, so the middle-button release
// is dropped every time.
class TEmptyPasteGuard : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && IsTextEditor(watched))
                return !ClipboardHasData(false);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && IsTextEditorViewport(watched))
                return !ClipboardHasData(true);
        }
        return false;
    }
};

} // namespace

void GuardEmptyPaste() {
    // The application owns the filter and deletes it, which resets this pointer. A repeated call
    // therefore adds no second filter, yet a later application object can get its own.
    static QPointer<TEmptyPasteGuard> guard;
    if (guard || !qApp) return;
    guard = new TEmptyPasteGuard;
    guard->setParent(qApp);
    qApp->installEventFilter(guard);
}

void WaitProcessingMessages(int milliseconds) {
    if (milliseconds <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // The nested loop sleeps between events instead of spinning. User input and timers are handled
    // meanwhile, so a caller must expect other handlers, even its own, to run before this returns.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool PlayKeyScript(const std::string& script, TLanguageId lang) {
    // The target is fixed for the whole script: if a Tab in it moves the focus, the later keys
    // still go to the first widget. True means the keys were queued, not that they were handled.
    QPointer<QWidget> target = QApplication::focusWidget();
    if (!target) return false;
    static constexpr Qt::KeyboardModifier ModifierOfPair[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                              Qt::AltModifier};
    static constexpr Qt::Key KeyOfPair[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt};
    Qt::KeyboardModifiers held;
    bool modifierHeld = false;
    for (const char c : script) {
        // char may be signed; without the cast byte 250 would read as -6 and be taken for a
        // virtual-key code.
        const int b = static_cast<unsigned char>(c);
        if (b >= ScriptShiftDown && b <= ScriptAltUp) {
            // Even offsets press and odd ones release: 252 has offset 2, so pair 1 (Ctrl) goes
            // down, and 253 has offset 3, so the same pair comes up.
            const int pair = (b - ScriptShiftDown) / 2;
            const bool press = (b - ScriptShiftDown) % 2 == 0;
            // Updated before posting, so the press event already carries its modifier and the
            // release event no longer does. Later keys take their modifiers from here until the
            // script releases them.
            held.setFlag(ModifierOfPair[pair], press);
            modifierHeld = press;
            PostKey(target, press ? QEvent::KeyPress : QEvent::KeyRelease, KeyOfPair[pair], held, {});
            continue;
        }
        TKeyStroke stroke;
        bool needsShift = false;
        // The ranges are tested from the top down, each relying on the one before: 228 to 239
        // reach the function keys (230 is F3), and what is left above 109 is a character.
        if (b >= ScriptSpecialFirst) {
            stroke.Key = SpecialKeys[b - ScriptSpecialFirst];
        } else if (b >= ScriptFunctionFirst) {
            stroke.Key = Qt::Key_F1 + (b - ScriptFunctionFirst);
        } else if (b <= ScriptVirtualKeyLast) {
            stroke = VirtualKeyStroke(b, held.testFlag(Qt::ShiftModifier));
        } else {
            const QChar ch(LangCharToWide(static_cast<std::uint8_t>(b), lang));
            // The key code is the upper-case character while the text keeps its own case, so "é"
            // has the key of "É" but types "é".
            stroke.Key = ch.toUpper().unicode();
            stroke.Text = ch;
            needsShift = ch.isUpper() && !modifierHeld;
        }
        if (!stroke.Key) continue;
        const Qt::KeyboardModifiers modifiers = held | stroke.Extra | (needsShift ? Qt::ShiftModifier : Qt::NoModifier);
        // A capital typed with no modifier down is wrapped in its own Shift press and release, as
        // a keyboard would send it; held stays unchanged, so the next character is not affected.
        if (needsShift) PostKey(target, QEvent::KeyPress, Qt::Key_Shift, held | Qt::ShiftModifier, {});
        PostKey(target, QEvent::KeyPress, stroke.Key, modifiers, stroke.Text);
        PostKey(target, QEvent::KeyRelease, stroke.Key, modifiers, stroke.Text);
        if (needsShift) PostKey(target, QEvent::KeyRelease, Qt::Key_Shift, held, {});
    }
    return true;
}

QUrl MailToAddress(const QString& text) {
    QString body = text;
    // The order matters: all breaks become "\n" first and only then "\r\n". "a\r\nb\rc" turns into
    // "a\nb\nc" and then "a\r\nb\r\nc"; replacing "\r" first would make two breaks out of one
    // "\r\n".
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(QChar('\r'), QChar('\n'));
    body.replace(QChar('\n'), QStringLiteral("\r\n"));
    // Everything but the unreserved characters is encoded, so "&", "?", "#",
    // "%" and "=" stay part of the body.
    return QUrl::fromEncoded(QByteArrayLiteral("mailto:?subject=&body=") + QUrl::toPercentEncoding(body),
                             QUrl::StrictMode);
}

bool SendMailText(const QString& text) { return QDesktopServices::openUrl(MailToAddress(text)); }

bool ShellOpen(const QString& fileOrAddress, const QStringList& parameters) {
    if (fileOrAddress.isEmpty()) return false;
    // With parameters the name is taken as a program and never as an address; the program runs on
    // independently, and true only says that it started.
    if (!parameters.isEmpty()) return QProcess::startDetached(fileOrAddress, parameters);
    const QUrl url = TargetUrl(fileOrAddress);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool OpenEncyclopediaArticle(const std::string& word, TLanguageId wordLang, TLanguageId encyclopediaLang) {
    const std::string address = EncyclopediaArticleAddress(word, wordLang, encyclopediaLang);
    return ShellOpen(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())));
}

void FontScripts(const QString& face, QStringList& list) {
    if (!HasFamily(face)) return;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(face);
    const auto add = [&list](int charset) { list.append(QString::fromStdString(CharsetName(charset))); };
    for (const TScriptCharset& row : ScriptCharsets) {
        if (!systems.contains(row.System)) continue;
        add(row.Charset);
        if (row.System != QFontDatabase::Latin) continue;
        const QRawFont raw = QRawFont::fromFont(QFont(face));
        for (const TLatinCharset& latin : LatinCharsets) {
            // An invalid raw font starts as false, so only the plain Latin name is added for it.
            bool all = raw.isValid();
            for (const char16_t* p = latin.Letters; all && *p; ++p) all = raw.supportsCharacter(QChar(*p));
            if (all) add(latin.Charset);
        }
    }
}

// The comparison is exact, including case, so the name must be spelled as CharsetName gives it.
bool FontHasScript(const QString& face, const QString& charsetName) {
    QStringList scripts;
    FontScripts(face, scripts);
    return scripts.contains(charsetName);
}

void ShowHintAt(QWidget* control, int x, int y) {
    if (control) ShowHintTextAt(control, x, y, control->toolTip());
}

void ShowHintTextAt(QWidget* control, int x, int y, const QString& text) {
    if (!control) return;
    // The text also stays behind as the control's tool tip, so a later ShowHintAt or hovering
    // shows it again. An empty text hides a hint that is showing.
    control->setToolTip(text);
    QToolTip::showText(control->mapToGlobal(QPoint(x, y)), text, control);
}

// Both y values are relative to each widget's own parent, so the result only makes sense for
// widgets with the same parent. isHidden is true for a reference hidden itself, not for one whose
// window is just not shown yet.
void PlaceBelow(QWidget* control, const QWidget* reference) {
    if (!control || !reference) return;
    TControlKind kind = TControlKind::Other;
    if (qobject_cast<const QGroupBox*>(reference))
        kind = TControlKind::GroupBox;
    else if (qobject_cast<const QCheckBox*>(reference))
        kind = TControlKind::CheckBox;
    else if (qobject_cast<const QComboBox*>(reference))
        kind = TControlKind::ComboBox;
    const int top = PlaceBelowTop(kind, reference->isHidden(), reference->y(), reference->height(), control->y());
    control->move(control->x(), top);
}

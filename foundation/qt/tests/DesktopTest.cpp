/*
 * Checks the desktop helpers by calling them in a running Qt application and looking at the
 * effect: the address handed over, the file made, the text in a widget, the return value. Tests
 * that open addresses first build a TUrlCatcher for the schemes they use, then compare its urls
 * list in the order of the calls. The clipboard, the environment and the active window belong to
 * the whole process, so a test that depends on them sets them up before it calls a helper.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <cstdlib>
#include <string>

#include "UrlCatcher.h"
#include "foundation/qt/untDesktop.h"
#include "foundation/untLiteral.h"
#include "foundation/untSystemHelpers.h"

namespace {

TEST(Desktop, MailAddressEncodesTheWholeBody) {
    // These characters would change the address if they stayed raw: & would start a cc field and #
    // a fragment, and %25 must not be decoded early. The text also has one break of each kind: CR
    // LF, LF and a lone CR.
    const QString text = QString::fromUtf8("a&b?c#d%e=f to=x@y.pl&cc=z\r\n"
                                           "Zażółć gęślą jaźń\nŁÓDŹ\rkoniec + 100%25");
    const QUrl url = MailToAddress(text);
    const QByteArray encoded = url.toEncoded();
    const QByteArray prefix = "mailto:?subject=&body=";
    ASSERT_TRUE(encoded.startsWith(prefix)) << encoded.constData();
    const QByteArray body = encoded.mid(prefix.size());
    for (const char c : body) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
        EXPECT_TRUE(unreserved) << "raw '" << c << "' in " << body.constData();
    }
    // Line breaks of every kind come out as CR LF; the rest decodes back as it was.
    QString expected = text;
    // CR LF has to be folded before the lone CR is; the other way round it would turn into two
    // breaks, making four instead of the three counted below.
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    expected.replace(QChar('\n'), QStringLiteral("\r\n"));
    EXPECT_EQ(QUrl::fromPercentEncoding(body), expected);
    EXPECT_EQ(body.count("%0D%0A"), 3);
    // Only the two fields: nothing in the text adds "to" or "cc".
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_TRUE(query.hasQueryItem(QStringLiteral("subject")));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), expected);

    TUrlCatcher catcher({QStringLiteral("mailto")});
    EXPECT_TRUE(SendMailText(text));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toEncoded(), encoded);
}

TEST(Desktop, OpensPathsAndAddressesAsTheyAre) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString odd = dir.filePath(QStringLiteral("a b;$(touch x) 'c' #1.txt"));
    TUrlCatcher catcher({QStringLiteral("file"), QStringLiteral("https")});
    EXPECT_TRUE(ShellOpen(odd));
    EXPECT_TRUE(ShellOpen(QStringLiteral("https://example.org/a?b=1#c")));
    EXPECT_TRUE(OpenEncyclopediaArticle(Lit("Łódź", LangPolish), LangPolish, LangSpanish));
    EXPECT_FALSE(ShellOpen(QString()));
    ASSERT_EQ(catcher.urls.size(), 3);
    EXPECT_EQ(catcher.urls[0].toLocalFile(), odd);
    EXPECT_EQ(catcher.urls[1].toString(), QStringLiteral("https://example.org/a?b=1#c"));
    // The target language picks the host, and the title is sent as escaped UTF-8: Ł is C5 81, ó is
    // C3 B3 and ź is C5 BA.
    EXPECT_EQ(catcher.urls[2].toEncoded(), QByteArray("https://es.wikipedia.org/wiki/%C5%81%C3%B3d%C5%BA"));
    // A shell given the first path would have left x in the working directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x")));
}

TEST(Desktop, StartsProgramsWithAnArgumentList) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A shell would run the command in the name; a list of arguments makes one file.
    const QString name = dir.filePath(QStringLiteral("made; touch injected $(id) `id`"));
    ASSERT_TRUE(ShellOpen(QStringLiteral("/usr/bin/touch"), {name}));
    // The file need not exist yet when ShellOpen returns, so it is awaited for up to ten seconds,
    // with a look every 10 ms.
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(name) && timer.elapsed() < 10000) QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(name));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(ShellOpen(dir.filePath(QStringLiteral("no-such-program")), {QStringLiteral("x")}));
}

TEST(Desktop, PlaceBelowMovesUnderTheReference) {
    QWidget form;
    auto* control = new QLabel(&form);
    control->move(5, 100);
    auto* combo = new QComboBox(&form);
    combo->setGeometry(0, 10, 120, 21);
    PlaceBelow(control, combo);
    // The combo box ends at 10 + 21 = 31 and the label goes 24 below it, to 55, keeping its own x
    // of 5.
    EXPECT_EQ(control->pos(), QPoint(5, 55));

    auto* group = new QGroupBox(&form);
    group->setGeometry(0, 10, 120, 21);
    PlaceBelow(control, group);
    // The gap depends on the kind of reference: 8 under a group box, 31 + 8 = 39, and 4 under the
    // check box further down, 31 + 4 = 35.
    EXPECT_EQ(control->y(), 39);
    auto* check = new QCheckBox(&form);
    check->setGeometry(0, 10, 120, 21);
    PlaceBelow(control, check);
    EXPECT_EQ(control->y(), 35);

    auto* other = new QLabel(&form);
    other->setGeometry(0, 300, 120, 21);
    // The form is never shown, so this label is not visible either, but it counts as hidden only
    // after hide(). Until then it does not move the control; afterwards the control takes its
    // place at y 300, not a place under it.
    PlaceBelow(control, other);
    EXPECT_EQ(control->y(), 35);
    other->hide();
    PlaceBelow(control, other);
    EXPECT_EQ(control->y(), 300);
}

TEST(Desktop, FontScriptsNameTheCharacterSets) {
    const QString face = QStringLiteral("DejaVu Sans");
    QStringList scripts{QStringLiteral("kept")};
    FontScripts(face, scripts);
    // An unknown face adds nothing, as the end of the test shows, so a list that still has one
    // entry means the font is missing.
    if (scripts.size() == 1) GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_EQ(scripts.front(), QStringLiteral("kept"));
    for (const char* name : {"ANSI_CHARSET", "EASTEUROPE_CHARSET", "RUSSIAN_CHARSET", "GREEK_CHARSET"})
        EXPECT_TRUE(scripts.contains(QLatin1String(name))) << name << " in " << scripts.join(',').toStdString();
    EXPECT_EQ(scripts.removeDuplicates(), 0);
    EXPECT_TRUE(FontHasScript(face, QStringLiteral("RUSSIAN_CHARSET")));
    EXPECT_FALSE(FontHasScript(face, QStringLiteral("Unknown charset 7")));

    QStringList none;
    FontScripts(QStringLiteral("No Such Face 123"), none);
    EXPECT_TRUE(none.isEmpty());
    FontScripts(QString(), none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(Desktop, KeyScriptsTypeIntoTheFocusedWidget) {
    QWidget form;
    auto* edit = new QLineEdit(&form);
    form.show();
    // A widget gets the focus only in a shown, active window once the events have been handled;
    // without these steps the script would have nowhere to type.
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    // A and B without Shift type ab, C under Shift types a capital, and ąŁ follow, giving abCąŁ.
    // Home and 1 make 1abCąŁ, Right steps over the a and Backspace deletes it, which leaves 1bCąŁ.
    std::string script = "AB";
    script += static_cast<char>(250); // Shift down
    script += "C";
    script += static_cast<char>(251); // Shift up
    script += Lit("ąŁ", LangPolish);  // characters of the code page
    script += static_cast<char>(240); // Home
    script += "1";
    script += static_cast<char>(245); // Right
    script += static_cast<char>(8);   // Backspace
    ASSERT_TRUE(PlayKeyScript(script, LangPolish));
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->text(), QString::fromUtf8("1bCąŁ"));

    edit->clearFocus();
    form.hide();
    QCoreApplication::processEvents();
    if (!QApplication::focusWidget()) {
        EXPECT_FALSE(PlayKeyScript("A", LangPolish));
    }
}

TEST(Desktop, ForeignSelectionLeavesTheClipboardAlone) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("schowek"));
    QString text = QStringLiteral("old");
    // A selection clipboard exists on X11 but not on every platform. Without one the call fails
    // and also empties the old text; either way the ordinary clipboard must keep its content.
    if (!clipboard->supportsSelection()) {
        EXPECT_FALSE(GrabForeignSelection(text));
        EXPECT_TRUE(text.isEmpty());
    } else {
        clipboard->setText(QStringLiteral("zaznaczenie"), QClipboard::Selection);
        EXPECT_TRUE(GrabForeignSelection(text));
        EXPECT_EQ(text, QStringLiteral("zaznaczenie"));
    }
    EXPECT_EQ(clipboard->text(), QStringLiteral("schowek"));
}

TEST(Desktop, WaitingProcessesEvents) {
    bool fired = false;
    QTimer::singleShot(5, [&] { fired = true; });
    QElapsedTimer timer;
    timer.start();
    // The 5 ms timer can fire only if events are handled during the wait, so a plain sleep would
    // fail. The bound of 55 leaves 5 ms for timer rounding.
    WaitProcessingMessages(60);
    EXPECT_TRUE(fired);
    EXPECT_GE(timer.elapsed(), 55);
}

TEST(Desktop, ResourcesThatDoNotExistChangeNothing) {
    EXPECT_FALSE(LoadAppIconResource(QString()));
    EXPECT_FALSE(LoadAppIconResource(QStringLiteral("TRXXXX")));
    QPixmap pixmap(3, 3);
    EXPECT_FALSE(LoadBitmapResource(pixmap, QStringLiteral("none")));
    EXPECT_EQ(pixmap.width(), 3);
    EXPECT_EQ(ModifierKeyState() & ~7, 0);
}

// The folders of the plain helpers are the ones the desktop's own rules give.
TEST(Desktop, SpecialFoldersAgreeWithQtsStandardPaths) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    QDir(dir.path()).mkpath(QStringLiteral("config"));
    // The variables and this file have to be in place before the first query below; the desktop
    // entry then leads to Biurko in the temporary folder, whatever the machine's own settings are.
    QFile dirs(dir.filePath(QStringLiteral("config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/Biurko\"\n");
    dirs.close();
    QDir(dir.path()).mkpath(QStringLiteral("Biurko"));

    const auto qt = [](QStandardPaths::StandardLocation location) {
        return QStandardPaths::writableLocation(location).toStdString() + "/";
    };
    EXPECT_EQ(SpecialFolderPath(FolderAppData), qt(QStandardPaths::GenericDataLocation));
    EXPECT_EQ(SpecialFolderPath(FolderDesktop), qt(QStandardPaths::DesktopLocation));
    EXPECT_EQ(SpecialFolderPath(FolderPrograms), qt(QStandardPaths::ApplicationsLocation));

    // The temporary folder goes away with the test, so the old values must return or later tests
    // in the same process would look in a folder that is gone.
    qputenv("HOME", oldHome);
    // qgetenv gives a null array for an unset variable, which is then unset again and not left set
    // to nothing.
    if (oldData.isNull()) qunsetenv("XDG_DATA_HOME"); else qputenv("XDG_DATA_HOME", oldData);
    if (oldConfig.isNull()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", oldConfig);
}

// An editor that counts what reaches its paste.
class TCountingEdit : public QTextEdit {
  public:
    int Inserts = 0;

  protected:
    void insertFromMimeData(const QMimeData* source) override {
        ++Inserts;
        QTextEdit::insertFromMimeData(source);
    }
};

// Pasting a clipboard nobody owns crashes the text control: the guard keeps
// the paste keys and the middle button from it while there is nothing to
// paste, and lets them through once there is.
TEST(Desktop, PasteOfAnEmptyClipboardNeverReachesAnEditor) {
    GuardEmptyPaste();
    GuardEmptyPaste(); // a second call installs no second filter
    QClipboard* clipboard = QGuiApplication::clipboard();
    TCountingEdit edit;
    QPlainTextEdit plain;
    // One call presses both paste shortcuts, Ctrl+V and Shift+Insert, so a paste that gets through
    // happens twice. sendEvent returns after the event was handled, so the events may live on the
    // stack and the results can be checked at once.
    const auto pressPaste = [](QWidget& target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(&target, &press);
        QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
        QApplication::sendEvent(&target, &insert);
    };

    // What the desktop hands over when nobody owns the clipboard: data
    // without a single format.
    clipboard->setMimeData(new QMimeData);
    EXPECT_FALSE(ClipboardHasData());
    pressPaste(edit);
    pressPaste(plain);
    // A scroll area gets its mouse events through its viewport, so the release is sent there and
    // not to the editor itself.
    QMouseEvent middle(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::MiddleButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &middle);
    EXPECT_EQ(edit.Inserts, 0);
    EXPECT_TRUE(edit.toPlainText().isEmpty());
    EXPECT_TRUE(plain.toPlainText().isEmpty());

    clipboard->setText(QStringLiteral("żółw"));
    EXPECT_TRUE(ClipboardHasData());
    pressPaste(edit);
    pressPaste(plain);
    EXPECT_EQ(edit.Inserts, 2);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("żółwżółw"));
    EXPECT_EQ(plain.toPlainText(), QStringLiteral("żółwżółw"));
    clipboard->clear();
}

} // namespace

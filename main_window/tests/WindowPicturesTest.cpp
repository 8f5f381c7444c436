// Every window of the program in each interface language and in both kinds
// of program (translator and dictionary): a picture of each in the build
// folder's pictures, no caption of a control cut short, and under the
// Spanish interface no Polish text left in a caption, a tooltip, a tab, a
// column header, a menu or a window title.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/untTransTeksty.h"
#include "main_window/tests/TestHome.h"
#include "main_window/untIntro.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/FrameTestTools.h"

namespace {

// The captions of a shown window that its controls cut short.
std::string CutCaptions(QWidget& window) {
    std::string cut;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) continue;
            text = label->text();
        } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control) ||
                   qobject_cast<QPushButton*>(control)) {
            text = static_cast<QAbstractButton*>(control)->text();
            if (text.isEmpty()) continue;
        } else {
            continue;
        }
        // A push button is at least 80 wide whatever its caption needs.
        const int need =
            qobject_cast<QPushButton*>(control)
                ? control->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 6
                : control->sizeHint().width();
        if (control->width() + 1 < need)
            cut += " [" + control->objectName().toStdString() + ": \"" + text.toStdString() + "\" " +
                   std::to_string(control->width()) + " < " + std::to_string(control->sizeHint().width()) +
                   "]";
    }
    return cut;
}

// Windows only the program's developers reach, whose working texts are Polish.
bool IsDeveloperWindow(const QString& name) {
    static const std::set<QString> names{QStringLiteral("frmTester"),           QStringLiteral("frmTesty"),
                                         QStringLiteral("frmTestyFrekwencja"),  QStringLiteral("frmSlownikListaHasel"),
                                         QStringLiteral("frmFrekwencja"),       QStringLiteral("frmFun")};
    return names.count(name) > 0;
}

QString Plain(QString text) {
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.remove(QLatin1Char('&')).trimmed();
}

bool Reachable(const QAction* action);

// A menu a person can open: a pop-up of its own (a context menu), or one
// whose item stands in a menu or bar that shows.
bool Reachable(const QMenu* menu) { return Reachable(menu->menuAction()); }

// An item that shows: visible, and in a place that shows (the developer
// menus are hidden with their items left visible).
bool Reachable(const QAction* action) {
    if (!action->isVisible()) return false;
    const QList<QObject*> places = action->associatedObjects();
    if (places.isEmpty()) return true;
    for (const QObject* place : places) {
        if (const auto* menu = qobject_cast<const QMenu*>(place)) {
            if (Reachable(menu)) return true;
        } else if (const auto* widget = qobject_cast<const QWidget*>(place)) {
            if (!widget->isHidden()) return true;
        } else {
            return true;
        }
    }
    return false;
}

// What a person reads in a window, each text with the control it is on.
std::vector<std::pair<QString, QString>> ShownTexts(QWidget& window) {
    std::vector<std::pair<QString, QString>> texts;
    const auto add = [&texts](const QObject* on, const QString& text) {
        const QString plain = Plain(text);
        if (!plain.isEmpty()) texts.emplace_back(on->objectName(), plain);
    };
    add(&window, window.windowTitle());
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (auto* menu = qobject_cast<QMenu*>(control)) {
            if (Reachable(menu)) add(menu, menu->title());
            continue;
        }
        if (!control->isVisibleTo(&window)) continue;
        add(control, control->toolTip());
        if (auto* label = qobject_cast<QLabel*>(control)) add(label, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(control)) add(button, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(control)) add(group, group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(control)) add(edit, edit->placeholderText());
        if (auto* tabs = qobject_cast<QTabWidget*>(control))
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs, tabs->tabText(i));
                add(tabs, tabs->tabToolTip(i));
            }
        if (auto* tree = qobject_cast<QTreeWidget*>(control))
            for (int i = 0; i < tree->columnCount(); ++i) add(tree, tree->headerItem()->text(i));
        if (auto* table = qobject_cast<QTableWidget*>(control))
            for (int i = 0; i < table->columnCount(); ++i)
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(i)) add(table, header->text());
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->isSeparator() || !Reachable(action)) continue;
        add(action, action->text());
        add(action, action->toolTip());
    }
    return texts;
}

// Tells a Polish text from a Spanish one: a letter only Polish writes, or an
// interface text whose Polish wording is no Spanish wording too.
class TPolishTexts {
  public:
    TPolishTexts() {
        std::set<QString> spanish;
        for (int n = 1; n <= 2291; ++n) spanish.insert(Plain(QString::fromStdU16String(UiTextW(LangSpanish, n, false))));
        for (int n = 1; n <= 2291; ++n) {
            const QString polish = Plain(QString::fromStdU16String(UiTextW(LangPolish, n, false)));
            if (polish.size() > 2 && !spanish.count(polish)) polishOnly_.insert(polish);
        }
        // Each language offered for the interface is named in its own.
        for (TLanguageId language : {LangPolish, LangSpanish})
            native_.insert(QString::fromStdU16String(NativeLanguageCaption(language)));
    }
    bool IsPolish(const QString& text) const {
        if (native_.count(text)) return false;
        static const QString letters = QStringLiteral("ąćęłńśźżĄĆĘŁŃŚŹŻ");
        for (const QChar c : text)
            if (letters.contains(c)) return true;
        return polishOnly_.count(text) > 0;
    }

  private:
    std::set<QString> polishOnly_;
    std::set<QString> native_;
};

// The texts shown, joined so that two passes can be compared.
QString Joined(const std::vector<std::pair<QString, QString>>& texts) {
    QString all;
    for (const auto& [on, text] : texts) all += on + QLatin1Char('=') + text + QLatin1Char('\n');
    return all;
}

// One kind of program: a picture of every window in each language and its
// cut captions; under Spanish the Polish texts of each window that follows
// the interface language in this kind of program. A window that does not
// follow it here is written with its Polish texts into `report`, for the
// check across both kinds. Ends the process: 0 when nothing was found.
[[noreturn]] void PictureEveryWindow(const std::vector<std::string>& args, const QString& kind,
                                     const std::string& report) {
    const auto program = StartVertana(args);
    Pump(50);
    const TPolishTexts polish;
    std::ostringstream failures;
    std::map<QString, QString> polishPass;
    std::ostringstream unfollowed;
    for (const TLanguageId language : {LangPolish, LangSpanish}) {
        Settings().SetUILanguage(language);
        Pump(20);
        const char* suffix = language == LangSpanish ? "-es" : "-pl";
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName().isEmpty() || window == static_cast<QWidget*>(program->Intro) ||
                window->windowFlags().testFlag(Qt::Popup) || window->windowType() == Qt::ToolTip)
                continue;
            const QString name = window->objectName();
            const bool shown = window->isVisible();
            if (!shown) window->show();
            Pump(20);
            WritePicture(*window, QStringLiteral("window-") + kind + QLatin1Char('-') + name + QLatin1String(suffix));
            const std::string cut = CutCaptions(*window);
            if (!cut.empty()) failures << name.toStdString() << suffix << ":" << cut << "\n";
            const auto texts = ShownTexts(*window);
            if (language == LangPolish) {
                polishPass[name] = Joined(texts);
            } else if (!IsDeveloperWindow(name)) {
                std::string left;
                for (const auto& [on, text] : texts)
                    if (polish.IsPolish(text)) left += " [" + on.toStdString() + ": \"" + text.toStdString() + "\"]";
                if (polishPass[name] != Joined(texts)) {
                    if (!left.empty()) failures << name.toStdString() << " Polish under Spanish:" << left << "\n";
                } else {
                    unfollowed << name.toStdString() << '\t' << left << '\n';
                }
            }
            if (!shown) window->hide();
        }
    }
    Settings().SetUILanguage(LangPolish);
    if (FILE* out = std::fopen(report.c_str(), "w")) {
        std::fputs(unfollowed.str().c_str(), out);
        std::fclose(out);
    }
    const std::string text = failures.str();
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(text.empty() ? 0 : 1);
}

// The windows listed in a report with their Polish texts.
std::map<std::string, std::string> ReadReport(const std::string& path) {
    std::map<std::string, std::string> windows;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return windows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int tab = line.indexOf('\t');
        if (tab > 0) windows[line.left(tab).toStdString()] = line.mid(tab + 1).toStdString();
    }
    return windows;
}

TEST(WindowPictures, EveryWindowInEachInterfaceLanguage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* Kind;
        std::vector<std::string> Args;
    } kinds[] = {{"translator", {}}, {"dictionary", {"/slzew"}}};
    std::vector<std::map<std::string, std::string>> unfollowed;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Kind);
        const std::string home = PrepareHome(std::string("window-pictures-") + kind.Kind);
        const std::string report = home + "/unfollowed.txt";
        EXPECT_EXIT(PictureEveryWindow(kind.Args, QString::fromLatin1(kind.Kind), report),
                    ::testing::ExitedWithCode(0), "");
        unfollowed.push_back(ReadReport(report));
    }
    // Each window speaks the interface language in the kind of program that
    // uses it; one that does in neither keeps its Polish texts.
    for (const auto& [name, left] : unfollowed[0]) {
        const auto other = unfollowed[1].find(name);
        if (other == unfollowed[1].end()) continue;
        EXPECT_TRUE(left.empty() && other->second.empty())
            << name << " follows no interface language; Polish under Spanish:" << left;
    }
}

} // namespace

// Every window of the program in each interface language: a picture of each
// in the build folder's pictures, and no caption of a control cut short.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "main_window/tests/TestHome.h"
#include "main_window/untIntro.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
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

} // namespace

TEST(WindowPictures, EveryWindowInEachInterfaceLanguage) {
    PrepareHome("window-pictures");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto program = StartVertana({});
            Pump(50);
            std::ostringstream failures;
            for (const TLanguageId language : {LangPolish, LangSpanish}) {
                Settings().SetUILanguage(language);
                Pump(20);
                const char* suffix = language == LangSpanish ? "-es" : "-pl";
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (window->objectName().isEmpty() || window == static_cast<QWidget*>(program->Intro) ||
                        window->windowFlags().testFlag(Qt::Popup) || window->windowType() == Qt::ToolTip)
                        continue;
                    const bool shown = window->isVisible();
                    if (!shown) window->show();
                    Pump(20);
                    WritePicture(*window,
                                 QStringLiteral("window-") + window->objectName() + QLatin1String(suffix));
                    const std::string cut = CutCaptions(*window);
                    if (!cut.empty())
                        failures << window->objectName().toStdString() << suffix << ":" << cut << "\n";
                    if (!shown) window->hide();
                }
            }
            Settings().SetUILanguage(LangPolish);
            const std::string text = failures.str();
            std::fputs(text.c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(text.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

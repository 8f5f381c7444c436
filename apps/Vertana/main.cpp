// Vertana, the translator program: the windowed translator, or with "/slzew"
// the dictionary.
#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untDesktop.h"
#include "main_window/untVertanaStart.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vertana"));
    GuardEmptyPaste();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const auto program = StartVertana(args);
    // A hidden start keeps running without a window until it is asked to end;
    // the dictionary window ends the program through its exit command alone,
    // also while it sits in the notification area.
    if (!program->MainWindow()->isVisible() || program->MainWindow() == program->Dictionary)
        QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}

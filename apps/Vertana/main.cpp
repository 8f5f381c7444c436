// Vertana, the translator program: the windowed translator, or with "/slzew"
// the dictionary.
#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "main_window/untVertanaStart.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vertana"));
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const auto program = StartVertana(args);
    // A hidden start keeps running without a window until it is asked to end.
    if (!program->MainWindow()->isVisible()) QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}

// Vertana, the translator program: the windowed translator, or with "/slzew"
// the dictionary.
#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "AppIcon.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untDesktop.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
#include "platform/core/ProcessMemory.h"

int main(int argc, char** argv) {
    ReturnLargeBlocksToSystem();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vertana"));
    QApplication::setWindowIcon(ApplicationIcon());
    GuardEmptyPaste();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    // The desktop ties the windows to the menu entry that started them.
    const bool dictionary = !args.empty() && QString::fromStdString(args[0]).startsWith(
                                                 QStringLiteral("/slzew"), Qt::CaseInsensitive);
    QGuiApplication::setDesktopFileName(QStringLiteral(VERTANIX_APP_ID) +
                                        (dictionary ? QStringLiteral(".Dictionary") : QString()));
    const auto program = StartVertana(args);
    // Files named after the mode (the desktop's "open with") open in tabs of
    // their own, as files dropped on the window do.
    QStringList files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const QString name = QString::fromLocal8Bit(args[i].c_str());
        if (QFileInfo(name).isFile()) files << QFileInfo(name).absoluteFilePath();
    }
    if (!files.isEmpty() && program->Main && program->MainWindow() == program->Main)
        QTimer::singleShot(0, program->Main,
                           [main = program->Main, files] { main->OpenDroppedFiles(files); });
    // A hidden start keeps running without a window until it is asked to end;
    // the dictionary window ends the program through its exit command alone,
    // also while it sits in the notification area.
    if (!program->MainWindow()->isVisible() || program->MainWindow() == program->Dictionary)
        QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}

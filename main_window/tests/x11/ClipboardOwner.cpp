// Another program on the X server for the translator window's desktop
// tests: it copies text as a user does elsewhere, and it has a window that
// can take the focus away from the program under test. Commands on standard
// input, one a line; answers on standard output:
//
//   copy TEXT      the clipboard holds TEXT          -> "COPIED"
//   select TEXT    the primary selection holds TEXT  -> "SELECTED"
//   quit
//
// Unasked: "WINDOW ID" once its window shows (the X window id, decimal).
#include <QClipboard>
#include <QGuiApplication>
#include <QRasterWindow>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QRasterWindow window;
    window.setTitle(QStringLiteral("clipboard-owner"));
    window.resize(120, 60);
    window.setPosition(500, 400);
    window.show();
    QTimer::singleShot(100, &window, [&window] {
        std::printf("WINDOW %llu\n", static_cast<unsigned long long>(window.winId()));
        std::fflush(stdout);
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[4096];
        if (!std::fgets(line, sizeof line, stdin)) {
            QGuiApplication::quit();
            return;
        }
        const QString command =
            QString::fromUtf8(line).chopped(QString::fromUtf8(line).endsWith(u'\n') ? 1 : 0);
        const QString text = command.section(u' ', 1);
        if (command.startsWith(QStringLiteral("copy "))) {
            QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
            std::puts("COPIED");
        } else if (command.startsWith(QStringLiteral("select "))) {
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            std::puts("SELECTED");
        } else if (command == QStringLiteral("quit")) {
            QGuiApplication::quit();
        }
        std::fflush(stdout);
    });
    return QGuiApplication::exec();
}

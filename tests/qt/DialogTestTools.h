#pragma once
// Helpers of the dialog tests: acting on a modal dialog while its loop runs,
// and writing pictures of dialogs into the build folder.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` once the modal loop that `ask` starts is running, then `ask`'s
// answer is returned. A dialog that `act` leaves open is closed after a few
// seconds, so a faulty test fails instead of hanging.
template <typename TAsk>
int WhileModal(QWidget& dialog, const std::function<void()>& act, TAsk ask) {
    bool acted = false;
    QTimer::singleShot(0, &dialog, [&] {
        acted = true;
        act();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    guard.start(5000);
    const int result = ask();
    return acted ? result : -1000;
}

// Writes a picture of the widget as <build>/dialog-pictures/<name>.png so a
// person can look at the dialogs.
inline bool WritePicture(QWidget& widget, const QString& name) {
    const QString folder = QStringLiteral(VERTANIX_BUILD_DIR "/dialog-pictures");
    QDir().mkpath(folder);
    return widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

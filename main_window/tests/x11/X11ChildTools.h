#pragma once
// What the programs run on the private X server share: xdotool on this
// program's display and a watch on dialogs nobody answers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "main_window/tests/XProcessTools.h"

// Runs xdotool on this program's display; its output, "" when it failed.
inline QString Xdotool(const QStringList& arguments) {
    return Tool(QStringLiteral("xdotool"), arguments, QProcessEnvironment::systemEnvironment());
}

// A dialog that stays open for 20 seconds fails the test and is closed,
// instead of holding the program until the parent gives up. The caller owns
// the timer; deleting it ends the watch.
inline QTimer* StartDialogWatchdog() {
    auto* watchdog = new QTimer();
    auto seconds = std::make_shared<int>(0);
    QObject::connect(watchdog, &QTimer::timeout, [seconds] {
        QWidget* modal = QApplication::activeModalWidget();
        *seconds = modal ? *seconds + 1 : 0;
        if (*seconds < 20) return;
        ADD_FAILURE() << "a dialog stayed open: " << modal->windowTitle().toStdString();
        modal->close();
        *seconds = 0;
    });
    watchdog->start(1000);
    return watchdog;
}

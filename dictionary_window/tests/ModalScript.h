#pragma once
// Works the modal dialogs that a call brings up one after another: each
// step gets the next modal widget as it comes up. A step that leaves its
// dialog open, or a modal that comes when no step is left, is closed after
// a few seconds so that a faulty test fails instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "settings/qt/untPytanie.h"

class TModalScript {
  public:
    using TStep = std::function<void(QWidget* modal)>;

    explicit TModalScript(std::deque<TStep> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(10);
        clock_.start();
    }
    // Steps not run when the script ends.
    int Left() const { return static_cast<int>(steps_.size()); }

    // Answers the question dialog with Yes (or OK) or No; its text is
    // added to the texts.
    static TStep Answer(QStringList& texts, bool yes) {
        return [&texts, yes](QWidget* modal) {
            auto* box = qobject_cast<TfrmPytanie*>(modal);
            if (!box) return Close(modal);
            // The label breaks long words with zero-width spaces.
            texts << box->lblPytanie->text().remove(QChar(0x200B));
            (yes ? box->btnTak : box->btnNie)->click();
        };
    }
    // Chooses the file in a file dialog and accepts it; an empty path
    // cancels it.
    static TStep ChooseFile(const std::string& path) {
        return [path](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            if (!files) return Close(modal);
            if (path.empty()) return files->reject();
            files->setDirectory(QString::fromStdString(std::filesystem::path(path).parent_path().string()));
            files->selectFile(QString::fromStdString(path));
            if (auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(QString::fromStdString(path));
            static_cast<QDialog*>(files)->done(QDialog::Accepted);
        };
    }
    static void Close(QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

  private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            clock_.restart();
            return;
        }
        if (!steps_.empty()) {
            TStep step = std::move(steps_.front());
            steps_.pop_front();
            clock_.restart();
            step(modal);
        } else if (clock_.elapsed() > 3000) {
            Close(modal);
        }
    }

    std::deque<TStep> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
};

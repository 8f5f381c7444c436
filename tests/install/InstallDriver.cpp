// A driver that the install test loads into the installed Vertana through
// Qt's generic plugins (QT_QPA_GENERIC_PLUGINS=vertanadriver), so that the
// program runs as installed, offscreen, and is used as a user would: once its
// translator window shows, the sentence of VERTANA_DRIVER_TEXT goes into the
// source pane (without it, the file the program opened fills it) and the
// translate command runs; the translation is written to
// the file VERTANA_DRIVER_OUT (UTF-8), a picture of the window to
// VERTANA_DRIVER_PICTURE, and the window is closed. A run that does not end
// within the time writes what it saw, prefixed "failed: ".
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QPixmap>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int TimeLimitMs = 120000;
constexpr int SettledMs = 1000;
constexpr int ClosingMs = 10000;

QWidget* VisibleTopLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible()) return widget;
    return nullptr;
}

QTextEdit* VisiblePane(QWidget* window, const QString& name) {
    for (QTextEdit* edit : window->findChildren<QTextEdit*>(name))
        if (edit->isVisible()) return edit;
    return nullptr;
}

class TInstallDriver : public QObject {
  public:
    TInstallDriver() {
        clock_.start();
        connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
        timer_.start(100);
    }

  private:
    void Step() {
        if (closing_.isValid()) {
            // The window asked something on closing: the program is ended.
            if (closing_.elapsed() > ClosingMs) QCoreApplication::exit(0);
            return;
        }
        if (clock_.elapsed() > TimeLimitMs) {
            Finish(QStringLiteral("failed: ") +
                   (window_ ? QStringLiteral("no translation within the time: ") + seen_
                            : QStringLiteral("the translator window did not show")));
            return;
        }
        if (!window_) {
            window_ = VisibleTopLevel(QStringLiteral("frmMain"));
            if (!window_) return;
            source_ = VisiblePane(window_, QStringLiteral("redTop"));
            target_ = VisiblePane(window_, QStringLiteral("redBottom"));
            translate_ = window_->findChild<QAction*>(QStringLiteral("actTlumacz"));
            if (!source_ || !target_ || !translate_) {
                Finish(QStringLiteral("failed: the translator window has no panes or no translate command"));
                return;
            }
            // The size of the picture, which software centres show.
            window_->resize(960, 600);
            const QString text = qEnvironmentVariable("VERTANA_DRIVER_TEXT");
            if (!text.isEmpty()) source_->setPlainText(text);
            return;
        }
        if (!started_) {
            // Without a text of its own it waits for the file the program
            // was started with to fill the source pane of the current tab.
            source_ = VisiblePane(window_, QStringLiteral("redTop"));
            target_ = VisiblePane(window_, QStringLiteral("redBottom"));
            if (!source_ || !target_ || source_->toPlainText().trimmed().isEmpty()) return;
            started_ = true;
            QTimer::singleShot(0, translate_, &QAction::trigger);
            return;
        }
        // A question of the run (such as the one on single line breaks) is
        // answered with its default button.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            return;
        }
        const QString text = target_->toPlainText().trimmed();
        if (text.isEmpty() || text != seen_ || !translate_->isEnabled()) {
            seen_ = text;
            settled_.start();
            return;
        }
        if (settled_.elapsed() >= SettledMs) Finish(text);
    }

    void Finish(const QString& result) {
        QFile out(qEnvironmentVariable("VERTANA_DRIVER_OUT"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(result.toUtf8() + '\n');
        out.close();
        if (window_) {
            const QString picture = qEnvironmentVariable("VERTANA_DRIVER_PICTURE");
            if (!picture.isEmpty()) window_->grab().save(picture);
            closing_.start();
            window_->close();
        } else {
            timer_.stop();
            QCoreApplication::exit(3);
        }
    }

    QTimer timer_;
    QElapsedTimer clock_;
    QElapsedTimer settled_;
    QElapsedTimer closing_;
    QWidget* window_ = nullptr;
    QTextEdit* source_ = nullptr;
    QTextEdit* target_ = nullptr;
    QAction* translate_ = nullptr;
    QString seen_;
    bool started_ = false;
};

} // namespace

class TInstallDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "InstallDriver.json")
  public:
    QObject* create(const QString& key, const QString&) override {
        return key == QStringLiteral("vertanadriver") ? new TInstallDriver : nullptr;
    }
};

#include "InstallDriver.moc"

/*
 * Turns a help request into a page opened by the desktop's viewer. OpenHelp settles the context,
 * finds the page, adds the topic and opens it; a failure at either end goes through Report to the
 * shared handler, or to a warning box when none is set.
 */
#include "foundation/qt/untHelp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

#include "foundation/untProductFolder.h"

namespace {

// Help contexts from this number up name a topic of the help page.
constexpr int FirstTopicContext = 1000;

// Returned by reference, so SetHelpMessageHandler can assign to the same object that Report reads.
THelpMessageHandler& MessageHandler() {
    static THelpMessageHandler handler;
    return handler;
}

void Report(const QString& message) {
    if (MessageHandler()) {
        MessageHandler()(message);
        return;
    }
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
}

QString MissingText(TLanguageId uiLanguage, const QString& file) {
    if (uiLanguage == LangSpanish)
        return QString::fromUtf8("No se ha encontrado el archivo de ayuda:\n%1").arg(file);
    return QString::fromUtf8("Nie znaleziono pliku pomocy:\n%1").arg(file);
}

QString OpenFailedText(TLanguageId uiLanguage, const QString& file) {
    if (uiLanguage == LangSpanish)
        return QString::fromUtf8("No se ha podido abrir el archivo de ayuda:\n%1").arg(file);
    return QString::fromUtf8("Nie można otworzyć pliku pomocy:\n%1").arg(file);
}

} // namespace

int ActiveHelpContext() {
    const QWidget* widget = QApplication::focusWidget();
    if (!widget) widget = QApplication::activeWindow();
    // A missing, non-numeric, zero or negative context does not stop the climb. parentWidget also
    // leads out of a dialog to its owner, whose context then applies.
    for (; widget; widget = widget->parentWidget()) {
        bool ok = false;
        const int context = widget->property(HelpContextProperty).toInt(&ok);
        if (ok && context > 0) return context;
    }
    return 1;
}

QString FindHelpPage(const QString& helpFile) {
    return QString::fromStdString(FindHelpPageFile(helpFile.toStdString()));
}

THelpResult OpenHelp(const QString& helpFile, int context, bool useActiveControl, TLanguageId uiLanguage) {
    if (useActiveControl) context = ActiveHelpContext();
    const QString page = FindHelpPage(helpFile);
    if (page.isEmpty()) {
        // This message names the file as requested, while the one below names the page actually
        // found.
        Report(MissingText(uiLanguage, helpFile));
        return THelpResult::FileMissing;
    }
    QUrl url = QUrl::fromLocalFile(page);
    // Context 1500 opens the page at "#1500"; 999 opens it at the top.
    if (context >= FirstTopicContext) url.setFragment(QString::number(context));
    if (!QDesktopServices::openUrl(url)) {
        Report(OpenFailedText(uiLanguage, page));
        return THelpResult::OpenFailed;
    }
    return THelpResult::Opened;
}

void SetHelpMessageHandler(THelpMessageHandler handler) { MessageHandler() = std::move(handler); }

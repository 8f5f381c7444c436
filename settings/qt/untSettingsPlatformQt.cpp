/*
 * Answers the settings' desktop questions through Qt and passes hot keys on to the backend that
 * the object owns. Faces, charsets and locales are turned into the names the foundation helpers
 * take. Screen fonts reach only tooltips, menus and menu bars.
 */
#include "settings/qt/untSettingsPlatformQt.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QToolTip>

#include "foundation/qt/untDesktop.h"
#include "foundation/untLanguages.h"
#include "foundation/untSystemHelpers.h"

TQtSettingsPlatform::TQtSettingsPlatform(std::unique_ptr<THotKeyBackend> hotKeys)
    : hotKeys_(hotKeys ? std::move(hotKeys) : MakeHotKeyBackend()) {}

bool TQtSettingsPlatform::FontHasScript(const std::string& face, int charset) const {
    // The leading :: reaches the free function; the plain name would find this method, which takes
    // other types.
    return ::FontHasScript(QString::fromStdString(face), QString::fromStdString(CharsetName(charset)));
}

std::string TQtSettingsPlatform::CurrentKeyboardLayout() const {
    if (!qGuiApp || !QGuiApplication::inputMethod()) return "";
    const QLocale::Language language = QGuiApplication::inputMethod()->locale().language();
    const QString code = QLocale::languageToCode(language);
    // Only the languages that have a layout of their own.
    for (TLanguageId lang : {LangPolish, LangFrench, LangItalian, LangSpanish, LangRussian})
        if (code == QString::fromStdString(LangCode(lang))) return LoadKeyboardLayoutFor(lang).Name;
    return "";
}

bool TQtSettingsPlatform::RegisterHotKey(int id, std::int32_t modifiers, std::int32_t key, bool doRegister) {
    if (!doRegister) {
        // Releasing reports success whatever the id; only Grab can report failure.
        hotKeys_->Release(id);
        return true;
    }
    return hotKeys_->Grab(id, modifiers, key);
}

void TQtSettingsPlatform::SetScreenFonts(const TSettingsFont& font, TLanguageId) {
    if (!qApp) return;
    QFont screen(QString::fromStdString(font.Name));
    // Qt takes only sizes above zero, so a size of 0 keeps the default one.
    if (font.Size > 0) screen.setPointSize(font.Size);
    QToolTip::setFont(screen);
    QApplication::setFont(screen, "QMenu");
    QApplication::setFont(screen, "QMenuBar");
}

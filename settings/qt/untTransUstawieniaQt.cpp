/*
 * Turns the shared settings object's values into what Qt widgets take: texts, menu actions, a
 * font, the format lists and Qt's own translator. Texts and the font use the interface language at
 * the moment of the call, so a widget filled earlier keeps its old language until its owner asks
 * again. ApplyQtTranslations takes the language as a parameter instead and remembers the loaded
 * translator between calls.
 */
#include "settings/qt/untTransUstawieniaQt.h"

#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QTranslator>

#include "foundation/qt/untHelp.h"
#include "foundation/untLanguages.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/untFormatyPlikow.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"

TLanguageId InterfaceLanguage() {
    return Settings().JezykInterfejsu;
}

QString UiTextQ(int number) {
    return QString::fromStdU16String(UiTextW(InterfaceLanguage(), number, false));
}

QList<QAction*> InsertHelpFileItems(QMenu* menu, QAction* before) {
    QList<QAction*> items;
    for (const TPlikPomocyItem& file : Settings().HelpFiles().Items()) {
        auto* action = new QAction(QString::fromStdU16String(file.Caption), menu);
        menu->insertAction(before, action);
        // Path and context are copied into the handler, so a click does not depend on the list
        // item still existing. The language is read at the click, so help opens in the language
        // current then.
        QObject::connect(action, &QAction::triggered, action, [path = file.Path, context = file.HelpContext] {
            OpenHelp(QString::fromStdString(path), context, false, Settings().JezykInterfejsu);
        });
        items << action;
    }
    return items;
}

QFont InterfaceWidgetFont() {
    QFont font;
    CopyFontProps(font, Settings().CzcionkaInterfejsu.Get(), InterfaceLanguage(),
                  FontPropName | FontPropSize | FontPropCharset);
    return font;
}

namespace {
// The lists are built with the defaults at start-up; a program part that
// runs before that (or a test) gets them built here.
void EnsureFormatLists() {
    // One filled list is enough to count as built; only when both are empty are they made here.
    if (Settings().OpenFormats().Count() == 0 && Settings().SaveFormats().Count() == 0)
        Settings().BuildFormatLists();
}
} // namespace

const TFormatyPlikow& OpenFormatList() {
    EnsureFormatLists();
    return Settings().OpenFormats();
}

const TFormatyPlikow& SaveFormatList() {
    EnsureFormatLists();
    return Settings().SaveFormats();
}

void ApplyQtTranslations(TLanguageId uiLanguage) {
    // Owned by the application object; one at a time.
    static QPointer<QTranslator> installed;
    static QString installedName;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    const QString name = QStringLiteral("qtbase_") + QString::fromStdString(LangCode(uiLanguage));
    // The name alone is not enough: after a failed load installed is null, so the same language is
    // tried again.
    if (installed && installedName == name) return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installedName = name;
    auto* translator = new QTranslator(app);
    // Missing translations (a language Qt has none for) leave Qt's English.
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        // Set only after a successful load, since the next change of language removes and deletes
        // whatever this points to.
        installed = translator;
    } else {
        delete translator;
    }
}

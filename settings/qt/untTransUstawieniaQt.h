#pragma once
// The Qt side of the settings: what the shared dialogs read of the settings
// object, in the form widgets take.

#include <QFont>
#include <QList>
#include <QString>

#include "foundation/untLangTypes.h"

class QAction;
class QMenu;
class TFormatyPlikow;

// The current interface language.
TLanguageId InterfaceLanguage();
// The interface text of a number in the current interface language.
QString UiTextQ(int number);
// An item in menu before `before` for each help file of the settings, each
// opening its file; the items, for the caller to remove when the list changes.
QList<QAction*> InsertHelpFileItems(QMenu* menu, QAction* before);
// The interface font (name and size) as a widget font.
QFont InterfaceWidgetFont();
// The document formats for opening and for saving, described in the
// interface language.
const TFormatyPlikow& OpenFormatList();
const TFormatyPlikow& SaveFormatList();
// Loads Qt's own translations (its file and font dialogs, the standard
// buttons) for the interface language in place of those loaded before;
// widgets already made are told of the change. Window thread only.
void ApplyQtTranslations(TLanguageId uiLanguage);

#pragma once
// The Qt side of the settings: what the shared dialogs read of the settings
// object, in the form widgets take.

#include <QFont>
#include <QString>

#include "foundation/untLangTypes.h"

class TFormatyPlikow;

// The current interface language.
TLanguageId InterfaceLanguage();
// The interface text of a number in the current interface language.
QString UiTextQ(int number);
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

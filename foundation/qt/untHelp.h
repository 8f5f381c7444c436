#pragma once
// Help. There is no compiled help viewer here: a help file is an HTML page
// beside the program (the name a caller gives, with ".chm" or ".hlp", is
// looked for as ".html" and ".htm"), opened with the desktop's viewer. A
// help file that cannot be found or opened is reported in a message.
// Window thread only.

#include <QString>

#include <functional>

#include "foundation/untLangTypes.h"

// The widget property (an int) that holds a control's help context.
inline constexpr char HelpContextProperty[] = "helpContext";

// The help context of the focused control: the first positive help context
// on the way from the focused widget (the active window when no widget has
// the focus) up through its parents; 1 when there is none.
int ActiveHelpContext();

// The page of a help file name: the name as given when it is an existing
// ".html" or ".htm" file, else the name with ".html", then ".htm", in place
// of its extension. A relative name is taken in the program's folder. ""
// when no page exists.
QString FindHelpPage(const QString& helpFile);

enum class THelpResult { Opened, FileMissing, OpenFailed };

// Opens the page of a help file; a context of 1000 or more names its topic,
// which becomes the page's fragment ("#1500"). With useActiveControl the
// context is that of the focused control instead. A missing page or a
// viewer that cannot be started is reported through the message handler,
// in the interface language (Polish unless Spanish).
THelpResult OpenHelp(const QString& helpFile, int context, bool useActiveControl,
                     TLanguageId uiLanguage = LangPolish);

// Where the messages of OpenHelp go; by default a warning box over the
// active window. An empty handler puts the default back.
using THelpMessageHandler = std::function<void(const QString& message)>;
void SetHelpMessageHandler(THelpMessageHandler handler);

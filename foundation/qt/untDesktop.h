#pragma once
// System helpers that touch the desktop: resources of the program, modifier
// state, the foreign selection, waiting while events are processed, key
// scripts, mail, opening files, addresses and programs, the scripts of a
// font, hints and control placement. Everything here runs on the window
// thread. Files, addresses and programs are always opened with an argument
// list, never through a shell command line.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>

#include "foundation/untLangTypes.h"

class QPixmap;
class QWidget;

// Sets the application's icon from the resource ":/icons/NAME.png" (NAME is
// the mode tag, "TRESPL"); false, changing nothing, when the name is empty or
// there is no such resource.
bool LoadAppIconResource(const QString& resourceName);
// Loads ":/bitmaps/NAME.png" into the pixmap; false, pixmap unchanged, when
// there is no such resource.
bool LoadBitmapResource(QPixmap& bitmap, const QString& resourceName);

// The modifier bits of the keys held now (Ctrl 4, Alt 2, Shift 1). Caps Lock
// cannot be read portably here, so it counts as off.
int ModifierKeyState();

// The text selected in the program in the foreground, taken from the
// selection the desktop keeps for it (the primary selection), so the user's
// clipboard is never touched. False with the text emptied where the platform
// has no such selection or it holds no text.
bool GrabForeignSelection(QString& text);

// Whether the clipboard (or, for the selection mode, the primary selection)
// holds anything to paste. A text editor asked to paste a clipboard that no
// program owns (empty since log-in, or cleared) crashes inside the Qt 6.4
// text control, so every paste of the program asks this first.
bool ClipboardHasData(bool selection = false);

// Installs on the application a filter that drops the paste keys and the
// middle-button paste of every text editor while there is nothing to paste.
void GuardEmptyPaste();

// Processes events until the time has passed (at least once).
void WaitProcessingMessages(int milliseconds);

// Plays a key script as key events posted to the program's own focused
// widget (see the codes in untSystemHelpers.h and below). Bytes 250-255 press
// and release Shift, Ctrl and Alt; 240-249 are Home, End, Up, Down, Left,
// Right, Page Up, Page Down, Insert, Delete; 228-239 F1-F12; bytes up to 109
// are virtual-key codes (letters and digits as their upper-case characters);
// bytes 110-227 are characters of the language's code page, typed as text.
// False when no widget of the program has the focus.
bool PlayKeyScript(const std::string& script, TLanguageId lang);

// The address of a new mail message with an empty subject and the text as
// its body: the body percent-encoded whole as UTF-8, every line break as
// %0D%0A, so no character of the text can end the body or add a field.
QUrl MailToAddress(const QString& text);
// Opens the desktop's new-mail message for the text; true when the desktop
// took the address.
bool SendMailText(const QString& text);

// Opens a file or folder (a path), or an address (text with a scheme, such
// as "https:" or "mailto:"), with the desktop's default handler. With
// parameters it starts the file as a program with them as its arguments.
// True when the desktop or the program started.
bool ShellOpen(const QString& fileOrAddress, const QStringList& parameters = {});

// Opens the encyclopedia's article on an 8-bit word (see
// EncyclopediaArticleAddress).
bool OpenEncyclopediaArticle(const std::string& word, TLanguageId wordLang, TLanguageId encyclopediaLang);

// Appends to the list the character-set name (CharsetName) of every script
// that the installed font of that family covers; nothing for a family that is
// not installed.
void FontScripts(const QString& face, QStringList& list);
bool FontHasScript(const QString& face, const QString& charsetName);

// Shows the control's hint (its tool tip), or the given text, at a point of
// the control.
void ShowHintAt(QWidget* control, int x, int y);
void ShowHintTextAt(QWidget* control, int x, int y, const QString& text);

// Moves the control to the top that PlaceBelowTop gives below the reference
// (a hidden reference gives its own top); the left edge stays.
void PlaceBelow(QWidget* control, const QWidget* reference);

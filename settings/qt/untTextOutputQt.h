#pragma once
// Language text into edits and rich edits, the styled parts of a dictionary
// entry, and the settings' fonts on widgets. The font choices themselves
// (character sets, entry-part looks) are in settings/untTextOutput.h.
//
// A font's character set is kept in the settings' own font record
// (TSettingsFont); Qt fonts carry Unicode text and need none, so the
// character set is never put on a widget. The phonetic text of
// pronunciations is written as one character per byte (U+0000 to U+00FF),
// which a symbol font shows as its glyph of that byte.
//
// Rich edits are QTextEdit; plain edits QLineEdit. Window thread only; a
// translation worker hands its calls to the window thread.

#include <QColor>

#include <cstdint>
#include <string_view>

#include "foundation/untLangTypes.h"
#include "foundation/untRuTranslit.h"
#include "settings/untSettingsFont.h"

class QFont;
class QTextCharFormat;
class QWidget;

// Colours of the settings (0x00BBGGRR) and Qt's.
QColor QColorOf(std::int32_t colour);
std::int32_t ColourOf(const QColor& colour);

// Name, size and style of the mask onto a Qt font (a Qt font has no
// character set and no colour).
void CopyFontProps(QFont& target, const TSettingsFont& source, TLanguageId lang, int mask);
// The same onto text attributes, with the colour.
void CopyFontToAttributes(QTextCharFormat& attributes, const TSettingsFont& source, TLanguageId lang,
                          int mask);
// The font onto a plain edit (its text colour with the colour bit); other
// controls are left alone.
void ApplyFontToEdit(QWidget* control, const TSettingsFont& font, TLanguageId lang, int mask);
// The font onto a rich edit and onto its default text attributes (its
// document's default font, and the text colour with the colour bit).
void ApplyFontToRichEdit(QWidget* control, const TSettingsFont& font, TLanguageId lang, int mask);

// Inserts 8-bit text of the language at the selection of a rich edit or a
// plain edit; nothing for an empty text. The text goes from the source form
// to the target form of Russian text (callers writing stored Russian pass
// the internal form 7 and Cyrillic 0, all others 0 and 0) and shows in the
// code page of the target form. A read-only control takes the text all the
// same and stays read-only. Rich edits and plain edits that need no typing
// get the similar-letters form of the text when the option is on; a plain
// edit whose language needs keyboard typing gets the text as typed letters,
// each inserted as its Unicode character, while the settings' typing flag
// is up.
void InsertLangText(QWidget* control, std::string_view text, TLanguageId lang, TRuTextForm sourceForm,
                    TRuTextForm targetForm);
// Inserts phonetic text (one character per byte) at a rich edit's selection.
void InsertSymbolText(QWidget* control, std::string_view text);

// Appends a styled part of a dictionary entry at a rich edit's selection
// (kinds and looks in untTextOutput.h). With lineBefore or lineAfter an
// empty line is appended to the document before or after it (the caret ends
// at the end of the document). The part's font stays the current format, so
// even an empty text sets it. Kind 15 turns each "^" into a small italic
// superscript "i"; Russian text turns each stress byte 180 into a combining
// acute accent in its place.
void WriteEntryPart(QWidget* control, std::string_view text, int kind, TLanguageId lang, bool lineBefore,
                    bool lineAfter, bool small);

// True when the mouse cursor lies within the control's area, edges
// included (x from 0 to the width, y from 0 to the height).
bool MouseInControl(const QWidget* control);

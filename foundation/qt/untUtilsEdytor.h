#pragma once
// Helpers that move language text in and out of controls and read documents
// of the editor's file types. The parts here work on plain data (lines of a
// control's text, files), so they test without widgets.

#include <QString>

#include <string>
#include <vector>

#include "foundation/untLangTypes.h"

// True when the file starts with the bytes FF FE and its fourth byte is 32 or
// less (UTF-16 text that begins with a character below U+2100); false when the
// file cannot be read.
bool IsUtf16File(const QString& fileName);

// Which of two languages a text is in, from its lines as 8-bit text in the
// internal form. With Russian on either side the first line decides by its
// letters; otherwise words of each language's detection list are counted
// (letter case ignored) until one count passes 10: the second language when
// its count passes 10, else the first.
TLanguageId DetectTextLanguage(const std::vector<std::string>& lines, TLanguageId first, TLanguageId second);

#pragma once
// What the translator window's ties to the desktop let tests replace: the
// start of the word processor on an exported translation. Window thread only.

#include <QString>
#include <QStringList>

#include <functional>

// Opens a written RTF file in the word processor; true when it started.
using TWordProcessorLauncher = std::function<bool(const QString& rtfFile)>;
// Replaces the launcher (an empty one puts the default back: LibreOffice
// Writer, or the desktop's handler for RTF files where Writer is missing).
void SetWordProcessorLauncher(TWordProcessorLauncher launcher);

// The help command of a request for the focused control's topic (F1).
inline constexpr int HelpCommandContext = 1;

// The arguments that open a file in LibreOffice Writer.
QStringList WriterArguments(const QString& rtfFile);

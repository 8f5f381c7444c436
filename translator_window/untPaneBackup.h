#pragma once
// The backups of a tab's panes in the data folder: a translation run writes
// the source pane at its start and the translation pane as it goes, and the
// automatic save writes a changed pane that has no file of its own. Each tab
// of each running copy has files of its own, so no backup is written over
// by another tab's or another copy's; a tab's files are removed when the tab
// closes (its panes are destroyed). A copy that ends without closing its
// tabs leaves its backups behind, which is what they are for. Window thread
// only.

#include <string>

#include "foundation/untLangTypes.h"

class QTextEdit;

// The file name (no folder) of a pane's backup: "top" (upper: the source
// pane) or "bot", the two languages' codes (TQXRAppFunctions::FrameRtfName),
// then this copy and the pane's tab: "topespl-4711-lx3k9a-2.rtf".
std::string PaneBackupFileName(QTextEdit* pane, TLanguageId source, TLanguageId target, bool upper);
// Writes the pane's content as rich text into its backup in the folder; a
// failure is silent (a backup is no save of the user's document).
void BackUpPane(QTextEdit* pane, const std::string& folder, TLanguageId source, TLanguageId target, bool upper);

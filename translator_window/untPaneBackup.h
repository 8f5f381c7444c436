#pragma once
// The backups of a tab's panes in the data folder: a translation run writes
// the source pane at its start and the translation pane as it goes, and the
// automatic save writes a changed pane that has no file of its own. Each tab
// of each running copy has files of its own, so no backup is written over
// by another tab's or another copy's; a tab's files are removed when the tab
// closes (its panes are destroyed). A copy that ends without closing its
// tabs (killed, crashed) leaves its backups behind, which is what they are
// for: the next start finds them (TLeftBackups) and offers them. While a copy
// has backups in a folder it holds a mark file there ("panes-<copy>.hold"),
// by which the others know its backups from those a copy left. Window
// thread only.

#include <string>
#include <vector>

#include "foundation/untLangTypes.h"
#include "platform/core/FileIO.h"

class QTextEdit;

// The file name (no folder) of a pane's backup: "top" (upper: the source
// pane) or "bot", the two languages' codes (TQXRAppFunctions::FrameRtfName),
// then this copy and the pane's tab: "topespl-4711-lx3k9a-2.rtf".
std::string PaneBackupFileName(QTextEdit* pane, TLanguageId source, TLanguageId target, bool upper);
// Writes the pane's content as rich text into its backup in the folder; a
// failure is silent (a backup is no save of the user's document).
void BackUpPane(QTextEdit* pane, const std::string& folder, TLanguageId source, TLanguageId target, bool upper);

// The backups of one tab of a copy that is no longer running.
struct TLeftBackup {
    TLanguageId Source = 0;
    TLanguageId Target = 0;
    std::string Top;    // full path of the source pane's backup; "" for none
    std::string Bottom; // the translation pane's
};

// The backups in a folder that copies which ended without closing their
// tabs left there, one item a tab, in the order of the copies and tabs. The
// marks of those copies are held while the object lives, so that a copy
// starting meanwhile neither offers them too nor takes them for a running
// copy's.
class TLeftBackups {
  public:
    void Find(const std::string& folder);
    const std::vector<TLeftBackup>& Items() const { return items_; }
    // Removes the backups found and the marks of their copies.
    void Remove();

  private:
    struct TCopyMark {
        std::string Path;
        TFileHold Hold;
    };
    std::vector<TLeftBackup> items_;
    std::vector<TCopyMark> marks_;
};

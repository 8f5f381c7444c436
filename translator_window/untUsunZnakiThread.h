#pragma once
// Joining hard-wrapped lines: every line break of a text that does not end
// a sentence before a new line, a list item before the next item, or a line
// before an empty line is replaced by a blank (or removed when a blank
// already stands beside it).
//
// The changes are worked out on a copy of the control's text (one character
// per paragraph break, untControlText.h) by a worker thread and then applied
// to the rich edit on the window thread, in the order found, each at a
// position of the text as the changes before it left it. Positions here are
// 0-based. A stop keeps the changes found so far.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "foundation/untQXRConsts.h"
#include "platform/core/BaseThread.h"

struct TLineBreakChange {
    int Position = 0;      // the break, 0-based, in the text left by the changes before
    int Removed = 1;       // characters of the break
    std::u16string Blank;  // what takes its place: " " or nothing
};

// Works through text. stop is asked before each break; progress gets the
// scan position (0-based in the changed text) now and then.
std::vector<TLineBreakChange> FindLineBreakChanges(const std::u16string& text, TLanguageId lang,
                                                   const std::function<bool()>& stop = {},
                                                   const std::function<void(int)>& progress = {});
// The changes applied to a copy of the text.
std::u16string ApplyLineBreakChanges(std::u16string text, const std::vector<TLineBreakChange>& changes);
// A position of the text before the changes, moved by them; a negative
// position stays as it is.
int MoveByLineBreakChanges(int position, const std::vector<TLineBreakChange>& changes);

// The worker of one removal: set Text and Direction, Start, wait.
class TUsunZnakiThread : public TBaseThread {
  public:
    ~TUsunZnakiThread() override { Stop(); }

    std::u16string Text;
    TDirectionId Direction = 0;
    TLanguageId Language = 0;
    std::vector<TLineBreakChange> Changes;
    // On the window thread: the scan position and the text length.
    std::function<void(int position, int max)> OnProgress;
    // On the window thread, as the worker's last call.
    std::function<void()> OnDone;

  protected:
    void Execute() override;
};

#pragma once
// The window side of the settings' dictionary loading and user-dictionary
// messages: the wait box and questions through the shared question dialog,
// the busy cursor, pending events, and the screen fonts of hints and menus.

#include <QPointer>
#include <QWidget>

#include <memory>

#include "settings/untTransUstawieniaZdarzenia.h"

class TSettingsUiQt : public TSettingsUi {
  public:
    void ShowWaitBox(const std::u16string& text) override;
    void HideWaitBox() override;
    void ProcessPendingEvents() override;
    void ShowMessage(const std::u16string& text) override;
    bool AskYesNo(const std::u16string& text) override;
    // Hints, menus and menu bars take the font's name and size. Icon titles
    // belong to the desktop, which keeps its own font for them.
    void ApplyScreenFonts(const TSettingsFont& font, TLanguageId language) override;

    // The window messages and questions are shown over; the active window
    // while none is set.
    QPointer<QWidget> MainForm;

  private:
    bool busyCursor_ = false;
};

// Installs a TSettingsUiQt with the settings and answers it.
std::shared_ptr<TSettingsUiQt> InstallSettingsUi();

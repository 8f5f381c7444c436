#pragma once
// The window side of the settings' dictionary loading and user-dictionary
// messages: the wait box and questions through the shared question dialog,
// the busy cursor and pending events.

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

    // The window messages and questions are shown over; the active window
    // while none is set.
    QPointer<QWidget> MainForm;

  private:
    bool busyCursor_ = false;
};

// Installs a TSettingsUiQt with the settings and answers it.
std::shared_ptr<TSettingsUiQt> InstallSettingsUi();

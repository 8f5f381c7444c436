#pragma once
// The settings' platform answers on the window side: the keyboard layout of
// the input language, the scripts of installed fonts, and the global hot key
// through a hot-key backend (untHotKey.h). The program installs one at start
// (SetSettingsPlatform); the translator window connects to HotKeys() to hear
// the hot key.

#include <memory>

#include "settings/qt/untHotKey.h"
#include "settings/untTransUstawienia.h"

class TQtSettingsPlatform : public TSettingsPlatform {
  public:
    // Without a backend: the one of this desktop (MakeHotKeyBackend).
    explicit TQtSettingsPlatform(std::unique_ptr<THotKeyBackend> hotKeys = nullptr);
    bool FontHasScript(const std::string& face, int charset) const override;
    // The layout id of the input language's keyboard ("00000415" Polish,
    // LoadKeyboardLayoutFor); "" when the desktop does not say.
    std::string CurrentKeyboardLayout() const override;
    bool RegisterHotKey(int id, std::int32_t modifiers, std::int32_t key, bool doRegister) override;
    // Hints, menus and menu bars take the font's name and size; Qt fonts are
    // Unicode, so the language needs no character set. Icon titles belong to
    // the desktop, which keeps its own font for them.
    void SetScreenFonts(const TSettingsFont& font, TLanguageId language) override;
    THotKeyBackend& HotKeys() { return *hotKeys_; }

  private:
    std::unique_ptr<THotKeyBackend> hotKeys_;
};

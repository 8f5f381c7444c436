/*
 * Keeps the installed window layer and messenger in two shared pointers under one mutex, and
 * supplies the plain window layer that stands in while none is installed.
 */
#include "settings/untTransUstawieniaZdarzenia.h"

#include <mutex>

#include "foundation/untLiteral.h"
#include "settings/untTransUstawienia.h"

void TSettingsUi::ShowWaitBox(const std::u16string&) {}

void TSettingsUi::HideWaitBox() {}

void TSettingsUi::ProcessPendingEvents() {}

void TSettingsUi::ShowMessage(const std::u16string& text) {
    SettingsPlatform().ReportProblem(Utf16ToUtf8(text));
}

bool TSettingsUi::AskYesNo(const std::u16string&) {
    return false;
}

namespace {

std::mutex gUiMutex;
std::shared_ptr<TSettingsUi> gUi;
std::shared_ptr<TUserDictMessenger> gMessenger;

} // namespace

void SetSettingsUi(std::shared_ptr<TSettingsUi> ui) {
    std::lock_guard lock(gUiMutex);
    gUi = std::move(ui);
}

TSettingsUi& SettingsUi() {
    // Built on first use, so callers get a usable object even before SetSettingsUi has run. The
    // returned reference shares no ownership of an installed layer: fetch it anew instead of
    // keeping it across SetSettingsUi.
    static TSettingsUi plain;
    std::lock_guard lock(gUiMutex);
    return gUi ? *gUi : plain;
}

void SetUserDictMessenger(std::shared_ptr<TUserDictMessenger> messenger) {
    std::lock_guard lock(gUiMutex);
    gMessenger = std::move(messenger);
}

TUserDictMessenger* UserDictMessenger() {
    std::lock_guard lock(gUiMutex);
    return gMessenger.get();
}

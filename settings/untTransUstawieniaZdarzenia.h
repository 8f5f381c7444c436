#pragma once
// What the settings object needs of the window layer while it loads
// dictionary sets and tells the other running copies about changed user
// dictionaries, kept behind two small interfaces so that the decisions stay
// plain C++:
//
// - TSettingsUi: the wait box with the busy cursor, the processing of pending
//   window events, and messages and Yes/No questions over the main window.
//   Without a window layer nothing is shown, a question is answered No and a
//   message goes to TSettingsPlatform::ReportProblem.
// - TUserDictMessenger: posts the "TransZmianaSU" message to every running
//   copy and tells this copy's identity. Without one (no session bus) the
//   program works alone: nothing is posted and nothing arrives.
//
// Everything here runs on the user-interface thread.

#include <cstdint>
#include <memory>
#include <string>

class TSettingsUi {
  public:
    virtual ~TSettingsUi() = default;
    // The busy cursor and the wait box (no button, on top, not modal) over
    // the active window.
    virtual void ShowWaitBox(const std::u16string& text);
    virtual void HideWaitBox();
    // Lets the window layer handle the events that queued up meanwhile.
    virtual void ProcessPendingEvents();
    // A message with an OK button over the main window.
    virtual void ShowMessage(const std::u16string& text);
    // A Yes/No question over the main window; true for Yes.
    virtual bool AskYesNo(const std::u16string& text);
};

// Installs the window layer's answers (nullptr: the plain ones again).
void SetSettingsUi(std::shared_ptr<TSettingsUi> ui);
TSettingsUi& SettingsUi();

// The message one copy sends when it changed a user dictionary: the product
// number and the sender's application mode (the two numbers every copy
// reads), and the identity of the sending copy, so that a copy knows its own
// messages for certain however the messages of several copies interleave.
struct TUserDictMessage {
    std::int32_t Product = 0;
    std::int32_t Mode = 0;
    std::string Sender;
};

// The name of the message between running copies.
inline constexpr const char* UserDictMessageName = "TransZmianaSU";

class TUserDictMessenger {
  public:
    virtual ~TUserDictMessenger() = default;
    // This copy's identity, unique among the running copies; "" when the
    // messenger has no connection.
    virtual std::string Identity() const = 0;
    // Sends the message to every running copy; false when it could not be
    // sent (nobody needs to know: the copies then simply do not hear of it).
    virtual bool Post(const TUserDictMessage& message) = 0;
};

// Installs the messenger (nullptr: none, the program works alone).
void SetUserDictMessenger(std::shared_ptr<TUserDictMessenger> messenger);
// nullptr when none is installed.
TUserDictMessenger* UserDictMessenger();

// What HandleUserDictMessage did with a message.
enum class TUserDictMessageAction : std::uint8_t {
    OtherProduct, // sent by a copy of another product: ignored
    NotListening, // this copy's mode does not take other copies' changes
    OwnMessage,   // sent by this copy: ignored
    Declined,     // the user kept the user dictionaries as they are
    Reloaded,     // the user dictionaries were read again
    Gathered,     // came while the question about an earlier one was open:
                  // that question's answer covers it
};

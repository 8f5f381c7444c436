#pragma once
// The automation object of Vertlink: one per client, with its own Direction
// and stored texts; every member maps its arguments and calls the control
// object shared by all objects of the process. Members throw what the
// control throws; the service turns it into the call's error.
//
// Host numbers of AppId: 1 web page, 2 word-processor document, 3
// spreadsheet, 4 presentation, 5 mail item, 6 loose text; any other number
// names no host (a job is begun and ended, nothing is translated).
//
// A job belongs to the object that began it: while it runs, Translate and
// another object's FFInit, FFTextOut and FFHTMLTextOut are refused with
// TJobBusy (nothing done), another object's FFFinish does nothing, and
// FFStop tells only the object whose job it is that the stop button was
// pressed.
//
// Translate for a host (1-5) throws (error code 4 in its message) when the
// reference names no document the client may use or a document of another
// kind than the host number says; nothing is begun then.
//
// As an add-in of a mail client the object gives every explorer window a
// command bar ("Talvik Korvanta 2") with a button that translates a copy of
// the selected message, a direction list and an options button. The bar's
// texts are fixed Polish texts. Its three event wrappers serve one control
// each: after OnConnection they serve the controls of the last explorer
// window.

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

#include "automation_server/untCommandBarEvents.h"
#include "automation_server/untTalvikCommControl.h"

std::uint8_t ToHostAppId(std::int32_t appId);

class TTalvikCommQorv {
  public:
    TTalvikCommQorv(TTalvikCommControl& control, TJobOwner id);
    // Ends a job the object began and left running (its client is gone).
    ~TTalvikCommQorv();
    TTalvikCommQorv(const TTalvikCommQorv&) = delete;
    TTalvikCommQorv& operator=(const TTalvikCommQorv&) = delete;

    TJobOwner Id() const { return id_; }
    // The client's unique bus name, "" for a client in this process. A
    // document exported on the bus is taken only from the client itself,
    // so no client has this server call into a third program.
    std::string Client;

    // The direction of the next job; 0 keeps the control's current pair.
    std::int32_t Direction() const { return direction_; }
    void SetDirection(std::int32_t direction) { direction_ = direction; }
    // AppDoc is a host reference (see untHostObjects.h); one that names no
    // document translates nothing.
    void Translate(const std::string& appDoc, std::int32_t appId, std::int32_t selection);
    // The object a host reference names for this client (nullptr: none).
    THostRef ResolveReference(const std::string& reference) const;
    void ShowOptions(std::int32_t appId);
    void TestProc();
    void SetFFTextIn(const std::u16string& text) { plainText_ = text; }
    // The stored text translated (its lines each followed by CR LF); the
    // stored text unchanged before the control is initialised.
    std::u16string FFTextOut();
    void FFInit();
    void FFFinish();
    std::int32_t FFStop() const;
    void SetFFHTMLTextIn(const std::u16string& text) { htmlText_ = text; }
    std::u16string FFHTMLTextOut();

    // The mail client's add-in connection; application: the mail client's
    // application object (anything else builds no bar). Failures of the
    // mail client while the bars are built pass through; bars already built
    // stay.
    void OnConnection(const THostRef& application);
    void OnDisconnection();
    // The other members of the add-in connection: nothing to do.
    void OnAddInsUpdate() {}
    void OnStartupComplete() {}
    void OnBeginShutdown() {}
    // The events of the bar's controls.
    void MessageButtonClick(const THostRef& control, bool& cancelDefault);
    void OptionsButtonClick(const THostRef& control, bool& cancelDefault);
    void DirectionComboChange(const THostRef& control);

    static const char16_t* const BarName;
    static const char16_t* const BarAction;
    // The message box after a failure while a message is copied or translated.
    static QString MailErrorText();
    // The message box when another job runs: no copy is made.
    static QString MailBusyText();

    TCommandbarbutton* MessageButton() const { return messageButton_.get(); }
    TCommandbarbutton* OptionsButton() const { return optionsButton_.get(); }
    TCommandbarComboBox* DirectionList() const { return directionList_.get(); }

  private:
    // The bar of one explorer window.
    void BuildBar(IMailExplorer& explorer);

    // Another object's job runs.
    bool OthersJob() const;

    TTalvikCommControl& control_;
    TJobOwner id_;
    std::int32_t direction_ = 0;
    std::u16string plainText_;
    std::u16string htmlText_;
    std::unique_ptr<TCommandbarbutton> messageButton_;
    std::unique_ptr<TCommandbarbutton> optionsButton_;
    std::unique_ptr<TCommandbarComboBox> directionList_;
};

/*
 * Ties a wrapper to one control at a time: ConnectTo registers a callback and keeps the cookie it
 * gets, and Disconnect hands that cookie back.
 */
#include "automation_server/untCommandBarEvents.h"

// A control of a program that went may fail to let go: the wrapper goes all
// the same.
TCommandbarbutton::~TCommandbarbutton() {
    try {
        Disconnect();
    } catch (...) {
    }
}

TCommandbarComboBox::~TCommandbarComboBox() {
    try {
        Disconnect();
    } catch (...) {
    }
}

void TCommandbarbutton::ConnectTo(const std::shared_ptr<ICommandBarButton>& control) {
    Disconnect();
    if (!control) return;
    // OnClick is looked up at each click, so it can be set or replaced after connecting.
    cookie_ = control->AdviseClick([this](const THostRef& sender, bool& cancelDefault) {
        if (OnClick) OnClick(sender, cancelDefault);
    });
    control_ = control;
}

void TCommandbarbutton::Disconnect() {
    if (!control_) return;
    // Emptied before Unadvise, so that a throw or a nested Disconnect does not release the cookie
    // twice; the local pointer keeps the control alive meanwhile.
    const auto control = std::move(control_);
    control_.reset();
    control->Unadvise(cookie_);
    cookie_ = 0;
}

void TCommandbarComboBox::ConnectTo(const std::shared_ptr<ICommandBarComboBox>& control) {
    Disconnect();
    if (!control) return;
    cookie_ = control->AdviseChange([this](const THostRef& sender) {
        if (OnChange) OnChange(sender);
    });
    control_ = control;
}

void TCommandbarComboBox::Disconnect() {
    if (!control_) return;
    const auto control = std::move(control_);
    control_.reset();
    control->Unadvise(cookie_);
    cookie_ = 0;
}

#pragma once
// Event wrappers of command-bar controls: a wrapper serves one control at a
// time, and connecting it to another control first disconnects it from the
// one it served. A wrapper that goes disconnects itself, so a control never
// calls into a freed wrapper.

#include <memory>
#include <utility>

#include "automation_server/untHostObjects.h"

inline int AdviseControl(ICommandBarButton& control, TControlClick sink) {
    return control.AdviseClick(std::move(sink));
}
inline int AdviseControl(ICommandBarComboBox& control, TControlChange sink) {
    return control.AdviseChange(std::move(sink));
}

template <typename TControl, typename TEvent> class TCommandBarEvents {
  public:
    TCommandBarEvents() = default;
    ~TCommandBarEvents() {
        // A control of a program that went may fail to let go: the wrapper
        // goes all the same.
        try {
            Disconnect();
        } catch (...) {
        }
    }
    TCommandBarEvents(const TCommandBarEvents&) = delete;
    TCommandBarEvents& operator=(const TCommandBarEvents&) = delete;

    // The control's event: Click(control, cancel default) of a button,
    // Change(control) of a combo box.
    TEvent OnEvent;

    void ConnectTo(const std::shared_ptr<TControl>& control) {
        Disconnect();
        if (!control) return;
        cookie_ = AdviseControl(*control, [this](const THostRef& sender, auto&... rest) {
            if (OnEvent) OnEvent(sender, rest...);
        });
        control_ = control;
    }
    void Disconnect() {
        if (!control_) return;
        const std::shared_ptr<TControl> control = std::move(control_);
        control_.reset();
        control->Unadvise(std::exchange(cookie_, 0));
    }
    const std::shared_ptr<TControl>& Control() const { return control_; }

  private:
    std::shared_ptr<TControl> control_;
    int cookie_ = 0;
};

using TCommandbarbutton = TCommandBarEvents<ICommandBarButton, TControlClick>;
using TCommandbarComboBox = TCommandBarEvents<ICommandBarComboBox, TControlChange>;

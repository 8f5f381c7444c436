#pragma once
// Event wrappers of command-bar controls: a wrapper serves one control at a
// time, and connecting it to another control first disconnects it from the
// one it served. A wrapper that goes disconnects itself, so a control never
// calls into a freed wrapper.

#include <memory>

#include "automation_server/untHostObjects.h"

class TCommandbarbutton {
  public:
    TCommandbarbutton() = default;
    ~TCommandbarbutton();
    TCommandbarbutton(const TCommandbarbutton&) = delete;
    TCommandbarbutton& operator=(const TCommandbarbutton&) = delete;

    // (control, cancel default): the control that was clicked.
    TControlClick OnClick;

    void ConnectTo(const std::shared_ptr<ICommandBarButton>& control);
    void Disconnect();
    const std::shared_ptr<ICommandBarButton>& Control() const { return control_; }

  private:
    std::shared_ptr<ICommandBarButton> control_;
    int cookie_ = 0;
};

class TCommandbarComboBox {
  public:
    TCommandbarComboBox() = default;
    ~TCommandbarComboBox();
    TCommandbarComboBox(const TCommandbarComboBox&) = delete;
    TCommandbarComboBox& operator=(const TCommandbarComboBox&) = delete;

    TControlChange OnChange;

    void ConnectTo(const std::shared_ptr<ICommandBarComboBox>& control);
    void Disconnect();
    const std::shared_ptr<ICommandBarComboBox>& Control() const { return control_; }

  private:
    std::shared_ptr<ICommandBarComboBox> control_;
    int cookie_ = 0;
};

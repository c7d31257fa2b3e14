#pragma once
// A timer whose handler the host's clock calls every Interval milliseconds while enabled.

#include <functional>

#include "platform/toolkit/component.h"

namespace toolkit {

class Timer : public Component {
  public:
    using Component::Component;
    Kind kind() const override { return Kind::Timer; }
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    std::function<void()> OnTimer;

  private:
    int interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace toolkit

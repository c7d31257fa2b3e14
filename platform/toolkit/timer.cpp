/*
 * Both setters store the new value before reporting Aspect::Timer; setting the value already held
 * reports nothing.
 */
#include "platform/toolkit/timer.h"

namespace toolkit {

void Timer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    interval_ = milliseconds;
    Changed(Aspect::Timer);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    Changed(Aspect::Timer);
}

}  // namespace toolkit

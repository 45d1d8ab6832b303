/*
 * A Timer ticks through its own QTimer only when its window has been shown, it is enabled, its
 * interval is positive and auto-start is on. Each setter and windowShown re-check this in rearm,
 * which starts or stops the QTimer.
 */
#include "platform/timer.h"

namespace nbx {

namespace {
bool autoStart = true;
} // namespace

void Timer::SetAutoStart(bool on) {
    autoStart = on;
}

Timer::Timer(Form& form, const TimerSpec& design)
    : Control(form, design.name, design.index), interval_(design.interval),
      enabled_(design.enabled), onTimer_(design.onTimer), clock_(std::make_unique<QTimer>()) {
    // The QTimer is the connection's context and dies with this Timer, so the lambda cannot run on
    // a destroyed Timer.
    QObject::connect(clock_.get(), &QTimer::timeout, clock_.get(), [this] { Fire(); });
}

Timer::~Timer() = default;

void Timer::setInterval(int ms) {
    // A negative interval becomes 0, which stops the clock.
    interval_ = std::max(0, ms);
    rearm();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    rearm();
}

void Timer::windowShown() {
    armed_ = true;
    rearm();
}

void Timer::rearm() {
    if (armed_ && enabled_ && interval_ > 0 && autoStart)
        clock_->start(interval_);
    else
        clock_->stop();
}

void Timer::Fire() {
    if (onTimer_)
        onTimer_();
}

} // namespace nbx

#pragma once

#include "platform/control.h"

#include <QTimer>
#include <functional>
#include <memory>

namespace nbx {

struct TimerSpec {
    QString name;
    int index = -1;
    int interval = 0; // milliseconds
    bool enabled = true;
    std::function<void()> onTimer;
};

// A timer control: while enabled and its window is shown it ticks every
// Interval milliseconds; a start timer switches itself off in its handler,
// so it fires once per load.
class Timer final : public Control {
public:
    Timer(Form& form, const TimerSpec& design);
    ~Timer() override;

    [[nodiscard]] int Interval() const { return interval_; }
    void setInterval(int ms);
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // The tick, as the platform raises it (tests call it directly).
    void Fire();

    // Called by the window once it is shown.
    void windowShown();

    // Tests switch the real clock off and fire timers themselves.
    static void SetAutoStart(bool on);

private:
    void rearm();

    int interval_;
    bool enabled_;
    bool armed_ = false; // the window is shown
    std::function<void()> onTimer_;
    std::unique_ptr<QTimer> clock_;
};

} // namespace nbx

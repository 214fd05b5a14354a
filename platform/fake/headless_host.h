#pragma once
// A host without a display: the test drives the timers through a fake
// clock, and modal forms are answered by scripts queued per form name.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/fake/fake_clock.h"
#include "platform/host.h"

namespace quorvel {

class HeadlessHost : public Host {
  public:
    // A script sees the form while it is shown; it may set controls and
    // click buttons, and returns the modal result (0: keep the form open and
    // let the timers run until something closes it).
    using ModalScript = std::function<int(Form&)>;

    HeadlessHost(Application& app, FakeClock& clock) : app_(app), clock_(clock) {}

    void AnswerModal(const std::string& formName, ModalScript script);
    // Form names in the order they were shown modally.
    const std::vector<std::string>& ModalLog() const { return modalLog_; }

    // Moves the clock on, firing every enabled timer whose time has come,
    // in time order (creation order for equal times).
    void Advance(std::uint64_t ms);
    // Fires the timers until the given time has passed or stop() is true.
    bool AdvanceUntil(const std::function<bool()>& stop, std::uint64_t maxMs);

    int RunModal(Form& form) override;
    void EndModal(Form& form) override;
    void ShowForm(Form& form) override;
    void HideForm(Form& form) override;
    bool IsActiveForm(const Form& form) const override;
    void UseToolkitLanguage(const std::string& code) override { ToolkitLanguage = code; }
    std::string ToolkitLanguage; // empty until a language is applied

    // How long an unanswered modal form may run its timers before the host
    // closes it with Cancel.
    std::uint64_t UnansweredModalLimitMs = 60000;

  private:
    struct TimerState {
        std::uint64_t due = 0;
        int interval = 0;
    };
    std::vector<Timer*> EnabledTimers();
    bool FireNext(std::uint64_t limit);

    Application& app_;
    FakeClock& clock_;
    std::map<std::string, std::deque<ModalScript>> scripts_;
    std::vector<std::string> modalLog_;
    std::unordered_map<Timer*, TimerState> timers_;
    std::vector<Form*> modalStack_;
    std::vector<Form*> endedModal_;
    const Form* active_ = nullptr;
};

} // namespace quorvel

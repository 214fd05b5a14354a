/*
 * FireNext is the step that fires timers: Advance and AdvanceUntil repeat it, and RunModal waits
 * through AdvanceUntil, so timers of every form keep running behind an open modal form. EndModal
 * just leaves a mark in endedModal_ that this wait picks up.
 */
#include "platform/fake/headless_host.h"

#include <algorithm>

#include "platform/form.h"

namespace quorvel {

void HeadlessHost::AnswerModal(const std::string& formName, ModalScript script) {
    scripts_[formName].push_back(std::move(script));
}

std::vector<Timer*> HeadlessHost::EnabledTimers() {
    std::vector<Timer*> timers;
    for (Form* form : app_.Forms())
        for (const auto& control : form->Controls())
            if (control->Kind() == ControlKind::Timer && control->Enabled)
                timers.push_back(static_cast<Timer*>(control.get()));
    return timers;
}

// Fires the earliest due timer if it is due no later than limit.
bool HeadlessHost::FireNext(std::uint64_t limit) {
    std::vector<Timer*> timers = EnabledTimers();
    // Forgetting disabled timers makes a timer that is enabled again wait a full interval.
    std::erase_if(timers_, [&](const auto& entry) {
        return std::find(timers.begin(), timers.end(), entry.first) == timers.end();
    });
    Timer* next = nullptr;
    for (Timer* timer : timers) {
        // At least 1 ms, because a zero interval would stay due forever and Advance would never
        // finish.
        int interval = std::max(1, timer->Interval);
        auto [it, added] = timers_.try_emplace(timer);
        if (added || it->second.interval != interval)
            it->second = {clock_.now + static_cast<std::uint64_t>(interval), interval};
        if (!next || it->second.due < timers_[next].due) next = timer;
    }
    if (!next || timers_[next].due > limit) return false;
    TimerState& state = timers_[next];
    // The due time is set before Fire because the handler may open a modal form and re-enter here.
    // Missed ticks are dropped: with interval 100 and due 100, a clock already at 350 fires once
    // and is next due at 450.
    clock_.now = std::max(clock_.now, state.due);
    state.due = clock_.now + static_cast<std::uint64_t>(state.interval);
    next->Fire();
    return true;
}

void HeadlessHost::Advance(std::uint64_t ms) {
    std::uint64_t limit = clock_.now + ms;
    while (!app_.Terminated() && FireNext(limit)) {
    }
    clock_.now = std::max(clock_.now, limit);
}

bool HeadlessHost::AdvanceUntil(const std::function<bool()>& stop, std::uint64_t maxMs) {
    std::uint64_t limit = clock_.now + maxMs;
    while (!stop()) {
        // With nothing due by the limit the clock stays at the last firing, unlike Advance, which
        // moves it on to the limit.
        if (!FireNext(limit)) return stop();
    }
    return true;
}

int HeadlessHost::RunModal(Form& form) {
    modalLog_.push_back(form.Name());
    const Form* previous = active_;
    form.Visible = true;
    form.BeginModal();
    modalStack_.push_back(&form);
    active_ = &form;
    form.Activate(); // a form shown modally becomes the active window
    if (auto it = scripts_.find(form.Name()); it != scripts_.end() && !it->second.empty()) {
        ModalScript script = std::move(it->second.front());
        it->second.pop_front();
        int result = script(form);
        if (result != 0 && form.InModalLoop()) form.ModalResult = result;
    }
    auto ended = [&] {
        return !form.InModalLoop() || form.ModalResult != 0 ||
               std::find(endedModal_.begin(), endedModal_.end(), &form) != endedModal_.end();
    };
    if (!ended() && !AdvanceUntil(ended, UnansweredModalLimitMs)) form.ModalResult = 2;
    // A form ended through EndModal without a result also returns 2.
    if (form.ModalResult == 0) form.ModalResult = 2;
    // A leftover mark would end the form's next showing at once.
    std::erase(endedModal_, &form);
    modalStack_.pop_back();
    form.Deactivate();
    form.EndModal();
    form.Visible = false;
    active_ = previous;
    return form.ModalResult;
}

void HeadlessHost::EndModal(Form& form) {
    if (std::find(modalStack_.begin(), modalStack_.end(), &form) != modalStack_.end())
        endedModal_.push_back(&form);
}

void HeadlessHost::ShowForm(Form& form) {
    form.SetShowing(true);
    // A form shown while a modal one is open does not become active.
    if (modalStack_.empty()) {
        bool first = active_ != &form;
        active_ = &form;
        if (first) form.Activate();
    }
}

void HeadlessHost::HideForm(Form& form) {
    form.SetShowing(false);
    if (active_ == &form) active_ = nullptr;
}

bool HeadlessHost::IsActiveForm(const Form& form) const {
    return active_ == &form;
}

} // namespace quorvel

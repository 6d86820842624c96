#include "toolkit/flow/flow_step_ops.h"

namespace toolkit {

void FlowStep::Cancel(engine::Component& host) const {
    if (nextStep) host.stopRoutine(*nextStep);
}

void FlowStep::Next() const {
    if (action) action();
}

void FlowStep::Clear() {
    nextStep.reset();
    action = nullptr;
}

void FlowStepOps::NextStep(std::function<void()> action, float delay) {
    step_->action = action;
    step_->nextStep = host_->run(waitThenRun(step_, std::move(action), delay));
}

void FlowStepOps::Cancel() {
    if (host_) step_->Cancel(*host_);
}

void FlowStepOps::ExecNow() {
    Cancel();
    // A copy: the action may schedule the next step, which replaces the record.
    auto action = step_->action;
    step_->Clear();
    if (action) action();
}

engine::Routine FlowStepOps::waitThenRun(std::shared_ptr<FlowStep> record, std::function<void()> action,
                                         float delay) {
    co_await engine::wait(delay);
    // Cleared first, so an action that chains the next step keeps that step's record.
    record->Clear();
    if (action) action();
}

} // namespace toolkit

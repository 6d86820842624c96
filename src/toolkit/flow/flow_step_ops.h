#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {

// One pending delayed action: the wait routine running for it and the action.
struct FlowStep {
    std::optional<engine::RoutineId> nextStep;
    std::function<void()> action;

    // Stops the wait on the host; the record stays.
    void Cancel(engine::Component& host) const;
    void Next() const;
    void Clear();
};

// Chains timed steps on a host component: one pending action that can be cancelled or run at once.
//
//   FlowStepOps steps;
//   steps.setMonoCtx(host);
//   steps.NextStep([this] { drawNextSegment(); }, 0.1f);
class FlowStepOps {
public:
    engine::Ref<engine::Component> MonoCtx() const { return host_; }
    void setMonoCtx(engine::Ref<engine::Component> host) { host_ = std::move(host); }

    // Records the action and waits `delay` s on the host (scaled time), then clears the record and
    // runs the action (which may chain the next step). A step already pending is not cancelled: its
    // wait still ends, clears the record, whichever step it holds, and runs its own action.
    void NextStep(std::function<void()> action, float delay);
    // Stops the pending wait; the record stays, so IsEmpty stays false and ExecNow still runs it.
    void Cancel();
    // Cancels, clears the record and runs the recorded action when there was one.
    void ExecNow();
    bool IsEmpty() const { return !step_->nextStep; }

    const FlowStep& step() const { return *step_; }

private:
    static engine::Routine waitThenRun(std::shared_ptr<FlowStep> record, std::function<void()> action,
                                       float delay);

    engine::Ref<engine::Component> host_;
    // Shared with the wait routines, which may outlive this object.
    std::shared_ptr<FlowStep> step_ = std::make_shared<FlowStep>();
};

} // namespace toolkit

// framework/flow/tasks/abstract_task.h - the base of every sequencing task.
//
// Presentation steps (play an animation, wait, show a screen, fade) are
// authored as a tree of task components: each object of the tree carries
// one task, and a composite's children are the tasks on its object's direct
// child objects. A parent drives its children, once per frame, through the
// fixed drivers below, which call the overridable On... hooks:
//
//   EnterState    timers restart, OnEnter (initialises first when needed)
//   UpdateState   OnUpdate, then the timers advance by the frame
//   LeaveState    OnLeave
//
// There is no failure: a task reports Running until it reports Success. The
// drivers do not test isInState, so entering an entered task enters it again
// and leaving a left one calls OnLeave again. Game time is the engine's
// scaled time, real time the unscaled one; during OnUpdate the elapsed times
// still exclude the current frame.
//
//   class WaitForDoor : public AbstractTask {
//   protected:
//       TaskResult OnUpdate() override { return m_Door->isOpen ? TaskResult::Success : TaskResult::Running; }
//   };
//
// Only a Sequencer updates by itself; every other task waits for its parent.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

enum class TaskResult : int32_t {
    None = 0,      // not updated yet
    Running = 1,   // wants further updates
    Success = 2,   // done
};

class AbstractTask;
using TaskRef = engine::Ref<AbstractTask>;   // reads null once the task's object is destroyed

class AbstractTask : public engine::Component, public IVerify {
public:
    // drivers, for the parent task
    void TryInitialize();   // OnInitialize, once per task
    void EnterState();
    TaskResult UpdateState();
    void LeaveState();

    // state
    [[nodiscard]] float elapsedStateTime() const { return m_ElapsedStateTime; }           // game seconds since enter
    [[nodiscard]] float elapsedStateUnscaledTime() const { return m_ElapsedStateUnscaledTime; }
    [[nodiscard]] float enterStateTime() const { return m_EnterStateTime; }               // game time at enter
    [[nodiscard]] float enterStateUnscaledTime() const { return m_EnterStateUnscaledTime; }
    [[nodiscard]] TaskResult lastResult() const { return m_LastResult; }                  // None before the first update
    [[nodiscard]] bool isInState() const { return m_IsInState; }

    // Appends, in child order, the task of each direct child object that is
    // active by itself (whatever its parents) and whose first task is enabled.
    void GetChildTasks(std::vector<TaskRef>& _list) const;

    // engine and authoring hooks
    void Start() override { TryInitialize(); }
    void Verify(VerifyArgs& _args) override { OnVerify(_args); }

protected:
    virtual void OnInitialize() {}
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual TaskResult OnUpdate() = 0;
    virtual void OnVerify(VerifyArgs&) {}

    // Drivers for a child that may be gone: a destroyed child is not entered
    // or left and counts as done.
    static void EnterChild(AbstractTask* _task);
    [[nodiscard]] static TaskResult UpdateChild(AbstractTask* _task);
    static void LeaveChild(AbstractTask* _task);

private:
    float m_ElapsedStateTime = 0.0f;
    float m_EnterStateTime = 0.0f;
    float m_ElapsedStateUnscaledTime = 0.0f;
    float m_EnterStateUnscaledTime = 0.0f;
    TaskResult m_LastResult = TaskResult::None;
    bool m_Initialized = false;
    bool m_IsInState = false;
};

} // namespace Veskor::Framework

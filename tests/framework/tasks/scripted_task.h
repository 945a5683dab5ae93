// Test tasks: a leaf that reports scripted results and writes what happens
// to it into a shared journal, and a builder for trees of task objects.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "framework/flow/tasks/abstract_task.h"

namespace Veskor::Framework::testing_tasks {

using Journal = std::vector<std::string>;

class ScriptedTask : public AbstractTask {
public:
    // Results of the updates since the last enter; the last one repeats.
    std::vector<TaskResult> script{TaskResult::Success};
    Journal* journal = nullptr;
    int initializeCount = 0;
    float elapsedSeenInUpdate = -1.0f;

protected:
    void OnInitialize() override { ++initializeCount; }
    void OnEnter() override {
        m_Step = 0;
        Write("enter");
    }
    TaskResult OnUpdate() override {
        elapsedSeenInUpdate = elapsedStateTime();
        const TaskResult result = script[std::min(m_Step++, script.size() - 1)];
        Write("update");
        return result;
    }
    void OnLeave() override { Write("leave"); }

private:
    void Write(const char* _what) {
        if (journal != nullptr) journal->push_back(Name() + " " + _what);
    }
    size_t m_Step = 0;
};

// A child object named `_name` under `_parent` carrying a T.
template <class T>
T* AddChild(engine::Object* _parent, const std::string& _name) {
    engine::Object* child = engine::CreateObject(_name, &_parent->GetTransform());
    return child->AddComponent<T>();
}

// A scripted child under `_parent` writing into `_journal`.
inline ScriptedTask* AddLeaf(engine::Object* _parent, const std::string& _name, Journal& _journal,
                             std::vector<TaskResult> _script = {TaskResult::Success}) {
    ScriptedTask* leaf = AddChild<ScriptedTask>(_parent, _name);
    leaf->journal = &_journal;
    leaf->script = std::move(_script);
    return leaf;
}

// Steps a frame of `_step` seconds, then updates the task, as a parent
// does; the number of updates until it succeeds, or -1 within `_maxFrames`.
inline int UpdatesUntilSuccess(AbstractTask* _task, int _maxFrames, float _step) {
    for (int updates = 1; updates <= _maxFrames; ++updates) {
        engine::StepFrame(_step);
        if (_task->UpdateState() == TaskResult::Success) return updates;
    }
    return -1;
}

// The journal lines written since the last call.
inline Journal Take(Journal& _journal) {
    Journal taken;
    taken.swap(_journal);
    return taken;
}

} // namespace Veskor::Framework::testing_tasks

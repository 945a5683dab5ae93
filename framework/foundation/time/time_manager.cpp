#include "framework/foundation/time/time_manager.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Veskor::Framework {

void TimeManager::setPause(bool _value) {
    s_Pause = _value;
    ApplyTimeScale();
}

void TimeManager::Reset() {
    s_Pause = false;
    s_TimeScale = 1.0f;
    s_PerFrameTimeScaleMultiplier = 1.0f;
    ApplyTimeScale();
}

void TimeManager::ApplyTimeScale() {
    engine::Time::SetTimeScale(s_Pause ? 0.0f : s_TimeScale * s_PerFrameTimeScaleMultiplier);
}

void TimeManager::Initialize() {
    // The hook may be registered more than once per world (see below); the
    // companions must exist only once.
    if (s_Initialized) return;
    s_Initialized = true;
    Reset();
    engine::Object* pre = engine::CreateObject();
    pre->AddComponent<TimeManagerPreInternal>();
    engine::DontDestroyOnLoad(pre);
    engine::Object* post = engine::CreateObject();
    post->AddComponent<TimeManagerPostInternal>();
    engine::DontDestroyOnLoad(post);
}

TimeManager::TimeManagerPreInternal::TimeManagerPreInternal() { GetObject().SetName("Zzz_TimeManagerPre"); }
void TimeManager::TimeManagerPreInternal::Update() { s_PerFrameTimeScaleMultiplier = 1.0f; }

TimeManager::TimeManagerPostInternal::TimeManagerPostInternal() { GetObject().SetName("Zzz_TimeManagerPost"); }
void TimeManager::TimeManagerPostInternal::LateUpdate() { ApplyTimeScale(); }

// The engine runs the start-up hook before the first load of every world;
// a reset world needs its companions made anew.
struct TimeManagerStartup {
    TimeManagerStartup() {
        engine::BeforeFirstSceneLoad(&TimeManager::Initialize);
        engine::RegisterReset([] { TimeManager::s_Initialized = false; });
    }
};
namespace {
const TimeManagerStartup s_Startup;
}

} // namespace Veskor::Framework

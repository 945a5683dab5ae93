// The frame: StepFrame, the engine modules' hooks at their places, the
// per-frame passes and the routines waiting for the next frame, for time, for
// a condition or for the end of the frame.
#include <algorithm>
#include <array>
#include <compare>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_internal.h"

namespace engine {
namespace {

// --- hooks ------------------------------------------------------------------------

constexpr size_t kFrameHookCount = static_cast<size_t>(FrameHook::Draw) + 1;

// Module wiring survives ResetWorld, so it lives apart from the world.
std::array<std::function<void()>, kFrameHookCount>& Hooks() {
    static std::array<std::function<void()>, kFrameHookCount> hooks;
    return hooks;
}

// Runs the hooks from `first` to `last`, in their order.
void RunHooks(FrameHook first, FrameHook last) {
    auto& hooks = Hooks();
    for (size_t i = static_cast<size_t>(first); i <= static_cast<size_t>(last); ++i) {
        if (hooks[i]) hooks[i]();
    }
}

// --- pass lists --------------------------------------------------------------------

// Components in execution order, then creation order, that a pass can walk
// while its hooks add and remove entries: an entry added behind the walk
// waits for the next pass, one added ahead of it is reached, one removed is
// not, and no entry is visited twice.
class PassList {
public:
    struct Key {
        int order = 0;
        uint64_t sequence = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    void Insert(Key key, Component* c) {
        const auto at = std::upper_bound(entries_.begin(), entries_.end(), key,
                                         [](const Key& k, const Entry& e) { return k < e.key; });
        for (Cursor* walk : walks_) {
            if (key <= walk->current) ++walk->next;
        }
        entries_.insert(at, Entry{key, c});
    }

    void Erase(Key key) {
        const auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                         [](const Entry& e, const Key& k) { return e.key < k; });
        if (at == entries_.end() || at->key != key) return;
        const auto index = static_cast<size_t>(at - entries_.begin());
        for (Cursor* walk : walks_) {
            if (index < walk->next) --walk->next;
        }
        entries_.erase(at);
    }

    // Gives back the room of a long list that has emptied (a scene's worth of
    // starts), so that what is made later can use it.
    void ReleaseIfEmptied() {
        if (entries_.empty() && walks_.empty() && entries_.capacity() > kKeptCapacity) entries_ = {};
    }

    template <class Visit>
    void Walk(Visit visit) {
        Cursor cursor;
        const WalkScope scope(walks_, cursor);
        while (cursor.next < entries_.size()) {
            const Entry entry = entries_[cursor.next++];
            cursor.current = entry.key;
            visit(entry.component);
        }
    }

private:
    static constexpr size_t kKeptCapacity = 256;
    struct Entry {
        Key key;
        Component* component = nullptr;
    };
    struct Cursor {
        size_t next = 0;      // the entry visited next
        Key current;          // the entry visited last
    };
    // Registers a walk for its length, also when a hook throws.
    class WalkScope {
    public:
        WalkScope(std::vector<Cursor*>& walks, Cursor& cursor) : walks_(walks), cursor_(&cursor) {
            walks_.push_back(cursor_);
        }
        ~WalkScope() { walks_.erase(std::remove(walks_.begin(), walks_.end(), cursor_), walks_.end()); }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        std::vector<Cursor*>& walks_;
        Cursor* cursor_;
    };

    std::vector<Entry> entries_;
    std::vector<Cursor*> walks_;    // the walks under way (a frame stepped inside a pass nests them)
};

// --- waits ---------------------------------------------------------------------------

struct Wait {
    detail::WaitKind kind;
    Routine::Handle handle;
    std::shared_ptr<detail::RoutineState> state;
    int frame = 0;
    double target = 0.0;
    std::function<bool()> predicate;
};

struct FrameState {
    PassList updateList, lateList, guiList;
    PassList starts;

    std::vector<Wait> frameWaits;
    std::vector<Wait> endWaits;
    uint64_t nextRoutineId = 1;
};

FrameState& F() {
    static FrameState state;
    return state;
}

void ResumeWaits(std::vector<Wait>& list, bool endOfFrame) {
    const int frame = Time::FrameCount();
    std::vector<Wait> pending = std::exchange(list, {});
    std::vector<Wait> kept;
    for (Wait& wait : pending) {
        if (wait.state->stopped || wait.state->done) continue;
        bool ready = true;
        switch (wait.kind) {
            case detail::WaitKind::NextFrame: ready = frame > wait.frame; break;
            case detail::WaitKind::Seconds: ready = Time::TimeSinceStart() >= wait.target; break;
            case detail::WaitKind::RealSeconds: ready = Time::RealtimeSinceStartup() >= wait.target; break;
            case detail::WaitKind::Until: ready = wait.predicate(); break;
            case detail::WaitKind::EndOfFrame: ready = endOfFrame; break;
        }
        if (!ready) {
            kept.push_back(std::move(wait));
            continue;
        }
        detail::ResumeRoutine(wait.handle, wait.state);
    }
    // Waits made while resuming come after the ones still waiting.
    for (Wait& w : list) kept.push_back(std::move(w));
    list = std::move(kept);
}

} // namespace

// --- the per-frame passes ---------------------------------------------------------------

void FramePasses::Track(Component* c) {
    FrameState& f = F();
    const PassList::Key key{c->order_, c->sequence_};
    const bool runs = c->IsActiveAndEnabled();
    if (runs != c->listed_) {
        c->listed_ = runs;
        for (auto [bit, list] : {std::pair{detail::kPassUpdate, &f.updateList},
                                 std::pair{detail::kPassLateUpdate, &f.lateList}, std::pair{detail::kPassGui, &f.guiList}}) {
            if (!(c->passes_ & bit)) continue;
            if (runs) {
                list->Insert(key, c);
            } else {
                list->Erase(key);
            }
        }
    }
    const bool waits = runs && !c->started_;
    if (waits != c->waitingStart_) {
        c->waitingStart_ = waits;
        if (waits) {
            f.starts.Insert(key, c);
        } else {
            f.starts.Erase(key);
        }
    }
}

void FramePasses::Unlist(Component* c) {
    // Marked for destruction, so it no longer runs.
    Track(c);
}

void FramePasses::RunStarts() {
    // Components made during this pass start in the next frame's.
    const uint64_t firstNew = detail::NextSequence();
    F().starts.Walk([firstNew](Component* c) {
        if (c->sequence_ >= firstNew) return;
        c->started_ = true;
        Track(c);
        c->Start();
    });
    F().starts.ReleaseIfEmptied();
}

void FramePasses::Run(Pass pass) {
    FrameState& f = F();
    PassList& list = pass == Pass::Update ? f.updateList : pass == Pass::Late ? f.lateList : f.guiList;
    list.Walk([pass](Component* c) {
        if (!c->started_) return;   // made or woken since the start step
        switch (pass) {
            case Pass::Update: c->Update(); break;
            case Pass::Late: c->LateUpdate(); break;
            case Pass::Gui: c->OnGUI(); break;
        }
    });
}

void FramePasses::Forget() { F() = FrameState{}; }

// --- waits ---------------------------------------------------------------------------------

namespace detail {

double ScaledNow() { return Time::TimeSinceStart(); }
double RealNow() { return Time::RealtimeSinceStartup(); }

void ScheduleWait(WaitKind kind, Routine::Handle h, double target, std::function<bool()> pred) {
    Wait wait{kind, h, h.promise().state, Time::FrameCount(), target, std::move(pred)};
    if (!wait.state) {
        Log::Error("Routine: a wait outside a started routine is ignored");
        return;
    }
    (kind == WaitKind::EndOfFrame ? F().endWaits : F().frameWaits).push_back(std::move(wait));
}

uint64_t NextRoutineId() { return F().nextRoutineId++; }

void StopWaits() {
    for (Wait& wait : F().frameWaits) wait.state->stopped = true;
    for (Wait& wait : F().endWaits) wait.state->stopped = true;
    F().frameWaits.clear();
    F().endWaits.clear();
}

} // namespace detail

// --- the frame ----------------------------------------------------------------------------

void StepFrame(float deltaTime) {
    FrameState& f = F();
    // 1. input has been handed over by the host; time advances; this frame's
    //    input, finished web requests, permission answers and video results
    //    become current
    Time::Advance(deltaTime);
    RunHooks(FrameHook::Input, FrameHook::Advertisements);
    // 2. scene loads requested in the previous frame
    detail::ProcessSceneRequests();
    // 3. Start
    FramePasses::RunStarts();
    // 4-5. Update (gesture recognisers first, by their execution order)
    FramePasses::Run(FramePasses::Pass::Update);
    // 6. routines waiting for the next frame, time or a condition
    ResumeWaits(f.frameWaits, false);
    // 7. LateUpdate
    FramePasses::Run(FramePasses::Pass::Late);
    // 8. the GUI pass: the display list opens, the retained UI goes in under
    //    the controls, OnGUI records the controls, the list closes
    RunHooks(FrameHook::GuiBegin, FrameHook::Canvases);
    FramePasses::Run(FramePasses::Pass::Gui);
    RunHooks(FrameHook::GuiEnd, FrameHook::GuiEnd);
    // 9. the cameras draw, then the host
    RunHooks(FrameHook::Cameras, FrameHook::Draw);
    // 10. end of frame: EndOfFrame routines, then destroyed objects go
    ResumeWaits(f.endWaits, true);
    Lifecycle::SweepDestroyed();
}

std::function<void()> SetFrameHook(FrameHook place, std::function<void()> hook) {
    return std::exchange(Hooks()[static_cast<size_t>(place)], std::move(hook));
}

} // namespace engine

// engine/anim/animator.h - the animator: plays a controller's states on its object.
//
// Each frame (its Update) the animator advances the playing state by the
// frame's scaled time (unscaled with UpdateMode::UnscaledTime) times `speed`,
// delivers the clip events the playhead passed, and takes at most one
// transition. Events go to the animator's object as named messages with the
// AnimationEvent as the argument (engine/anim/animation_clip.h); every event
// is delivered once per pass of the playhead: a looping clip delivers each of
// its events once per loop, an event at the clip's end included; an event at
// time 0 is delivered as the state starts.
//
//   auto* animator = go->AddComponent<engine::Animator>();
//   animator->SetController(controller);
//   animator->SetTrigger("feed");
//   animator->CrossFade("idle", 0.25f);
//   if (animator->GetCurrentAnimatorStateInfo().IsName("idle")) ...
//
// Rules that code relies on:
//   - Play and CrossFade take effect at the start of the next evaluation (the
//     next Update, or Evaluate(0) to apply them at once); the later call wins.
//   - Parameters can be read and written at any time, also while the
//     animator is disabled; a trigger stays set until a transition uses it.
//   - The default state is entered on the first evaluation; ResetState goes
//     back to it (without exit notifications) and keeps the parameters.
//   - Disabling the animator holds it where it is.
//   - Unknown states and parameters, and parameters of the wrong type, are
//     ignored with a warning line.
//   - The controller is read as it is taken: states, parameters and
//     transitions added to it later are not seen until it is set again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // settings
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.0f;                                   // below 0 counts as 0

    void Update() override;

    // controller; taking one resets parameters, state and behaviours
    void SetController(AnimatorControllerRef controller);
    [[nodiscard]] const AnimatorControllerRef& Controller() const { return controller_; }

    // parameters
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] float GetFloat(std::string_view name) const;      // 0 when unknown
    [[nodiscard]] int GetInteger(std::string_view name) const;      // 0 when unknown
    [[nodiscard]] bool GetBool(std::string_view name) const;        // bool or trigger; false when unknown
    [[nodiscard]] bool HasParameter(std::string_view name) const;

    // playback
    void Play(std::string_view state, float normalizedTime = 0.0f);     // switches at once, (re)starting it
    void Play(int stateHash, float normalizedTime = 0.0f);
    // Fades from the playing state over `seconds`; a cross-fade under way completes first.
    void CrossFade(std::string_view state, float seconds, float normalizedOffset = 0.0f);
    void CrossFade(int stateHash, float seconds, float normalizedOffset = 0.0f);
    void ResetState();
    // Advances by deltaTime seconds now, enabled or not (0: applies Play and
    // CrossFade requests and transitions without moving time).
    void Evaluate(float deltaTime);

    // state
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo() const;    // empty unless in a transition
    [[nodiscard]] bool IsInTransition() const { return next_.index >= 0; }
    [[nodiscard]] std::vector<AnimationClipRef> GetCurrentAnimatorClipInfo() const;
    [[nodiscard]] std::vector<AnimationClipRef> GetNextAnimatorClipInfo() const;
    [[nodiscard]] bool HasState(int stateHash) const;

    // this animator's state behaviours
    template <class T> [[nodiscard]] T* GetBehaviour() const;
    template <class T> [[nodiscard]] std::vector<T*> GetBehaviours() const;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int index = -1;                 // state index, -1 none
        double time = 0.0;              // seconds into the state (at speed 1)
        bool fromStart = false;         // events at exactly `time` are still due
    };
    struct Request {
        int index = -1;
        float normalizedTime = 0.0f;
        float fadeSeconds = 0.0f;
        bool crossFade = false;
    };
    // The controller's transitions with their names resolved to indices,
    // made when the controller is taken.
    struct Condition {
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        int parameter = -1;                     // -1: an unknown parameter, never holds
        AnimatorParameterType type = AnimatorParameterType::Float;
        float threshold = 0.0f;
    };
    struct Transition {
        int destination = -1;                   // -1: an unknown state, never fires
        bool anyState = false;
        const AnimatorTransition* source = nullptr;
        uint32_t firstCondition = 0;
        uint32_t conditionCount = 0;
    };
    struct TransitionRange {
        uint32_t first = 0;
        uint32_t count = 0;
        bool timed = false;                     // one of them waits for an exit time
    };

    [[nodiscard]] const AnimatorParameter* Find(std::string_view name, AnimatorParameterType type,
                                                const char* what) const;
    Value* ValueOf(std::string_view name, AnimatorParameterType type, const char* what);
    [[nodiscard]] int ResolveState(std::string_view name) const;
    [[nodiscard]] int ResolveState(int hash) const;
    void Enqueue(int index, float normalizedTime, float fadeSeconds, bool crossFade);
    [[nodiscard]] AnimatorStateInfo InfoOf(const Playing& playing) const;
    void Compile();
    void AddTransitions(const std::deque<AnimatorTransition>& transitions, bool anyState);
    [[nodiscard]] bool ConditionsHold(const Transition& transition) const;
    void Consume(const Transition& transition);

    // Each returns false when a callback changed the controller or reset the
    // state, which ends the evaluation.
    bool ApplyRequest();
    bool Advance(Playing& playing, double seconds);
    bool TakeTransition();
    bool Begin(int index, float normalizedTime, float fadeSeconds);
    bool FinishTransition();
    bool Notify(const Playing& playing, bool enter);

    AnimatorControllerRef controller_;
    std::vector<Value> values_;                                        // one per controller parameter
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;   // one list per state
    std::vector<Condition> conditions_;
    std::vector<Transition> transitions_;                              // any-state ones, then each state's
    TransitionRange anyState_;
    std::vector<TransitionRange> fromState_;                           // one per state
    // A parameter or the playing state changed since transitions were last
    // tested; until then only a transition waiting for an exit time can fire.
    bool inputsChanged_ = true;
    Playing current_;
    Playing next_;                                                     // the cross-fade's destination
    double fadeElapsed_ = 0.0;
    double fadeDuration_ = 0.0;
    std::optional<Request> request_;
    uint64_t generation_ = 0;                                          // bumps on SetController / ResetState
    int evaluating_ = 0;                                               // > 0 inside Evaluate
    std::vector<std::unique_ptr<StateMachineBehaviour>> retired_;      // replaced during Evaluate, freed after it
    std::vector<AnimatorControllerRef> retiredControllers_;            // the same for controllers
};

template <class T>
T* Animator::GetBehaviour() const {
    for (const auto& list : behaviours_) {
        for (const auto& behaviour : list) {
            if (auto* t = dynamic_cast<T*>(behaviour.get())) return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> out;
    for (const auto& list : behaviours_) {
        for (const auto& behaviour : list) {
            if (auto* t = dynamic_cast<T*>(behaviour.get())) out.push_back(t);
        }
    }
    return out;
}

} // namespace engine

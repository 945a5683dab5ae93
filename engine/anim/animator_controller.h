// engine/anim/animator_controller.h - what an animator plays: states, parameters, transitions.
//
// A controller is a description built in code and shared by every animator
// that uses it (each animator keeps its own parameter values, time and state
// behaviours). One layer. The first state added is the default state unless
// `defaultState` names another.
//
//   auto c = std::make_shared<engine::AnimatorController>();
//   c->AddInt("charge");
//   c->AddTrigger("empty");
//   c->AddState("empty", engine::MakeClip("empty", 1.0f, true));
//   c->AddState("full", engine::MakeClip("full", 1.0f, true));
//   c->AddState("fill", engine::MakeClip("fill", 0.5f))
//       .AddTransition("full").ExitTime(1.0f);
//   c->AddAnyStateTransition("fill").When(engine::AnimatorConditionMode::Equals, "charge", 1);
//   c->AddAnyStateTransition("empty").When(engine::AnimatorConditionMode::If, "empty").Duration(0.25f);
//   animator->SetController(c);
//
// Transitions are tested in order, the any-state ones first, while no
// cross-fade is under way; the first whose conditions all hold (and whose
// exit time has been reached, when it has one) fires, and the triggers it
// tests are consumed. A transition needs a condition or an exit time. An
// any-state transition never fires into the state already playing.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

class StateMachineBehaviour;

// --- parameters ---------------------------------------------------------------

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// --- transitions --------------------------------------------------------------

enum class AnimatorConditionMode {
    If,          // bool or trigger set
    IfNot,       // bool not set
    Greater,     // float or int above the threshold
    Less,        // float or int below the threshold
    Equals,      // int equal to the threshold
    NotEqual,    // int not equal to the threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string destination;              // a state's name
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;                // normalised time of the source state (1 = one clip length)
    float duration = 0.0f;                // cross-fade seconds; 0 switches at once
    float offset = 0.0f;                  // normalised time the destination starts at

    AnimatorTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f);
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& Duration(float seconds);
    AnimatorTransition& Offset(float normalizedTime);
};

// --- states -------------------------------------------------------------------

// Makes one state behaviour for one animator.
using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorState {
    std::string name;
    AnimationClipRef clip;                // null: a still state of 1 s that does not loop
    float speed = 1.0f;                   // times the animator's speed; below 0 counts as 0
    std::deque<AnimatorTransition> transitions;
    std::vector<BehaviourFactory> behaviours;

    AnimatorTransition& AddTransition(std::string destination);
    // Attaches a behaviour of class T (derived from StateMachineBehaviour),
    // set up by `configure` each time an animator makes its own.
    template <class T>
    AnimatorState& AddBehaviour(std::function<void(T&)> configure = {}) {
        behaviours.push_back([configure]() -> std::unique_ptr<StateMachineBehaviour> {
            auto behaviour = std::make_unique<T>();
            if (configure) configure(*behaviour);
            return behaviour;
        });
        return *this;
    }

    [[nodiscard]] float Length() const;   // seconds of one pass (at speed 1)
    [[nodiscard]] bool Loops() const;
};

// --- the controller -----------------------------------------------------------

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::deque<AnimatorState> states;     // references stay valid while states are added
    std::deque<AnimatorTransition> anyStateTransitions;
    std::string defaultState;             // "" = the first state

    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    AnimatorState& AddState(std::string name, AnimationClipRef clip = nullptr);
    AnimatorTransition& AddAnyStateTransition(std::string destination);

    // -1 when there is none
    [[nodiscard]] int StateIndex(std::string_view name) const;
    [[nodiscard]] int StateIndexByHash(int hash) const;   // short name or full path hash
    [[nodiscard]] int DefaultStateIndex() const;
    [[nodiscard]] int ParameterIndex(std::string_view name) const;
};
using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

// --- state info ---------------------------------------------------------------

// The hash animators use for state names (stable across runs).
[[nodiscard]] int StringToHash(std::string_view text);
// States live in one layer, "Base Layer"; their full path is "Base Layer.<name>".
inline constexpr std::string_view kBaseLayerName = "Base Layer";

struct AnimatorStateInfo {
    std::string name;                     // "" when there is no state
    int shortNameHash = 0;                // StringToHash(name)
    int fullPathHash = 0;                 // StringToHash("Base Layer." + name)
    float normalizedTime = 0.0f;          // 1 per clip length; keeps growing past 1 (and when looping)
    float length = 0.0f;                  // seconds of one pass at the current speed
    float speed = 1.0f;
    bool loop = false;

    // True for the state's name or its full path.
    [[nodiscard]] bool IsName(std::string_view stateName) const;
};

} // namespace engine

/*
 * Builds and searches the description an Animator plays: parameters, states and the transitions
 * between them. The Add methods append an entry and return a reference, to the controller for
 * parameters and to the new entry for states and transitions, so that settings can be chained.
 * Names are stored unchecked and resolved later by lookups that scan in order, so the first of two
 * equal names wins.
 */
#include "engine/anim/animator_controller.h"

#include <cstdint>

#include "engine/anim/state_machine_behaviour.h"

namespace engine {

// --- transitions ----------------------------------------------------------------

AnimatorTransition& AnimatorTransition::When(AnimatorConditionMode mode, std::string parameter, float threshold) {
    conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    // A flag apart from the value makes 0 a usable exit time, reached as soon as the state starts.
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    // With zero or less, Animator::Begin switches at once instead of fading.
    duration = seconds;
    return *this;
}

AnimatorTransition& AnimatorTransition::Offset(float normalizedTime) {
    // A fraction of the destination's length: 0.25 into a 2 s clip starts it at 0.5 s.
    offset = normalizedTime;
    return *this;
}

// --- states -----------------------------------------------------------------------

AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.push_back(AnimatorTransition{});
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

float AnimatorState::Length() const {
    // Without a clip the state counts as one second long, so its normalised times read as seconds.
    if (!clip) return 1.0f;
    // A zero-length clip would make normalised time infinite.
    return clip->length > 1e-4f ? clip->length : 1e-4f;
}

bool AnimatorState::Loops() const { return clip && clip->loop; }

// --- the controller -----------------------------------------------------------------

AnimatorController& AnimatorController::AddFloat(std::string paramName, float defaultValue) {
    parameters.push_back(AnimatorParameter{std::move(paramName), AnimatorParameterType::Float, defaultValue, 0, false});
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string paramName, int defaultValue) {
    parameters.push_back(AnimatorParameter{std::move(paramName), AnimatorParameterType::Int, 0.0f, defaultValue, false});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string paramName, bool defaultValue) {
    parameters.push_back(AnimatorParameter{std::move(paramName), AnimatorParameterType::Bool, 0.0f, 0, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string paramName) {
    parameters.push_back(AnimatorParameter{std::move(paramName), AnimatorParameterType::Trigger, 0.0f, 0, false});
    return *this;
}

AnimatorState& AnimatorController::AddState(std::string stateName, AnimationClipRef clip) {
    states.push_back(AnimatorState{});
    states.back().name = std::move(stateName);
    states.back().clip = std::move(clip);
    return states.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
    anyStateTransitions.push_back(AnimatorTransition{});
    anyStateTransitions.back().destination = std::move(destination);
    return anyStateTransitions.back();
}

int AnimatorController::StateIndex(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::StateIndexByHash(int hash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string& n = states[i].name;
        // Either the bare name or the one prefixed with the layer matches, the same two hashes
        // that AnimatorStateInfo carries.
        if (StringToHash(n) == hash || StringToHash(std::string(kBaseLayerName) + "." + n) == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    const int index = StateIndex(defaultState);
    // An unknown default name falls back to the first state; -1 is kept for a controller without
    // states.
    return index >= 0 ? index : 0;
}

int AnimatorController::ParameterIndex(std::string_view paramName) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == paramName) return static_cast<int>(i);
    }
    return -1;
}

// --- state info ---------------------------------------------------------------------

int StringToHash(std::string_view text) {
    // FNV-1a, 32 bits.
    uint32_t hash = 2166136261u;
    for (char c : text) {
        // Where char is signed, a byte above 127 would otherwise be sign-extended and flip the
        // upper 24 bits too.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    // The result can be negative, so its sign must not be used to mean "no state".
    return static_cast<int>(hash);
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    const int hash = StringToHash(stateName);
    // An empty name marks the info of no state, which must not match even if a hash happens to
    // agree.
    return !name.empty() && (hash == shortNameHash || hash == fullPathHash);
}

} // namespace engine

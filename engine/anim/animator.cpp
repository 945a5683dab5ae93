/*
 * Drives a controller's state machine for one object. Taking a controller builds parallel tables
 * indexed like its parameters and states, with transitions flattened into index ranges, and an
 * evaluation works mostly on those tables. One evaluation applies the pending request or enters
 * the default state, advances what is playing and sends its clip events, then either moves the
 * cross-fade on or looks for a transition to take. Behaviour callbacks and event messages run in
 * the middle of that and may replace the controller or reset the state, so generation_ is compared
 * after them and a false result unwinds the evaluation.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Summed frame times drift; an event or exit time this close counts as reached,
// so that one exactly at the clip's end is not a frame late.
constexpr double kTimeEpsilon = 1e-6;
// Loops whose events one evaluation delivers at most (a huge step on a tiny clip).
constexpr double kMaxLoopsPerStep = 100.0;

// The article is part of the text because Find puts it straight into a sentence: "is not a float".
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float: return "a float";
    case AnimatorParameterType::Int: return "an int";
    case AnimatorParameterType::Bool: return "a bool";
    case AnimatorParameterType::Trigger: return "a trigger";
    }
    return "?";
}

float NonNegative(float value) { return value > 0.0f ? value : 0.0f; }   // NaN too

} // namespace

// --- controller ---------------------------------------------------------------------

void Animator::SetController(AnimatorControllerRef controller) {
    // An evaluation further up the stack compares this number after its callbacks and stops when
    // it moved, before it uses an index into the tables replaced below.
    ++generation_;
    if (evaluating_ > 0) {
        // A behaviour may be running right now; free the old ones after Evaluate.
        for (auto& list : behaviours_) {
            for (auto& behaviour : list) retired_.push_back(std::move(behaviour));
        }
        // The evaluation under way still reads the old controller.
        retiredControllers_.push_back(controller_);
    }
    controller_ = std::move(controller);
    values_.clear();
    behaviours_.clear();
    current_ = {};
    next_ = {};
    fadeElapsed_ = fadeDuration_ = 0.0;
    // A queued request holds a state index that only means something in the controller it was
    // resolved against.
    request_.reset();
    inputsChanged_ = true;
    // Runs before the null check so that taking a null controller also empties the compiled
    // tables.
    Compile();
    if (!controller_) return;

    // Values keep the order of the controller's parameters; ValueOf and the getters turn a
    // parameter's position straight into an index here.
    values_.reserve(controller_->parameters.size());
    for (const AnimatorParameter& p : controller_->parameters) {
        values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    behaviours_.reserve(controller_->states.size());
    for (const AnimatorState& state : controller_->states) {
        // A state without behaviours still gets an empty list, so that a state index is also an
        // index into behaviours_. An empty factory, or one that returns null, adds nothing.
        auto& list = behaviours_.emplace_back();
        for (const BehaviourFactory& make : state.behaviours) {
            if (auto behaviour = make ? make() : nullptr) list.push_back(std::move(behaviour));
        }
    }
    // Authoring mistakes show once, here, instead of as silent dead transitions.
    auto check = [&](const AnimatorTransition& t, const std::string& from) {
        // A warning does not remove the transition. It is compiled all the same, and
        // TakeTransition or ConditionsHold turns it down on evaluation.
        if (controller_->StateIndex(t.destination) < 0) {
            Log::Warning("Animator: transition from " + from + " to unknown state \"" + t.destination + "\" (" +
                         Name() + ")");
        }
        if (t.conditions.empty() && !t.hasExitTime) {
            Log::Warning("Animator: transition from " + from + " to \"" + t.destination +
                         "\" has neither condition nor exit time (" + Name() + ")");
        }
        for (const AnimatorCondition& c : t.conditions) {
            if (controller_->ParameterIndex(c.parameter) < 0) {
                Log::Warning("Animator: transition from " + from + " tests unknown parameter \"" + c.parameter +
                             "\" (" + Name() + ")");
            }
        }
    };
    for (const AnimatorTransition& t : controller_->anyStateTransitions) check(t, "any state");
    for (const AnimatorState& state : controller_->states) {
        for (const AnimatorTransition& t : state.transitions) check(t, "\"" + state.name + "\"");
    }
}

// Rebuilds the flat tables from controller_: conditions of one transition lie side by side, and so
// do the transitions of one state. With two any-state transitions and three on the first state,
// anyState_ covers first 0, count 2 and fromState_[0] covers first 2, count 3.
void Animator::Compile() {
    conditions_.clear();
    transitions_.clear();
    fromState_.clear();
    anyState_ = {};
    if (!controller_) return;
    // Every animator of a controller keeps its own copy: made at its size.
    size_t transitionCount = 0;
    size_t conditionCount = 0;
    auto count = [&](const std::deque<AnimatorTransition>& transitions) {
        transitionCount += transitions.size();
        for (const AnimatorTransition& t : transitions) conditionCount += t.conditions.size();
    };
    count(controller_->anyStateTransitions);
    for (const AnimatorState& state : controller_->states) count(state.transitions);
    transitions_.reserve(transitionCount);
    conditions_.reserve(conditionCount);
    fromState_.reserve(controller_->states.size());
    auto range = [&](const std::deque<AnimatorTransition>& transitions, bool anyState) {
        // The start has to be read before AddTransitions appends, as it is the table's size at
        // that moment.
        TransitionRange r{static_cast<uint32_t>(transitions_.size()), static_cast<uint32_t>(transitions.size()), false};
        AddTransitions(transitions, anyState);
        for (const AnimatorTransition& t : transitions) r.timed = r.timed || t.hasExitTime;
        return r;
    };
    anyState_ = range(controller_->anyStateTransitions, true);
    // Pushed in state order, since TakeTransition looks its range up by the playing state's index.
    for (const AnimatorState& state : controller_->states) fromState_.push_back(range(state.transitions, false));
}

// Appends to both tables, resolving names to indices once so that evaluation compares no strings.
// The source pointer leads into the controller's own deque; exit time, offset and duration are
// read through it later, so the compiled entries are usable only while that controller is alive.
void Animator::AddTransitions(const std::deque<AnimatorTransition>& transitions, bool anyState) {
    for (const AnimatorTransition& t : transitions) {
        Transition compiled{controller_->StateIndex(t.destination), anyState, &t,
                            static_cast<uint32_t>(conditions_.size()), static_cast<uint32_t>(t.conditions.size())};
        for (const AnimatorCondition& c : t.conditions) {
            const int index = controller_->ParameterIndex(c.parameter);
            // An unknown parameter gets Float as a filler type; its index of -1 makes
            // ConditionsHold fail before the type matters.
            const AnimatorParameterType type =
                index >= 0 ? controller_->parameters[static_cast<size_t>(index)].type : AnimatorParameterType::Float;
            conditions_.push_back(Condition{c.mode, index, type, c.threshold});
        }
        transitions_.push_back(compiled);
    }
}

// --- parameters ---------------------------------------------------------------------

const AnimatorParameter* Animator::Find(std::string_view name, AnimatorParameterType type, const char* what) const {
    // Looks a parameter up for the accessors, and returns null after a warning if there is no
    // controller, no such name or the wrong type.
    if (!controller_) {
        Log::Warning(std::string("Animator: ") + what + " \"" + std::string(name) + "\" without a controller (" +
                     Name() + ")");
        return nullptr;
    }
    const int index = controller_->ParameterIndex(name);
    if (index < 0) {
        Log::Warning("Animator: no parameter \"" + std::string(name) + "\" (" + Name() + ")");
        return nullptr;
    }
    const AnimatorParameter& p = controller_->parameters[static_cast<size_t>(index)];
    // The caller's name in `what` is not just warning text: "GetBool" is what permits reading a
    // trigger as a bool. SetBool passes the same type but is refused on a trigger, so changing
    // that string changes behaviour.
    const bool fits = p.type == type || (type == AnimatorParameterType::Bool && p.type == AnimatorParameterType::Trigger &&
                                         std::string_view(what) == "GetBool");
    if (!fits) {
        Log::Warning("Animator: parameter \"" + p.name + "\" is not " + TypeName(type) + " (" + Name() + ")");
        return nullptr;
    }
    return &p;
}

Animator::Value* Animator::ValueOf(std::string_view name, AnimatorParameterType type, const char* what) {
    const AnimatorParameter* p = Find(name, type, what);
    if (!p) return nullptr;
    // The distance from the first parameter is the parameter's index, which is also its slot in
    // values_.
    return &values_[static_cast<size_t>(p - controller_->parameters.data())];
}

namespace {
// Writes a parameter; true when its value changed (a NaN always counts as changed).
template <class T>
bool Write(T& slot, T value) {
    // Setting the value a parameter already has reports no change, so code that repeats the same
    // call each frame does not cause transitions to be tested again.
    if (slot == value) return false;
    slot = value;
    return true;
}
} // namespace

void Animator::SetFloat(std::string_view name, float value) {
    // Or-ed in, so that an unchanged write cannot erase a change noted earlier and not yet tested.
    if (Value* v = ValueOf(name, AnimatorParameterType::Float, "SetFloat")) inputsChanged_ |= Write(v->f, value);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = ValueOf(name, AnimatorParameterType::Int, "SetInteger")) inputsChanged_ |= Write(v->i, value);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = ValueOf(name, AnimatorParameterType::Bool, "SetBool")) inputsChanged_ |= Write(v->b, value);
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is a flag in the bool slot, not a counter: setting it twice before a transition
    // uses it has the effect of setting it once.
    if (Value* v = ValueOf(name, AnimatorParameterType::Trigger, "SetTrigger")) inputsChanged_ |= Write(v->b, true);
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = ValueOf(name, AnimatorParameterType::Trigger, "ResetTrigger")) inputsChanged_ |= Write(v->b, false);
}

float Animator::GetFloat(std::string_view name) const {
    const AnimatorParameter* p = Find(name, AnimatorParameterType::Float, "GetFloat");
    return p ? values_[static_cast<size_t>(p - controller_->parameters.data())].f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const AnimatorParameter* p = Find(name, AnimatorParameterType::Int, "GetInteger");
    return p ? values_[static_cast<size_t>(p - controller_->parameters.data())].i : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const AnimatorParameter* p = Find(name, AnimatorParameterType::Bool, "GetBool");
    return p ? values_[static_cast<size_t>(p - controller_->parameters.data())].b : false;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->ParameterIndex(name) >= 0;
}

// --- playback requests ----------------------------------------------------------------

int Animator::ResolveState(std::string_view name) const {
    const int index = controller_ ? controller_->StateIndex(name) : -1;
    if (index < 0) Log::Warning("Animator: no state \"" + std::string(name) + "\" (" + Name() + ")");
    return index;
}

int Animator::ResolveState(int hash) const {
    const int index = controller_ ? controller_->StateIndexByHash(hash) : -1;
    if (index < 0) Log::Warning("Animator: no state with hash " + std::to_string(hash) + " (" + Name() + ")");
    return index;
}

// Fills the single request slot, replacing what was waiting there. An unresolved state (-1)
// returns first, so a misspelt name leaves an earlier request in force. A start time that is NaN
// or infinite becomes 0, and a negative or NaN fade becomes 0, which ApplyRequest treats as an
// immediate switch.
void Animator::Enqueue(int index, float normalizedTime, float fadeSeconds, bool crossFade) {
    if (index < 0) return;
    if (!std::isfinite(normalizedTime)) normalizedTime = 0.0f;
    request_ = Request{index, normalizedTime, NonNegative(fadeSeconds), crossFade};
}

void Animator::Play(std::string_view state, float normalizedTime) { Enqueue(ResolveState(state), normalizedTime, 0.0f, false); }
void Animator::Play(int stateHash, float normalizedTime) { Enqueue(ResolveState(stateHash), normalizedTime, 0.0f, false); }

void Animator::CrossFade(std::string_view state, float seconds, float normalizedOffset) {
    Enqueue(ResolveState(state), normalizedOffset, seconds, true);
}

void Animator::CrossFade(int stateHash, float seconds, float normalizedOffset) {
    Enqueue(ResolveState(stateHash), normalizedOffset, seconds, true);
}

// With current_ back at -1, the next evaluation enters the default state through ApplyRequest.
// Triggers are cleared, while floats, ints and bools keep their values and the behaviour instances
// stay. Called from a callback, it ends the evaluation under way through generation_.
void Animator::ResetState() {
    ++generation_;
    inputsChanged_ = true;
    current_ = {};
    next_ = {};
    fadeElapsed_ = fadeDuration_ = 0.0;
    request_.reset();
    if (!controller_) return;
    for (size_t i = 0; i < values_.size(); ++i) {
        if (controller_->parameters[i].type == AnimatorParameterType::Trigger) values_[i].b = false;
    }
}

// --- evaluation ---------------------------------------------------------------------------

void Animator::Update() {
    Evaluate(updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Evaluate(float deltaTime) {
    if (!controller_ || controller_->states.empty()) return;
    // A counter rather than a flag, because a callback may call Evaluate again; only the outermost
    // call may free retired objects, as an inner one can still have a retired behaviour running
    // beneath it.
    ++evaluating_;
    // The steps sit in a lambda so that each early return still reaches the decrement and the
    // cleanup below.
    [&] {
        if (!ApplyRequest()) return;
        // Negative or NaN time and speed count as 0, so the playhead never runs backwards here.
        const double step = static_cast<double>(NonNegative(deltaTime)) * NonNegative(speed);
        auto stateSpeed = [&](const Playing& p) {
            return static_cast<double>(NonNegative(controller_->states[static_cast<size_t>(p.index)].speed));
        };
        if (!Advance(current_, step * stateSpeed(current_))) return;
        if (next_.index >= 0) {
            if (!Advance(next_, step * stateSpeed(next_))) return;
            // The fade runs on the animator's step without either state's own speed. At speed 2
            // and frames of 0.1 s the step is 0.2, so a fade of 0.4 s ends on the second
            // evaluation. Transitions are not tested during a fade, nor in the evaluation that
            // ends it.
            fadeElapsed_ += step;
            if (fadeElapsed_ + kTimeEpsilon >= fadeDuration_) FinishTransition();
            return;
        }
        TakeTransition();
    }();
    if (--evaluating_ == 0) {
        retired_.clear();
        retiredControllers_.clear();
    }
}

bool Animator::ApplyRequest() {
    if (!request_) {
        if (current_.index >= 0) return true;
        return Begin(controller_->DefaultStateIndex(), 0.0f, 0.0f);
    }
    // Copied and cleared before any callback runs, so a Play or CrossFade made from a callback
    // stays queued for the next evaluation instead of being wiped.
    const Request request = *request_;
    request_.reset();
    if (request.index >= static_cast<int>(controller_->states.size())) return true;   // from another controller
    // A cross-fade without a duration, or with nothing playing to fade from, falls through to the
    // immediate switch. One that arrives during a fade completes that fade first, so its
    // destination becomes the state faded from.
    if (request.crossFade && request.fadeSeconds > 0.0f && current_.index >= 0) {
        if (next_.index >= 0 && !FinishTransition()) return false;
        return Begin(request.index, request.normalizedTime, request.fadeSeconds);
    }
    // An immediate switch during a fade has two states to leave: the fade's destination is told
    // here, the current one in Begin, and then the new state is entered.
    if (next_.index >= 0) {
        const Playing leaving = next_;
        next_ = {};
        if (!Notify(leaving, false)) return false;
    }
    return Begin(request.index, request.normalizedTime, 0.0f);
}

// Starts a state, either as the destination of a fade or in place of the current one. A fade
// leaves current_ playing and sends its exit only in FinishTransition; an immediate switch sends
// exit first and enter afterwards.
bool Animator::Begin(int index, float normalizedTime, float fadeSeconds) {
    const AnimatorState& state = controller_->states[static_cast<size_t>(index)];
    // The start is a fraction of the length: 0.25 in a state of 2 s begins at 0.5 s. The true flag
    // makes an event at exactly that time due on the first Advance.
    const Playing starting{index, static_cast<double>(normalizedTime) * state.Length(), true};
    if (fadeSeconds > 0.0f && current_.index >= 0) {
        next_ = starting;
        fadeElapsed_ = 0.0;
        fadeDuration_ = fadeSeconds;
        return Notify(next_, true);
    }
    if (current_.index >= 0) {
        const Playing leaving = current_;
        if (!Notify(leaving, false)) return false;
    }
    current_ = starting;
    inputsChanged_ = true;
    return Notify(current_, true);
}

// Promotes the destination with the time it has already played. It was told of its entry when the
// fade began, so only the state left behind is notified, and by then queries already report the
// new current state.
bool Animator::FinishTransition() {
    const Playing leaving = current_;
    current_ = next_;
    next_ = {};
    fadeElapsed_ = fadeDuration_ = 0.0;
    inputsChanged_ = true;
    return Notify(leaving, false);
}

// Tells the state's behaviours in the order they were made. The state info and index are taken
// before the loop because `playing` may refer to current_ or next_, which a callback can reset.
bool Animator::Notify(const Playing& playing, bool enter) {
    const uint64_t generation = generation_;
    const AnimatorStateInfo info = InfoOf(playing);
    const size_t index = static_cast<size_t>(playing.index);
    for (size_t i = 0; i < behaviours_[index].size(); ++i) {
        StateMachineBehaviour* behaviour = behaviours_[index][i].get();
        if (enter) {
            behaviour->OnStateEnter(*this, info);
        } else {
            behaviour->OnStateExit(*this, info);
        }
        // Must come before the loop touches behaviours_ again: a callback that set another
        // controller has replaced those lists.
        if (generation_ != generation) return false;
    }
    return true;
}

// Moves a playhead and sends the events it passed. Time is not wrapped for looping states; it
// keeps growing, and the loop number is derived from it. The new time is stored before any message
// goes out, so receivers that query the animator see the end of the step.
bool Animator::Advance(Playing& playing, double seconds) {
    const AnimatorState& state = controller_->states[static_cast<size_t>(playing.index)];
    const double from = playing.time;
    const double to = from + seconds;
    const bool fromStart = playing.fromStart;
    playing.time = to;
    playing.fromStart = false;
    if (!state.clip || state.clip->events.empty()) return true;

    // Events in (from, to], or [from, to] as the state starts, shifted by the
    // tolerance so that consecutive windows neither overlap nor leave gaps.
    const double lo = fromStart ? from : from + kTimeEpsilon;
    // For example, a step ending at 0.2999999 delivers an event at 0.3, as the window reaches
    // 0.3000009; the next window opens just after that point and does not deliver it again.
    const double hi = to + kTimeEpsilon;
    const double length = state.Length();
    auto due = [&](double at) { return (fromStart ? at >= lo : at > lo) && at <= hi; };

    std::vector<std::pair<double, const AnimationEvent*>> events;
    double firstLoop = 0.0;
    double lastLoop = 0.0;
    // In a 2 s loop going from 1.0 to 3.6, loops 0 and 1 are searched, and an event at 1.5 is
    // found at 1.5 and again at 3.5. A state that does not loop searches pass 0 only, so its
    // events are not repeated once the playhead is past the end.
    if (state.Loops()) {
        firstLoop = std::floor(lo / length);
        lastLoop = std::floor(hi / length);
        // After a huge step the latest loops are kept and the events of earlier ones are dropped.
        firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
    }
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (const AnimationEvent& event : state.clip->events) {
            // Written as a negated comparison so that a NaN time is skipped along with a negative
            // one. Events beyond the clip's length are skipped too.
            if (!(event.time >= 0.0f) || event.time > length) continue;
            const double at = loop * length + event.time;
            if (due(at)) events.emplace_back(at, &event);
        }
    }
    // A clip's events may be listed in any order, so they are sorted by playhead time; a stable
    // sort keeps the clip's order for events at the same time.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const uint64_t generation = generation_;
    for (const auto& [at, event] : events) {
        if (event->functionName.empty()) continue;
        GetObject().SendMessage(event->functionName, std::any(*event), Receiver::Required);
        // The remaining events belong to a state that was reset or replaced, so they are not sent.
        if (generation_ != generation) return false;
    }
    return true;
}

// True when every condition holds, and so also for a transition without conditions, which
// TakeTransition lets this far only if it has an exit time.
bool Animator::ConditionsHold(const Transition& transition) const {
    for (uint32_t i = 0; i < transition.conditionCount; ++i) {
        const Condition& c = conditions_[transition.firstCondition + i];
        if (c.parameter < 0) return false;
        const AnimatorParameterType type = c.type;
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        // A mode that does not suit the parameter's type never holds: Greater on a bool is false,
        // and so is IfNot on an int.
        const bool isNumber = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        const double number = type == AnimatorParameterType::Float ? static_cast<double>(v.f) : static_cast<double>(v.i);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: holds = !isNumber && v.b; break;
        case AnimatorConditionMode::IfNot: holds = !isNumber && !v.b; break;
        case AnimatorConditionMode::Greater: holds = isNumber && number > c.threshold; break;
        case AnimatorConditionMode::Less: holds = isNumber && number < c.threshold; break;
        // Equality is exact, without a tolerance. Both sides are widened to double, which holds
        // each 32-bit int exactly; a float that was computed may miss its threshold by a rounding
        // error.
        case AnimatorConditionMode::Equals: holds = isNumber && number == static_cast<double>(c.threshold); break;
        case AnimatorConditionMode::NotEqual: holds = isNumber && number != static_cast<double>(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears the triggers among the conditions of the transition being taken. Transitions that were
// tested but did not fire leave their triggers set.
void Animator::Consume(const Transition& transition) {
    for (uint32_t i = 0; i < transition.conditionCount; ++i) {
        const Condition& c = conditions_[transition.firstCondition + i];
        if (c.parameter >= 0 && c.type == AnimatorParameterType::Trigger) {
            values_[static_cast<size_t>(c.parameter)].b = false;
        }
    }
}

bool Animator::TakeTransition() {
    // The flag is taken and cleared before testing, so a parameter written by a callback further
    // down marks the next evaluation for a fresh test.
    const TransitionRange& own = fromState_[static_cast<size_t>(current_.index)];
    // Nothing a transition tests has changed but time, and none waits for it.
    const bool changed = std::exchange(inputsChanged_, false);
    if (!changed && !anyState_.timed && !own.timed) return true;

    const AnimatorState& state = controller_->states[static_cast<size_t>(current_.index)];
    // Whole loops count: 5 s into a looping state of 2 s is 2.5, so an exit time of 2 means after
    // two passes. The tolerance lets an exit time of 1 fire in the frame that reaches the end.
    const double normalized = (current_.time + kTimeEpsilon) / state.Length();
    auto fires = [&](const Transition& t) {
        const AnimatorTransition& source = *t.source;
        if (t.destination < 0) return false;
        // Keeps an any-state transition from restarting its own destination while its conditions
        // stay true. A state's own transition to itself is allowed.
        if (t.anyState && t.destination == current_.index) return false;
        if (t.conditionCount == 0 && !source.hasExitTime) return false;
        // Untimed: it did not fire last time, and its inputs are as they were.
        if (!changed && !source.hasExitTime) return false;
        if (source.hasExitTime && normalized < source.exitTime) return false;
        return ConditionsHold(t);
    };
    // Any-state transitions are tried before the state's own, in the order they were added; the
    // first that fires wins and ends the search.
    for (const TransitionRange* range : {static_cast<const TransitionRange*>(&anyState_), &own}) {
        for (uint32_t i = 0; i < range->count; ++i) {
            const Transition& t = transitions_[range->first + i];
            if (!fires(t)) continue;
            // Triggers are cleared before Begin, so a trigger set again by an enter or exit
            // callback survives for the next test.
            Consume(t);
            return Begin(t.destination, t.source->offset, t.source->duration);
        }
    }
    return true;
}

// --- state queries --------------------------------------------------------------------------

AnimatorStateInfo Animator::InfoOf(const Playing& playing) const {
    AnimatorStateInfo info;
    // With nothing playing, the default-constructed info is returned; this is how an absent
    // cross-fade destination reports itself.
    if (!controller_ || playing.index < 0) return info;
    const AnimatorState& state = controller_->states[static_cast<size_t>(playing.index)];
    info.name = state.name;
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash(std::string(kBaseLayerName) + "." + state.name);
    const float stateSpeed = NonNegative(state.speed) * NonNegative(speed);
    info.speed = stateSpeed;
    // Length is the real playing time at the present speed: a state of 2 s at speed 0.5 reports 4
    // s. At speed 0 the plain length is given, which avoids a division by zero.
    info.length = stateSpeed > 0.0f ? state.Length() / stateSpeed : state.Length();
    // Not wrapped to 0..1: the whole part counts finished loops.
    info.normalizedTime = static_cast<float>(playing.time / state.Length());
    info.loop = state.Loops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    if (current_.index < 0 && controller_ && !controller_->states.empty()) {
        // Not evaluated yet: the default state is about to start.
        return InfoOf(Playing{controller_->DefaultStateIndex(), 0.0, true});
    }
    return InfoOf(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const { return InfoOf(next_); }

std::vector<AnimationClipRef> Animator::GetCurrentAnimatorClipInfo() const {
    // Before the first evaluation this answers for the default state, as
    // GetCurrentAnimatorStateInfo does. The result holds one clip, or none if the state has no
    // clip.
    const int index = current_.index >= 0 ? current_.index : (controller_ ? controller_->DefaultStateIndex() : -1);
    if (index < 0) return {};
    const AnimationClipRef& clip = controller_->states[static_cast<size_t>(index)].clip;
    return clip ? std::vector<AnimationClipRef>{clip} : std::vector<AnimationClipRef>{};
}

std::vector<AnimationClipRef> Animator::GetNextAnimatorClipInfo() const {
    if (next_.index < 0) return {};
    const AnimationClipRef& clip = controller_->states[static_cast<size_t>(next_.index)].clip;
    return clip ? std::vector<AnimationClipRef>{clip} : std::vector<AnimationClipRef>{};
}

// Asks without a warning, unlike ResolveState, so it suits a check before Play or CrossFade.
bool Animator::HasState(int stateHash) const { return controller_ && controller_->StateIndexByHash(stateHash) >= 0; }

} // namespace engine

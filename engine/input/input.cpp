/*
 * Buffers what the host feeds between frames and turns it into a snapshot that stays fixed during
 * the frame. The feeding calls change raw fingers, fed flags and sums in one shared InputState;
 * BeginFrame, run through the Input frame hook, derives touches, pointer, keys and mouse from
 * them. The reading calls return that derived state. Axes, joystick names, acceleration and the
 * two presence flags skip this step and read back as soon as they are set. Nothing here locks, so
 * feeding and reading must not overlap across threads.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
constexpr int kMouseButtons = 3;

// A finger as the host reports it, between frames.
struct RawFinger {
    int id = -1;
    glm::vec2 position{0.0f};
    glm::vec2 lastPosition{0.0f};   // as the last frame saw it
    bool seen = false;              // some frame has shown it
    bool lifted = false;
    bool cancelled = false;
    bool done = false;              // its end has been reported
};

// The Fed and Latched fields belong to the feeding side; Held, Down and Up are rewritten by each
// BeginFrame. A latch remembers a press that was released again before a frame could see it.
struct InputState {
    std::vector<RawFinger> fingers;
    std::vector<Touch> touches;
    Pointer pointer;

    std::array<bool, kKeyCount> keyFed{};      // as the host holds it now
    std::array<bool, kKeyCount> keyLatched{};  // went down since the last frame
    std::array<bool, kKeyCount> keyHeld{};
    std::array<bool, kKeyCount> keyDown{};
    std::array<bool, kKeyCount> keyUp{};

    std::map<std::string, float, std::less<>> axes;
    std::vector<std::string> joysticks;
    glm::vec3 acceleration{0.0f};

    bool mousePresent = false;
    bool touchSupported = true;
    glm::vec2 mouseFedPosition{0.0f};
    glm::vec2 mousePosition{0.0f};
    glm::vec2 scrollFed{0.0f};
    glm::vec2 scroll{0.0f};
    std::array<bool, kMouseButtons> mouseFed{};
    std::array<bool, kMouseButtons> mouseLatched{};
    std::array<bool, kMouseButtons> mouseHeld{};
    std::array<bool, kMouseButtons> mouseDown{};
    std::array<bool, kMouseButtons> mouseUp{};
};

// A function-local static is built on first use, so the registration below and other static
// initialisers can reach it safely in any order.
InputState& S() {
    static InputState state;
    return state;
}

RawFinger* FindFinger(int id) {
    for (RawFinger& f : S().fingers) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

// An out-of-range key maps to slot 0, the slot of KeyCode::None. SetKey never writes that slot, so
// such a key reads as not pressed.
size_t KeyIndex(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    return i < kKeyCount ? i : 0;
}

// Advances each raw finger by one phase and rebuilds the touch list in the order the fingers went
// down.
void UpdateTouches() {
    InputState& s = S();
    s.touches.clear();
    std::vector<int> reported;
    for (RawFinger& f : s.fingers) {
        // A finger put down again before its lift was reported waits a frame,
        // so one frame never shows the same id twice.
        if (std::find(reported.begin(), reported.end(), f.id) != reported.end()) continue;
        reported.push_back(f.id);
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (!f.seen) {
            // A finger lifted before any frame saw it still gets its Began frame.
            t.phase = TouchPhase::Began;
            // Marking the finger seen lets a lift that is already recorded come out as Ended in
            // the next frame. Moves fed before this frame are folded into the Began position, and
            // deltaPosition stays zero.
            f.seen = true;
        } else if (f.lifted || f.cancelled) {
            t.phase = f.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
            t.deltaPosition = f.position - f.lastPosition;
            f.done = true;
        } else if (f.position != f.lastPosition) {
            t.phase = TouchPhase::Moved;
            t.deltaPosition = f.position - f.lastPosition;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        // Stored after the phase is chosen, because the Moved test compares against the previous
        // frame's position.
        f.lastPosition = f.position;
        s.touches.push_back(t);
    }
    // Ended fingers are removed after the loop, since erasing inside it would invalidate the
    // iteration. This also lets a waiting press with the same id begin in the next frame.
    std::erase_if(s.fingers, [](const RawFinger& f) { return f.done; });
}

// Follows one touch from Began to its end. Pressed and released are cleared first, so each lasts a
// single frame.
void UpdatePointer() {
    InputState& s = S();
    Pointer& p = s.pointer;
    p.pressed = false;
    p.released = false;
    // The id outlives the release by one frame, so a reader that sees released can still tell
    // which finger it was.
    if (!p.held) p.fingerId = -1;

    if (p.fingerId < 0) {
        for (const Touch& t : s.touches) {
            // Only a touch beginning now can take the pointer. A second finger already down when
            // the first lifts is never adopted; it has to go down again.
            if (t.phase != TouchPhase::Began) continue;
            p.fingerId = t.fingerId;
            p.position = p.pressPosition = t.position;
            p.held = p.pressed = true;
            return;
        }
        return;
    }
    for (const Touch& t : s.touches) {
        if (t.fingerId != p.fingerId) continue;
        p.position = t.position;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
            p.held = false;
            // A cancelled touch drops held without setting released, so code that acts on release
            // does not take it for a click.
            p.released = t.phase == TouchPhase::Ended;
        }
        return;
    }
    p.held = false;    // the touch vanished without an end phase
}

void UpdateKeys() {
    InputState& s = S();
    for (size_t i = 0; i < kKeyCount; ++i) {
        // For a key tapped between two frames, fed is false but the latch is true: this frame
        // reads held and down. With the latch cleared below, the next frame reads up.
        const bool now = s.keyFed[i] || s.keyLatched[i];
        s.keyDown[i] = now && !s.keyHeld[i];
        s.keyUp[i] = !now && s.keyHeld[i];
        s.keyHeld[i] = now;
        s.keyLatched[i] = false;
    }
}

void UpdateMouse() {
    InputState& s = S();
    s.mousePosition = s.mouseFedPosition;
    s.scroll = s.scrollFed;
    // Scroll is a sum of steps, not a position, so it is zeroed once taken; otherwise one wheel
    // step would repeat every frame.
    s.scrollFed = {0.0f, 0.0f};
    for (size_t i = 0; i < kMouseButtons; ++i) {
        const bool now = s.mouseFed[i] || s.mouseLatched[i];
        s.mouseDown[i] = now && !s.mouseHeld[i];
        s.mouseUp[i] = !now && s.mouseHeld[i];
        s.mouseHeld[i] = now;
        s.mouseLatched[i] = false;
    }
}

bool IsMouseButton(int button) { return button >= 0 && button < kMouseButtons; }

// Runs at static initialisation and installs both hooks. A reset replaces the whole state, so held
// keys and fingers are forgotten without an up or end phase.
const bool kRegistered = [] {
    SetFrameHook(FrameHook::Input, [] { Input::BeginFrame(); });
    RegisterReset([] { S() = InputState{}; });
    return true;
}();

} // namespace

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
const std::vector<Touch>& Input::Touches() { return S().touches; }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    // The default Touch has phase Began, so callers must recognise it by its id of -1, not by its
    // phase.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<size_t>(index)];
}

const Pointer& Input::GetPointer() { return S().pointer; }

bool Input::GetKey(KeyCode key) { return key != KeyCode::None && S().keyHeld[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::None && S().keyDown[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::None && S().keyUp[KeyIndex(key)]; }

bool Input::AnyKey() {
    const InputState& s = S();
    // A touch in its Ended or Cancelled frame is still in the list and counts here.
    return !s.touches.empty() || std::any_of(s.keyHeld.begin(), s.keyHeld.end(), [](bool b) { return b; });
}

float Input::GetAxis(std::string_view name) {
    const auto& axes = S().axes;
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

float Input::GetAxisRaw(std::string_view name) { return GetAxis(name); }

const std::vector<std::string>& Input::JoystickNames() { return S().joysticks; }
glm::vec3 Input::Acceleration() { return S().acceleration; }

bool Input::MousePresent() { return S().mousePresent; }
glm::vec2 Input::MousePosition() { return S().mousePosition; }
glm::vec2 Input::MouseScrollDelta() { return S().scroll; }
bool Input::GetMouseButton(int button) { return IsMouseButton(button) && S().mouseHeld[static_cast<size_t>(button)]; }
bool Input::GetMouseButtonDown(int button) { return IsMouseButton(button) && S().mouseDown[static_cast<size_t>(button)]; }
bool Input::GetMouseButtonUp(int button) { return IsMouseButton(button) && S().mouseUp[static_cast<size_t>(button)]; }
bool Input::TouchSupported() { return S().touchSupported; }

void Input::TouchDown(int fingerId, glm::vec2 position) {
    if (fingerId < 0) {
        Log::Warning("Input: TouchDown with negative finger id " + std::to_string(fingerId) + " ignored");
        return;
    }
    if (RawFinger* f = FindFinger(fingerId); f && !f->lifted && !f->cancelled) {
        f->position = position;    // already down: a move
        return;
    }
    RawFinger f;
    f.id = fingerId;
    f.position = f.lastPosition = position;
    // The same id lifted but not yet reported keeps its end frame; the new
    // press follows it.
    S().fingers.push_back(f);
}

void Input::TouchMove(int fingerId, glm::vec2 position) {
    RawFinger* found = nullptr;
    for (RawFinger& f : S().fingers) {
        if (f.id == fingerId && !f.lifted && !f.cancelled) found = &f;
    }
    if (!found) {
        Log::Warning("Input: TouchMove for finger " + std::to_string(fingerId) + " that is not down");
        return;
    }
    found->position = position;
}

// Only marks the finger; UpdateTouches reports the end at the last fed position and then removes
// it.
void Input::TouchUp(int fingerId) {
    for (RawFinger& f : S().fingers) {
        if (f.id == fingerId && !f.lifted && !f.cancelled) {
            f.lifted = true;
            return;
        }
    }
    Log::Warning("Input: TouchUp for finger " + std::to_string(fingerId) + " that is not down");
}

// Unlike TouchUp, cancelling a finger that is not down is silently ignored.
void Input::TouchCancel(int fingerId) {
    for (RawFinger& f : S().fingers) {
        if (f.id == fingerId && !f.lifted && !f.cancelled) {
            f.cancelled = true;
            return;
        }
    }
}

void Input::SetKey(KeyCode key, bool down) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    InputState& s = S();
    const size_t i = KeyIndex(key);
    // Latches only on the change from up to down, so a host repeating down for a held key does not
    // latch it again.
    if (down && !s.keyFed[i]) s.keyLatched[i] = true;
    s.keyFed[i] = down;
}

void Input::SetAxis(std::string name, float value) { S().axes[std::move(name)] = value; }
void Input::SetJoystickNames(std::vector<std::string> names) { S().joysticks = std::move(names); }
void Input::SetAcceleration(glm::vec3 acceleration) { S().acceleration = acceleration; }

void Input::SetMousePosition(glm::vec2 position) {
    S().mousePresent = true;
    S().mouseFedPosition = position;
}

void Input::SetMouseButton(int button, bool down) {
    InputState& s = S();
    s.mousePresent = true;
    if (!IsMouseButton(button)) return;
    const auto i = static_cast<size_t>(button);
    if (down && !s.mouseFed[i]) s.mouseLatched[i] = true;
    s.mouseFed[i] = down;
}

void Input::AddMouseScroll(glm::vec2 delta) {
    S().mousePresent = true;
    // Several wheel events before one frame add up: steps of 1 and 2 read as 3.
    S().scrollFed += delta;
}

void Input::SetMousePresent(bool present) { S().mousePresent = present; }
void Input::SetTouchSupported(bool supported) { S().touchSupported = supported; }

// Touches must be built before the pointer, which reads the new list. Keys and mouse depend on
// neither.
void Input::BeginFrame() {
    (void)kRegistered;
    UpdateTouches();
    UpdatePointer();
    UpdateKeys();
    UpdateMouse();
}

} // namespace engine

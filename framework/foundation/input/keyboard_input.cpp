/*
 * Polls the engine's current key state and translates it into the record the caller passes in,
 * keeping nothing between frames. Clear runs first, so a field whose key is up stays zero. One key
 * may feed several fields: Escape raises cancel and pause in the same frame.
 */
#include "framework/foundation/input/keyboard_input.h"

#include "engine/input/input.h"

namespace Veskor::Framework {
namespace {

using engine::Input;
using engine::KeyCode;

float Held(KeyCode _key) { return Input::GetKey(_key) ? 1.0f : 0.0f; }
bool Any(KeyCode _a, KeyCode _b) { return Input::GetKey(_a) || Input::GetKey(_b); }

} // namespace

void KeyboardInput::Update(LowLevelInputState& _state) {
    _state.Clear();
    if (Any(KeyCode::LeftArrow, KeyCode::A)) _state.menuHorizontal = -1.0f;
    if (Any(KeyCode::RightArrow, KeyCode::D)) _state.menuHorizontal = 1.0f;
    if (Any(KeyCode::UpArrow, KeyCode::W)) _state.menuVertical = 1.0f;
    if (Any(KeyCode::DownArrow, KeyCode::S)) _state.menuVertical = -1.0f;

    _state.dpadL = Held(KeyCode::LeftArrow);
    _state.dpadR = Held(KeyCode::RightArrow);
    _state.dpadU = Held(KeyCode::UpArrow);
    _state.dpadD = Held(KeyCode::DownArrow);

    if (Any(KeyCode::KeypadEnter, KeyCode::Return)) _state.menuSubmit = 1.0f;
    if (Any(KeyCode::Backspace, KeyCode::Escape)) _state.menuCancel = 1.0f;
    _state.menuPause = Held(KeyCode::Escape);

    _state.a = Held(KeyCode::Alpha1);
    _state.b = Held(KeyCode::Alpha2);
    _state.x = Held(KeyCode::Alpha3);
    _state.y = Held(KeyCode::Alpha4);
    _state.leftTrigger = Held(KeyCode::Q);
    _state.rightTrigger = Held(KeyCode::E);

    // Opposite keys do not cancel out, the later line stands: A with D gives x = 1, W with S gives
    // y = -1. A diagonal is not normalized; W with D is (1, 1), about 1.41 long.
    if (Input::GetKey(KeyCode::A)) _state.analogStickL.x = -1.0f;
    if (Input::GetKey(KeyCode::D)) _state.analogStickL.x = 1.0f;
    if (Input::GetKey(KeyCode::W)) _state.analogStickL.y = 1.0f;
    if (Input::GetKey(KeyCode::S)) _state.analogStickL.y = -1.0f;

    // Taken over as read, with no clamp or dead zone here.
    _state.analogStickR = {Input::GetAxisRaw("Mouse X"), Input::GetAxisRaw("Mouse Y")};
}

} // namespace Veskor::Framework

/*
 * Turns each control call into a DrawCommand and, for buttons and sliders, an immediate answer
 * from the pointer. BeginPass empties the running list, controls place their rectangle through the
 * innermost group and the matrix and append to it, and EndPass publishes the list that LastFrame
 * returns. The pass lives in one PassState; matrix, color and depth are globals that each
 * control's command copies when it is recorded. Static registration hooks the pass into the frame
 * and restores this state on a reset. World batches go straight into the published list, so they
 * must come after EndPass, which replaces it.
 */
#include "engine/gui/gui.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine::gui {

glm::mat4 matrix{1.0f};
Color color = Color::White();
int depth = 0;

namespace {

// Outside every group nothing is clipped.
constexpr Rect kNoClip{-1.0e9f, -1.0e9f, 2.0e9f, 2.0e9f};

// One open BeginGroup. Its clip is already intersected with the outer groups' clips, so only the
// innermost entry has to be consulted.
struct Group {
    glm::vec2 origin;      // GUI units, absolute
    Rect clip;             // screen pixels
};

struct PassState {
    bool inPass = false;
    DisplayList current;
    DisplayList last;
    std::vector<DrawCommand> retained;     // recorded for the next EndPass
    std::vector<Group> groups;
};

// The function-local static is built on first use, so static initialisers elsewhere can reach it
// in whatever order they run.
PassState& P() {
    static PassState state;
    return state;
}

GuiSkin DefaultSkin() {
    GuiSkin skin;
    skin.label.name = "label";
    skin.label.wordWrap = true;

    skin.button.name = "button";
    skin.button.normal.background = "button";
    skin.button.hover.background = "button hover";
    skin.button.active.background = "button active";
    skin.button.on.background = "button on";
    skin.button.alignment = TextAnchor::MiddleCenter;
    skin.button.padding = {6, 6, 3, 3};

    skin.box.name = "box";
    skin.box.normal.background = "box";
    skin.box.alignment = TextAnchor::UpperCenter;
    skin.box.padding = {4, 4, 4, 4};

    skin.horizontalSlider.name = "horizontalslider";
    skin.horizontalSlider.normal.background = "slider";
    skin.horizontalSliderThumb.name = "horizontalsliderthumb";
    skin.horizontalSliderThumb.normal.background = "slider thumb";
    skin.horizontalSliderThumb.active.background = "slider thumb active";
    return skin;
}

GuiSkin& SkinStorage() {
    static GuiSkin skin = DefaultSkin();
    return skin;
}

const bool kRegistered = [] {
    SetFrameHook(FrameHook::GuiBegin, [] { BeginPass(); });
    SetFrameHook(FrameHook::GuiEnd, [] { EndPass(); });
    RegisterReset([] {
        matrix = glm::mat4{1.0f};
        color = Color::White();
        depth = 0;
        SkinStorage() = DefaultSkin();
        // Drops a running pass, its open groups, the waiting retained commands and the published
        // list together.
        P() = PassState{};
    });
    return true;
}();

bool CheckPass(const char* control) {
    if (P().inPass) return true;
    Log::Error(std::string("GUI: ") + control + " called outside a GUI pass");
    return false;
}

glm::vec2 Origin() { return P().groups.empty() ? glm::vec2{0.0f} : P().groups.back().origin; }
Rect Clip() { return P().groups.empty() ? kNoClip : P().groups.back().clip; }

// A GUI rect (relative to the innermost group) in screen pixels: the bounds
// of its corners under the matrix.
Rect ToScreen(const Rect& r) {
    // The group offset is added before the matrix and so is scaled with it. At scale 2, a group at
    // (100, 50) and a rect at (10, 10) of 120 x 40 give the corner (220, 120) and the size 240 x
    // 80.
    const Rect a = r.Translated(Origin());
    // Under a rotating matrix a different corner can become the extreme one, so two opposite
    // corners would not be enough.
    const glm::vec2 corners[] = {{a.XMin(), a.YMin()}, {a.XMax(), a.YMin()}, {a.XMin(), a.YMax()}, {a.XMax(), a.YMax()}};
    glm::vec2 lo{1.0e30f}, hi{-1.0e30f};
    for (const glm::vec2& c : corners) {
        const glm::vec4 p = matrix * glm::vec4(c.x, c.y, 0.0f, 1.0f);
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

// Edges touching still count: a zero-size rect may carry overflowing text.
bool Touches(const Rect& r, const Rect& clip) {
    // An empty clip touches nothing. BeginGroup stores one for a group that is itself out of
    // sight, which hides whatever is drawn inside it.
    return !clip.IsEmpty() && r.XMax() >= clip.x && r.x <= clip.XMax() && r.YMax() >= clip.y && r.y <= clip.YMax();
}

// The pointer in screen pixels with the GUI's top-left origin.
glm::vec2 ToGuiScreen(glm::vec2 touch) { return {touch.x, static_cast<float>(Screen::Height()) - touch.y}; }

// A control's rectangle worked out for one call: its whole screen bounds, the part the groups
// leave of it, and whether to record it. The clip can have no area while visible is true, as when
// only the edges touch.
struct Placed {
    Rect rect;
    Rect clip;
    bool visible;
};

Placed Place(const Rect& r) {
    const Rect screen = ToScreen(r);
    const Rect clip = Clip();
    // Outside groups a control counts as visible wherever it lies; cutting to the screen is left
    // to the host.
    const bool visible = P().groups.empty() || Touches(screen, clip);
    return {screen, screen.Intersect(clip), visible};
}

// Copies the globals and the look for the given state, so later changes to the matrix, style or
// skin do not reach the command. The returned reference points into the list's vector and holds
// only until the next command is recorded; callers use it at once to set a value or texture.
DrawCommand& Record(CommandKind kind, const Placed& placed, std::string_view text, const GuiStyle* style,
                    StyleStateKind state) {
    DrawCommand cmd;
    cmd.kind = kind;
    cmd.rect = placed.rect;
    cmd.clip = placed.clip;
    cmd.depth = depth;
    cmd.tint = color;
    cmd.text = std::string(text);
    cmd.state = state;
    // The lengths of the matrix's first two columns are its x and y scale, and a rotation in the
    // plane does not change them. The host needs them to size text and padding, which stay in GUI
    // units here.
    cmd.scale = {glm::length(glm::vec2(matrix[0])), glm::length(glm::vec2(matrix[1]))};
    if (style) {
        const GuiStyleState& s = style->State(state);
        cmd.texture = s.background;
        cmd.textColor = s.textColor;
        cmd.font = style->font ? style->font->name : std::string();
        cmd.fontSize = style->fontSize;
        cmd.alignment = style->alignment;
        cmd.wordWrap = style->wordWrap;
        cmd.clipping = style->clipping;
        cmd.padding = style->padding;
    }
    P().current.commands.push_back(std::move(cmd));
    return P().current.commands.back();
}

// How the pointer stands towards a visible area this frame.
struct PointerOn {
    bool pressBeganInside = false;
    bool inside = false;
};

// Callers pass the clipped rectangle, so the part of a control that a group cuts off does not
// react. Without a finger (a negative id) both answers are false.
PointerOn PointerAgainst(const Rect& visible) {
    const Pointer& p = Input::GetPointer();
    PointerOn on;
    if (p.fingerId < 0) return on;
    on.pressBeganInside = visible.Contains(ToGuiScreen(p.pressPosition));
    on.inside = visible.Contains(ToGuiScreen(p.position));
    return on;
}

} // namespace

// Normal is also the fallback after the switch. The reference points into this style and lives no
// longer than it.
const GuiStyleState& GuiStyle::State(StyleStateKind kind) const {
    switch (kind) {
        case StyleStateKind::Hover: return hover;
        case StyleStateKind::Active: return active;
        case StyleStateKind::On: return on;
        case StyleStateKind::Normal: break;
    }
    return normal;
}

GuiSkin& Skin() { return SkinStorage(); }

// --- controls -------------------------------------------------------------------

void Label(const Rect& rect, std::string_view text) { Label(rect, text, Skin().label); }

void Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (!CheckPass("Label")) return;
    const Placed placed = Place(rect);
    if (!placed.visible) return;
    Record(CommandKind::Label, placed, text, &style, StyleStateKind::Normal);
}

void Box(const Rect& rect, std::string_view text) { Box(rect, text, Skin().box); }

void Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (!CheckPass("Box")) return;
    const Placed placed = Place(rect);
    if (!placed.visible) return;
    Record(CommandKind::Box, placed, text, &style, StyleStateKind::Normal);
}

void DrawTexture(const Rect& rect, std::string_view texture) {
    if (!CheckPass("DrawTexture")) return;
    const Placed placed = Place(rect);
    if (!placed.visible) return;
    // Without a style the command keeps its default text fields, and the texture is filled in
    // through the returned reference.
    Record(CommandKind::Texture, placed, {}, nullptr, StyleStateKind::Normal).texture = std::string(texture);
}

bool Button(const Rect& rect, std::string_view text) { return Button(rect, text, Skin().button); }

// Keeps nothing between frames: a click is a release whose press position and present position
// both lie in the visible part. Dragging off the button and back before letting go therefore still
// counts.
bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (!CheckPass("Button")) return false;
    const Placed placed = Place(rect);
    if (!placed.visible) return false;

    const Pointer& pointer = Input::GetPointer();
    const PointerOn on = PointerAgainst(placed.clip);
    StyleStateKind state = StyleStateKind::Normal;
    if (pointer.held && on.inside) state = on.pressBeganInside ? StyleStateKind::Active : StyleStateKind::Hover;
    Record(CommandKind::Button, placed, text, &style, state);
    return pointer.released && on.pressBeganInside && on.inside;
}

float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue) {
    return HorizontalSlider(rect, value, leftValue, rightValue, Skin().horizontalSlider, Skin().horizontalSliderThumb);
}

// leftValue may be the larger one, for a slider that falls towards the right, so clamping uses the
// sorted bounds. The clamped value comes back even outside a pass or when the bar is hidden.
float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue, const GuiStyle& slider,
                       const GuiStyle& thumb) {
    const float lo = std::min(leftValue, rightValue), hi = std::max(leftValue, rightValue);
    value = std::clamp(value, lo, hi);
    if (!CheckPass("HorizontalSlider")) return value;
    const Placed bar = Place(rect);
    if (!bar.visible) return value;

    const Pointer& pointer = Input::GetPointer();
    const PointerOn on = PointerAgainst(bar.clip);
    // The frame of the release still counts, so the last position sets the value. Only the start
    // of the press must be on the bar; the pointer may leave it while dragging.
    const bool dragging = (pointer.held || pointer.released) && on.pressBeganInside;
    if (dragging && bar.rect.width > 0.0f) {
        // For a bar at x 100 and 200 wide, a pointer at 150 gives t = 0.25, and with values from
        // 10 to 0 the result is 7.5. The second clamp catches rounding past the ends.
        const float t = std::clamp((ToGuiScreen(pointer.position).x - bar.rect.x) / bar.rect.width, 0.0f, 1.0f);
        value = std::clamp(leftValue + (rightValue - leftValue) * t, lo, hi);
    }
    const float range = rightValue - leftValue;
    // Equal end values would divide by zero; the thumb then rests at the left.
    const float t = range != 0.0f ? (value - leftValue) / range : 0.0f;

    Record(CommandKind::Slider, bar, {}, &slider, StyleStateKind::Normal).value = t;
    // Without a fixed width the thumb is square. It travels over the width it leaves free: on a
    // 200 x 20 bar, t = 0.5 puts it 90 units in. A thumb wider than the bar stays at the left.
    const float thumbWidth = thumb.fixedWidth > 0.0f ? thumb.fixedWidth : rect.height;
    const Rect thumbRect{rect.x + t * std::max(0.0f, rect.width - thumbWidth), rect.y, thumbWidth, rect.height};
    // Built from the GUI rect, not from the bar's screen rect, so that the group offset and the
    // matrix are applied once.
    const Placed placedThumb = Place(thumbRect);
    if (placedThumb.visible) {
        Record(CommandKind::SliderThumb, placedThumb, {}, &thumb,
               pointer.held && on.pressBeganInside ? StyleStateKind::Active : StyleStateKind::Normal)
            .value = t;
    }
    return value;
}

// Corners add up through nesting: a group at (10, 10) inside one at (100, 50) starts at (110, 60).
// A hidden group is pushed as well, so that its EndGroup does not pop the outer one.
void BeginGroup(const Rect& rect) {
    if (!CheckPass("BeginGroup")) return;
    const Placed placed = Place(rect);
    P().groups.push_back({rect.Position() + Origin(), placed.visible ? placed.clip : Rect{}});
}

void EndGroup() {
    if (!CheckPass("EndGroup")) return;
    if (P().groups.empty()) {
        Log::Error("GUI: EndGroup without BeginGroup");
        return;
    }
    P().groups.pop_back();
}

// --- the pass ---------------------------------------------------------------------

void BeginPass() {
    (void)kRegistered;
    PassState& p = P();
    if (p.inPass) Log::Error("GUI: BeginPass inside a running pass; the earlier pass is dropped");
    p.inPass = true;
    // The retained commands are left alone, because they may have been recorded before the pass
    // began.
    p.current = DisplayList{};
    p.groups.clear();
}

void EndPass() {
    PassState& p = P();
    if (!p.inPass) return;
    if (!p.groups.empty()) {
        Log::Error("GUI: " + std::to_string(p.groups.size()) + " BeginGroup without EndGroup at the end of the pass");
        p.groups.clear();
    }
    p.inPass = false;
    if (!p.retained.empty()) {
        p.current.commands.insert(p.current.commands.begin(), std::make_move_iterator(p.retained.begin()),
                                  std::make_move_iterator(p.retained.end()));
        p.retained.clear();
    }
    // Replaces the earlier list with its world batches; command pointers taken from LastFrame
    // before this are no longer valid.
    p.last = std::move(p.current);
    // A moved-from list has no guaranteed content, so it is set to empty for CurrentPass.
    p.current = DisplayList{};
}

bool InPass() { return P().inPass; }
const DisplayList& LastFrame() { return P().last; }
const DisplayList& CurrentPass() { return P().current; }
void RecordRetained(DrawCommand command) { P().retained.push_back(std::move(command)); }

void RecordWorld(WorldBatch batch) { P().last.world.push_back(std::move(batch)); }

// --- display list -----------------------------------------------------------------

glm::vec2 DrawCommand::TouchPosition() const {
    // Takes the centre of the clipped part, where the control answers, and flips it to the
    // bottom-left origin of touches. On a screen 600 high, y = 100 becomes 500.
    const glm::vec2 c = clip.Center();
    return {c.x, static_cast<float>(Screen::Height()) - c.y};
}

// Gives the first match in recorded order, which need not be the drawing order. The pointer is
// good only while the list is unchanged.
const DrawCommand* DisplayList::FindText(std::string_view text) const {
    for (const DrawCommand& c : commands) {
        if (c.text == text) return &c;
    }
    return nullptr;
}

const DrawCommand* DisplayList::FindButton(std::string_view text) const {
    for (const DrawCommand& c : commands) {
        if (c.kind == CommandKind::Button && c.text == text) return &c;
    }
    return nullptr;
}

const DrawCommand* DisplayList::FindTexture(std::string_view texture) const {
    for (const DrawCommand& c : commands) {
        if (c.texture == texture) return &c;
    }
    return nullptr;
}

std::vector<const DrawCommand*> DisplayList::All(CommandKind kind) const {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : commands) {
        if (c.kind == kind) out.push_back(&c);
    }
    return out;
}

// Puts retained commands first, then the GUI's from high depth to low. The stable sort keeps the
// recorded order among equals: depths 0, 5, 0 come out as 5, 0, 0 with the two zeros in call
// order.
std::vector<const DrawCommand*> DisplayList::DrawOrder() const {
    std::vector<const DrawCommand*> out;
    out.reserve(commands.size());
    for (const DrawCommand& c : commands) out.push_back(&c);
    const auto retained = [](const DrawCommand* c) { return c->kind == CommandKind::UiImage || c->kind == CommandKind::UiText; };
    std::stable_sort(out.begin(), out.end(), [&](const DrawCommand* a, const DrawCommand* b) {
        if (retained(a) != retained(b)) return retained(a);
        // Two retained commands count as equal in both directions, so their depth is ignored and
        // they keep their recorded order.
        return !retained(a) && a->depth > b->depth;
    });
    return out;
}

} // namespace engine::gui

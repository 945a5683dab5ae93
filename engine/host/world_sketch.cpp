#include "engine/host/world_sketch.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

constexpr float kGridSpacing = 5.0f;       // world units between ground lines
constexpr int kGridHalfLines = 12;         // lines on each side of the grid's centre
constexpr float kMarkerHalfSize = 0.25f;   // world radius of a renderer without a collider, at scale 1
constexpr int kSphereSegments = 24;
constexpr float kFlatRatio = 0.2f;         // a box this much thinner than its next side is a mat

// The camera's world-to-screen mapping, set up once per sketch: the same
// numbers as Camera::WorldToScreenPoint without its per-point set-up.
struct View {
    // Held by reference while the fields below are copies taken at construction, so the camera
    // must outlive the projector and stay still during the sketch.
    const Camera& camera;
    glm::vec3 eye;
    glm::vec3 forward;
    glm::quat toCamera;                // world to camera space (+z forward)
    glm::vec2 size;                    // screen pixels
    glm::vec2 halfPerDepth;            // view half extent per unit of depth (perspective)
    glm::vec2 halfFlat;                // view half extent (orthographic)

    explicit View(const Camera& _camera)
        : camera(_camera),
          eye(_camera.GetTransform().Position()),
          forward(glm::normalize(_camera.GetTransform().Forward())),
          toCamera(glm::inverse(_camera.GetTransform().Rotation())),
          size(static_cast<float>(std::max(1, Screen::Width())), static_cast<float>(std::max(1, Screen::Height()))) {
        const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        halfPerDepth = {tanHalf * camera.Aspect(), tanHalf};
        halfFlat = {camera.orthographicSize * camera.Aspect(), camera.orthographicSize};
    }

    // Distance in front of the camera, along its forward axis.
    [[nodiscard]] float Depth(const glm::vec3& world) const { return glm::dot(world - eye, forward); }
    [[nodiscard]] bool InFront(const glm::vec3& world) const { return Depth(world) >= camera.nearClip; }
    // Screen pixels, top-left origin.
    [[nodiscard]] glm::vec2 Point(const glm::vec3& world) const {
        // A negative depth would flip the point through the screen's centre, so callers check the
        // depth or clip before they project.
        const glm::vec3 local = toCamera * (world - eye);
        glm::vec2 half = halfFlat;
        if (!camera.orthographic) {
            // Keeps the divisor away from zero without changing its sign.
            const float depth = std::abs(local.z) < 1e-6f ? (local.z < 0.0f ? -1e-6f : 1e-6f) : local.z;
            half = halfPerDepth * depth;
        }
        // Maps -1..1 to 0..1, then turns y over because pixels count downwards: half way up from
        // the centre is 0.75, which on a 1080 pixel screen is y = 270.
        const glm::vec2 viewport = glm::vec2(local.x, local.y) / half * 0.5f + 0.5f;
        return {viewport.x * size.x, size.y - viewport.y * size.y};
    }
    // Whether a sphere around a world point may show on screen (a cheap test before the exact one).
    [[nodiscard]] bool MayShow(const glm::vec3& centre, float radius) const {
        const float depth = Depth(centre);
        if (depth + radius < camera.nearClip) return false;
        // A sphere that touches the near plane has no usable pixel size, so it is left to the
        // exact test.
        if (depth - radius <= camera.nearClip) return true;
        const glm::vec2 p = Point(centre);
        // Perspective measures the radius at the sphere's nearest depth, where the scale is
        // largest: radius 1 at depth 11 counts as if at depth 10.
        const float pixels = camera.orthographic ? radius / halfFlat.y * size.y * 0.5f
                                                 : radius / ((depth - radius) * halfPerDepth.y) * size.y * 0.5f;
        return p.x + pixels >= 0.0f && p.y + pixels >= 0.0f && p.x - pixels <= size.x && p.y - pixels <= size.y;
    }
};

// A shape's colour: its material's where the material has one of its own
// (what the thing looks like), else its kind's; faded by the material's alpha.
Color ShapeColor(std::string_view label, const glm::vec4& material) {
    if (material.r < 1.0f || material.g < 1.0f || material.b < 1.0f) return {material.r, material.g, material.b, material.a};
    return KindColor(label).WithAlpha(material.a);
}

// The colour a visible renderer of the object gives its shape; without one,
// its projector's material (a patch fading as it is washed); else white.
glm::vec4 RendererTint(const Object& object, bool& hasRenderer) {
    hasRenderer = false;
    for (const Renderer* r : object.GetComponents<Renderer>()) {
        if (!r->IsVisible()) continue;
        hasRenderer = true;
        glm::vec4 tint = r->sharedMaterial ? r->sharedMaterial->color : glm::vec4(1.0f);
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(r)) tint *= sprite->color;
        return tint;
    }
    for (const engine::Projector* p : object.GetComponents<engine::Projector>()) {
        if (p->IsActiveAndEnabled() && p->material) return p->material->color;
    }
    return glm::vec4(1.0f);
}

// Counter-clockwise convex hull (monotone chain); collinear points are dropped.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    // The chain needs its points ordered by x, then y.
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Corners can coincide: a box seen face on by an orthographic camera projects its eight
    // corners onto four points.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // A point or a line has no hull to build and is returned as it is.
    if (points.size() < 3) return points;
    const auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Room for the lower and upper chains together, so the writes below stay in range.
    std::vector<glm::vec2> hull(points.size() * 2);
    size_t k = 0;
    // Lower chain, left to right. A point that makes no left turn is popped: for (0,0), (1,0),
    // (2,0) the cross product is 0, so (1,0) goes.
    for (const glm::vec2& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // Upper chain, back from the second last point. The bound keeps it from popping the finished
    // lower chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so that copy is dropped.
    hull.resize(k - 1);
    return hull;
}

// Compares bounding rectangles, so a slanted shape just past a corner may still pass. An empty
// outline leaves hi far below zero and fails.
bool OnScreen(const std::vector<glm::vec2>& outline) {
    glm::vec2 lo{1.0e30f}, hi{-1.0e30f};
    for (const glm::vec2& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return hi.x >= 0.0f && hi.y >= 0.0f && lo.x <= static_cast<float>(Screen::Width()) &&
           lo.y <= static_cast<float>(Screen::Height());
}

bool SketchBox(const View& view, const BoxCollider& box, SketchShape& shape) {
    const glm::mat4 toWorld = box.GetTransform().LocalToWorldMatrix();
    const glm::vec3 half = glm::abs(box.size) * 0.5f;
    const glm::vec3 reach = glm::abs(glm::vec3(toWorld[0])) * half.x + glm::abs(glm::vec3(toWorld[1])) * half.y +
                            glm::abs(glm::vec3(toWorld[2])) * half.z;
    const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(box.center, 1.0f));
    if (!view.MayShow(centre, glm::length(reach))) return false;
    std::array<glm::vec2, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local = box.center + glm::vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                       (i & 4) ? half.z : -half.z);
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(local, 1.0f));
        // A shape that reaches behind the near plane would project inside out.
        if (!view.InFront(world)) return false;
        corners[static_cast<size_t>(i)] = view.Point(world);
    }
    shape.labelAt = view.Point(centre);
    shape.distance = view.Depth(centre);

    // A mat: the face across its thin axis, without the edges of a block.
    const glm::vec3 extent{glm::length(glm::vec3(toWorld[0])) * half.x, glm::length(glm::vec3(toWorld[1])) * half.y,
                           glm::length(glm::vec3(toWorld[2])) * half.z};
    const int thin = extent.x <= extent.y && extent.x <= extent.z ? 0 : extent.y <= extent.z ? 1 : 2;
    const float next = std::min(extent[(thin + 1) % 3], extent[(thin + 2) % 3]);
    if (extent[thin] < kFlatRatio * next) {
        const int a = (thin + 1) % 3, b = (thin + 2) % 3;
        for (const glm::vec2 sign : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            glm::vec3 local = box.center;
            local[a] += sign.x * half[a];
            local[b] += sign.y * half[b];
            shape.outline.push_back(view.Point(glm::vec3(toWorld * glm::vec4(local, 1.0f))));
        }
        shape.kind = SketchShape::Kind::Flat;
        shape.outline = ConvexHull(shape.outline);
        return true;
    }
    shape.kind = SketchShape::Kind::Box;
    shape.outline = ConvexHull({corners.begin(), corners.end()});
    for (int i = 0; i < 8; ++i) {
        for (int axis = 1; axis < 8; axis <<= 1) {
            if ((i & axis) == 0) shape.edges.push_back({corners[static_cast<size_t>(i)], corners[static_cast<size_t>(i | axis)]});
        }
    }
    return true;
}

// A disc of `radius` world units facing the camera.
bool SketchDisc(const View& view, const glm::vec3& centre, float radius, SketchShape& shape) {
    if (!view.MayShow(centre, radius) || !view.InFront(centre - view.forward * radius)) return false;
    const glm::vec2 c = view.Point(centre);
    const glm::vec3 right = view.camera.GetTransform().Right();
    const float r = std::max(2.0f, glm::length(view.Point(centre + right * radius) - c));
    for (int i = 0; i < kSphereSegments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kSphereSegments);
        shape.outline.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    shape.labelAt = c;
    shape.distance = view.Depth(centre);
    return true;
}

// A renderer without a collider: a disc of the object's largest scale.
bool SketchMarker(const View& view, const glm::mat4& toWorld, SketchShape& shape) {
    const glm::vec3 centre{toWorld[3]};
    const float scale = std::max({glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
                                  glm::length(glm::vec3(toWorld[2]))});
    if (!SketchDisc(view, centre, kMarkerHalfSize * scale, shape)) return false;
    shape.kind = SketchShape::Kind::Marker;
    return true;
}

// A sprite: its picture on the unit quad of its object's x and y, +y up.
bool SketchSprite(const View& view, const glm::mat4& toWorld, SketchShape& shape) {
    const glm::vec3 centre{toWorld[3]};
    if (!view.MayShow(centre, glm::length(glm::vec3(toWorld[0]) + glm::vec3(toWorld[1])))) return false;
    for (const glm::vec2 corner : {glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(-0.5f, -0.5f)}) {
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(corner, 0.0f, 1.0f));
        if (!view.InFront(world)) return false;
        shape.outline.push_back(view.Point(world));
    }
    shape.kind = SketchShape::Kind::Sprite;
    shape.labelAt = view.Point(centre);
    shape.distance = view.Depth(centre);
    return true;
}

// The part of a ground segment in front of the near plane, projected; false when none is.
bool ClipToView(const View& view, glm::vec3 a, glm::vec3 b, SketchLine& line) {
    const float near = view.camera.nearClip + 1.0e-3f;
    const float da = view.Depth(a) - near, db = view.Depth(b) - near;
    if (da < 0.0f && db < 0.0f) return false;
    if (da < 0.0f) a += (b - a) * (da / (da - db));
    if (db < 0.0f) b += (a - b) * (db / (db - da));
    line = {view.Point(a), view.Point(b)};
    return true;
}

// Centred where the camera's view meets the ground, or below the camera when it looks up.
void SketchGrid(const View& view, std::vector<SketchLine>& grid) {
    if (view.camera.orthographic && std::abs(view.forward.y) < 1.0e-3f) return;
    glm::vec3 centre{view.eye.x, 0.0f, view.eye.z};
    if (view.forward.y < -1.0e-3f) centre = view.eye + view.forward * (-view.eye.y / view.forward.y);
    centre = glm::round(centre / kGridSpacing) * kGridSpacing;
    const float extent = kGridSpacing * static_cast<float>(kGridHalfLines);
    for (int i = -kGridHalfLines; i <= kGridHalfLines; ++i) {
        const float offset = kGridSpacing * static_cast<float>(i);
        SketchLine line;
        if (ClipToView(view, {centre.x + offset, 0.0f, centre.z - extent}, {centre.x + offset, 0.0f, centre.z + extent}, line))
            grid.push_back(line);
        if (ClipToView(view, {centre.x - extent, 0.0f, centre.z + offset}, {centre.x + extent, 0.0f, centre.z + offset}, line))
            grid.push_back(line);
    }
}

} // namespace

WorldSketch SketchWorld(const Camera& camera) {
    const View view(camera);
    WorldSketch sketch;
    SketchGrid(view, sketch.grid);

    std::unordered_set<const Object*> withShape;
    for (const Collider* collider : Collider::All()) {
        if (!collider->IsHittable()) continue;
        SketchShape shape;
        bool drawn = false;
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            drawn = SketchBox(view, *box, shape);
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
            shape.kind = SketchShape::Kind::Sphere;
            drawn = sphere->WorldRadius() > 0.0f && SketchDisc(view, sphere->WorldCenter(), sphere->WorldRadius(), shape);
        }
        withShape.insert(&collider->GetObject());
        if (!drawn || !OnScreen(shape.outline)) continue;
        bool hasRenderer = false;
        const glm::vec4 tint = RendererTint(collider->GetObject(), hasRenderer);
        shape.label = collider->Name();
        shape.color = ShapeColor(shape.label, tint);
        sketch.shapes.push_back(std::move(shape));
    }

    for (const Renderer* renderer : Renderer::All()) {
        const Object& object = renderer->GetObject();
        if (!renderer->IsVisible() || !withShape.insert(&object).second) continue;
        SketchShape shape;
        const glm::mat4 toWorld = object.GetTransform().LocalToWorldMatrix();
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
        const bool pictured = sprite != nullptr && !sprite->sprite.empty();
        const bool drawn = pictured ? SketchSprite(view, toWorld, shape) : SketchMarker(view, toWorld, shape);
        if (!drawn || !OnScreen(shape.outline)) continue;
        bool hasRenderer = false;
        shape.label = object.Name();
        const glm::vec4 tint = RendererTint(object, hasRenderer);
        if (shape.kind == SketchShape::Kind::Sprite) {
            shape.picture = sprite->sprite;
            shape.color = {tint.r, tint.g, tint.b, tint.a};
        } else {
            shape.color = ShapeColor(shape.label, tint);
        }
        sketch.shapes.push_back(std::move(shape));
    }

    std::stable_sort(sketch.shapes.begin(), sketch.shapes.end(),
                     [](const SketchShape& a, const SketchShape& b) { return a.distance > b.distance; });
    return sketch;
}

// The result is a view into the argument and is valid only as long as its characters are.
std::string_view KindOf(std::string_view name) {
    const auto end = std::find_if(name.begin(), name.end(), [](char c) {
        // std::isdigit is undefined for negative values, which a plain char may hold.
        return c == '_' || c == ' ' || c == '(' || std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    const auto length = static_cast<size_t>(end - name.begin());
    return length == 0 ? name : name.substr(0, length);
}

Color KindColor(std::string_view name) { return NameColor(KindOf(name)); }

Color NameColor(std::string_view name) {
    // A picture named after a colour is most likely a plain one of that colour.
    static constexpr std::pair<std::string_view, Color> kColourWords[] = {
        {"black", {0, 0, 0, 1}},      {"white", {1, 1, 1, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"red", {1, 0, 0, 1}},   {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},       {"yellow", {1, 1, 0, 1}},
    };
    // The match is exact and case-sensitive: "red_2" reaches this through KindColor as "red" and
    // is pure red, while "Red" is hashed.
    for (const auto& [word, colour] : kColourWords) {
        if (name == word) return colour;
    }
    uint32_t hash = 2166136261u;   // FNV-1a
    // The multiplication wraps at 32 bits by design. The cast gives bytes above 127 the same value
    // whether char is signed or not.
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    // Hue from the hash; saturation and value high enough to read labels on it.
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    // Other bits of the hash than the lowest ones vary saturation within 0.45 to 0.70 and value
    // within 0.80 to 0.95.
    const float s = 0.45f + 0.25f * static_cast<float>((hash >> 9) % 100u) / 100.0f;
    const float v = 0.80f + 0.15f * static_cast<float>((hash >> 17) % 100u) / 100.0f;
    // HSV to RGB: c is the spread between the strongest and weakest channel, x the middle channel
    // and m the amount added to all three. Hue 90 degrees is 1.5 here; with s = 0.5 and v = 0.8, c
    // = 0.4, x = 0.2 and m = 0.4, which gives (0.6, 0.8, 0.4).
    const float c = v * s;
    const float x = c * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    const float m = v - c;
    glm::vec3 rgb{0.0f};
    // hue stays below 6, so the default case is the sixth sector.
    switch (static_cast<int>(hue)) {
        case 0: rgb = {c, x, 0.0f}; break;
        case 1: rgb = {x, c, 0.0f}; break;
        case 2: rgb = {0.0f, c, x}; break;
        case 3: rgb = {0.0f, x, c}; break;
        case 4: rgb = {x, 0.0f, c}; break;
        default: rgb = {c, 0.0f, x}; break;
    }
    return {rgb.r + m, rgb.g + m, rgb.b + m, 1.0f};
}

} // namespace engine

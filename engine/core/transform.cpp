#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/world_internal.h"

namespace engine {
namespace {

// Euler angles in degrees, applied z first, then x, then y: the yaw about the
// vertical axis comes last, so a pure yaw reads back whole (glm's own order
// would fold a yaw beyond 90 degrees into pitch and roll).
glm::quat FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // In a quaternion product the rightmost factor turns first, hence z at the end.
    return glm::angleAxis(r.y, glm::vec3(0.0f, 1.0f, 0.0f)) * glm::angleAxis(r.x, glm::vec3(1.0f, 0.0f, 0.0f)) *
           glm::angleAxis(r.z, glm::vec3(0.0f, 0.0f, 1.0f));
}

// The inverse of FromEuler: x in [-90, 90], y and z in (-180, 180].
glm::vec3 ToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));   // m[column][row]
    // Rounding can push the element slightly past 1, and asin would then give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Near 90 degrees of pitch, cos x is almost 0 and both arguments of the atan2 calls vanish.
    // Only a combined turn can be told then: x 90, y 30, z 10 reads back as x 90, y 20, z 0, which
    // is the same rotation.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: the roll folds into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::degrees(glm::vec3(x, y, z));
}

bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const glm::quat& a, const glm::quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A new number for every world pose worked out, so that a child sees that
// its parent's changed (never 0, which is "none yet").
uint64_t NextStamp() {
    static uint64_t stamp = 0;
    return ++stamp;
}

} // namespace

// The world pose and what it was worked out from: the local values (compared
// bit for bit, so a NaN or a signed zero is never taken for another value)
// and the parent's pose, by its stamp.
struct Transform::World {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    const Transform* parent = nullptr;
    uint64_t parentStamp = 0;
    uint64_t stamp = 0;             // 0: not worked out yet

    glm::mat4 localToWorld{1.0f};
    glm::quat rotationWorld{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lossyScale{1.0f};
    // The inverse, for the few that are asked for it (parents, mostly):
    // worked out when first asked for after a change.
    bool hasInverse = false;
    std::unique_ptr<glm::mat4> worldToLocal;
};

Transform::Transform(Object& owner) : owner_(&owner) {}

Transform::~Transform() = default;

Transform::World& Transform::CurrentWorld() const {
    const World* up = parent_ != nullptr ? &parent_->CurrentWorld() : nullptr;
    if (!world_) world_ = std::make_unique<World>();
    World& w = *world_;
    const uint64_t parentStamp = up != nullptr ? up->stamp : 0;
    if (w.stamp != 0 && w.parent == parent_ && w.parentStamp == parentStamp && SameBits(w.position, localPosition) &&
        SameBits(w.rotation, localRotation) && SameBits(w.scale, localScale)) {
        return w;
    }
    // The same sums as a walk up the parents each time, so the same values.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                            glm::scale(glm::mat4(1.0f), localScale);
    w.localToWorld = up != nullptr ? up->localToWorld * local : local;
    w.rotationWorld = up != nullptr ? up->rotationWorld * localRotation : localRotation;
    w.lossyScale = up != nullptr ? up->lossyScale * localScale : localScale;
    w.hasInverse = false;
    w.position = localPosition;
    w.rotation = localRotation;
    w.scale = localScale;
    w.parent = parent_;
    w.parentStamp = parentStamp;
    w.stamp = NextStamp();
    return w;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A transform can never become its own ancestor.
    if (parent && parent->IsChildOf(*this)) return;
    // The world pose is worked out only when it is to stay.
    const glm::vec3 position = worldPositionStays ? Position() : glm::vec3(0.0f);
    const glm::quat rotation = worldPositionStays ? Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 scale = worldPositionStays ? LossyScale() : glm::vec3(1.0f);
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    detail::HierarchyMoved(owner_);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        localScale = glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                               parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                               parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // Without a slash the count is npos, so substr takes the whole rest. For "a/b" the first
        // round looks for "a", the second for "b" and then stops.
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->GetObject().Name() == name) {
                // The first sibling of that name wins; a later one is not tried even if the rest
                // of the path fails below this one.
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path never leaves this transform and gives null.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, which is why SetParent also refuses to make a transform its
    // own parent.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the index counts the other siblings: in a, b, c, moving a to 5
    // clamps to 2 and gives b, c, a.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

glm::mat4 Transform::LocalToWorldMatrix() const { return CurrentWorld().localToWorld; }

glm::mat4 Transform::WorldToLocalMatrix() const {
    World& w = CurrentWorld();
    if (!w.hasInverse) {
        if (!w.worldToLocal) w.worldToLocal = std::make_unique<glm::mat4>();
        *w.worldToLocal = glm::inverse(w.localToWorld);
        w.hasInverse = true;
    }
    return *w.worldToLocal;
}

glm::vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const { return parent_ ? CurrentWorld().rotationWorld : localRotation; }

void Transform::SetRotation(const glm::quat& world) {
    // Solves parent * local = world for local, so Rotation() gives the requested value back.
    localRotation = parent_ ? glm::inverse(parent_->Rotation()) * world : world;
}

glm::vec3 Transform::LossyScale() const { return parent_ ? CurrentWorld().lossyScale : localScale; }

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = FromEuler(degrees); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(CurrentWorld().localToWorld * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Only the rotation counts: scale and position leave the direction's length alone.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

void Transform::Rotate(const glm::vec3& localEulerDegrees) {
    localRotation = localRotation * FromEuler(localEulerDegrees);
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - Position();
    // A target at this position gives no direction to normalize, so the rotation stays as it was.
    if (glm::length(direction) < 1e-6f) return;
    // quatLookAtLH: +z looks at the target, as Forward() expects.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

} // namespace engine

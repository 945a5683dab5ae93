// engine/core/transform.h - position, rotation and scale in a parent chain.
//
// Every Object has exactly one Transform. Local values are relative to the
// parent; world values are derived from them. The world pose is kept once
// asked for, and worked out again only when the local values of this
// transform or of one of its parents changed (or a parent did). A child list
// keeps sibling order, which Find and GetChild use.
//
//   box->GetTransform().SetParent(&house->GetTransform());
//   glm::vec3 p = box->GetTransform().Position();
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] Object& GetObject() const { return *owner_; }

    // hierarchy
    [[nodiscard]] Transform* Parent() const { return parent_; }
    [[nodiscard]] Transform& Root();
    // worldPositionStays keeps the world pose; false keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;      // null when out of range
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'. Null when not found.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;   // true for itself too
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // local pose
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    // world pose
    [[nodiscard]] glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    [[nodiscard]] glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    [[nodiscard]] glm::vec3 LossyScale() const;
    // Euler angles in degrees, applied z, then x, then y (the yaw about the
    // vertical axis last); read back x in [-90, 90], y and z in (-180, 180].
    [[nodiscard]] glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    [[nodiscard]] glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    [[nodiscard]] glm::mat4 LocalToWorldMatrix() const;
    [[nodiscard]] glm::mat4 WorldToLocalMatrix() const;
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& local) const;

    // axes of the world rotation (y up, z forward, x right)
    [[nodiscard]] glm::vec3 Forward() const;
    [[nodiscard]] glm::vec3 Right() const;
    [[nodiscard]] glm::vec3 Up() const;

    void Translate(const glm::vec3& worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(const glm::vec3& localEulerDegrees);          // turns by these Euler angles about its own axes
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

private:
    friend class Lifecycle;         // unhooks destroyed objects
    void DetachFromParent();

    struct World;
    // The world pose, worked out again where the local values changed (kept,
    // so a const transform updates it).
    [[nodiscard]] World& CurrentWorld() const;

    Object* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable std::unique_ptr<World> world_;   // made when the world pose is first asked for
};

} // namespace engine

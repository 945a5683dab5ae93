// The world pose a transform keeps: after every kind of change to it or to a
// parent it reads, bit for bit, what working it out afresh up the parents
// gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"

namespace {

// The world pose worked out afresh from the local values up the parents.
glm::mat4 FreshMatrix(const engine::Transform& _t) {
    // A vector meets the rightmost factor first: scaled, then rotated, then moved. The grouping
    // matters as much as the order, since float products are not associative and another grouping
    // could round to other last bits, which SameBits would reject.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), _t.localPosition) * glm::mat4_cast(_t.localRotation) *
                            glm::scale(glm::mat4(1.0f), _t.localScale);
    // Climbs until a transform has no parent, so leaf under middle under root comes out as (root *
    // middle) * leaf.
    return _t.Parent() ? FreshMatrix(*_t.Parent()) * local : local;
}
glm::quat FreshRotation(const engine::Transform& _t) {
    return _t.Parent() ? FreshRotation(*_t.Parent()) * _t.localRotation : _t.localRotation;
}
glm::vec3 FreshScale(const engine::Transform& _t) {
    // A product per axis that ignores rotation: a parent's (2, 2, 2) over a local (1, 0.5, 2)
    // gives (2, 1, 4).
    return _t.Parent() ? FreshScale(*_t.Parent()) * _t.localScale : _t.localScale;
}

template <class T>
bool SameBits(const T& _a, const T& _b) {
    // Bytes rather than ==, because a NaN never equals itself and -0.0 equals 0.0 although their
    // bits differ. This needs a T without padding, which holds for the float matrices, quaternions
    // and vectors passed here.
    return std::memcmp(&_a, &_b, sizeof(T)) == 0;
}

void ExpectFresh(const engine::Transform& _t, const char* _after) {
    const glm::mat4 fresh = FreshMatrix(_t);
    EXPECT_TRUE(SameBits(_t.LocalToWorldMatrix(), fresh)) << _t.GetObject().Name() << " after " << _after;
    // Under a zero scale the matrix has no inverse and the result holds non-finite values; the
    // byte comparison still asks for the same ones.
    EXPECT_TRUE(SameBits(_t.WorldToLocalMatrix(), glm::inverse(fresh))) << _t.GetObject().Name() << " after " << _after;
    EXPECT_TRUE(SameBits(_t.Rotation(), FreshRotation(_t))) << _t.GetObject().Name() << " after " << _after;
    EXPECT_TRUE(SameBits(_t.LossyScale(), FreshScale(_t))) << _t.GetObject().Name() << " after " << _after;
    // The parent's matrix times the local position, with w = 1 so that the parent's translation
    // counts. Reading it from the last column of the transform's own matrix need not round alike.
    const glm::vec3 position = _t.Parent() ? glm::vec3(FreshMatrix(*_t.Parent()) * glm::vec4(_t.localPosition, 1.0f))
                                           : _t.localPosition;
    EXPECT_TRUE(SameBits(_t.Position(), position)) << _t.GetObject().Name() << " after " << _after;
}

TEST(TransformTest, TheKeptWorldPoseFollowsEveryChangeOfItselfAndItsParents) {
    engine::Transform& root = engine::CreateObject("root")->GetTransform();
    engine::Transform& middle = engine::CreateObject("middle", &root)->GetTransform();
    engine::Transform& leaf = engine::CreateObject("leaf", &middle)->GetTransform();
    engine::Transform& other = engine::CreateObject("other")->GetTransform();
    root.localPosition = {10.0f, 0.0f, 2.0f};
    middle.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    leaf.localPosition = {0.0f, 0.0f, 1.0f};
    // A scale other than one, so that the later move of middle under other changes leaf's matrix
    // and lossy scale.
    other.localScale = {2.0f, 2.0f, 2.0f};

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The rows run in order on the same four objects, each starting from what the last one left.
    // "The middle's scale back" and "the NaN gone" undo the row before them, so moving or removing
    // a row changes what the later ones test.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"nothing", [] {}},
        {"its own position", [&] { leaf.localPosition.x = 3.0f; }},
        {"its own rotation", [&] { leaf.SetLocalEulerAngles({10.0f, 20.0f, 30.0f}); }},
        {"its own scale", [&] { leaf.localScale = {1.0f, 0.5f, 2.0f}; }},
        {"the root's position", [&] { root.localPosition = {-4.0f, 1.0f, 0.0f}; }},
        {"the root's rotation", [&] { root.SetLocalEulerAngles({0.0f, -45.0f, 0.0f}); }},
        {"the middle's scale to zero", [&] { middle.localScale = glm::vec3(0.0f); }},
        {"the middle's scale back", [&] { middle.localScale = glm::vec3(1.0f); }},
        {"a world position set", [&] { leaf.SetPosition({1.0f, 2.0f, 3.0f}); }},
        {"a world rotation set", [&] { leaf.SetEulerAngles({0.0f, 30.0f, 0.0f}); }},
        {"the middle moved to another parent", [&] { middle.SetParent(&other, false); }},
        {"the middle moved keeping its pose", [&] { middle.SetParent(&root, true); }},
        {"a negative zero for a zero", [&] { leaf.localPosition = {-0.0f, 0.0f, -0.0f}; }},
        {"a NaN", [&] { root.localPosition.y = nan; }},
        {"the NaN gone", [&] { root.localPosition.y = 0.0f; }},
        {"the middle made a root", [&] { middle.SetParent(nullptr, false); }},
    };
    for (const auto& c : changes) {
        // Read before the change, so that what is kept is what could go stale.
        (void)leaf.LocalToWorldMatrix();
        (void)leaf.WorldToLocalMatrix();
        c.change();
        // All four are checked after each change, so one that wrongly reaches a transform outside
        // its branch shows up too.
        for (const engine::Transform* t : {&root, &middle, &leaf, &other}) ExpectFresh(*t, c.what);
    }
}

TEST(TransformTest, AChildKeepsNoPoseOfAParentThatWentOrOfTheObjectAfterIt) {
    engine::Transform& leaf = engine::CreateObject("leaf")->GetTransform();
    for (int round = 0; round < 3; ++round) {
        // A new parent each round, possibly where the last one was.
        engine::Object* parent = engine::CreateObject("parent");
        // x is 1, 2, then 3, so a pose kept from an earlier round's parent cannot match the new
        // one.
        parent->GetTransform().localPosition = {static_cast<float>(round) + 1.0f, 0.0f, 0.0f};
        leaf.SetParent(&parent->GetTransform(), false);
        ExpectFresh(leaf, "a new parent");
        // Detached before the destroy, so leaf is already a root when its old parent goes.
        leaf.SetParent(nullptr, false);
        engine::Destroy(parent);
        // Destroy only marks the object; the frame step lets it go, and the next round's parent
        // may then take its place in memory.
        engine::StepFrame(1.0f / 60.0f);
        ExpectFresh(leaf, "its parent gone");
    }
}

} // namespace

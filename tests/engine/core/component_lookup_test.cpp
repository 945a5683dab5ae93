// Component lookups by class: what they find and in which order, the same
// as a dynamic_cast of every component would give (and ComponentCast as the
// dynamic_cast of one) (derived classes, classes
// deriving from two bases, interfaces beside Component), and the searches of
// the whole world that the engine counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace {

class Shape : public engine::Component {};
class Circle : public Shape {};
class Dot : public Circle {};
class Square : public Shape {};
class Plain : public engine::Component {};

// An interface beside Component: a lookup by it finds the classes that also derive from it.
class Clickable {
public:
    virtual ~Clickable() = default;
    [[nodiscard]] virtual std::string Click() const = 0;
};
class Button : public engine::Component, public Clickable {
public:
    [[nodiscard]] std::string Click() const override { return "button"; }
};
class ClickableDot : public Dot, public Clickable {
public:
    [[nodiscard]] std::string Click() const override { return "dot"; }
};

// What a dynamic_cast of every component finds, in component order.
template <class T>
std::vector<T*> Expected(const engine::Object& _object) {
    std::vector<T*> out;
    for (const auto& c : _object.Components()) {
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void ExpectLookupsAsDynamicCast(const engine::Object& _object, const char* _kind) {
    SCOPED_TRACE(_kind);
    const std::vector<T*> expected = Expected<T>(_object);
    EXPECT_EQ(_object.GetComponents<T>(), expected);
    EXPECT_EQ(_object.GetComponent<T>(), expected.empty() ? nullptr : expected.front());
    for (const auto& c : _object.Components()) {
        EXPECT_EQ(engine::ComponentCast<T>(c.get()), dynamic_cast<T*>(c.get()));
        const engine::Component* readOnly = c.get();
        EXPECT_EQ(engine::ComponentCast<T>(readOnly), dynamic_cast<const T*>(readOnly));
    }
}

void ExpectEveryLookupAsDynamicCast(const engine::Object& _object) {
    ExpectLookupsAsDynamicCast<engine::Component>(_object, "Component");
    ExpectLookupsAsDynamicCast<Shape>(_object, "Shape");
    ExpectLookupsAsDynamicCast<Circle>(_object, "Circle");
    ExpectLookupsAsDynamicCast<Dot>(_object, "Dot");
    ExpectLookupsAsDynamicCast<Square>(_object, "Square");
    ExpectLookupsAsDynamicCast<Plain>(_object, "Plain");
    ExpectLookupsAsDynamicCast<Clickable>(_object, "Clickable");
    ExpectLookupsAsDynamicCast<const Circle>(_object, "const Circle");
}

TEST(ComponentLookupTest, FindsEveryKindInComponentOrderAsADynamicCastWould) {
    // Objects with the same classes in other orders, some with none of a
    // kind: what is learnt about a class on one object holds on the next,
    // and across a reset of the world.
    engine::Object* first = engine::CreateObject("first");
    first->AddComponent<Plain>();
    first->AddComponent<ClickableDot>();
    first->AddComponent<Circle>();
    first->AddComponent<Square>();
    first->AddComponent<Button>();
    first->AddComponent<Dot>();
    ExpectEveryLookupAsDynamicCast(*first);

    engine::Object* second = engine::CreateObject("second");
    second->AddComponent<Square>();
    second->AddComponent<Button>();
    ExpectEveryLookupAsDynamicCast(*second);

    engine::ResetWorld();
    engine::Object* third = engine::CreateObject("third");
    third->AddComponent<Dot>();
    third->AddComponent<Plain>();
    third->AddComponent<ClickableDot>();
    ExpectEveryLookupAsDynamicCast(*third);
    // An interface found beside Component is the whole object, not its Component part.
    const Clickable* clickable = third->GetComponent<Clickable>();
    ASSERT_NE(clickable, nullptr);
    EXPECT_EQ(clickable->Click(), "dot");
}

TEST(ComponentLookupTest, FindObjectsOfTypeListsObjectsInCreationOrderThenComponents) {
    engine::Object* older = engine::CreateObject("older");
    engine::Object* newer = engine::CreateObject("newer");
    auto* newerCircle = newer->AddComponent<Circle>();
    // Added after the newer object's: still listed first, with its object.
    auto* olderSquare = older->AddComponent<Square>();
    auto* olderDot = older->AddComponent<Dot>();
    EXPECT_EQ(engine::FindObjectsOfType<Shape>(), (std::vector<Shape*>{olderSquare, olderDot, newerCircle}));
    EXPECT_EQ(engine::FindObjectOfType<Circle>(), olderDot);
    EXPECT_TRUE(engine::InCreationOrder(*olderDot, *newerCircle));
    EXPECT_TRUE(engine::InCreationOrder(*olderSquare, *olderDot));
    EXPECT_FALSE(engine::InCreationOrder(*olderDot, *olderSquare));
}

TEST(ComponentLookupTest, EverySearchOfTheWholeWorldCountsOne) {
    engine::CreateObject("a")->AddComponent<Plain>();
    const struct {
        const char* what;
        void (*search)();
    } searches[] = {
        {"Find", [] { (void)engine::Find("a"); }},
        {"FindWithTag", [] { (void)engine::FindWithTag("Player"); }},
        {"FindObjectsWithTag", [] { (void)engine::FindObjectsWithTag("Player"); }},
        {"AllObjects", [] { (void)engine::AllObjects(); }},
        {"FindObjectOfType", [] { (void)engine::FindObjectOfType<Plain>(); }},
        {"FindObjectsOfType", [] { (void)engine::FindObjectsOfType<Plain>(true); }},
    };
    for (const auto& s : searches) {
        const uint64_t before = engine::WorldSearchCount();
        s.search();
        EXPECT_EQ(engine::WorldSearchCount(), before + 1) << s.what;
    }
    // Lookups on one object search nothing else.
    const uint64_t before = engine::WorldSearchCount();
    engine::Object* b = engine::CreateObject("b");
    (void)b->GetComponent<Plain>();
    (void)b->GetComponentInChildren<Plain>();
    EXPECT_EQ(engine::WorldSearchCount(), before);
    engine::ResetWorld();
    EXPECT_EQ(engine::WorldSearchCount(), 0u);
}

} // namespace

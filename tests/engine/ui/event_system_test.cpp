// The current event system: the first in creation order on an active object
// that is not being destroyed, as made, activated, deactivated and destroyed.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/event_system.h"

namespace {

using engine::ui::EventSystem;

class ShopEventSystem : public EventSystem {};   // a derived class is an event system too

void Frame() { engine::StepFrame(1.0f / 60.0f); }

TEST(EventSystemTest, TheCurrentOneFollowsCreationOrderActivityAndDestruction) {
    EXPECT_EQ(EventSystem::Current(), nullptr);
    engine::Object* older = engine::CreateObject("older");
    engine::Object* newer = engine::CreateObject("newer");
    auto* second = newer->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), second);
    // Made later, on the object made first: it comes first.
    auto* first = older->AddComponent<ShopEventSystem>();
    EXPECT_EQ(EventSystem::Current(), first);

    older->SetActive(false);
    EXPECT_EQ(EventSystem::Current(), second);
    older->SetActive(true);
    EXPECT_EQ(EventSystem::Current(), first);

    // Marked for destruction it is no longer current, and once gone it is not held.
    engine::Destroy(older);
    EXPECT_EQ(EventSystem::Current(), second);
    Frame();
    EXPECT_EQ(EventSystem::Current(), second);
    engine::Destroy(second);
    Frame();
    EXPECT_EQ(EventSystem::Current(), nullptr);

    auto* again = engine::CreateObject("again")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), again);
    engine::ResetWorld();
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

} // namespace

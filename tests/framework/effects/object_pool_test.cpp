// Object pools: growth two at a time up to the template's limit, explicit
// sizes and limits, returns (twice, foreign, null) and pooling switched off.
#include "framework/foundation/effects/object_pool.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/template_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "framework/foundation/effects/object_pool_limit.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {
namespace {

class ObjectPoolTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RegisterPrefab("crate", [] { return engine::CreateObject("Crate"); });
        engine::RegisterPrefab("crate3", [] {
            engine::Object* o = engine::CreateObject("Crate3");
            // The limit travels with the template as a component, so a pool for crate3 is capped
            // without any call to LimitPool.
            o->AddComponent<ObjectPoolLimit>()->m_MaxCount = 3;
            return o;
        });
        crate = engine::LoadTemplate("crate");
        limited = engine::LoadTemplate("crate3");
    }
    engine::Object* crate = nullptr;
    engine::Object* limited = nullptr;
};

// Growing by two would take the pool from 2 to 4; the template's limit cuts the second growth to
// 3, and the fourth request gets null.
TEST_F(ObjectPoolTest, LimitedTemplateGivesThreeClonesThenNone) {
    ObjectPool::ObjectPoolInternal* pool = ObjectPool::instance();
    EXPECT_EQ(pool->GetObject().Name(), "Zzz_ObjectPool");
    // A set drops duplicates, so a size of three proves that three different clones were handed
    // out.
    std::set<engine::Object*> clones;
    for (int i = 0; i < 3; ++i) {
        engine::Object* clone = ObjectPool::TryAcquire(limited);
        ASSERT_NE(clone, nullptr) << i;
        EXPECT_FALSE(clone->ActiveSelf());
        EXPECT_EQ(clone->GetTransform().Parent(), &pool->GetTransform());
        clones.insert(clone);
    }
    EXPECT_EQ(clones.size(), 3u);
    EXPECT_EQ(pool->GetOrCreatePool(limited).totalCount, 3);
    EXPECT_EQ(ObjectPool::TryAcquire(limited), nullptr);
    // Any of the three will do. With the pool at its limit, the returned clone is the only free
    // one, so the next request must give exactly that one.
    engine::Object* back = *clones.begin();
    ObjectPool::Return(back);
    EXPECT_EQ(ObjectPool::TryAcquire(limited), back);
    EXPECT_EQ(ObjectPool::TryAcquire(nullptr), nullptr);
}

TEST_F(ObjectPoolTest, CreatePoolAndLimitPoolOnlyGrow) {
    ObjectPool::ObjectPoolInternal* pool = ObjectPool::instance();
    ASSERT_NE(ObjectPool::TryAcquire(crate), nullptr);       // grows by two
    EXPECT_EQ(pool->GetOrCreatePool(crate).totalCount, 2);
    // The number is a total, not an addition: 2 becomes 5, not 7. A smaller total, as in the next
    // call, removes nothing.
    ObjectPool::CreatePool(crate, 5);
    EXPECT_EQ(pool->GetOrCreatePool(crate).totalCount, 5);
    ObjectPool::CreatePool(crate, 1);
    EXPECT_EQ(pool->GetOrCreatePool(crate).totalCount, 5);

    // Raises the limit of 3 that came with the template; the later try with 2 leaves it at 10.
    ObjectPool::LimitPool(limited, 10);
    EXPECT_EQ(pool->GetOrCreatePool(limited).limit, 10);
    ObjectPool::LimitPool(limited, 2);
    EXPECT_EQ(pool->GetOrCreatePool(limited).limit, 10);
}

// If the second return listed the clone again, the two requests at the end would both get it.
TEST_F(ObjectPoolTest, ReturnsAreListedOnceAndForeignObjectsIgnored) {
    engine::Object* a = ObjectPool::TryAcquire(crate);
    ObjectPool::Return(a);
    ObjectPool::Return(a);
    // Still active and without a parent afterwards, so Return has neither switched it off nor
    // moved it under the pool.
    engine::Object* stranger = engine::CreateObject("Stranger");
    ObjectPool::Return(stranger);
    ObjectPool::Return(nullptr);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_EQ(stranger->GetTransform().Parent(), nullptr);
    engine::Object* first = ObjectPool::TryAcquire(crate);
    engine::Object* second = ObjectPool::TryAcquire(crate);
    EXPECT_NE(first, second);
    // The other clone from the first growth was free all along, so this shows that the last one
    // returned goes out first.
    EXPECT_EQ(first, a);
}

TEST_F(ObjectPoolTest, WithPoolingOffEveryRequestMakesAFreshClone) {
    PlatformUtility::SetRuntimePlatform(HostPlatform::LinuxEditor);   // the switch defaults to off in editors
    ObjectPool::ObjectPoolInternal* pool = ObjectPool::instance();
    ASSERT_FALSE(pool->poolingEnabled());
    engine::Object* a = ObjectPool::TryAcquire(limited);
    engine::Object* b = ObjectPool::TryAcquire(limited);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->ActiveSelf());
    // Without pooling there is no free list to go back to, so the clone is destroyed.
    ObjectPool::Return(a);
    EXPECT_TRUE(a->IsDestroyed());
    // With the two above this makes seven clones of a template limited to three.
    for (int i = 0; i < 5; ++i) EXPECT_NE(ObjectPool::TryAcquire(limited), nullptr) << "no limit without pooling";
}

} // namespace
} // namespace Veskor::Framework

/*
 * Checks lookups that go by type: modules held in a config, modules registered for a config type,
 * and attributes attached to a class member. It also covers the verify messages' filter and sort
 * order, and the hide flags of a note component. The module and attribute registries are static,
 * so what a test registers is not tied to a local object; the module test clears its entries with
 * the engine's reset run.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/reset.h"

#include "framework/foundation/core/comment.h"
#include "engine/core/world.h"
#include "framework/foundation/core/attributes.h"
#include "framework/foundation/core/module.h"
#include "framework/foundation/core/module_utility.h"
#include "framework/foundation/core/verify.h"
#include "framework/foundation/core/zzz_attribute_provider.h"

namespace Veskor::Framework {
namespace {

struct ModuleA : AbstractModule {};
struct ModuleB : AbstractModule {};
struct ModuleC : ModuleB {};
struct OtherModule : AbstractModule {};
// ModuleB as the parameter decides what indexing returns: entries that are not a ModuleB read as
// null.
struct TestConfig : AbstractModuleConfigT<ModuleB> {};

TEST(ModuleTest, GetModuleMatchesTheExactType) {
    TestConfig config;
    auto a = std::make_shared<ModuleA>();
    auto b = std::make_shared<ModuleB>();
    auto c = std::make_shared<ModuleC>();
    // The derived module stands before the plain ModuleB, so a lookup that accepted derived types
    // would return c for ModuleB and fail.
    config.m_Modules = {a, c, b};
    EXPECT_EQ(config.GetModule<ModuleB>(), b.get());
    EXPECT_EQ(config.GetModule<ModuleC>(), c.get());
    EXPECT_EQ(config.GetModule<OtherModule>(), nullptr);

    // The count covers all three stored entries, including the one whose slot reads as null. An
    // index one past the end also gives null, so null alone does not mark the end of the list.
    EXPECT_EQ(config.count(), 3);
    EXPECT_EQ(config[0], nullptr);   // an A is no B
    EXPECT_EQ(config[1], c.get());   // a C is a B
    EXPECT_EQ(config[3], nullptr);
}

TEST(ModuleTest, RegistryKeepsOneEntryPerPairAndResetsWithTheWorld) {
    ModuleUtility::RegisterModule<TestConfig, ModuleA>();
    ModuleUtility::RegisterModule<TestConfig, ModuleB>();
    // Repeating a pair must neither add a second entry nor change the order of first registration.
    ModuleUtility::RegisterModule<TestConfig, ModuleA>();
    TestConfig config;
    EXPECT_EQ(config.GetRegisteredTypes(),
              (std::vector<std::type_index>{typeid(ModuleA), typeid(ModuleB)}));
    EXPECT_TRUE(ModuleUtility::GetModulesForConfig<ModuleA>().empty());

    // The same config object reads empty afterwards, which shows that it asks the registry on each
    // call and keeps no list of its own.
    engine::RunResets();
    EXPECT_TRUE(config.GetRegisteredTypes().empty());
}

TEST(VerifyArgsTest, FreshArgsCheckDesktopAndSwitch) {
    VerifyArgs args;
    EXPECT_FALSE(args.ContainsPlatform(EVerifyPlatforms::Mobile));
    EXPECT_TRUE(args.ContainsPlatform(EVerifyPlatforms::NintendoSwitch));
    EXPECT_TRUE(args.ContainsPlatform(EVerifyPlatforms::Android | EVerifyPlatforms::Desktop));
    args.Error(nullptr, "ignored");
    EXPECT_TRUE(args.errors.empty());   // reports do nothing at run time
    EXPECT_EQ(args.CreateMessage(nullptr, "{0} missing", {"m_Hinge"}).text, "m_Hinge missing");
}

TEST(VerifyArgsTest, MessagesSortByPathThenTypeThenTextAndAbsentOnesLast) {
    using Msg = VerifyArgs::Message;
    std::vector<const Msg*> list;
    // Text and type of the first two messages sort opposite to their paths, so only a comparison
    // that starts with the path puts early first. The other two differ in text alone.
    const Msg late{"a", "A", "z/path"}, early{"z", "Z", "a/path"}, sameTypeB{"b", "T", "m"}, sameTypeA{"a", "T", "m"};
    list = {nullptr, &late, &sameTypeB, &early, &sameTypeA};
    std::sort(list.begin(), list.end(), [](const Msg* x, const Msg* y) {
        // A null on the left is never less, which also keeps two nulls equal as std::sort
        // requires. With a null on the right, CompareTo must return a negative number to move it
        // to the end.
        if (!x) return false;
        return x->CompareTo(y) < 0;
    });
    EXPECT_EQ(list, (std::vector<const Msg*>{&early, &sameTypeA, &sameTypeB, &late, nullptr}));
}

struct Door {};
struct SlidingDoor {};

TEST(AttributeProviderTest, FindsTheFirstAttributeOfAType) {
    AttributeRegistry::Add<Door>("m_Angle", ClampAttribute{0.0f, 90.0f});
    // A second clamp on the same member must not hide the first: the lookup below expects a
    // maximum of 90, not 2.
    AttributeRegistry::Add<Door>("m_Angle", ClampAttribute{1.0f, 2.0f});
    AttributeRegistry::Add<Door>("", ClassCommentAttribute{"Opens on touch"});
    AttributeRegistry::SetBase<SlidingDoor, Door>();

    const auto* clamp = ZzzAttributeProvider::GetCustomAttribute<ClampAttribute>({typeid(Door), "m_Angle"}, false);
    ASSERT_NE(clamp, nullptr);
    EXPECT_EQ(clamp->max, 90.0f);
    EXPECT_EQ(ZzzAttributeProvider::GetCustomAttribute<SceneNameAttribute>({typeid(Door), "m_Angle"}, true), nullptr);
    EXPECT_NE(ZzzAttributeProvider::GetCustomAttribute<ClassCommentAttribute>({typeid(Door), ""}, false), nullptr);

    // inherited only when asked
    const MemberInfo derived{typeid(SlidingDoor), "m_Angle"};
    EXPECT_EQ(ZzzAttributeProvider::GetCustomAttribute<ClampAttribute>(derived, false), nullptr);
    // Comparing pointers shows that the derived class gets the very attribute stored for Door, not
    // a copy.
    EXPECT_EQ(ZzzAttributeProvider::GetCustomAttribute<ClampAttribute>(derived, true), clamp);
}

TEST(AttributeProviderTest, BaseChainLoopEndsTheSearch) {
    // Set again here so that the loop exists even when this test runs alone. The member asked for
    // has no attribute, so the search has to walk the whole chain from Door to SlidingDoor and
    // back before it can give up.
    AttributeRegistry::SetBase<SlidingDoor, Door>();
    AttributeRegistry::SetBase<Door, SlidingDoor>();
    EXPECT_EQ(ZzzAttributeProvider::GetCustomAttribute<ClampAttribute>({typeid(Door), "x"}, true), nullptr);
}

} // namespace
} // namespace Veskor::Framework

namespace {

TEST(CommentTest, ANoteIsKeptOutOfBuiltScenes) {
    auto* note = engine::CreateObject("spawns")->AddComponent<Veskor::Framework::Comment>();
    EXPECT_TRUE(engine::HasFlag(note->hideFlags, engine::HideFlags::DontSaveInBuild));
    EXPECT_FALSE(engine::HasFlag(note->hideFlags, engine::HideFlags::HideInHierarchy));
}

} // namespace

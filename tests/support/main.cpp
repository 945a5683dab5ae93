// Test entry: every test starts from nothing - an empty world, fresh statics,
// an in-memory preferences store and an empty, quiet log.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/core/log.h"

namespace {

class FreshWorld : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engine::ResetWorld();
        engine::Log::SetEcho(false);
    }
    void OnTestEnd(const testing::TestInfo&) override { engine::ResetWorld(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    return RUN_ALL_TESTS();
}

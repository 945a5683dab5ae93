// Test entry: every test starts from nothing - an empty world, fresh statics,
// an in-memory preferences store and an empty, quiet log. The user's data
// folder is a temporary one of this process, so nothing a test writes there
// (the shell's save folder of a park run) reaches the real home folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
    std::string dataHome = (std::filesystem::temp_directory_path() / "park-tests-XXXXXX").string();
    const bool isolated = ::mkdtemp(dataHome.data()) != nullptr;
    if (isolated) ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    const int result = RUN_ALL_TESTS();
    if (isolated) {
        std::error_code ignored;
        std::filesystem::remove_all(dataHome, ignored);
    }
    return result;
}

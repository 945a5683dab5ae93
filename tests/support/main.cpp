// Test entry: every test starts from nothing - an empty world, fresh statics,
// an in-memory preferences store and an empty, quiet log. The user's data
// folder is a temporary one of this process, so nothing a test writes there
// (the shell's save folder of a park run) reaches the real home folder. The
// device's calendar stands at one fixed day outside every seasonal event, so
// no test follows the machine's date; a test of dates sets its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/reset.h"
#include "engine/core/world.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"

namespace {

// A Wednesday in June at noon, outside the December gift's days.
void SetTestDay() {
    using namespace std::chrono;
    engine::Clock::Set(local_days{year{2026} / June / 17} + hours{12});
}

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
    // Set once before registering, so that the clock's own reset is registered
    // first and every later reset (between tests and inside one) ends on the day.
    SetTestDay();
    engine::RegisterReset(SetTestDay);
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

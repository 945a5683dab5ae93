// The logging facade: formatting, prefixes, the Android frame, splitting
// into entries, log levels and the HUD messages it sends.
#include "framework/flow/debug/dbg.h"

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {
namespace {

// Copies the text of every entry now in the log, so a test that compares the whole list has to
// start from an empty log.
std::vector<std::string> Entries() {
    std::vector<std::string> texts;
    for (const engine::LogLine& line : engine::Log::Lines()) texts.push_back(line.text);
    return texts;
}

// Repeats whole pieces, so with a multi-byte character the count is in characters and not in
// bytes.
std::string Repeat(std::string_view _piece, int _times) {
    std::string out;
    for (int i = 0; i < _times; ++i) out += _piece;
    return out;
}

TEST(DbgTest, FormatsWithEnUsConventionsAndPrintsUnusableFormatsAsTheyStand) {
    struct Case {
        const char* format;
        std::vector<FormatValue> args;
        const char* printed;
    };
    // F2 pads 1.5 to "1.50"; N1 groups the thousands with commas and rounds .26 to .3. Without
    // arguments the format is not parsed at all, so doubled braces stay doubled. An index with no
    // argument or an unmatched brace gives back the whole format, with nothing filled in.
    const std::vector<Case> cases{
        {"{0} scenes in {1:F2} s", {3, 1.5}, "3 scenes in 1.50 s"},
        {"{0:N1} bytes", {1234567.26}, "1,234,567.3 bytes"},
        {"waiting for {0}", {}, "waiting for {0}"},               // no arguments: unchanged
        {"{{literal}}", {}, "{{literal}}"},
        {"{1} is missing", {7}, "{1} is missing"},                // malformed: as it stands
        {"unclosed {0", {7}, "unclosed {0"},
        {"stray } brace {0}", {7}, "stray } brace {0}"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the single expected entry can be compared with the whole
        // log.
        engine::Log::Clear();
        EXPECT_NO_THROW(Dbg::Log(nullptr, c.format, c.args)) << c.format;
        EXPECT_EQ(Entries(), std::vector<std::string>{c.printed}) << c.format;
    }
}

TEST(DbgTest, EachCallLogsAtItsLevel) {
    Dbg::Log(nullptr, "info {0}", {1});
    Dbg::Warning(nullptr, "warning {0}", {2});
    Dbg::Error(nullptr, "error {0}", {3});
    Dbg::Exception(nullptr, std::runtime_error("broken pipe"));
    // Both conditions are false and still no entry appears: the four lines counted below come from
    // the calls above.
    Dbg::AssertError(nullptr, false, "never printed");
    Dbg::AssertWarning(nullptr, false, "never printed");
    const auto& lines = engine::Log::Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[0].text, "info 1");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "warning 2");
    EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[2].text, "error 3");
    EXPECT_EQ(lines[3].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[3].text, "broken pipe");
}

TEST(DbgTest, PrefixesTheTimeAndTheFrameWhenAsked) {
    // Moves the frame count on, so the prefix is checked against a number that stepping has
    // produced.
    for (int i = 0; i < 5; ++i) engine::StepFrame(0.1f);
    const std::string frame = std::to_string(engine::Time::FrameCount());
    struct Case {
        bool time;
        bool frames;
        std::string pattern;
    };
    // The frame number is spliced into the pattern as plain digits. With both prefixes on they
    // share one pair of brackets, time first, as in [12:34:56.789 | 5] body.
    for (const Case& c : {Case{false, false, "body"}, Case{true, false, R"(\[\d\d:\d\d:\d\d\.\d\d\d\] body)"},
                          Case{false, true, R"(\[)" + frame + R"(\] body)"},
                          Case{true, true, R"(\[\d\d:\d\d:\d\d\.\d\d\d \| )" + frame + R"(\] body)"}}) {
        Dbg::Settings::prefixTime = c.time;
        Dbg::Settings::prefixFrameCount = c.frames;
        const std::string text = Dbg::FormatMessage(nullptr, "body", {});
        // regex_match has to cover the whole text, so the first case also proves that no prefix is
        // there when both settings are off.
        EXPECT_TRUE(std::regex_match(text, std::regex(c.pattern))) << text;
    }
}

TEST(DbgTest, FramesEveryTextOnAndroid) {
    PlatformUtility::setPlatform(HostPlatform::Android);
    Dbg::Warning(nullptr, "x");
    // The text stands between a line of 79 dashes and a closing line break, and starts on a new
    // line of its own.
    const std::string frame(79, '-');
    EXPECT_EQ(Entries(), std::vector<std::string>{"\n" + frame + "\nx\n"});
    EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Warning);

    Dbg::Settings::prefixFrameCount = true;
    // The prefix goes on the text first and the frame around the result, so the dashes stay on a
    // line by themselves.
    EXPECT_EQ(Dbg::FormatMessage(nullptr, "y", {}),
              "\n" + frame + "\n[" + std::to_string(engine::Time::FrameCount()) + "] y\n");
}

TEST(DbgTest, LongTextsBecomeEntriesOf1023CharactersNeverCutInsideOne) {
    struct Case {
        const char* label;
        std::string text;
        std::vector<std::string> entries;
    };
    const std::string accent = "\xC3\xA9";      // two bytes
    const std::string euro = "\xE2\x82\xAC";    // three bytes
    const std::string clef = "\xF0\x9D\x84\x9E"; // four bytes
    // The limit counts characters: 1023 two-byte ones fit although they are 2046 bytes. An exact
    // multiple leaves no empty entry behind, yet an empty text still gives one. In the mixed case,
    // 1022 letters and the three-byte character fill the first entry, and the four-byte one moves
    // whole to the second. Bytes that form no valid character count as one each.
    const std::vector<Case> cases{
        {"empty", "", {""}},
        {"1023", std::string(1023, 'a'), {std::string(1023, 'a')}},
        {"1024", std::string(1024, 'a'), {std::string(1023, 'a'), "a"}},
        {"2046", std::string(2046, 'a'), {std::string(1023, 'a'), std::string(1023, 'a')}},
        {"2047", std::string(2047, 'a'), {std::string(1023, 'a'), std::string(1023, 'a'), "a"}},
        {"two-byte characters", Repeat(accent, 1024), {Repeat(accent, 1023), accent}},
        {"a sequence across the byte limit", std::string(1022, 'a') + euro + clef + "z",
         {std::string(1022, 'a') + euro, clef + "z"}},
        {"stray bytes count one each", std::string(1024, '\xFF'), {std::string(1023, '\xFF'), "\xFF"}},
        {"a cut-off sequence at the end", std::string(1023, 'a') + "\xE2\x82", {std::string(1023, 'a'), "\xE2\x82"}},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        // Called directly, so the splitting is tested without formatting or prefixes.
        Dbg::PrintInternal(engine::LogLevel::Info, nullptr, c.text);
        EXPECT_EQ(Entries(), c.entries) << c.label;
    }
}

// Collects HUD messages in the order they arrive. It subscribes on construction, so it has to
// exist before the calls under test.
struct HudListener : IMessageReceiver<Dbg::HudLogMessage> {
    HudListener() { Message::Subscribe<Dbg::HudLogMessage>(this); }
    void OnReceiveMessage(Dbg::HudLogMessage _message) override { received.push_back(std::move(_message)); }
    std::vector<Dbg::HudLogMessage> received;
};

TEST(DbgTest, HudCallsSendTheirFormatArgumentsAndColour) {
    HudListener listener;
    Dbg::HudLog(nullptr, "saved {0}", {"slot 1"});
    Dbg::HudError(nullptr, "failed");
    ASSERT_EQ(listener.received.size(), 2u);
    EXPECT_EQ(listener.received[0].format, "saved {0}");
    ASSERT_EQ(listener.received[0].args.size(), 1u);
    std::string arg;
    // The argument arrives as a value beside the untouched format, so turning the two into text is
    // left to the receiver.
    ASSERT_TRUE(listener.received[0].args[0].Format("", arg));
    EXPECT_EQ(arg, "slot 1");
    EXPECT_EQ(listener.received[0].color, engine::Color::White());
    EXPECT_TRUE(listener.received[1].args.empty());
    // The reddish colour is what sets an error apart here, as the message is of the same type as
    // for HudLog.
    EXPECT_EQ(listener.received[1].color, (engine::Color{1.0f, 0.3f, 0.3f, 1.0f}));
    EXPECT_TRUE(engine::Log::Lines().empty());   // the HUD, not the log
}

} // namespace
} // namespace Veskor::Framework

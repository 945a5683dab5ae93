// engine/core/log.h - the log: info, warning and error lines.
//
// Every line is kept in memory (tests read it back) and, unless echo is off,
// printed to stderr when it is at least the echo level (Info: every line).
// Modules prefix their lines with their own name ("Savegame: ...") - the log
// adds nothing to the text.
//
//   engine::Log::Info("Game: _pause() True");
//   EXPECT_TRUE(engine::Log::Contains("SAVE!!!"));
//   engine::Log::SetEchoLevel(engine::LogLevel::Warning);   // a player's terminal: warnings and errors
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // capture, for tests and tools
    [[nodiscard]] static const std::vector<LogLine>& Lines();
    [[nodiscard]] static bool Contains(std::string_view fragment);                   // any level
    [[nodiscard]] static bool Contains(LogLevel level, std::string_view fragment);
    [[nodiscard]] static int Count(LogLevel level);
    static void Clear();

    // stderr echo; on by default, tests switch it off
    static void SetEcho(bool echo);
    // The least level echoed (default Info); lines below it are still kept.
    static void SetEchoLevel(LogLevel level);
};

} // namespace engine

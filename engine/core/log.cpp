/*
 * Keeps log lines in one process-wide list and copies them to stderr as they arrive, if the echo
 * settings allow. The three level functions go through Write, and the queries scan the same list
 * from the start.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/reset.h"

namespace engine {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

// Indexed by the LogLevel value, so the order must match the enum.
constexpr const char* kLevelNames[] = {"info", "warning", "error"};

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    s.lines.push_back({level, std::string(text)});
    if (s.echo && level >= s.echoLevel) {
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", kLevelNames[static_cast<int>(level)],
                     static_cast<int>(text.size()), text.data());
    }
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

const std::vector<LogLine>& Log::Lines() { return State().lines; }

// An empty fragment matches as soon as one line exists.
bool Log::Contains(std::string_view fragment) {
    for (const LogLine& line : State().lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool Log::Contains(LogLevel level, std::string_view fragment) {
    for (const LogLine& line : State().lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int Log::Count(LogLevel level) {
    int n = 0;
    for (const LogLine& line : State().lines) n += line.level == level ? 1 : 0;
    return n;
}

// Only the lines go; the echo settings stay.
void Log::Clear() { State().lines.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetEchoLevel(LogLevel level) { State().echoLevel = level; }

} // namespace engine

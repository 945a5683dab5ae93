// The park executable's command line, run as a person runs it: each case
// starts the program in a folder of its own and reads its exit code and the
// first line it prints, on the stream it belongs to.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/support/temp_folder.h"

// Each row of the case table becomes one test with a fresh temporary folder. Its arguments and
// expected lines have "{dir}" filled in, RunPark spawns the program with both output streams sent
// to files in that folder, and the test compares what was captured with the row. The folder has to
// outlive the run, because the captured output, the program's user data and the foreign file sit
// inside it. A last test checks the full error output of a command line with several faults.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    std::vector<std::string> args;   // "{dir}" stands for the case's folder
    int exitCode;
    const char* out;                 // the first line on stdout ("" none)
    const char* err;                 // the first line on stderr ("" none); a prefix when it ends in "..."
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a case; without
// it a failure would show the struct's raw bytes.
void PrintTo(const Case& _case, std::ostream* _out) { *_out << _case.name; }

// The pieces join into a single line without a line break, so the Help case can match it as a
// first line; runs that end with code 2 must finish their error output with it.
constexpr const char* kUsage =
    "usage: park [--headless] [--frames N] [--seed S] [--prefs PATH] [--size WxH] [--renderer software|hardware] "
    "[--verbose] [--help]";

// A text file where a preferences store is asked for.
constexpr const char* kForeign = "{dir}/notes.txt";
constexpr const char* kNotes = "shopping: carrots, hay\n";

// Exit code 2 marks a refused command line and also turns on the usage check in the test body; 1
// marks well-formed arguments whose preferences file can't be used. Names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
const Case kCases[] = {
    {"FramesNotANumber", {"--frames", "abc"}, 2, "", "park: --frames: \"abc\" is not a number"},
    {"FramesBelowZero", {"--frames", "-3"}, 2, "", "park: --frames: \"-3\" is below 0"},
    {"FramesOutOfRange", {"--frames", "99999999999"}, 2, "",
     "park: --frames: \"99999999999\" is out of range (0 to 2147483647)"},
    {"FramesWithoutValue", {"--frames"}, 2, "", "park: --frames needs a value"},
    {"SeedNotANumber", {"--seed", "x"}, 2, "", "park: --seed: \"x\" is not a number from 0 to 4294967295"},
    {"SizeNotWxH", {"--size", "big"}, 2, "",
     "park: --size: \"big\" is not WIDTHxHEIGHT in pixels (for example 1024x768)"},
    {"PrefsWithoutValue", {"--prefs", "--headless"}, 2, "", "park: --prefs needs a value"},
    {"UnknownArgument", {"--bogus"}, 2, "", "park: unknown argument \"--bogus\""},
    {"RendererNeitherSoftwareNorHardware", {"--renderer", "fast"}, 2, "",
     "park: --renderer: \"fast\" is neither software nor hardware"},
    {"PrefsInAMissingFolder", {"--prefs", "{dir}/missing/prefs.sqlite"}, 2, "",
     "park: --prefs: the folder \"{dir}/missing\" does not exist"},
    {"PrefsIsAForeignFile", {"--headless", "--prefs", kForeign}, 1, "",
     "park: cannot use the preferences at {dir}/notes.txt: file is not a database; the file is left as it is"},
    {"Help", {"--help"}, 0, kUsage, ""},
    {"ZeroFrames", {"--headless", "--frames", "0", "--prefs", "{dir}/prefs.sqlite"}, 0,
     "park: 0 frames headless, no scene loaded", ""},
    {"QuietRun", {"--headless", "--frames", "3", "--prefs", "{dir}/prefs.sqlite"}, 0,
     "park: 3 frames headless, scene start, game state undef", ""},
    {"VerboseRun", {"--headless", "--frames", "3", "--prefs", "{dir}/prefs.sqlite", "--verbose"}, 0,
     "park: 3 frames headless, scene start, game state undef", "[info] ..."},
};

std::string Replace(std::string _text, const std::string& _dir) {
    // The search resumes behind the inserted folder, so a folder name that itself contained
    // "{dir}" would not be expanded again and the loop ends. With "/tmp/x", "{dir}/a" becomes
    // "/tmp/x/a" and the next search starts at index 6.
    for (size_t at = _text.find("{dir}"); at != std::string::npos; at = _text.find("{dir}", at + _dir.size())) {
        _text.replace(at, 5, _dir);
    }
    return _text;
}

// A file that can't be opened reads as an empty string, the same as an empty one.
std::string ReadAll(const fs::path& _path) {
    std::ifstream in(_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Without a newline, find gives npos and the whole text is returned.
std::string FirstLine(const std::string& _text) { return _text.substr(0, _text.find('\n')); }

struct ParkRun {
    // Stays -1 when the program could not be started or was ended by a signal; no case expects
    // that value.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The park with these arguments, its user data folder in `_dir`.
ParkRun RunPark(const std::vector<std::string>& _args, const fs::path& _dir) {
    std::vector<std::string> words{PARK_EXECUTABLE};
    words.insert(words.end(), _args.begin(), _args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so that vector must not change from here until
    // the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables;
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string_view variable = *v;
        // The inherited entry is dropped first; with two entries of one name, which of them the
        // program sees would be uncertain.
        if (!variable.starts_with("XDG_DATA_HOME=")) variables.emplace_back(variable);
    }
    variables.push_back("XDG_DATA_HOME=" + (_dir / "data").string());
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    // Files rather than pipes: the parent reads only after the program has ended, and a full pipe
    // would block both for good.
    const std::string outPath = (_dir / "stdout").string(), errPath = (_dir / "stderr").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ParkRun run;
    // posix_spawn returns its error number directly, and it doesn't search PATH, so argv[0] must
    // be a usable path.
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(spawned, 0) << argv[0];
    if (spawned != 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    return run;
}

// A fresh folder for one run, holding the foreign file; removed afterwards.
struct CaseFolder {
    // The temporary stream closes at the end of this statement, so the notes are on disk before
    // any run starts.
    CaseFolder() { std::ofstream(Replace(kForeign, dir.string())) << kNotes; }
    // Must stay declared above dir, whose initialiser reads it.
    testing_support::TempFolder folder;
    fs::path dir = folder.Path();
};

class ParkCommandLineTest : public testing::TestWithParam<Case> {
protected:
    CaseFolder folder;
    const fs::path& dir = folder.dir;
};

TEST_P(ParkCommandLineTest, ExitsWithItsCodeAndSaysSoInItsFirstLine) {
    const Case& c = GetParam();
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(Replace(arg, dir.string()));
    const ParkRun run = RunPark(args, dir);

    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(FirstLine(run.out), Replace(c.out, dir.string())) << run.out;
    const std::string err = Replace(c.err, dir.string());
    // "[info] ..." has 10 characters; cutting 3 leaves "[info] " as the required start of the
    // error output.
    if (err.ends_with("...")) {
        EXPECT_TRUE(run.err.starts_with(err.substr(0, err.size() - 3))) << run.err;
    } else {
        EXPECT_EQ(FirstLine(run.err), err) << run.err;
    }
    // A refused path leaves nothing behind, and a foreign file stays as it was.
    EXPECT_FALSE(fs::exists(dir / "missing"));
    // Checked after every case, not just the one that names this file as its preferences.
    EXPECT_EQ(ReadAll(Replace(kForeign, dir.string())), kNotes);
    if (c.exitCode == 2) {
        EXPECT_TRUE(run.err.ends_with(std::string(kUsage) + "\n")) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParkCommandLineTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& _info) { return std::string(_info.param.name); });

// A separate suite name from the fixture's, since GoogleTest doesn't allow TEST and TEST_P to
// share one.
TEST(ParkCommandLine, EachBadArgumentHasALineOfItsOwn) {
    const CaseFolder folder;
    const ParkRun run = RunPark({"--frames", "abc", "--bogus", "--size", "0x5"}, folder.dir);
    EXPECT_EQ(run.exitCode, 2);
    // Compares the entire stream: the complaints follow the order of the arguments, and the usage
    // line comes once at the end. "0x5" has the right shape but a width of 0, and gets the same
    // message as a malformed size.
    EXPECT_EQ(run.err,
              "park: --frames: \"abc\" is not a number\n"
              "park: unknown argument \"--bogus\"\n"
              "park: --size: \"0x5\" is not WIDTHxHEIGHT in pixels (for example 1024x768)\n" +
                  std::string(kUsage) + "\n");
}

} // namespace

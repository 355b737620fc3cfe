// Joins a FuzzTarget to libFuzzer. The game ends by exiting and keeps process-wide state, so every input runs
// in a forked child, which hands its coverage counters back through shared memory.
//
//   <fuzzer> --prepare=<folder>   writes <folder>/corpus/seed-* and <folder>/words, and does nothing else
//   <fuzzer> --show <input>       runs one input with its output on the terminal
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <span>

#include "common/exit_chain.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "tests/fuzz/harness/target.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

// The linker marks the ends of the counters that -fsanitize-coverage makes.
extern "C" char __start___sancov_cntrs[], __stop___sancov_cntrs[];

namespace {

namespace fs = std::filesystem;

/// Limits count processor time, so a busy machine does not change them. After the first the caller hangs up,
/// which must end the run; one that is still going after the second hangs.
constexpr timeval HangUpAfter{.tv_sec = 2}, HangAfter{.tv_sec = 20}, DropLoopAfter{.tv_usec = 150'000};
/// For a child that blocks, and so uses no processor time.
constexpr int BlockedAfterSeconds = 600;
constexpr int Dropped = 100;  // a child's exit code
constexpr int ShownOutput = 3000;

const std::span<char> Counters(__start___sancov_cntrs, __stop___sancov_cntrs);
char* SharedCounters = nullptr;

/// The directory in which the inputs run.
class Stage {
public:
    Stage() : path_(fs::temp_directory_path() / "zarvane-fuzz-XXXXXX") {
        if (!mkdtemp(path_.data())) os::FailOnFile(path_, errno);
    }
    ~Stage() { fs::remove_all(path_); }

    const std::string& Path() const { return path_; }

    void Remember() {
        for (const fs::path& file : fs::directory_iterator(path_)) files_[file] = os::ReadFile(file.native());
        for (const auto& [file, content] : files_) Put(file, content);
    }

    /// Puts back what was remembered. Gives a file that has changed although it must not.
    std::optional<std::string> Restore() const {
        for (const fs::path& file : fs::directory_iterator(path_)) {
            if (!files_.contains(file)) fs::remove_all(file);
        }
        std::optional<std::string> harmed;
        for (const auto& [file, content] : files_) {
            if (struct stat status{}; stat(file.c_str(), &status) == 0 && status.st_mtime == 0) continue;
            if (!Target.MayChange(file.filename().native()) && os::TryReadFile(file.native()) != content)
                harmed = file.filename();
            Put(file, content);
        }
        return harmed;
    }

private:
    /// Dated to the epoch, so that any write shows in the date.
    static void Put(const fs::path& file, std::string_view content) {
        PutFile(file, content);
        constexpr timespec Epoch[2]{};
        utimensat(AT_FDCWD, file.c_str(), Epoch, 0);
    }

    std::string path_;
    std::map<fs::path, std::string> files_;
};

std::optional<Stage> TheStage;

void HandBackCounters() {
    std::memcpy(SharedCounters, Counters.data(), Counters.size());
    std::fflush(nullptr);
    _exit(0);
}

void StopWithStackTrace(int signal) {
    std::fprintf(stderr, "%s\n", signal == SIGABRT ? "The program aborted." : "The program hangs.");
    __sanitizer_print_stack_trace();
    _exit(1);
}

void OnTimeUsedUp(int signal) {
    static bool hungUp = false;
    if (Target.MayLoop) _exit(Dropped);
    if (std::exchange(hungUp, true)) StopWithStackTrace(signal);
    raise(SIGHUP);
}

/// Takes the child out of libFuzzer's hands: only the parent reports.
void BecomeChild(int output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    __sanitizer_set_death_callback(nullptr);
    std::atexit(HandBackCounters);
    std::signal(SIGABRT, StopWithStackTrace);
    std::signal(SIGALRM, StopWithStackTrace);
    std::signal(SIGPROF, OnTimeUsedUp);
    os::CatchStopSignals();
    alarm(BlockedAfterSeconds);
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    if (!ShowOutput) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
    }
    fs::current_path(TheStage->Path());
}

[[noreturn]] void ReportFinding(const std::string& finding) {
    std::fprintf(stderr, "\nFINDING: %s\n", finding.c_str());
    TheStage.reset();
    std::abort();
}

/// A sanitizer's report whole, and the end of what came before it.
void ShowEndOf(int output) {
    const std::string text = os::ReadFile("/proc/self/fd/" + IntToStr(output));
    const std::size_t report = std::min(text.find("==ERROR: "), text.size());
    const std::string_view end =
        std::string_view(text).substr(report - std::min<std::size_t>(report, ShownOutput));
    for (const std::string_view line : Split(end, '\n')) os::Complain(TrimRight(line));
}

/// However the body stops through the exit chain, that is no finding. False when the run was dropped.
bool RunIsolated(const std::function<void()>& body) {
    const int output = memfd_create("output", 0);
    std::fflush(nullptr);
    const pid_t child = _Fork();  // the sanitizer's fork writes to megabytes of its tables
    if (child == 0) {
        BecomeChild(output);
        body();
        Halt();
    }
    const int code = AwaitExit(child);
    if (code != 0 && code != Dropped) {
        ShowEndOf(output);
        ReportFinding("the run ended with " + IntToStr(code));
    }
    close(output);
    return code == 0;
}

/// A fuzzer whose preparation has halted would test nothing.
void RunToItsEnd(const std::function<void()>& body) {
    RunIsolated([&] {
        bool ended = false;
        AtExit([&] {
            if (!ended) os::Abort("The fuzzer could not prepare itself.");
        });
        body();
        ended = true;
        Halt();
    });
}

void Prepare(const std::string& folder) {
    int number = 0;
    for (const std::string& seed : Target.Seeds())
        PutFile(folder + "/corpus/seed-" + IntToStr(++number), seed);
    std::string dictionary = "\"\\x0D\"\n";
    for (const std::string& word : Target.Words ? Target.Words() : std::vector<std::string>()) {
        dictionary += '"';
        for (const char byte : word) dictionary += "\\x" + HexByte(byte);
        dictionary += "\"\n";
    }
    PutFile(folder + "/words", dictionary);
}

}  // namespace

// A run costs about as much as the fresh pages that it touches.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=1:malloc_context_size=0:detect_leaks=0";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    SharedCounters = static_cast<char*>(
        mmap(nullptr, Counters.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    TheStage.emplace();
    RunToItsEnd(Target.LayOut);
    TheStage->Remember();
    for (const std::string& argument : os::Arguments(*count, *values)) {
        constexpr std::string_view PrepareOption = "--prepare=";
        if (argument == "--show") ShowOutput = true;
        if (!argument.starts_with(PrepareOption)) continue;
        const std::string folder = fs::absolute(argument.substr(PrepareOption.size()));
        RunToItsEnd([&] { Prepare(folder); });
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const bool ended = RunIsolated([&] {
        const itimerval limits{.it_interval = HangAfter,
                               .it_value = Target.MayLoop ? DropLoopAfter : HangUpAfter};
        setitimer(ITIMER_PROF, &limits, nullptr);
        Target.Run({data, size});
    });
    if (const auto harmed = TheStage->Restore()) ReportFinding(*harmed + " was sound, and has been changed");
    if (ended) std::memcpy(Counters.data(), SharedCounters, Counters.size());
    return 0;
}

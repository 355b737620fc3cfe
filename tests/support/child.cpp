/*
 * Forks children for tests and brings back what they wrote. RunInChild hands the child four memory
 * files: its input, its two output streams, and the text of failed expectations, which would
 * otherwise be lost with the child's copy of GoogleTest. Files need no reader while the child
 * runs, so the parent can simply wait and read afterwards.
 */
#include "tests/support/child.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "common/exit_chain.h"
#include "tests/support/paths.h"

namespace {

/// A nameless file that parent and child share.
class Channel {
public:
    ~Channel() { close(Descriptor); }

    void Add(std::string_view text) const {
        if (write(Descriptor, text.data(), text.size()) < 0) std::abort();
    }

    std::string Content() const {
        // Seeking to the end gives the size; pread then reads from 0 whatever the offset is.
        std::string content(lseek(Descriptor, 0, SEEK_END), '\0');
        if (pread(Descriptor, content.data(), content.size(), 0) < 0) std::abort();
        return content;
    }

    // Closes on exec, but the copies that dup2 makes stay open, so a program keeps its streams.
    const int Descriptor = memfd_create("test", MFD_CLOEXEC);
};

class FailureForwarder : public testing::EmptyTestEventListener {
public:
    explicit FailureForwarder(const Channel& channel) : channel_(channel) {}

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) channel_.Add(testing::PrintToString(result));
    }

private:
    const Channel& channel_;
};

}  // namespace

Outcome RunInChild(const std::function<void()>& body, std::string_view input) {
    const Channel keys, output, errors, failures;
    keys.Add(input);
    // Parent and child share the offset; left behind the input, it would show the child an end of
    // file.
    lseek(keys.Descriptor, 0, SEEK_SET);
    // Text still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(keys.Descriptor, STDIN_FILENO);
        dup2(output.Descriptor, STDOUT_FILENO);
        dup2(errors.Descriptor, STDERR_FILENO);
        testing::UnitTest::GetInstance()->listeners().Append(new FailureForwarder(failures));
        body();
        Halt();
    }
    // Braces evaluate from left to right, so the child has ended before its output is read.
    Outcome outcome{AwaitExit(child), output.Content(), errors.Content()};
    if (const std::string failed = failures.Content(); !failed.empty()) ADD_FAILURE() << failed;
    // A sanitizer ends its process with an exit code that a test may well expect.
    for (const char* mark : {"Sanitizer", "runtime error:"}) {
        if (outcome.Errors.find(mark) != std::string::npos) ADD_FAILURE() << outcome.Errors;
    }
    return outcome;
}

Outcome RunProgram(std::string_view name, const std::vector<std::string>& arguments, std::string_view input) {
    return RunInChild([&] { BecomeProgram(name, arguments); }, input);
}

void BecomeProgram(std::string_view name, const std::vector<std::string>& arguments) {
    std::string path = ProgramPath(name);
    std::vector<char*> values{path.data()};
    for (const std::string& argument : arguments) values.push_back(const_cast<char*>(argument.c_str()));
    values.push_back(nullptr);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execv(path.c_str(), values.data());
    std::perror(path.c_str());
    // _exit leaves alone the exit handlers and stdio buffers inherited from the parent.
    _exit(127);
}

int AwaitExit(int child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    // A child killed by SIGKILL, which is 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

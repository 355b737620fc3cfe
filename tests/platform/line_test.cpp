/*
 * Drives a line over one end of a socket pair while the test, or a process it forks, plays the
 * caller on the other end with plain socket calls. WithSocket runs each body in a child process,
 * whose exit code carries the result back. The cases cover bulk output, input that ends and a
 * caller who vanishes.
 */
#include "platform/os/line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/os/process.h"
#include "tests/support/child.h"

namespace {

using State = os::Line::State;

void WithSocket(const std::function<void(os::Line& line, int theirs)>& body) {
    const Outcome outcome = RunInChild([&] {
        alarm(60);
        os::CatchStopSignals();
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        body(*os::AdoptLine(ends[0]), ends[1]);
        EXPECT_EQ(fcntl(ends[0], F_GETFL), O_RDWR) << "the board gets its descriptor back as it was";
    });
    EXPECT_EQ(outcome.ExitCode, 0);
}

TEST(Line, MoreThanTheSocketHoldsArrivesWholeAndEightBitsClean) {
    WithSocket([](os::Line& line, int theirs) {
        std::string sent;
        // The sum runs from 0 to 250 + 5 = 255, so all byte values occur. The pattern repeats
        // after 251 * 6 = 1506 bytes, so a lost or doubled byte shifts the rest and shows.
        for (int i = 0; i < 1'000'000; ++i) sent += static_cast<char>(i % 251 + i % 6);
        const int reader = fork();
        if (reader == 0) {
            std::string received(sent.size(), '\0');
            recv(theirs, received.data(), received.size(), MSG_WAITALL);
            _exit(received != sent);
        }
        line.Send(sent);
        EXPECT_EQ(AwaitExit(reader), 0);
    });
}

TEST(Line, KeysSentBeforeTheEndOfInputAreStillReceived) {
    WithSocket([](os::Line& line, int theirs) {
        EXPECT_EQ(line.Receive(), "");
        EXPECT_EQ(line.Status(), State::Connected);
        send(theirs, "q\xFF", 2, 0);
        shutdown(theirs, SHUT_WR);
        EXPECT_EQ(line.Status(), State::InputEnded);
        EXPECT_EQ(line.Receive(), "q\xFF");
        close(theirs);
        EXPECT_EQ(line.Status(), State::Lost);
    });
}

TEST(Line, ACallerWhoHasStoppedReadingHoldsNothingUpOnceHeGoes) {
    const std::function<void(int)> endings[] = {
        [](int theirs) { shutdown(theirs, SHUT_RDWR); },
        [](int theirs) { shutdown(theirs, SHUT_WR); },
        [](int) { kill(getppid(), SIGHUP); },
    };
    for (const auto& end : endings) {
        WithSocket([&](os::Line& line, int theirs) {
            // The parent keeps its own copy of theirs, so this child's exit alone would not close
            // the connection; shutdown acts on the socket that both share.
            if (fork() == 0) {
                char first = 0;
                recv(theirs, &first, 1, 0);
                end(theirs);
                _exit(0);
            }
            line.Send(std::string(4'000'000, 'x'));
            EXPECT_EQ(line.Status(), State::Lost);
        });
    }
}

}  // namespace

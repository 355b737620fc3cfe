/*
 * Runs a private X server for tests of the window program, and finds, photographs and drives the
 * windows on it. The constructor starts Xvfb and puts its display number into DISPLAY, which this
 * process's own connection and the programs it starts then use. Lookups go through State, which
 * keeps one connection per process. As windows appear in their own time, Await polls through
 * Eventually.
 */
#include "tests/programs/playwin/virtual_screen.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

#include "platform/os/process.h"
#include "platform/windows/frame.h"
#include "tests/support/child.h"
#include "tests/support/session.h"

// Last, because its macros take common names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Opener is the process that opened the connection. It starts at 0, so the first call opens one,
// and so does the first call after a fork, when the inherited number no longer matches.
struct VirtualScreen::State {
    int Server = 0;
    Display* Opened = nullptr;
    int Opener = 0;

    /// A forked child cannot share its parent's.
    Display* Connection() {
        if (std::exchange(Opener, getpid()) != getpid()) Opened = XOpenDisplay(nullptr);
        if (!Opened) os::Abort("Xvfb did not start");
        return Opened;
    }

    /// The topmost one, with its place.
    std::pair<Window, windows::Rect> Find(const std::string& title) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree(Connection(), DefaultRootWindow(Connection()), &root, &parent, &children, &count);
        std::pair<Window, windows::Rect> found;
        // XQueryTree lists windows from the bottom up, so the search runs to the end and the last
        // match is the topmost.
        for (const Window window : std::span(children, count)) {
            XWindowAttributes is{};
            // A window may vanish after it was listed; the call then fails and the window is
            // passed over.
            if (!XGetWindowAttributes(Connection(), window, &is) || is.map_state != IsViewable) continue;
            // An open menu's title is a window too, and may come first.
            if (is.override_redirect && is.height <= windows::MenuBarHeight) continue;
            char* name = nullptr;
            if (!is.override_redirect) XFetchName(Connection(), window, &name);
            // Menus bypass the window manager and get no name here, so an empty title finds an
            // open menu.
            if (name ? title == name : title.empty()) found = {window, {is.x, is.y, is.width, is.height}};
            XFree(name);
        }
        XFree(children);
        return found;
    }
};

VirtualScreen::VirtualScreen(int width, int height) : state_(std::make_unique<State>()) {
    // The server finds a free display by itself, and tells its number once it is ready. It is kept from
    // the fonts that a machine may or may not have.
    int ends[2]{};
    EXPECT_EQ(pipe(ends), 0);
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    state_->Server = fork();
    if (state_->Server == 0) {
        // Ends the server even if the test process dies without reaching the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(ends[0]);
        execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", size.c_str(),
               "-fp", "built-ins", "-noreset", "-nolisten", "tcp", "-extension", "GLX", "-r", nullptr);
        _exit(127);
    }
    // With this end still open here, the loop below would wait for ever if the server failed to
    // start. As it is, the read ends, the name stays ":" and Connection aborts.
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    // DISPLAY belongs to the whole process, so a second screen would take over from the first.
    setenv("DISPLAY", name.c_str(), true);
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window may go while it is looked at
}

VirtualScreen::~VirtualScreen() { Crash(); }

void VirtualScreen::Crash() {
    if (state_->Server == 0) return;
    // The connection is closed while the server still runs, since Xlib by default ends the process
    // when it loses its server. Zeroing Server lets the destructor follow an explicit Crash.
    if (state_->Opened) XCloseDisplay(state_->Opened);
    kill(state_->Server, SIGTERM);
    AwaitExit(std::exchange(state_->Server, 0));
}

std::optional<windows::Rect> VirtualScreen::Find(const std::string& title) const {
    const auto [window, place] = state_->Find(title);
    return window ? std::optional(place) : std::nullopt;
}

windows::Rect VirtualScreen::Await(const std::string& title) const {
    std::optional<windows::Rect> place;
    EXPECT_TRUE(Eventually([&] { return (place = Find(title)).has_value(); })) << "no window: " << title;
    // A timeout is recorded as a failure, and the test goes on with an empty place.
    return place.value_or(windows::Rect{});
}

ScreenPixels VirtualScreen::Pixels(windows::Rect area) const {
    XImage* image = XGetImage(state_->Connection(), DefaultRootWindow(state_->Connection()), area.X, area.Y,
                              area.Width, area.Height, AllPlanes, ZPixmap);
    ScreenPixels pixels(area.Width * area.Height);
    // An area that cannot be read, such as one reaching off the screen, comes back all black.
    if (!image) return pixels;
    for (int i = 0; i < std::ssize(pixels); ++i)
        pixels[i] = XGetPixel(image, i % area.Width, i / area.Width) & 0xFFFFFF;
    XDestroyImage(image);
    return pixels;
}

void VirtualScreen::Do(const std::string& actions) const {
    EXPECT_EQ(std::system(("xdotool " + actions).c_str()), 0);
}

// Asks the window to close, as a window manager would, so the program can still respond in its own
// way.
void VirtualScreen::Close(const std::string& title) const {
    Display* display = state_->Connection();
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = state_->Find(title).first,
                     .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Without this the event could stay in Xlib's buffer.
    XSync(display, False);
}

bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + Session::Patience;
    while (!condition()) {
        // A test that has already failed does not wait out the full patience. The condition is
        // tried at least once in any case.
        if (std::chrono::steady_clock::now() > end || testing::Test::HasFailure()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

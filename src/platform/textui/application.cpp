/*
 * Runs the event loop of a full-screen interface over a stack of layers with the desktop at the
 * bottom. Layers are painted from the bottom up, and the top one is offered input first. RunLayer
 * can be nested: each call pushes a layer and handles events until that layer is finished or the
 * application quits. Keys and presses meant for the menu bar or status line become commands, which
 * pass through Offer.
 */
#include "platform/textui/application.h"

#include <utility>

#include "platform/console/terminal.h"
#include "platform/os/process.h"

namespace ui {
namespace {

namespace terminal = console::terminal;
using EventType = console::Event::Type;

constexpr int StandardRows = 25;
/// A change of the terminal's size need not wake a wait.
constexpr os::Milliseconds LongestWait{200};

Application* Instance = nullptr;

}  // namespace

Application::Application(MenuBar menuBar, StatusLine statusLine)
    : menuBar_(std::move(menuBar)), statusLine_(std::move(statusLine)), layers_{&desktop_} {
    Instance = this;
    terminal::EnableMouse();
}

Application::~Application() { Instance = nullptr; }

Application& Application::Current() {
    if (!Instance) os::Abort("no full-screen application is running");
    return *Instance;
}

void Application::Run() {
    // The constructor has already put the desktop on the stack, and RunLayer pushes it again;
    // without this it would be there twice.
    layers_.clear();
    RunLayer(desktop_);
}

void Application::RunLayer(Layer& layer) {
    // Reset so that a layer that has finished before can run again.
    layer.Finished = false;
    layers_.push_back(&layer);
    // quitting_ is shared by nested calls, so it ends each of them in turn, whereas Finished ends
    // only its own.
    while (!layer.Finished && !quitting_) {
        FitLayers();
        const auto event = AwaitEvent();
        // No event means that a stop was requested or that the terminal has no descriptor any
        // more.
        if (!event) {
            Quit();
        } else if (event->What == EventType::Key) {
            HandleKey(event->Character ? static_cast<unsigned char>(event->Character)
                                       : key::Scan(event->Scan));
        } else if (const auto mouse = MouseOf(*event)) {
            HandleMouse(*mouse);
        }
        desktop_.RemoveClosedWindows();
    }
    layers_.pop_back();
    // Otherwise a click in the closed layer could count as the first half of a double click in the
    // one below.
    lastClick_.reset();
}

void Application::OpenMenu(int menu) { Offer(menuBar_.Choose(menu)); }

Window* Application::TopDialog() const {
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if (auto* window = dynamic_cast<Window*>(*layer)) return window;
    }
    return nullptr;
}

Rect Application::ScreenBounds() const {
    const console::Point size = terminal::Size();
    // Without AllRows, 50 rows are cut to 25 while 20 stay 20; a size of 0 becomes 1.
    return {0, 0, std::max(size.X, 1), Confine(size.Y, 1, Options.AllRows ? size.Y : StandardRows)};
}

void Application::FitLayers() {
    const Rect screen = ScreenBounds();
    // The top row is the menu bar's and the bottom row the status line's: of 25 rows, a layer gets
    // rows 1 to 23.
    for (Layer* layer : layers_) layer->Fit({0, 1, screen.Width, screen.Height - 2});
}

void Application::Paint() {
    const Rect bounds = ScreenBounds();
    console::Screen screen(terminal::Size().X, terminal::Size().Y);
    Canvas canvas = Canvas(screen, Options.Colors).Part(bounds);
    canvas.HideCursor();
    menuBar_.Paint(canvas);
    for (const Layer* layer : layers_) {
        layer->Paint(canvas);
        if (!layer->HidesStatusLine())
            statusLine_.Paint(canvas.Part({0, bounds.Height - 1, bounds.Width, 1}));
    }
    terminal::Show(screen);
}

/// The screen is drawn only when no input waits, so pasted text costs one drawing.
std::optional<console::Event> Application::AwaitEvent() {
    // Paints at most once per call, and checks for a stop before each poll, so that waiting input
    // cannot delay it.
    for (bool painted = false; !os::StopRequested(); painted = true) {
        if (const auto event = terminal::PollEvent()) return event;
        if (terminal::Descriptor() < 0) break;
        if (!painted) Paint();
        os::WaitForInput(LongestWait, {terminal::Descriptor()});
    }
    return {};
}

/// Only the main button counts.
std::optional<Mouse> Application::MouseOf(const console::Event& event) {
    // The terminal counts from 1 and the layers from 0: its corner 1, 1 becomes 0, 0.
    const Point where{event.Where.X - 1, event.Where.Y - 1};
    switch (event.What) {
        case EventType::WheelUp: return Mouse{Mouse::Action::WheelUp, where};
        case EventType::WheelDown: return Mouse{Mouse::Action::WheelDown, where};
        case EventType::MouseMove:
            if (!buttonHeld_) return {};
            return Mouse{Mouse::Action::Drag, where};
        case EventType::MouseUp:
            // A release counts only after a press that was accepted, so letting go of the other
            // button alone does nothing.
            if (!std::exchange(buttonHeld_, false)) return {};
            return Mouse{Mouse::Action::Release, where};
        case EventType::MouseDown: break;
        default: return {};
    }
    // With ReverseButtons set, the right button is the main one.
    if (event.RightButton != Options.ReverseButtons) return {};
    const os::Milliseconds now = os::Monotonic();
    const bool doubleClick = lastClick_ == where && now - lastClickTime_ <= Options.DoubleClickDelay;
    // A double click clears the memory, so of three quick presses on one spot the second is double
    // and the third is single again.
    lastClick_ = doubleClick ? std::nullopt : std::optional(where);
    lastClickTime_ = now;
    buttonHeld_ = true;
    return Mouse{Mouse::Action::Press, where, doubleClick};
}

void Application::HandleKey(Key key) {
    Layer& layer = *layers_.back();
    // A layer that hides the status line keeps all keys to itself, even those it does not use.
    if (layer.OnKey(key) || layer.HidesStatusLine()) return;
    // Menus open only from the desktop; above it, a menu key falls through to the status line.
    if (const auto menu = menuBar_.MenuOfKey(key); menu && &layer == &desktop_) return OpenMenu(*menu);
    Offer(statusLine_.CommandOfKey(key));
}

void Application::HandleMouse(const Mouse& mouse) {
    Layer& layer = *layers_.back();
    // Drags and releases skip the bars and go to the layer, so that a drag may end over a bar.
    if (mouse.IsPress() && !layer.HidesStatusLine()) {
        if (mouse.Where.Y == ScreenBounds().Height - 1) return Offer(statusLine_.CommandAt(mouse.Where.X));
        if (const auto menu = menuBar_.MenuAt(mouse.Where); menu && &layer == &desktop_)
            return OpenMenu(*menu);
    }
    layer.OnMouse(mouse);
}

void Application::Offer(std::optional<int> command) {
    // Commands from the menus, the status line and the keys all pass here, so a disabled one does
    // nothing whatever its source.
    if (command && IsEnabled(*command)) Execute(*command);
}

}  // namespace ui

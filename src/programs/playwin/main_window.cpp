/*
 * Joins the console, the strip of three views, the extra windows and the menus into the main
 * window. The game adds scans to a queue and wakes the update thread, which merges them into the
 * shared state and renews the views. StatusLock guards the queue and the game's records, ViewsLock
 * the state, and the two are taken one after the other. Closing the window or choosing Halt only
 * sets a flag, on which OfferHalt acts later.
 */
#include "programs/playwin/main_window.h"

#include <utility>

#include "common/exit_chain.h"
#include "common/strings.h"
#include "door/caller.h"
#include "door/serial_port.h"
#include "gamedata/screen_state.h"
#include "platform/windows/desktop.h"
#include "programs/playwin/gauges.h"
#include "programs/playwin/layout.h"
#include "programs/playwin/panel_window.h"
#include "resources/zarpm/resource_ids.h"

namespace {

// These index both strip_ and the places from ComputeStripLayout, so all three must keep the same
// order.
constexpr int StripMapView = 0, PanelAView = 1, PanelBView = 2;

struct ViewCommand {
    int Number;
    ViewKind Kind;
    std::string_view WindowTitle;
};

// A menu id is the sum of a submenu's base and one of these numbers; OnViewCommand takes it apart
// again.
constexpr ViewCommand ViewCommands[]{
    {command::Inventory, ViewKind::Inventory, "Inventory"},
    {command::Equipment, ViewKind::Equipment, "Equipment"},
    {command::Status, ViewKind::Status, "Status"},
    {command::HostData, ViewKind::HostInfo, "Host Info"},
    {command::LastScan, ViewKind::LastScan, "LR-Scan"},
    {command::Automap, ViewKind::Automap, "Automap"},
    {command::Debug, ViewKind::DebugInfo, "Debug Info"},
};

int LargestConsoleFont() {
    const windows::Rect screen = windows::WorkArea();
    if (const auto index = ChooseConsoleFont(screen.Width, screen.Height)) return *index;
    windows::Tell("Error", "This program requires 800x600 graphics or above");
    Halt();
}

/// The board must get its line back, whatever the sysop has left open.
bool RemoteCallIsOver() { return !Caller.LocalMode && (ComHungUp() || TimeLeft() <= 0); }

}  // namespace

// The order of the calls counts. The console must exist before it gets a font, the menus before
// their items are ticked, and the thread before its priority is set. The last call also wakes the
// thread for a first drawing.
MainWindow::MainWindow(const windows::ColorTable& colors)
    : colors_(colors),
      state_{TBitmapCache(OpenBitmapLibraries()), CreatePanelFont()},
      frame_(windows::Frame::Kind::Main, "Zarvane", colors),
      strip_{Pane(state_, frame_, StripMapView, ViewKind::Map),
             Pane(state_, frame_, PanelAView, ViewKind::Equipment),
             Pane(state_, frame_, PanelBView, ViewKind::Inventory)},
      maxConsoleFont_(LargestConsoleFont()) {
    InitConsole();
    frame_.OnKey = [this](windows::Key key) { OnKey(key); };
    frame_.OnCommand = [this](int id) { OnCommand(id); };
    frame_.OnResize = [this] { OnResize(); };
    frame_.OnClose = [this] { haltAsked_ = true; };
    windows::DismissWhen(RemoteCallIsOver);
    AddActionBar();
    SetConsoleFontSize(maxConsoleFont_);
    StartUpdateThread();
    SetUpdateThreadPriority(command::NormalPriority);
    SetResizeBigPictures(false);
}

void MainWindow::InitConsole() {
    auto console = std::make_unique<TextConsole>(static_cast<ConsoleHost&>(*this));
    // The address is taken before the move, since Install becomes the owner and console_ only
    // refers to it.
    console_ = console.get();
    console::Install(std::move(console));
}

void MainWindow::StartUpdateThread() {
    updateThread_.Start([this] { UpdateViews(); });
    // The thread's work uses this window, so it is stopped when the program exits.
    AtExit([this] { updateThread_.Stop(); });
    // Comes after Start, so that a wake through the local display finds the thread already
    // started.
    UseLocalDisplay(this);
}

void MainWindow::AddActionBar() {
    // The table is copied. If the module lacks it, the menus and dialogs stay as they were and
    // OpenGauge finds nothing to open.
    if (const auto* table = resourceModule_.Find<windows::ResourceTable>("Resources")) resources_ = *table;
    for (const windows::MenuTemplate& menu : resources_.Menus) {
        if (menu.Id == resource::ActionBar) frame_.AddMenuItems(menu.Items);
    }
    // Only the sizes that fit the screen are offered. Their ids follow FirstFontSize in the order
    // of ConsoleFonts, so 8 x 16 is FirstFontSize + 2.
    for (int index = 0; index <= maxConsoleFont_; ++index) {
        const std::string text =
            IntToStr(ConsoleFonts[index].Width) + " x " + IntToStr(ConsoleFonts[index].Height);
        frame_.AddMenuItems({{{command::FontSizes, command::FirstFontSize + index, text}}});
    }
    // These ticks must match the views that the constructor gives to the two panels.
    frame_.ChooseMenuItem(command::PanelA + command::Equipment);
    frame_.ChooseMenuItem(command::PanelB + command::Inventory);
}

void MainWindow::Serve() {
    if (console_->PaintConsole()) frame_.Draw(console_->Picture(), 0, StripHeight);
    windows::PumpMessages();
}

void MainWindow::OfferHalt() {
    // The flag is cleared before the question, so that a refusal is not followed by the same
    // question again.
    if (!std::exchange(haltAsked_, false)) return;
    if (windows::AskYesNo(
            "Warning!",
            "Halting ZAR may not save all game data. You should quit by camping in the wastelands "
            "or by using the quit option at a city menu.  Confirm HALT operation ?")) {
        Halt();
    }
}

LocalDisplay::CacheReport MainWindow::BitmapCache() {
    // The update thread works on the same cache, so names and counts are read under its lock.
    const std::scoped_lock lock(state_.ViewsLock);
    CacheReport report{.CachedNames = state_.Bitmaps.CachedNames()};
    std::ranges::transform(state_.Bitmaps.AllLibraries(), report.IndexCounts,
                           [](const BitmapLibrary& library) { return library.Entries().size(); });
    return report;
}

void MainWindow::WakeDisplayThread() {
    {
        const StatusLock lock;
        // Each scan is queued as a copy. If the game takes several steps before the thread runs,
        // the automap still receives every one of them.
        newScans_.push_back(ScanRecord);
    }
    updateThread_.Wake();
}

void MainWindow::UpdateViews() {
    // Takes the whole queue and leaves an empty one. StatusLock ends with this block, before
    // ViewsLock is taken, because the two must never be held together.
    const auto [scans, host] = [&] {
        const StatusLock lock;
        return std::pair{std::exchange(newScans_, {}), HostInfoRecord};
    }();
    {
        const std::scoped_lock lock(state_.ViewsLock);
        // Oldest first, so that the latest scan is the one that remains. A wake without new scans
        // changes no records here, but the views are still updated.
        for (const TScanRecord& scan : scans) state_.Take(scan, host);
    }
    for (Pane& pane : strip_) pane.Update();
    windows::Post([this] { std::ranges::for_each(strip_, &Pane::Present); });
    extraWindows_.BroadcastToWindows();
}

void MainWindow::OnKey(windows::Key key) {
    using enum windows::Key::Arrow;
    // Arrow keys reach the game as the letters of the compass directions, as if they had been
    // typed.
    switch (key.Direction) {
        case Up: return console_->PutConsoleKey('N');
        case Down: return console_->PutConsoleKey('S');
        case Left: return console_->PutConsoleKey('W');
        case Right: return console_->PutConsoleKey('E');
        case None: return console_->PutConsoleKey(key.Character);
    }
}

void MainWindow::OnCommand(int id) {
    switch (id) {
        case command::Halt: haltAsked_ = true; return;
        case command::About: return windows::Tell("About...", "Zarvane for OS/2");
        case command::Larger: return StepFontSize(+1);
        case command::Smaller: return StepFontSize(-1);
        case command::LowPriority:
        case command::NormalPriority:
        case command::HighPriority: return SetUpdateThreadPriority(id);
        case command::ResizeBigPictures: return SetResizeBigPictures(!state_.ResizeBigPictures);
        case command::HitPoints: return OpenGauge(resource::HitPointsDialog);
        case command::Experience: return OpenGauge(resource::ExperienceDialog);
        case command::Armor: return OpenGauge(resource::ArmorDialog);
        case command::Hunger: return OpenGauge(resource::HungerDialog);
    }
    // Ids that the switch does not know are tried as font sizes first and then as view commands.
    const int font = id - command::FirstFontSize;
    if (font >= 0 && font <= maxConsoleFont_) return SetConsoleFontSize(font);
    OnViewCommand(id);
}

void MainWindow::OnViewCommand(int id) {
    for (const ViewCommand& view : ViewCommands) {
        // For id PanelA + Equipment, subtracting the Equipment number leaves PanelA, which selects
        // that panel. An id that fits no row does nothing.
        const int submenu = id - view.Number;
        if (submenu == command::NewWindow) {
            extraWindows_.Open([&] { return OpenPanelWindow(state_, view.Kind, view.WindowTitle, colors_); });
        } else if (submenu == command::PanelA || submenu == command::PanelB) {
            strip_[submenu == command::PanelA ? PanelAView : PanelBView].ShowInPanel(view.Kind);
            frame_.ChooseMenuItem(id);
        }
    }
}

void MainWindow::OpenGauge(int dialogId) {
    const auto dialog = std::ranges::find(resources_.Dialogs, dialogId, &windows::DialogTemplate::Id);
    if (dialog == resources_.Dialogs.end()) return;
    // The gauge keeps a reference to this template, so resources_.Dialogs must not change while it
    // is open.
    extraWindows_.Open([&] { return OpenThermometer(*dialog, controls_, state_.PanelFont); });
}

void MainWindow::OnResize() {
    const int width = frame_.ClientArea().Width;
    frame_.Draw(PaintStripFrames(width), 0, 0);
    const StripLayout places = ComputeStripLayout(width);
    for (std::size_t i = 0; i < strip_.size(); ++i) strip_[i].SetPlace(places[i]);
    // The result is ignored on purpose: after a resize the picture must be drawn even if no text
    // has changed.
    console_->PaintConsole();
    frame_.Draw(console_->Picture(), 0, StripHeight);
}

void MainWindow::SetConsoleFontSize(int index) {
    currentConsoleFont_ = index;
    console_->SetFont(CreateConsoleFont(index));
    frame_.ChooseMenuItem(command::FirstFontSize + index);
    // The window's size follows from the console picture, so the font has to be set first.
    frame_.ShowAt(0, 0, console_->Picture().Width(), StripHeight + console_->Picture().Height());
}

void MainWindow::StepFontSize(int step) {
    const int index = currentConsoleFont_ + step;
    if (index > maxConsoleFont_) {
        windows::Tell("Error", "The main window is currently at the largest possible size.");
    } else if (index < 0) {
        windows::Tell("Error", "The main window is currently at the smallest possible size.");
    } else {
        SetConsoleFontSize(index);
    }
}

void MainWindow::SetUpdateThreadPriority(int command) {
    frame_.ChooseMenuItem(command);
    // Low priority gives 0 and the others their distance from it, so the order and spacing of
    // these command ids matter.
    updateThread_.SetPriority(command - command::LowPriority);
}

void MainWindow::SetResizeBigPictures(bool resize) {
    {
        const std::scoped_lock lock(state_.ViewsLock);
        state_.ResizeBigPictures = resize;
    }
    frame_.CheckMenuItem(command::ResizeBigPictures, resize);
    // Woken after the lock is released, so that the thread can take it at once and redraw with the
    // new setting.
    updateThread_.Wake();
}

// PLAYWIN's main window: the action bar, the strip of three views and the console.
#pragma once

#include "door/display.h"
#include "platform/os/module.h"
#include "programs/playwin/pane.h"
#include "programs/playwin/text_console.h"
#include "programs/playwin/update_thread.h"
#include "programs/playwin/window_registry.h"

/// It becomes the process's console and its local display, and must last until the process exits.
class MainWindow : ConsoleHost, LocalDisplay {
public:
    explicit MainWindow(const windows::ColorTable& colors);

private:
    void Serve() override;
    void OfferHalt() override;
    void WakeDisplayThread() override;
    CacheReport BitmapCache() override;

    /// One pass of the display thread.
    void UpdateViews();

    void InitConsole();
    void StartUpdateThread();
    void AddActionBar();
    void OnKey(windows::Key key);
    void OnCommand(int id);
    void OnViewCommand(int id);
    void OpenGauge(int dialogId);
    void OnResize();

    void SetConsoleFontSize(int index);
    void StepFontSize(int step);
    void SetUpdateThreadPriority(int command);
    void SetResizeBigPictures(bool resize);

    os::Module controls_{"CONTROLS"}, resourceModule_{"ZARPM"};
    windows::ResourceTable resources_;
    windows::ColorTable colors_;
    DisplayState state_;

    windows::Frame frame_;
    std::array<Pane, 3> strip_;
    WindowRegistry extraWindows_{frame_};
    TextConsole* console_;
    int maxConsoleFont_, currentConsoleFont_ = 0;
    bool haltAsked_ = false;

    // Every scan since the last pass, under the status lock. The engine replaces a long-range scan at once,
    // and the automap must miss no step of a fast walk.
    std::vector<TScanRecord> newScans_;
    UpdateThread updateThread_;
};

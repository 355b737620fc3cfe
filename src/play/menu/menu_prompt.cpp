/*
 * Carries out one round of a menu: picture, prompt, key, echo. Keys that have no action in the
 * menu are swallowed, so the caller gets a code other than 0. Two ways of waiting, plain and with
 * a spinner, share the same test for an acceptable key. The activation byte of a PICTEL terminal
 * passes that test in any menu and is turned into a code of its own.
 */
#include "play/menu/menu_prompt.h"

#include "door/input.h"
#include "door/output.h"
#include "door/pictel.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/pictel_mode.h"
#include "gamedata/prompts.h"
#include "gamedata/screen_state.h"
#include "platform/os/clock.h"
#include "play/walk/graphic_view.h"

namespace {

// Falls back to an entry without action or label, so callers need no range check. The cast keeps
// characters above 127 from becoming negative indexes.
const TMenuKey& EntryOf(const TMenuRecord& menu, char key) {
    static constexpr TMenuKey Disabled;
    const int code = static_cast<unsigned char>(key);
    return menu.Keys.Has(code) ? menu.Keys[code] : Disabled;
}

/// Serves a terminal's request on the way.
bool EndsPrompt(const TMenuRecord& menu, char key) {
    // The activation key is tested first, so it never reaches the request handler. A request that
    // was handled is no answer, and the wait goes on.
    return key == PictelActivationKey || (!HandlePictelRequest(key) && EntryOf(menu, key).Action != 0);
}

char ReadMenuKey(const TMenuRecord& menu) {
    while (true) {
        if (const char key = GetUpperKey(); EndsPrompt(menu, key)) return key;
    }
}

/// The same, with a spinner that turns at each second of the clock.
char MenuKeyPrompt(const TMenuRecord& menu) {
    constexpr std::string_view Spinner = "-\\|/";
    Print(Ink{color::LightGray}, "</>");
    for (std::size_t turn = 0;;) {
        // Waits just until the clock's next full second: at 30 hundredths that is 1000 - 300 = 700
        // milliseconds.
        const std::optional<char> typed = ReadKeyWithin(1000 - 10 * os::Now().Hundredths);
        if (!typed) {
            // Steps back over the last two characters of the prompt and writes the next spinner
            // sign and the bracket again. After the fourth sign the remainder brings it back to
            // the first.
            Print("\b\b", Spinner[turn++ % Spinner.size()], '>');
        } else if (const char key = UpperChar(*typed); EndsPrompt(menu, key)) {
            WriteText("\b\b*>");
            return key;
        }
    }
}

void ShowMenuPicture(std::string_view name) {
    // Clearing the screen would wipe out text that the player has not read yet.
    if (UnreadOutput) NewLineWaitForKey();
    ClearScreen();
    Pause(100);
    // Keys typed before the picture appears must not answer its menu.
    DiscardWaitingKeys();
    NewLine();
    ShowPicture(name);
}

int EchoAction(const TMenuRecord& menu, char key) {
    // Handled before the menu's keys are consulted, as the menu need not have an entry for it.
    if (key == PictelActivationKey) {
        PrintLine(Ink{color::White}, "Activate PICTEL");
        return ActivatePictelAction;
    }
    const TMenuKey& entry = EntryOf(menu, key);
    if (entry.LabelText != 0) Print(TextId{entry.LabelText});
    return entry.Action;
}

}  // namespace

int ShowMenuAndReadAction(const TMenuRecord& menu, bool redisplay) {
    RefreshPictelScreen();
    if (!menu.AnsiPic.empty() && (redisplay || !CurrentUser.ExpertMode)) ShowMenuPicture(menu.AnsiPic);
    if (menu.HasFlag(menu_flag::BaseFlag)) HasFortressSupply(CurrentFortress, true);
    Print(menu.PromptText);
    const char key = menu.HasFlag(menu_flag::WhirlKey) ? MenuKeyPrompt(menu) : ReadMenuKey(menu);
    const int action = EchoAction(menu, key);
    ResetLineState();
    if (menu.HasFlag(menu_flag::WasteFlag)) LeaveMapPrompt();
    return action;
}

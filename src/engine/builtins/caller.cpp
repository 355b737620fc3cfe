/*
 * Gives scripts their output, key input, pauses and screen state, through a table that pairs the
 * number of each built-in with a function. The functions that wait for the player refresh the
 * PICTEL screen first, so that he does not answer to an outdated one.
 */
#include "door/caller.h"

#include <utility>

#include "door/display.h"
#include "door/input.h"
#include "door/output.h"
#include "door/pictel.h"
#include "engine/builtins/tables.h"
#include "gamedata/game_texts.h"
#include "gamedata/prompts.h"
#include "gamedata/scene.h"
#include "gamedata/screen_state.h"
#include "script/script_text.h"

namespace {

std::string AskLine() {
    RefreshPictelScreen();
    return ReadLine80();
}

std::uint8_t AskKey() {
    RefreshPictelScreen();
    return GetKey();
}

std::uint8_t AskRawKey() {
    RefreshPictelScreen();
    // Macros are off for this one key, and the former setting is put back afterwards, so a caller
    // who had them off does not find them on.
    const bool macros = std::exchange(MacrosEnabled, false);
    const char key = DoorReadKey();
    MacrosEnabled = macros;
    return key;
}

/// In steps, so that no script sleeps past the time limit.
void PauseScript(int milliseconds) {
    constexpr int Step = 1000;
    for (int left = milliseconds; left > 0; left -= Step) {
        // A pause of 2500 becomes 1000, 1000 and 500, with a time check after each; zero or less
        // pauses not at all.
        Pause(std::min(left, Step));
        CheckTimeLimit();
    }
}

constexpr Builtin Table[] = {
    {11, Plain<AskLine>},
    {117, Plain<AskKey>},
    {209, Plain<AskRawKey>},
    {105, Plain<NewLineWaitForKey>},
    {184, Plain<PauseScript>},

    {104, [](std::uint8_t color) { SetColor(color); }},
    {147, Plain<ClearScreen>},
    {186, Plain<ResetLineState>},
    {211, [](int text) { PrintGameString(TextId{text}); }},
    {171, Plain<LogArgumentLine>},
    {145, Plain<ProperCase>},
    {210,
     [](std::string_view prefix, std::string_view text) { return StartsWithIgnoringCase(text, prefix); }},

    {116, Plain<RefreshPictelScreen>},
    {148, [] { MapFrameRedraw = true; }},
    {149, [] { return Caller.LocalMode ? HasLocalGraphics() : PictelActive; }},
    {166, Plain<PushLocationName>},
    {169, Plain<PopLocationName>},
};

}  // namespace

BuiltinTable CallerBuiltins() { return Table; }

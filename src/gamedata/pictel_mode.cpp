/*
 * Switches the session to a PICTEL terminal and answers the request bytes that it sends among the
 * keys.
 */
#include "gamedata/pictel_mode.h"

#include "door/pictel.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "gamedata/scene.h"
#include "gamedata/screen_state.h"

namespace {

constexpr char OverviewMapRequest = '\xB0', HostRecordRequest = '\xB1';

}  // namespace

void SetPictelAckMode() { PictelNoAck = CurrentUser.HasOption(option::PictelQuick); }

void ActivatePictel() {
    SetPictelAckMode();
    PictelActive = true;
    // These must come before the status update below, so that it does not build on records
    // remembered from earlier.
    ForgetFullRecord();
    ForgetMiscRecord();
    MusicModuleName.clear();
    PrintLine("\r\n\r\n", Ink{color::Red}, "\xB1\xB1 ", Ink{color::Yellow},
              "PICTEL terminal program interface activated", Ink{color::Red}, " \xB1\xB1");
    UpdateStatusScreen(true);
    NewLineWaitForKey();
}

bool HandlePictelRequest(char key) {
    if (PictelActive && key == OverviewMapRequest) OverviewMapPending = true;
    if (PictelActive && key == HostRecordRequest) {
        ForgetMiscRecord();
        UpdateStatusScreen(true);
    }
    // Runs for any key, so a map that is still pending can go out without a new request.
    SendPendingOverviewMap();
    // The request bytes are reported as handled even while PICTEL is inactive.
    return key == OverviewMapRequest || key == HostRecordRequest;
}

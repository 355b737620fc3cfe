/*
 * Keeps the stack of picture names and the current music module, and tells the displays about
 * changes. The refresh reads the top name back through CurrentLocationName, so the stack has to be
 * changed before RefreshPictelScreen is called.
 */
#include "gamedata/scene.h"

#include <vector>

#include "common/fields.h"
#include "common/strings.h"
#include "door/display.h"
#include "door/pictel.h"
#include "gamedata/screen_state.h"

namespace {

using Name = ShortString<8>;

// Starts with one empty name, and PopLocationName leaves the last one in place, so back() always
// has an element.
std::vector<Name> LocationNameStack(1);

}  // namespace

void PushLocationName(std::string_view name) {
    LocationNameStack.emplace_back();
    ReplaceLocationName(name);
}

void ReplaceLocationName(std::string_view name) {
    LocationNameStack.back() = UpperCase(name);
    RefreshPictelScreen();
}

void PopLocationName() {
    if (LocationNameStack.size() > 1) LocationNameStack.pop_back();
    RefreshPictelScreen();
}

std::string CurrentLocationName() { return LocationNameStack.back().str(); }

void SetMusicModule(std::string_view name) {
    const Name module = name;
    // The comparison comes after the cut, so two names that differ only beyond the eighth
    // character count as the same.
    if (module == MusicModuleName) return;
    MusicModuleName = module.str();
    if (PictelActive) SendPictelPacket(PictelPacket::Mod, BytesOf(module));
    NotifyDisplayChanged();
}

ScopedMusic::ScopedMusic(std::string_view name) {
    if (name.empty()) return;
    previous_ = MusicModuleName;
    SetMusicModule(name);
}

ScopedMusic::~ScopedMusic() {
    // An unset previous_ means that the constructor changed nothing; an empty string in it means
    // that there was no music, and sets that again.
    if (previous_) SetMusicModule(*previous_);
}

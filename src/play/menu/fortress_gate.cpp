/*
 * Admits a player to a fortress and runs its interior menu, and keeps the location name in step
 * with the fortress's supplies. Entry goes through the gate check, then the fortress is noted as
 * entered, and then the menu runs. The naming part is called by the menu loop in each round of a
 * menu that shows the fortress, and its result tells that loop whether it has a name to pop later.
 */
#include "play/menu/fortress_gate.h"

#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "gamedata/scene.h"
#include "play/menu/menu.h"

namespace {

namespace text {
constexpr TextRange OwnerAdmitted{2599, 2600};
constexpr TextId AskPassword{583}, PasswordRight{584}, PasswordWrong{585};
}  // namespace text

constexpr int FortressInteriorMenu = 18;

bool PassGate(const TFortressRecord& fortress) {
    if (fortress.Owner == CurrentUserNumber) {
        Print(text::OwnerAdmitted);
        return true;
    }
    // Lasts until the function returns, so the verdict is still printed at this location and the
    // interior menu starts without it.
    const ScopedLocation gate(DataSetInfo.FortressInsideLocation);
    const bool right = fortress.Password == AskUpperLine(text::AskPassword);
    Print(right ? text::PasswordRight : text::PasswordWrong);
    return right;
}

}  // namespace

bool EnterFortressInterior(int fortress) {
    // The table is asked first, because the index is valid only for a fortress that it has.
    if (!FortressTable.Has(fortress) || !PassGate(FortressTable[fortress])) return false;
    NoteFortressEntered(fortress);
    RunFortressInteriorMenu();
    if (CurrentUser.MapLevel != InFortress) FortressEntered = {};  // he left by the gate
    return true;
}

void RunFortressInteriorMenu() { RunMenu(FortressInteriorMenu); }

// Pushes a name only when neither of the fortress's two names is on top. If the other one is
// there, because supplies came or ran out, it is replaced in place, so repeated calls do not make
// the stack grow.
bool SetFortressLocationName() {
    const std::string supplied = UpperCase(DataSetInfo.SuppliedFortressLocation);
    const std::string bare = UpperCase(DataSetInfo.BareFortressLocation);
    const std::string& name = HasFortressSupply(CurrentFortress, false) ? supplied : bare;
    const std::string top = CurrentLocationName();
    if (top != supplied && top != bare) {
        PushLocationName(name);
        return true;
    }
    if (top != name) ReplaceLocationName(name);
    return false;
}

/*
 * Merges the feature bits of carried programs into a target item and uses up the programs that go
 * in. The command chooses the slots, and each way ends in InstallFeatureItem, which alone does the
 * checks and changes the items. Automatic eating is a separate flag of the current user.
 */
#include "play/laptop/programs.h"

#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextId AskSlot{1221}, NotAProgram{1222}, EmptySlot{1223}, AlreadyInstalled{1224}, Installed{1225};
constexpr TextId NoPrograms{2991}, BeforeProgram{2992}, AfterProgram{2993}, UnknownCommand{2937};
constexpr TextRange AskAutoEating{1336, 1342};
constexpr TextId AutoEatingOn{1343}, AutoEatingOff{1344};
}  // namespace text

/// The most that the install prompt reads of an answer.
constexpr int SlotAnswerLength = 32;

void InstallFeatureItem(TItem& target, int slot) {
    if (!CurrentUser.Inventory.Has(slot)) return;
    TItem& program = CurrentUser.Inventory[slot];
    if (program.empty()) return Print(text::EmptySlot);
    if (!program.Is(application::LaptopProgram)) return Print(text::NotAProgram);
    // One shared bit refuses the whole program: a target with mask 5 takes a program with mask 2
    // and becomes 7, but refuses one with mask 6, since both have bit 4.
    if (program.Var3.Mask() & target.Var3.Mask()) return Print(text::AlreadyInstalled);
    Print(text::Installed);
    target.Var3.SetMask(target.Var3.Mask() | program.Var3.Mask());
    program = {};
}

void InstallAll(TItem& target) {
    bool any = false;
    for (int slot = 1; slot <= InventorySize; ++slot) {
        if (!CurrentUser.Inventory[slot].Is(application::LaptopProgram)) continue;
        // Set before the install, so a program that is refused still counts as found.
        any = true;
        Print(text::BeforeProgram, ItemName(CurrentUser.Inventory[slot]), text::AfterProgram);
        InstallFeatureItem(target, slot);
    }
    if (!any) Print(text::NoPrograms);
}

}  // namespace

void InstallFeatureItems(TItem& target, std::string_view command) {
    if (command.empty()) {
        while (const auto slot =
                   AskSlot({.Prompt = text::AskSlot, .NewLineFirst = true, .MaxLength = SlotAnswerLength})) {
            InstallFeatureItem(target, *slot);
        }
    } else if (command == "INVALL") {
        InstallAll(target);
    } else if (command.starts_with("INV")) {
        // The min keeps a bare "INV" from removing more than it has, which string_view does not
        // allow.
        command.remove_prefix(std::min(command.size(), std::string_view("INV ").size()));
        InstallFeatureItem(target, StrToLong(command));
    } else {
        Print(text::UnknownCommand);
    }
}

void AskChargeUseOption() {
    Print(text::AskAutoEating);
    // The flag says that eating is off, so the answer is negated.
    CurrentUser.ChargeUseOff = !ConfirmKey(text::AutoEatingOn, text::AutoEatingOff);
}

/*
 * Runs two errands on the player's record and the devices of the data set. The delivery is offered
 * until a parcel has been handed out; later visits look for the wanted goods, pay for them and set
 * the quest flag that closes the errand. The mission item is handed out and taken back by separate
 * calls, with MissionItemHandedIn keeping the state between them. HandOut serves both errands and
 * finds the device through the store that lists it.
 */
#include "play/quests/missions.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "play/quests/quest_flags.h"

namespace {

namespace text {
constexpr TextRange Offer{1385, 1393}, AlreadyDone{1397, 1401}, Reminder{2672, 2678};
constexpr TextId Accepted{1394}, Declined{1395}, NoRoomForParcel{1396}, NoParcel{1415}, ParcelGiven{1416};
constexpr TextRange PaymentIs{2679, 2680}, PaymentEnd{2681, 2682};
constexpr TextRange HandedIn{1402, 1410}, ItemOffer{1411, 1413};
constexpr TextId NoRoomForItem{1414}, NoItem{1417}, ItemGiven{1418};
}  // namespace text

// The data set marks the devices that these missions hand out by listing them in two unused stores.
constexpr int DeliveryStore = 12, MissionItemStore = 13;
/// In a food item's Var1: the goods that the delivery mission wants brought back.
constexpr int WantedGoods = 0x1;

struct HandOutTexts {
    TextId NoRoom, NoDevice, Given;
};

bool HandOut(int store, HandOutTexts texts) {
    // Slots count from 1, so 0 means that the inventory is full. This is settled before the text
    // of success is printed.
    if (FirstFreeSlot(CurrentUser) == 0) {
        Print(texts.NoRoom);
        return false;
    }
    for (int device = 1; device <= MaxDevice; ++device) {
        if (!Definition(device).Stores.Has(store)) continue;
        Print(texts.Given);
        return GiveItem(CurrentUser, NewItem(device));
    }
    Print(texts.NoDevice);
    return false;
}

void OfferDelivery() {
    Print(text::Offer);
    if (!ConfirmKey(text::Accepted, text::Declined)) return;
    // Stays false when the parcel was not handed over, so the next visit makes the offer again.
    CurrentUser.DeliveryMissionTaken =
        HandOut(DeliveryStore, {text::NoRoomForParcel, text::NoParcel, text::ParcelGiven});
}

void CollectDelivery() {
    for (TItem& item : CurrentUser.Inventory) {
        // Var1 is tested bit by bit: a value of 3 contains the wanted bit, a value of 2 does not.
        if (!item.Is(application::Food) || !(item.Var1 & WantedGoods)) continue;
        Print(text::PaymentIs, DataSetInfo.DeliveryFigure, text::PaymentEnd);
        CurrentUser.Money.AddClamped(DataSetInfo.DeliveryFigure);
        // From now on DeliveryMission takes its AlreadyDone branch, so the errand pays once.
        SetQuestFlag(quest::Delivery);
        item = {};
        return;
    }
    Print(text::Reminder);
}

}  // namespace

void DeliveryMission() {
    if (!CurrentUser.DeliveryMissionTaken) {
        OfferDelivery();
    } else if (IsQuestFlagSet(quest::Delivery)) {
        Print(text::AlreadyDone);
    } else {
        CollectDelivery();
    }
    NewLineWaitForKey();
}

void GiveMissionItem() {
    Print(text::ItemOffer);
    if (HandOut(MissionItemStore, {text::NoRoomForItem, text::NoItem, text::ItemGiven})) {
        CurrentUser.MissionItemHandedIn = false;
    }
    NewLineWaitForKey();
}

void HandInType28Item() {
    const int slot = FindApplication(CurrentUser, application::MissionItem);
    // Without a mission item the call ends silently, without a wait for a key.
    if (slot == 0) return;
    CurrentUser.Inventory[slot] = {};
    CurrentUser.MissionItemHandedIn = true;
    Print(text::HandedIn);
    SetQuestFlag(quest::MissionItem);
    NewLineWaitForKey();
}

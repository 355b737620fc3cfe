// The maintenance of the object table: what is worn out rots, and a crowded world is thinned out.
#include "common/random.h"
#include "door/output.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "play/maintenance/steps.h"

namespace {

namespace text {
constexpr TextId CheckingWear{496}, Culling{499}, ObjectsInWorld{947};
constexpr TextId Worn{506}, WornAt{507};
constexpr TextId ArmourWornOut{508}, FewRounds{509}, FewDoses{510}, FewPortions{511}, FewCharges{512};
constexpr TextId Culled{932}, CulledAt{933}, CulledEnd{934};
}  // namespace text

struct WearRule {
    int Application;
    TextId Reason;
};

// Each application has one row, so an object meets at most one rule. Kinds that are not listed
// never wear out here.
constexpr WearRule WearRules[] = {
    {application::Medical, text::FewDoses},     {application::Armour, text::ArmourWornOut},
    {application::Ammunition, text::FewRounds}, {application::Food, text::FewPortions},
    {application::Grenade, text::FewCharges},   {application::WarpDevice, text::FewCharges},
    {application::Consumable, text::FewCharges}};

// Dividing by 4.0 keeps the fraction: of 10 uses a quarter is 2.5, so 2 left is worn and 3 is not.
// A definition with a maximum of 0 never counts as worn at 0.
bool LessThanAQuarterLeft(const TItem& item) {
    const TDeviceDef& definition = Definition(item);
    // Ammunition counts its rounds in Var2, not in Uses.
    if (item.Is(application::Ammunition)) return item.Var2 < definition.Var2 / 4.0;
    return item.Uses < definition.MaxUse / 4.0;
}

/// The fuller the table, the more of its slots are drawn.
int CullingDraws(int highestSlot) {
    struct Crowding {
        int FromSlot, Percent;
    };
    // The steps must run from the highest down, since the first that fits decides: slot 1300 gives
    // 60 percent, 780 draws, and slot 600 gives 20 percent, 120 draws. Below 500 nothing is
    // culled.
    for (const Crowding step : {Crowding{MaxObjects, 100}, {1250, 60}, {1000, 40}, {500, 20}}) {
        if (highestSlot >= step.FromSlot) return PercentOf(highestSlot, step.Percent);
    }
    return 0;
}

void ObjectCensus() {
    PrintLine(text::ObjectsInWorld, std::ranges::count(ObjectTable, false, &TItem::empty));
}

}  // namespace

void WearCheck() {
    if (HighestObjectSlot == 0) return;
    Print(text::CheckingWear);
    const SuppressOutput details;
    ObjectCensus();
    for (int slot = 1; slot <= HighestObjectSlot; ++slot) {
        const TItem& object = ObjectTable[slot];
        for (const WearRule& rule : WearRules) {
            if (!object.Is(rule.Application) || !LessThanAQuarterLeft(object)) continue;
            // Printed before the removal, since the name and the place are read from the slot
            // itself.
            Print(text::Worn, Definition(object).Name, text::WornAt, CoordinatesText(PlaceOf(object)),
                  rule.Reason);
            RemoveObject(slot);
        }
    }
    ObjectCensus();
}

void CullGroundObjects() {
    const int draws = CullingDraws(HighestObjectSlot);
    if (draws == 0) return;
    Print(text::Culling);
    const SuppressOutput details;
    ObjectCensus();
    // The number of draws is fixed beforehand, but not every draw removes something: a slot may be
    // empty or come up twice, and the objects spared below use up their draw too.
    for (int draw = 0; draw < draws; ++draw) {
        const int slot = 1 + Random(HighestObjectSlot);
        const TItem& object = ObjectTable[slot];
        // Mines and whatever lies inside a fortress are spared.
        if (object.empty() || object.MapLevel == InFortress || object.Is(application::Trap)) continue;
        Print(text::Culled, Definition(object).Name, text::CulledAt, CoordinatesText(PlaceOf(object)),
              text::CulledEnd);
        RemoveObject(slot);
    }
    ObjectCensus();
}

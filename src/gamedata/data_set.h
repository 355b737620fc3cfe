// The tables of the data set, which LoadGameData fills from GAME.DEF and which stay for the whole run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/records/item.h"
#include "common/records/monster.h"
#include "common/records/setup.h"
#include "common/records/talk.h"
#include "common/records/world.h"
#include "storage/game_def.h"

/// The file stays open, for what is read only when it is needed: texts, maps, monsters, menus and scripts.
void OpenGameDef();
const GameDefFile& GameDef();

inline TMiscSetup SetupRecord;
inline TTerrainTable TerrainTable;
inline TWorldRecord WorldData;
inline TQuestTable QuestTable;

/// A number without a definition of its own holds a copy of device 0. See Definition in items.h.
inline TDeviceTable DefinitionTable;
inline int LoadedDeviceCount = 0, MissingDeviceCount = 0, NilDeviceCount = 0;
constexpr int MaxKeyDevices = 48;
inline std::vector<int> KeyDevices;

/// Monster n is entry n - 1. See monsters.h.
inline std::vector<TEncounterZone> MonsterIndex;
inline std::vector<TTalkIndex> TalkIndex;
inline std::vector<TCombatTextClass> CombatTextClasses;

/// One text for each value of TUserRecord::Sex.
struct TextsBySex {
    Slots<std::string, 3, 0> Texts;

    /// An unknown value counts as sex::Other.
    const std::string& For(int sex) const { return Texts[Texts.Has(sex) ? sex : sex::Other]; }
};

/// The values of the "&&&MISC" section, in the order of its lines. Locations are picture names.
struct DataSetInformation {
    std::string Name, Author;
    TextRange Action179Text;  // describes the data set
    Slots<std::string, 3> GoodsNames;
    std::string BareFortressLocation;  // from outside, without supplies
    Slots<std::string, 2> TavernLocations;
    std::string SpecialLocation;
    std::string TeleportNetworkLocation, TeleportArrivalLocation;
    std::string RaidLocation;
    std::string SuppliedFortressLocation;  // from outside
    std::string FortressInsideLocation;
    std::string CombatLocation;
    TextsBySex FirstWords, SecondWords;  // such as "his" and "he", for the narration of fights
    TextRange Action178Text;             // tells the aim of the game
    std::int32_t DeliveryFigure = 0;     // the reward of the delivery mission
    int TrapPercent = 0;                 // the chance that a laptop's emergency warp outlasts a trap
    TextsBySex PlayerCombatPictures;
};
inline DataSetInformation DataSetInfo;

/// The device that stands for cash; its Var1 is the amount.
inline int MoneyObjectNumber = 0;

/// Takes the lines between "&&&MISC" and "&&&END".
void LoadDatasetInfo(const std::vector<std::string>& lines);

/// The setup's count of quests, held to the size of QuestTable.
int QuestCount();

// The lie of the land in a data set: terrain, levels, coded doors, and the world record of GAME.DEF.
#pragma once

#include "common/fields.h"
#include "common/records/game_state.h"
#include "common/records/place.h"
#include "common/text_ids.h"

/// The bits of TTerrainDef::TerrainFlags.
namespace terrain_flag {
constexpr int MineSite = 0x0001;
constexpr int FortressSite = 0x0002;
constexpr int LandingSite = 0x0004;     // for the jump from a fortress to a square
constexpr int TransitionKind = 0x0038;  // a number: how its tile meets its neighbours
constexpr int BlendGroup = 0x01C0;      // a number: terrains of one group blend
constexpr int BlendsWithEntrances = 0x0200;
constexpr int LevelOrigin = 0x0400;
constexpr int LevelStart = 0x0800;
constexpr int WorldStart = 0x1000;
constexpr int BlendsWithMarked = 0x2000;
constexpr int BlendMark = 0x4000;
}  // namespace terrain_flag

/// A record of TERRAIN.BIN.
struct TTerrainDef {
    ShortString<16> TerrainName;
    ShortString<2> MapSymbol;
    Byte Danger;
    Byte Color;
    Byte Passable;
    Byte EnterCode;
    Byte MapperColor;
    Word TerrainFlags;
    Word EVar;  // goes with the enter code
    Byte PicNum;
};
static_assert(sizeof(TTerrainDef) == 30);

using TTerrainTable = Slots<TTerrainDef, 256, 0>;

/// A level map file: the terrain number of cell (x, y) is map[x][y].
using TMapFile = Slots<Slots<Byte, MaxMapSize>, MaxMapSize>;
static_assert(sizeof(TMapFile) == 15625);

/// The bits of TLevelRecord::LevelFlags.
namespace level_flag {
constexpr int CheckRaise = 0x01;
constexpr int NoMonster = 0x02;
constexpr int NoPvp = 0x04;
constexpr int NoFort = 0x08;
constexpr int NoMine = 0x10;
constexpr int TroyQuest = 0x20;
constexpr int Hunger = 0x40;
}  // namespace level_flag

struct TRentLevel {
    Word MinLevel;
    Word Percent;  // of the character's experience
};

struct TLevelRecord {
    Bool Defined;
    Long CellOffset;  // of XSize rows of YSize terrain numbers in GAME.DEF
    Word CellCount;
    Word XSize, YSize;
    Word OriginX, OriginY;  // distances count from here; 0: none
    Word StartX, StartY;
    ShortString<8> ModMusic;
    Word LevelFlags;
    Slots<TRentLevel, 3> RentLevels;
    Byte MinMineDist;
    Byte MinProxDist;
    Byte MinDanger;
    Word DangerMult;
    Word ScavOdds;
};
static_assert(sizeof(TLevelRecord) == 49);

/// The bits of TPylonType::PylonFlags.
namespace pylon_flag {
constexpr int KeyMunch = 0x01;
constexpr int Suggest = 0x02;
constexpr int TCode = 0x04;
constexpr int RentCheck = 0x08;
}  // namespace pylon_flag

/// A kind of coded door.
struct TPylonType {
    Word NameText;
    Byte Tag;
    Byte ColorCount;
    Slots<Word, 8> ColorText;
    Slots<char, 8> ColorKey;
    TextRange BogusText, IntroText, NoKeyText, TportText;
    Word KeyDevice;
    Byte NumPress;
    Word YesNoPromptText;
    ShortString<8> Pic, AnimPic, PylonMusic;
    Word PylonFlags;
    Word Special;
};
static_assert(sizeof(TPylonType) == 80);

/// Offsets are positions in GAME.DEF.
struct TWorldRecord {
    Slots<TLevelRecord, LevelCount> Levels;
    Slots<TPylonType, 48> PylonTypes;
    Byte WorldStartX, WorldStartY, WorldStartMap;
    Word FirstKethText;
    Long MonsterIndexOffset;
    Word MonsterCount;
    TextRange TrellnotText, WeapsmthText, SpweapText, TroyinfoText, HistoryText, LaphelpText;
    Long TalkEntryOffset;
    Word TalkEntryCount;
    Long TalkIndexOffset;
    Word TalkIndexCount;
    Long CombatTextOffset;
    Word CombatTextCount;
    Long MenuOffset;
    Word MenuCount;
    Slots<TextRange, PuritronPartCount> PartFoundText, AlreadyFoundText;
};
static_assert(sizeof(TWorldRecord) == 4755);

/// A record of QUEST.BIN.
struct TQuestDefinition {
    Long Experience;  // the reward; 0: not a quest
    LongWord Mask;    // its bits in TUserRecord::QuestFlags
    Byte Points;
};
using TQuestTable = Slots<TQuestDefinition, 32>;
static_assert(sizeof(TQuestTable) == 288);

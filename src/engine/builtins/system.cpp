/*
 * Answers scripts' questions about limits, setup values and memory by number, and prints reports
 * on the script and picture caches. The values come from setup, the loaded data and running
 * counters; nothing here changes them.
 */
#include "door/display.h"
#include "door/output.h"
#include "door/pictures.h"
#include "engine/builtins/tables.h"
#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/run_state.h"
#include "platform/os/process.h"
#include "script/code.h"
#include "script/hooks.h"
#include "storage/trivia.h"

namespace {

std::int64_t ScriptSystemValue(int number) {
    // Two ranges of numbers are tables: 10 is start device 1, and 19 is key device 1. Numbers at
    // or below an offset give 0, which stands for no entry.
    const int startDevice = number > 9 ? number - 9 : 0, keyDevice = number > 18 ? number - 18 : 0;
    // Tested before the key devices and the switch, so a match here wins. Start devices must end
    // at 8, because a ninth would take over number 18.
    if (SetupRecord.StartDevice.Has(startDevice))
        return FindObjectByName(SetupRecord.StartDevice[startDevice]);
    // Number 20 gives keyDevice 2 and so KeyDevices[1]. Up to 48 key devices fit below 67; one
    // more would hide that case.
    if (keyDevice >= 1 && keyDevice <= std::ssize(KeyDevices)) return KeyDevices[keyDevice - 1];
    switch (number) {
        case 1: return MaxDevice;
        case 2: return SetupRecord.StartStrength;
        case 3: return SetupRecord.StartDexterity;
        case 4: return SetupRecord.StartAgility;
        case 5: return SetupRecord.StartMoney;
        case 6: return SetupRecord.StartHitPoints;
        case 7: return SetupRecord.MaxBet;
        case 8: return TriviaQuestionCount();
        case 9: return SetupRecord.TriviaPayoff;
        case 18:
        case 67: return KeyDevices.size();
        case 68: return LevelCount;
        case 69: return HighestGameString();
        case 70: return GameStringCacheBytes();
        case 71: return sizeof(TMapFile);
        case 72:
        case 73: return MaxMapSize;
        case 74: return sizeof(TObjectTable);
        case 75: return HighestObjectSlot;
        case 76: return MonsterCount() * sizeof(TEncounterZone);
        case 77: return MonsterCount();
        case 78:
        case 79: return sizeof(TFighterRecord);
        case 81:
        case 82: return os::FreeMemory();
        case 83: return LoadedDeviceCount;
        case 84: return MissingDeviceCount;
        case 85: return NilDeviceCount;
        // The widening comes before the subtraction, so that the difference is not formed in a
        // narrower type.
        case 86: return std::int64_t{StartupFreeMemory} - os::FreeMemory();
        case 88: return MenuCallbackAction;
        case 89: return 9999;  // the most that an energy pack holds
        case 90: return GameRecord.Statistics.Count;
        case 91: return MoneyObjectNumber;
        case 92: return CurrentFortress;
        case 93: return SetupRecord.FortressFigureB;
        case 94: return SetupRecord.BonusPointsPerLevel;
        case 95: return SetupRecord.MaxedPercent;
        case 96: return SetupRecord.MoneyPerPoint;
        // Numbers without a case, such as 80 and 87, give 0, which a script cannot tell from a
        // real value of 0.
        default: return 0;
    }
}

void ShowCodeCache() {
    PrintLine(Ink{color::LightGray}, "KETH status:");
    // Multiplied before the division, so that pages smaller than 1024 bytes still count towards
    // the total.
    PrintLine("  code cache size......: ", KethPageBuffers.size() * KethPageSize / 1024);
    PrintLine("  easy hits............: ", KethCacheEasyHits);
    PrintLine("  codecache hit/miss...: ", KethCacheHits, "/", KethCacheMisses);
    Print("  codecache contents...: ");
    for (const TKethPageBuffer* buffer : KethPageBuffers) {
        // The first buffer is recognised by its pointer and gets no comma in front; with no
        // buffers the loop does not run and front() is never called.
        Print(buffer == KethPageBuffers.front() ? "" : ", ", buffer->Page);
    }
    NewLine();
}

void ShowPictureCaches() {
    constexpr int NamesPerLine = 8;
    const Ink plain{color::LightGray};
    // Taken once, so that both headings below report the same moment.
    const PictureCounters counters = PictureStatistics();
    Print(plain, "Ansi picture cache: (hit=", counters.CacheHits, ",miss=", counters.CacheMisses, ")");
    for (int k = 1; k <= PictureCacheSize; ++k) {
        const PictureNote picture = PictureCacheEntry(k);
        Print(Ink{color::Green}, picture.Name, ": ", Ink{color::White}, picture.Length);
    }
    NewLine();
    // The ink is set again because the loop above leaves it white.
    Print(plain, "Ansi index cache: (hit=", counters.ListHits, ",miss=", counters.LibrarySearches, ")");
    for (int k = 1; k <= RecentIndexListSize; ++k) {
        Print(PictureListEntry(k).Name, " ");
        // Entries count from 1, so the line breaks after names 8, 16 and so on, not after the
        // first.
        if (k % NamesPerLine == 0) NewLine();
    }
}

constexpr Builtin Table[] = {
    {204, Plain<ScriptSystemValue>},
    {212, Plain<ShowCodeCache>},
    {213, Plain<PrintBitmapCacheReport>},
    {215, Plain<ShowPictureCaches>},
};

}  // namespace

BuiltinTable SystemBuiltins() { return Table; }

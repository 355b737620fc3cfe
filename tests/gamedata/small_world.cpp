/*
 * Builds a game data file in memory and runs a test's body against it in a child process, so that
 * changes to the global tables end with the child. Load appends the directory, the map cells, the
 * monsters, the text index and the texts, and notes each offset from the size reached so far.
 * Texts, Monsters and SetCell must therefore be used before Play.
 */
#include "tests/gamedata/small_world.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "platform/os/process.h"
#include "tests/support/fake_clock.h"

void SmallWorld::Load() {
    // This first directory only reserves room. The real one needs the index offset, which is known
    // after the monsters are written.
    std::string file = FormatDirectory({}) + "\r\n";
    WorldData.Levels[1] = {};
    WorldData.Levels[1].Defined = true;
    WorldData.Levels[1].CellOffset = file.size();
    WorldData.Levels[1].XSize = Width;
    WorldData.Levels[1].YSize = Height;
    file += cells_;
    for (TMonsterData& monster : Monsters) {
        monster.DataOffset = file.size();
        MonsterIndex.push_back(monster);
        file += BytesOf(monster);
    }

    const std::string directory = FormatDirectory({.StringIndexOffset = static_cast<int>(file.size())});
    // As many bytes are replaced as are put in, so the offsets already noted stay right.
    file.replace(0, directory.size(), directory);
    file += BytesOf(TStringIndexHeader{.LastTextNumber = LastText});
    std::string data;
    for (int number = 0; number <= LastText; ++number) {
        const std::string text = Texts.contains(number) ? Texts[number] : '[' + IntToStr(number) + ']';
        file += BytesOf(text.empty() ? TStringIndexEntry{} : TStringIndexEntry::At(data.size()));
        // One byte holds the length, so a text can have at most 255 characters.
        data += static_cast<char>(text.size()) + text;
    }
    PutFile("GAME.DEF", file + data);
    OpenGameDef();
    InitGameStringCache();

    CurrentUserNumber = 1;
    CurrentUser.RealName = "ANN SMITH";
    CurrentUser.Alias = "DRIFTER";
    CurrentUser.Alive = true;
    MoveTo(CurrentUser, {1, 10, 10});
}

Outcome SmallWorld::PlayToAnyEnd(const std::function<void(FakeLine&)>& body) {
    return RunInChild([&] {
        FakeClock clock;
        FakeLine caller;
        Load();
        body(caller);
        EXPECT_TRUE(caller.ScriptDone());
        os::Say("reached the end");
    });
}

void SmallWorld::Play(const std::function<void(FakeLine&)>& body) {
    // The exit code alone would not do: the game can end early with code 0, and then this line is
    // never said.
    const Outcome outcome = PlayToAnyEnd(body);
    EXPECT_THAT(outcome.Output, testing::HasSubstr("reached the end")) << outcome.Errors;
}

TItem Define(int device, std::string_view name, int application, std::int64_t cost) {
    TDeviceDef& definition = DefinitionTable[device];
    definition.Num = device;
    definition.Name = name;
    definition.Application = application;
    definition.Cost = cost;
    definition.Usable = true;
    return definition.NewItem();
}

TItem With(TItem item, std::int32_t var1, std::int32_t var2, int uses) {
    item.Var1 = var1;
    item.Var2 = var2;
    item.Uses = uses;
    return item;
}

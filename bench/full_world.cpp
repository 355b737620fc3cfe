/*
 * Builds a filled game world on disk for the benchmarks to run against. The bundled data set is
 * copied and its levels changed first; then its open ground is split into squares for the walkers
 * and squares for everything else. Characters are saved one by one as they are made, while
 * positions, fortresses and objects gather in a WorldImages that is written at the very end.
 * Squares and items are dealt out by counting, with no random choice here.
 */
#include "bench/full_world.h"

#include "bench/measure.h"
#include "storage/game_def.h"
#include "storage/live_files.h"
#include "storage/text_file.h"
#include "tests/support/paths.h"

namespace {

constexpr int Level = 1;

// The whole world record is read, changed and written back over its old place, so its other fields
// keep their values.
void PacifyLevels(const GameDefFile& dataSet) {
    TWorldRecord world = dataSet.ReadWorld();
    for (TLevelRecord& level : world.Levels)
        level.LevelFlags = (level.LevelFlags | level_flag::NoMonster) & ~level_flag::Hunger;
    os::File::Open(GameDefName, os::File::Access::ReadWrite)
        .Write(dataSet.Directory().WorldOffset, BytesOf(world));
}

/// The west squares of pairs that are open ground.
struct Sites {
    // A pair is put in one list only, so nothing that is placed through Other() stands on a
    // walker's squares.
    std::vector<Place> ForWalkers, Others;

    // The number wraps round, so several things may share a square.
    Place Other(int number) const { return Others[number % Others.size()]; }
};

Sites FindSites(const GameDefFile& dataSet) {
    const TLevelRecord level = dataSet.ReadWorld().Levels[Level];
    const TMapFile cells = dataSet.ReadCells(level);
    const TTerrainTable terrain = dataSet.ReadTerrain();
    const auto isOpen = [&](int x, int y) {
        // Ground counts as open when both fields are 0, Passable included.
        return terrain[cells[x][y]].Passable == 0 && terrain[cells[x][y]].EnterCode == 0;
    };
    std::vector<Place> all;
    for (int y = 1; y <= level.YSize; ++y) {
        // Steps of two keep the pairs from sharing a square, and x < XSize keeps x + 1 on the
        // level: a width of 5 gives the pairs 1-2 and 3-4.
        for (int x = 1; x < level.XSize; x += 2) {
            if (isOpen(x, y) && isOpen(x + 1, y)) all.push_back({Level, x, y});
        }
    }
    // More than, not just as many: one pair at least is then left for Others, whose size Other()
    // divides by, and the spacing below is at least 1.
    Require(all.size() > WalkerCount, "the first level has room for the walkers");
    Sites sites;
    for (std::size_t n = 0; n < all.size(); ++n) {
        // Spreads the walkers over the level. Of 200 pairs every third is taken, 0 to 189, which
        // makes 64; the size test then leaves 192, 195 and 198 to the others.
        const bool walked = n % (all.size() / WalkerCount) == 0 && sites.ForWalkers.size() < WalkerCount;
        (walked ? sites.ForWalkers : sites.Others).push_back(all[n]);
    }
    return sites;
}

/// Deals out the data set's devices of some applications, round and round.
class Supply {
public:
    Supply(const TDeviceTable& devices, std::initializer_list<int> applications) {
        for (const TDeviceDef& device : devices) {
            if (std::ranges::count(applications, device.Application.get()) > 0)
                items_.push_back(device.NewItem());
        }
    }

    // A data set without such devices gives blank items rather than a division by zero.
    TItem Next() { return items_.empty() ? TItem{} : items_[dealt_++ % items_.size()]; }

private:
    std::vector<TItem> items_;
    std::size_t dealt_ = 0;
};

// The supply is shared by reference, so each character's items go on where the last one's ended.
TUserRecord NewCharacter(int number, Supply& goods) {
    TUserRecord user{.RealName = "CALLER " + IntToStr(number), .Alias = "DRIFTER " + IntToStr(number)};
    user.Alive = true;
    user.Level = 1;
    user.HitPoints = user.MaxHitPoints = user.Strength = user.Dexterity = user.Agility = 50;
    user.Money = user.BankAccount = 1000;
    user.GameAccount = user.Loan = 1000;
    user.MapView = map_view::FiveByFive;
    user.ColouredMap = true;
    user.CombatMode = combat_mode::Statistical;
    for (TItem& item : user.Inventory) item = goods.Next();
    return user;
}

void AddCharacters(WorldImages& world, const Sites& sites, Supply& goods) {
    UserFile::CreateIfMissing();
    UserFile users = UserFile::Open();
    for (int number = 1; number <= MaxUsers; ++number) {
        TUserRecord user = NewCharacter(number, goods);
        // The factor scatters neighbours: with 136 other pairs, character 65 gets pair 65 * 31 %
        // 136 = 111. The position entry below copies the coordinates set here, so it has to come
        // after.
        MoveTo(user, number <= WalkerCount ? sites.ForWalkers[number - 1] : sites.Other(number * 31));
        users.Save(number, user);
        world.Positions[number] = {user.X, user.Y, user.MapLevel, true};
    }
}

/// They have machinery to keep the maintenance busy, but no guns to stop a walker.
void AddFortresses(WorldImages& world, const Sites& sites, Supply machinery) {
    for (int number = 1; number <= MaxFortresses; ++number) {
        TFortressRecord& fortress = world.Fortresses[number];
        // This replaces the whole record, so the stocks, the place and the storage must be set
        // after it.
        fortress = {.Owner = MaxUsers - number, .Name = "FORT " + IntToStr(number), .Active = true};
        fortress.Treasury = fortress.EnergyStock = 10'000;
        MoveTo(fortress, sites.Other(number * 53));
        for (TItem& device : fortress.Storage) device = machinery.Next();
    }
}

void AddObjects(WorldImages& world, const Sites& sites, Supply& goods) {
    for (int number = 1; number <= MaxObjects; ++number) {
        TItem object = goods.Next();
        MoveTo(object, sites.Other(number * 7));
        world.Objects.Create(object);
    }
}

void PutDropFiles() {
    PutFile("GAME.CTL", "BBSTYPE RBBS");
    for (int node = 1; node <= WalkerCount; ++node) {
        // The lines CALLER and the node's number together spell the RealName that NewCharacter
        // gives to character n. The two must agree, as GoToMap waits for what a returning caller
        // is asked.
        PutFile("DORINFO" + IntToStr(node) + ".DEF",
                JoinLines({"Bench", "THE", "SYSOP", "COM1", "38400 BAUD,N,8,1", "0", "CALLER", IntToStr(node),
                           "Nowhere", "2", "10", "60"}));
    }
}

}  // namespace

FullWorld::FullWorld() {
    using namespace application;
    CopyFolder(BuildPath("world"));
    PutDropFiles();
    const GameDefFile dataSet;
    PacifyLevels(dataSet);
    const Sites sites = FindSites(dataSet);
    const DeviceDefinitions devices = dataSet.ReadDevices();
    Supply goods(devices.Table, {Medical, CloseWeapon, RangedWeapon, Armour, Ammunition, Food});

    WriteVersionFile();
    CreateCloneFileIfMissing();
    WorldImages world;
    // Each image is created if need be and loaded before the Add functions fill it in memory.
    // SaveAll has to come last, or their changes would not reach the disk.
    for (const Image image : {Image::Positions, Image::Objects, Image::Fortresses, Image::GameRecord}) {
        CreateImageIfMissing(image);
        world.Load(image);
    }
    AddCharacters(world, sites, goods);
    AddFortresses(world, sites, Supply(devices.Table, {FortressGenerator, FortressShield, FortressSpecial}));
    AddObjects(world, sites, goods);
    world.GameRecord.TaxCollected = 100'000;
    world.SaveAll();
}

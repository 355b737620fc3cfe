/*
 * Reads and writes the fixed-size tables of a data set and looks up their entries by name.
 * Terrain, setup and maps must match their record's size exactly and share ReadTable. Device files
 * may end early, so ReadDeviceFile fills in the remaining numbers and WriteDeviceFile leaves
 * trailing empty definitions out. The searches share FirstMatch, in which 0 means that nothing was
 * found.
 */
#include "storage/data_tables.h"

#include "common/strings.h"
#include "platform/os/files.h"

namespace {

constexpr std::string_view NilName = "NIL";

template <Record T>
TableStatus ReadTable(std::string_view name, T& table) {
    const auto bytes = os::TryReadFile(name);
    if (!bytes) return TableStatus::CannotOpen;
    // Returns before the table is touched, so the caller keeps its old values; an overlong file
    // gets past here and still fills the table.
    if (bytes->size() < sizeof(T)) return TableStatus::TooShort;
    table = RecordFrom<T>(*bytes);
    return bytes->size() == sizeof(T) ? TableStatus::Ok : TableStatus::TooLong;
}

/// The lowest number from 1 on whose entry matches, or 0.
template <typename Table>
int FirstMatch(const Table& table, auto matches) {
    // Entry 0 is skipped, so a result of 0 can't be mistaken for a match.
    const auto found = std::find_if(table.begin() + 1, table.end(), matches);
    return found == table.end() ? 0 : found - table.begin();
}

}  // namespace

TDeviceDef NilDevice() { return {.Name = NilName}; }

bool IsEmptyDefinition(const TDeviceDef& device) {
    return EqualsIgnoringCase(device.Name, NilName) && device.Stores.empty() && device.Application == 0;
}

TableStatus ReadDeviceFile(std::string_view name, TDeviceTable& devices, MissingDevices missing) {
    const auto bytes = os::TryReadFile(name);
    if (!bytes) return TableStatus::CannotOpen;
    if (bytes->empty() || bytes->size() % sizeof(TDeviceDef) != 0) return TableStatus::TooShort;
    const auto records = RecordsFrom<TDeviceDef>(*bytes);
    // Runs over the table's numbers, not the file's, so records beyond MaxDevice are ignored.
    for (int number = 0; number <= MaxDevice; ++number) {
        if (number < std::ssize(records)) {
            devices[number] = records[number];
            // The position in the file decides the number, whatever the record itself says.
            devices[number].Num = number;
        } else {
            // Device 0 is in place by now: the file has at least one record, so number 0 took the
            // other branch.
            devices[number] = missing == MissingDevices::AreNil ? NilDevice() : devices[0];
        }
    }
    return TableStatus::Ok;
}

std::string DeviceFileError(std::string_view name, TableStatus status) {
    if (status == TableStatus::CannotOpen)
        return "Error - cannot open device definition file (" + std::string(name) + ").";
    return "Error - Device definition file (" + std::string(name) + ") invalid size?\?!";
}

void WriteDeviceFile(std::string_view name, const TDeviceTable& devices) {
    // Stops at 0 even if that device is empty, because ReadDeviceFile refuses a file without it.
    // If 3 is the last device in use, four records are written, 0 to 3.
    int last = MaxDevice;
    while (last > 0 && IsEmptyDefinition(devices[last])) --last;
    os::ReplaceFile(name, BytesOf(devices).substr(0, (last + 1) * sizeof(TDeviceDef)));
}

TableStatus ReadTerrainFile(std::string_view name, TTerrainTable& terrain) {
    return ReadTable(name, terrain);
}

void WriteTerrainFile(std::string_view name, const TTerrainTable& terrain) {
    os::ReplaceFile(name, BytesOf(terrain));
}

TableStatus ReadSetupFile(std::string_view name, TMiscSetup& setup) { return ReadTable(name, setup); }

void WriteSetupFile(std::string_view name, const TMiscSetup& setup) { os::ReplaceFile(name, BytesOf(setup)); }

TableStatus ReadMapFile(std::string_view name, TMapFile& map) { return ReadTable(name, map); }

void WriteMapFile(std::string_view name, const TMapFile& map) { os::ReplaceFile(name, BytesOf(map)); }

// The application decides which field shows: food with 10 uses gives "/10", ammunition shows Var2
// instead, and a trap gets "/ARM" while Var2 is not 0. Other items get an empty suffix.
std::string DeviceValueSuffix(const TItem& item) {
    constexpr int ShowingUses[] = {application::Medical, application::Armour,     application::Food,
                                   application::Grenade, application::WarpDevice, application::Consumable};
    if (std::ranges::count(ShowingUses, item.Application.get())) return "/" + IntToStr(item.Uses);
    if (item.Application == application::Ammunition || item.Application == application::EnergyPack)
        return "/" + IntToStr(item.Var2);
    return item.Application == application::Trap && item.Var2 != 0 ? "/ARM" : "";
}

int FindDeviceByName(const TDeviceTable& devices, std::string_view name) {
    const std::string wanted = Trim(name);
    const auto hasFullName = [&](const TDeviceDef& device) {
        return EqualsIgnoringCase(device.Name.str() + DeviceValueSuffix(device.NewItem()), wanted);
    };
    // With a slash in the text, the name with its suffix is tried first, so "X/10" finds the X
    // with 10 uses and not merely the first X. If that fails, the plain search below still finds a
    // device whose own name contains a slash.
    if (const int number = Contains(wanted, "/") ? FirstMatch(devices, hasFullName) : 0) return number;
    return FirstMatch(devices,
                      [&](const TDeviceDef& device) { return EqualsIgnoringCase(device.Name, wanted); });
}

// Case is ignored, but unlike the device search this one compares the name untrimmed.
int FindTerrainByName(const TTerrainTable& terrain, std::string_view name) {
    return FirstMatch(terrain,
                      [&](const TTerrainDef& kind) { return EqualsIgnoringCase(kind.TerrainName, name); });
}

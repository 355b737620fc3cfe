// The fixed-layout sources of a data set (devices, terrain, setup, quests, level maps), and how the sysop's
// tools find their entries by name. Each program words a failure in its own way, so the readers only tell it.
#pragma once

#include <string>
#include <string_view>

#include "common/records/item.h"
#include "common/records/setup.h"
#include "common/records/world.h"

constexpr std::string_view DevicesFileName = "DEVICES.BIN";
constexpr std::string_view TerrainFileName = "TERRAIN.BIN";
constexpr std::string_view SetupFileName = "MISC.BIN";
constexpr std::string_view QuestFileName = "QUEST.BIN";

/// Line n + 1 is game text n; what a line holds beyond MaxStringsLine is dropped.
constexpr std::string_view StringsFileName = "STRINGS.TXT";
constexpr int MaxStringsLine = 180;

/// With TooLong the table is filled from the start of the file; with the other failures it is left alone.
enum class TableStatus { Ok, CannotOpen, TooShort, TooLong };

/// A definition that is all zero but for the name "NIL".
TDeviceDef NilDevice();
/// Named NIL, sold nowhere and without an application.
bool IsEmptyDefinition(const TDeviceDef& device);

/// What stands for the numbers beyond the end of the file.
enum class MissingDevices { AreNil, AreDeviceZero };

/// Numbers each record that it reads. TooShort: the file has no device 0, or ends within a record.
TableStatus ReadDeviceFile(std::string_view name, TDeviceTable& devices, MissingDevices missing);
/// The line that reports a failure of ReadDeviceFile.
std::string DeviceFileError(std::string_view name, TableStatus status);
/// The file ends after the last definition that is not empty.
void WriteDeviceFile(std::string_view name, const TDeviceTable& devices);

TableStatus ReadTerrainFile(std::string_view name, TTerrainTable& terrain);
void WriteTerrainFile(std::string_view name, const TTerrainTable& terrain);

TableStatus ReadSetupFile(std::string_view name, TMiscSetup& setup);
void WriteSetupFile(std::string_view name, const TMiscSetup& setup);

TableStatus ReadMapFile(std::string_view name, TMapFile& map);
void WriteMapFile(std::string_view name, const TMapFile& map);

/// What tells two items of one name apart in the tools, such as "/10". The game has rules of its own.
std::string DeviceValueSuffix(const TItem& item);

/// The first device of that name, which may carry its suffix; 0 when there is none.
int FindDeviceByName(const TDeviceTable& devices, std::string_view name);
/// 0 when there is none.
int FindTerrainByName(const TTerrainTable& terrain, std::string_view name);

// Listings that help a sysop to check a data set: its devices and its experience curve.
#pragma once

#include <string>
#include <vector>

#include "common/records/item.h"
#include "common/records/setup.h"

/// The help on the listings, in either help file.
constexpr int UtilitiesTopic = 400;

enum class Destination { Screen, Disk };

void ListDevices(const TDeviceTable& devices, Destination destination);
void ListAdvancement(const TMiscSetup& setup, Destination destination);

std::vector<std::string> DeviceListing(const TDeviceTable& devices);

/// Sixteen digits, the highest first.
std::string HexOfEightBytes(const BitSet<64>& bits);
/// Ascending, each followed by a blank.
std::string StoreNumbers(const TDeviceDef& device);

/// A read-only window that covers the desktop.
void OpenTextWindow(std::string title, std::vector<std::string> lines, int helpTopic);

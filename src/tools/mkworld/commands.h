// What MKWORLD can make. Each command reads the given sources and writes into the current directory.
#pragma once

#include "tools/mkworld/input.h"

namespace mkworld {

// From one table each.
void MakeDevices(const FileNames& files);
void MakeTerrain(const FileNames& files);
void MakeSetup(const FileNames& files);
void MakeQuests(const FileNames& files);
/// The first file is the terrain table, whose keys the maps are drawn with.
void MakeMaps(const FileNames& files);

void MakeTexts(const FileNames& files);
/// Every text that the files leave out reads "[n]", so that a test can see which were printed.
void MakeNumberedTexts(const FileNames& files);
void MakeMenus(const FileNames& files);
void MakePictures(const FileNames& files);
/// The first file is the palette. The BMP files go to the folders "standard" and "big", which must exist.
void MakeArt(const FileNames& files);
/// Only converts the characters and line ends.
void MakeCopies(const FileNames& files);

}  // namespace mkworld

// The steps of the daily maintenance. Most of them show only their heading, and leave the details to the
// report.
#pragma once

#include "common/text_ids.h"

/// Begins a detail line of the report.
constexpr TextId ReportIndent{935};

/// Ends the game, and the program, once the Puritron is whole and its providers have voted for it.
void EndOfGameTest();
/// Removes the objects that are nearly used up.
void WearCheck();
/// Interest, rent, ageing and the share of the tax.
void DailyUserUpdate();
/// Thins out the ground objects of a crowded world.
void CullGroundObjects();
/// Every fortress's devices do their day's work.
void FortressUpkeep();
/// Posts and retracts the messages that the data set provides as pictures.
void SystemBulletins();
/// Keeps the characters that monsters stand for in step with those monsters.
void CheckLinkedMonsterUsers();

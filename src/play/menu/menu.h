// Runs the data set's menus: shows one, reads keys, and performs their actions until one leaves it.
#pragma once

#include <span>

#include "common/records/menu.h"
#include "gamedata/live_state.h"  // FortressGone

constexpr int NoStore = -1;
/// The store whose stock list was built last.
inline int CurrentStoreNumber = NoStore;
/// Of the running menu, for the store screens.
inline TextRange CurrentBuyPrompt;

/// What an action sees of the menu that runs it.
struct RunningMenu {
    TMenuRecord Record;
    int Store = NoStore;
    int Action = 0;  // the code being performed
    bool Redisplay = false;
    bool Leave = false;
};

/// A row of the table of features that menus can call.
struct MenuAction {
    /// The codes First to Last.
    struct Codes {
        constexpr Codes(int code) : First(code), Last(code) {}
        constexpr Codes(int first, int last) : First(first), Last(last) {}
        int First, Last;
    };

    Codes For;
    void (*Perform)(RunningMenu& menu);
};

/// The table must outlive every menu. A code without a row does nothing.
void InstallMenuActions(std::span<const MenuAction> table);

/// Returns the code of the last action; 0 for a menu that the data set lacks.
int RunMenu(int number);

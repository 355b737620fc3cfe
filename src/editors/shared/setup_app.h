// What CUSTOM and TUNER have in common: the menus and commands that work on a data set's settings.
#pragma once

#include "common/records/setup.h"
#include "editors/shared/editor_app.h"

class TSetupApp : public TEditorApp {
public:
    /// The program's own utilities follow the advancement listing, and its own menus the Utilities menu.
    TSetupApp(std::string_view title, std::string_view purpose, TMiscSetup& setup,
              std::vector<ui::MenuItem> ownUtilities = {}, std::vector<ui::MenuItem> ownMenus = {});
};

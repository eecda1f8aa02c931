#pragma once

#include "shell/rules/ConfigTables.h"

namespace game {

/// The client's one set of general config tables: empty until the start-up scene has loaded them.
class GameConfigData : public ConfigTables {
public:
    static GameConfigData& getInstance();

    /// Replaces every table by what the config folder holds now.
    void loadAllConfigDataFromFiles();
};

}  // namespace game

// shell/popups/savegame_fixer.h - a list of save names kept in a scene; no behaviour.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

class SavegameFixer : public engine::Component {
public:
    std::vector<std::string> savegames;
};

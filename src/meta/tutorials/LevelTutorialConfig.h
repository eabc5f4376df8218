#pragma once

#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class IQuestStepConfig;

/// Tutorial steps authored for one level: those played in its battle, those played in the menus around it, and
/// further such lists. The game loads these assets but plays none of them.
class LevelTutorialConfig final : public Asset {
public:
    std::vector<Ref<IQuestStepConfig>> InBattleTutorials;
    std::vector<Ref<IQuestStepConfig>> OutOfBattleTutorials;
    std::vector<Ref<LevelTutorialConfig>> AdditionalTutorials;
};

}

/*
 * Fills the lore panel of the result screen in one pass from the level number: the level generator
 * gives the level's type, the order board its lore task, and the task its character and closing
 * words.
 */
#include "meta/campaign/result/BattleCompletedHeaderUI.h"

#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/orderboard/LoreCharacterConfig.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(BattleCompletedHeaderUI, BehaviourWithPlayerProfile) {
    FIELD(LorePanel);
    FIELD(CharacterIcon).Optional();
    FIELD(CharacterName).Optional();
    FIELD(CharacterText).Optional();
}

void BattleCompletedHeaderUI::Init(int level) {
    // Hidden before the checks, so that each early return below leaves the panel off and a second
    // call cannot keep showing an old task.
    LorePanel->SetActive(false);
    if (!Battle::Active || Battle::Active->Type() != BattleType::Main) {
        return;
    }
    const LevelType type = Profile().MainLevelGenerator().GetLevelType(level);
    if (type != LevelType::Lore && type != LevelType::Boss) {
        return;
    }
    const OrderBoardConfig::LoreTask* task = Profile().OrderBoard().GetLoreTask(level);
    if (!task) {
        return;
    }
    // A task without a character still shows its text; icon and name then keep what they held.
    if (const Ref<LoreCharacterConfig>& character = task->GetEndLevelCharacter()) {
        if (CharacterIcon) {
            CharacterIcon->SetSprite(character->Full);
        }
        if (CharacterName) {
            CharacterName->SetText(character->GetName());
        }
    }
    if (CharacterText) {
        CharacterText->SetText(Localized(task->EndLevelText));
    }
    LorePanel->SetActive(true);
}

}

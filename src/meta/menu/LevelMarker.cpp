/*
 * Sets up one level's mark on the map by comparing its number with the current level. Init fills
 * the number, reward, story mark, character and state in turn. A character is also handed to a
 * module of the active battle, which the markers share, so its animation advances only with that
 * battle's updates.
 */
#include "meta/menu/LevelMarker.h"

#include "battle/behaviours/components/TickablesUpdater.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitView.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(LevelMarker, BehaviourWithPlayerProfile) {
    FIELD(CompletedMarker);
    FIELD(CurrentMarker);
    FIELD(NextMarker);
    FIELD(LoreMarker);
    FIELD(RewardPanel);
    FIELD(CharacterPosition);
    FIELD(RewardIcon);
    FIELD(LevelNumber).Optional();
}

void UpdateLevelMarkBattleModule::Update(float time) {
    for (const Ref<IUpdatable>& updatable : Updatables) {
        updatable->Update(time);
    }
}

void LevelMarker::Init(int level, int currentLevel, LevelType type, const Ref<IReward>& reward) {
    GetSceneObject().SetName(Format("LevelMarker-{0}", level));
    if (LevelNumber) {
        LevelNumber->SetText(Format("{0}", level));
    }
    ShowReward(level, currentLevel, reward);
    LoreMarker->SetActive(type == LevelType::Lore || type == LevelType::Boss);
    PlaceCharacter(level, currentLevel, type);
    ShowState(level, currentLevel, type);
}

void LevelMarker::ActivateRewardForEffect(bool active) {
    // Sets the badge regardless of the level, so one that ShowReward hid for a level already
    // reached can appear for the effect.
    if (HasReward) {
        RewardPanel->SetActive(active);
    }
}

Handle<engine::Transform> LevelMarker::GetRewardFxParent() const {
    return &RewardPanel->GetTransform();
}

/// A reward still ahead shows its icon on the badge.
void LevelMarker::ShowReward(int level, int currentLevel, const Ref<IReward>& reward) {
    HasReward = reward != nullptr;
    // With current level 5, a reward at level 6 shows its badge, while those at 5 and 4 stay
    // hidden. The icon is set in either case, ready for ActivateRewardForEffect.
    RewardPanel->SetActive(HasReward && level > currentLevel);
    if (HasReward) {
        RewardIcon->SetSprite(reward->Icon());
    }
}

/// The character of a story level ahead stands at its mark, animated by the background battle's steps.
void LevelMarker::PlaceCharacter(int level, int currentLevel, LevelType type) {
    // The player and the battle are tested here because the task lookup and MarkModule need them.
    // A boss's level gets no character, though it does show LoreMarker.
    if (level <= currentLevel || type != LevelType::Lore || !HasProfile() || !Battle::Active) {
        return;
    }
    const OrderBoardConfig::LoreTask* task = Profile().OrderBoard().GetLoreTask(level);
    const Ref<UnitConfig> character = task ? task->CharacterOnMap.Get() : nullptr;
    // Leaving here keeps whatever already stands at CharacterPosition; it is cleared only once
    // there is a new view to put there.
    if (!character || !character->GetUnitView()) {
        return;
    }
    for (engine::Transform* child : CharacterPosition->Children()) {
        Destroy(&child->GetSceneObject());
    }
    const Handle<UnitView> view = Instantiate(character->GetUnitView(), CharacterPosition.Get());
    // Gathers the animated parts before the updater joins the module and can be ticked.
    view->CollectTickables();
    const float scale = character->GetViewScale();
    view->GetTransform().SetLocalScale({scale, scale, scale});
    MarkModule().Updatables.push_back(New<TickablesViewUpdater>(view));
}

/// The first such module of the active battle, added when it has none.
UpdateLevelMarkBattleModule& LevelMarker::MarkModule() {
    for (const Ref<IBattleModule>& module : Battle::Active->Modules) {
        if (const auto mark = Cast<UpdateLevelMarkBattleModule>(module)) {
            return *mark;
        }
    }
    const Ref<UpdateLevelMarkBattleModule> module = New<UpdateLevelMarkBattleModule>();
    // The battle's list shares ownership of the module, so the returned reference stays valid
    // after the local one is gone.
    Battle::Active->Modules.push_back(module);
    return *module;
}

/// A boss's or a story level is never drawn as the current one: it keeps its own mark until it is done.
void LevelMarker::ShowState(int level, int currentLevel, LevelType type) {
    // One of the three marks is on at a time. With current level 5, plain levels 4, 5 and 6 show
    // completed, current and next, while a boss's level 5 shows next.
    CompletedMarker->SetActive(level < currentLevel);
    if (type == LevelType::Lore || type == LevelType::Boss) {
        NextMarker->SetActive(level >= currentLevel);
        CurrentMarker->SetActive(false);
        return;
    }
    NextMarker->SetActive(level > currentLevel);
    CurrentMarker->SetActive(level == currentLevel);
}

}

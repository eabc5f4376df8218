#include "meta/menu/LevelMarker.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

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

void LevelMarker::Init(int level, int currentLevel, LevelType type) {
    GetSceneObject().SetName(Format("LevelMarker-{0}", level));
    if (LevelNumber) {
        LevelNumber->SetText(Format("{0}", level));
    }
    HasReward = false;
    RewardPanel->SetActive(false);
    LoreMarker->SetActive(type == LevelType::Lore || type == LevelType::Boss);
    // TODO(feature): a story level ahead shows its character here once the order board has lore tasks.
    ShowState(level, currentLevel, type);
}

void LevelMarker::ActivateRewardForEffect(bool active) {
    if (HasReward) {
        RewardPanel->SetActive(active);
    }
}

Handle<engine::Transform> LevelMarker::GetRewardFxParent() const {
    return &RewardPanel->GetTransform();
}

/// A boss's or a story level is never drawn as the current one: it keeps its own mark until it is done.
void LevelMarker::ShowState(int level, int currentLevel, LevelType type) {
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

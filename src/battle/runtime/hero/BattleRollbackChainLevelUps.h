#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class RollbackLevelUpInBattleUI;

/// The price of the rollback chain's level-ups.
class RollbackLevelUpsConfig final : public Asset {
public:
    std::vector<int> ItemsToCollect;  ///< Energy for each in turn; the last entry holds from then on.

    void CheckContent() const;
};

/// The rollback chain's energy within one battle, and the level-ups earned with it.
class BattleRollbackChainLevelUps final : public virtual Object {
public:
    int CollectedCount = 0;  ///< Towards the next level-up.
    int CollectedLevelUpsCount = 0;
    int ShownLevelUpsCount = 0;  ///< Those that the HUD has begun to reveal.
    Event<RollbackLevelUpInBattleUI&> OnLevelUpRevealStarted;
    Event<RollbackLevelUpInBattleUI&> OnLevelUpRevealed;
    Event<RollbackLevelUpInBattleUI&> OnLevelUpGetToList;
    bool IsEffectActive = false;  ///< A token is being revealed or is flying.

    const Ref<RollbackLevelUpsConfig>& Config() const;
    int ItemsToCollectCount() const;
    /// From 0 to 1.
    float CollectedProgress() const;
    void AddCollected(int amount);
    /// Pays for one level-up, whether or not there is enough.
    void Consume();

    void LevelUpRevealStarted(RollbackLevelUpInBattleUI& token) { OnLevelUpRevealStarted(token); }
    void LevelUpRevealed(RollbackLevelUpInBattleUI& token) { OnLevelUpRevealed(token); }
    void LevelUpGetToList(RollbackLevelUpInBattleUI& token) { OnLevelUpGetToList(token); }
    void EffectStarted() { IsEffectActive = true; }
    void EffectFullyCompleted() { IsEffectActive = false; }
    void AddShownLevelUps() { ++ShownLevelUpsCount; }
};

}

#pragma once

#include "engine/object/Event.h"
#include "meta/modes/rollback/RollbackChainConfig.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class BattleResult;
class RollbackSelectBuild;
class RollbackSelectNextBonus;

/// The popup between chain levels that walks through every pending choice: the build first, then one bonus after
/// another. Before a battle it lets the waiting battle begin; after a won one it starts the next level.
class RollbackSelectBonusUI final : public BehaviourWithPlayerProfile {
public:
    Handle<RollbackSelectBuild> SelectBuild;
    Handle<RollbackSelectNextBonus> SelectNextBonus;
    Ref<game::BattleResult> BattleResult;  ///< Of the battle just won; none before a battle.
    int SelectNum = 1;
    int SelectCount = 1;
    Event<> OnDestroyed;  ///< The popup is gone, whichever way it closed.

    /// A selectCount below 1 takes the choices the run has pending.
    void Init(Ref<game::BattleResult> battleResult, int selectNum, int selectCount);
    void OnSelectBuild(const RollbackChainConfig::BuildType* build);
    void OnSelectBonus(int bonusId);
    void OnExit();
    void Close(bool isExit);

private:
    void WhenDestroyed() override { OnDestroyed(); }
    void ContinueOrClose();
};

}

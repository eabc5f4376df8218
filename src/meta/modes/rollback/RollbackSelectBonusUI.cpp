/*
 * Walks the player through the pending choices of a rollback run inside one popup, with one of its
 * two child panels shown at a time. Init asks the profile's chain whether a build is still needed
 * and otherwise offers a bonus. Each pick is written to the chain, and ContinueOrClose then calls
 * Init again with the next number or closes. The chain, not this popup, therefore decides what
 * comes next, and Init has to work on a popup that is already open.
 */
#include "meta/modes/rollback/RollbackSelectBonusUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/menu/UI.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/modes/rollback/RollbackSelectBuild.h"
#include "meta/modes/rollback/RollbackSelectNextBonus.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(RollbackSelectBonusUI, Component) {
    FIELD(SelectBuild);
    FIELD(SelectNextBonus);
    METHOD(OnExit);
}

void RollbackSelectBonusUI::Init(Ref<game::BattleResult> battleResult, int selectNum, int selectCount) {
    RollbackChainComponent& chain = Profile().RollbackChain();
    BattleResult = std::move(battleResult);
    SelectNum = selectNum;
    // Later rounds pass the resolved count back in, so the total stays put while the number rises:
    // with 3 pending, Init(result, 1, 0) counts 1 of 3, then 2 of 3.
    SelectCount = selectCount < 1 ? chain.GetSelectBonusesCount() : selectCount;
    SelectBuild->SetActive(false);
    SelectNextBonus->SetActive(false);
    // The callbacks test this handle first, so a click that arrives after the popup is gone does
    // nothing.
    const Handle<RollbackSelectBonusUI> self(this);
    if (chain.NeedSelectBuildType()) {
        SelectBuild->SetActive(true);
        SelectBuild->Init([self](const RollbackChainConfig::BuildType* build) {
            if (self) {
                self->OnSelectBuild(build);
            }
        });
        return;
    }
    SelectNextBonus->SetActive(true);
    SelectNextBonus->Init(
        SelectNum, SelectCount,
        [self](int bonusId) {
            if (self) {
                self->OnSelectBonus(bonusId);
            }
        },
        [self] {
            if (self) {
                self->OnExit();
            }
        });
}

void RollbackSelectBonusUI::OnSelectBuild(const RollbackChainConfig::BuildType* build) {
    RollbackChainComponent& chain = Profile().RollbackChain();
    chain.SetBuildType(build);
    // The start bonus is read from the build the chain reports after the set, not from the
    // argument; without a current build or a start bonus nothing is upgraded.
    const RollbackChainConfig::BuildType* chosen = chain.GetCurrentBuildType();
    if (chosen && chosen->StartBonus) {
        chain.UpgradeBonus(chosen->StartBonus->Id);
    }
    ContinueOrClose();
}

void RollbackSelectBonusUI::OnSelectBonus(int bonusId) {
    Profile().RollbackChain().UpgradeBonus(bonusId);
    ContinueOrClose();
}

void RollbackSelectBonusUI::ContinueOrClose() {
    if (Profile().RollbackChain().IsNeedSelectBonus()) {
        // BattleResult is passed by value, so the argument holds its own reference while Init
        // moves it back into the same member.
        Init(BattleResult, SelectNum + 1, SelectCount);
        return;
    }
    Close(false);
}

void RollbackSelectBonusUI::OnExit() {
    Close(true);
}

/// Leaving goes to the main menu; otherwise the next level starts, or the battle that waits for the choice begins.
void RollbackSelectBonusUI::Close(bool isExit) {
    RollbackChainComponent& chain = Profile().RollbackChain();
    if (isExit) {
        Game::OpenMainMenu(BattleResult, true);
    } else if (BattleResult) {
        chain.StartLevel();
    } else {
        chain.OnLevelStarted();
    }
    UI::ClosePopup(Handle<SceneObject>(&GetSceneObject()));
}

}

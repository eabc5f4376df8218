/*
 * Fills a chest opening view and drives its animator. Init sets the reward, the counter and the
 * animator's parameters, and hooks the "Open" action, which lowers the counter by one after a
 * delay. The chest's name is set apart from this, through its own methods.
 */
#include "meta/menu/OpenChestAnimationUI.h"

#include "battle/units/unit/AnimatorStateAction.h"
#include "core/routines/RoutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"

#include <string>

namespace game {

namespace {

const engine::AnimatorId DropParameter("Drop");
const engine::AnimatorId ShowAsRewardParameter("ShowAsReward");
const engine::AnimatorId TypeParameter("Type");

/// The seconds between the chest opening and its counter dropping by one.
constexpr float DecreaseDelay = 0.7f;

/// 0 below epic, 1 for epic and legendary rewards, 2 from mythic on.
int TypeOf(game::Rarity rarity) {
    // The higher bound is tested first, because mythic would pass the epic test as well.
    if (rarity >= game::Rarity::Mythic) {
        return 2;
    }
    if (rarity >= game::Rarity::Epic) {
        return 1;
    }
    return 0;
}

}

DESCRIBE(OpenChestAnimationUI, BehaviourWithPlayerProfile) {
    FIELD(Reward);
    FIELD(RewardName);
    FIELD(ChestName);
    FIELD(Animator);
    FIELD(Counter);
    FIELD(CounterAmount);
}

void OpenChestAnimationUI::Init(const Ref<IReward>& reward, bool drop, bool showAsReward, int amount) {
    // The action holds a handle instead of a bare pointer, so it does nothing once the view is
    // gone.
    const Handle<OpenChestAnimationUI> self(this);
    AnimatorActionsExtension::SetAnimatorAction(*Animator, "Open", [self] {
        if (self) {
            self->DoDecreaseAmount();
        }
    });
    Animator->SetBool(DropParameter, drop);
    Animator->SetBool(ShowAsRewardParameter, showAsReward);
    RewardName->SetText(reward->Caption());
    Reward->Init(reward);
    Animator->SetInteger(TypeParameter, 0);
    // Without forceOne, a single chest starts with its counter hidden.
    SetAmount(amount, false);
    Animator->SetInteger(TypeParameter, TypeOf(reward->Rarity()));
}

void OpenChestAnimationUI::SetAmount(int amount, bool forceOne) {
    Amount = amount;
    // Starting from 2, the counter shows 2, then 1 after an opening, as forceOne is then true, and
    // hides at 0. Starting from 1, it stays hidden throughout.
    const bool shown = amount > 1 || (forceOne && amount == 1);
    Counter->SetActive(shown);
    if (shown) {
        CounterAmount->SetText(std::to_string(amount));
    }
}

void OpenChestAnimationUI::DoDecreaseAmount() {
    const Handle<OpenChestAnimationUI> self(this);
    // The view may be destroyed during the delay, so the handle is passed on and tested when the
    // time is up.
    RoutineHelper::InvokeWithDelay([self] { DecreaseAmount(self); }, DecreaseDelay);
}

void OpenChestAnimationUI::DecreaseAmount(const Handle<OpenChestAnimationUI>& view) {
    if (view) {
        // The amount is read only now, so a change made during the delay is counted from.
        view->SetAmount(view->Amount - 1, true);
    }
}

void OpenChestAnimationUI::SetAlEliteChest() {
    ChestName->SetText(Localization::Get("chests.elites_name"));
}

void OpenChestAnimationUI::SetAsBossChest() {
    ChestName->SetText(Localization::Get("chests.boss_name"));
}

}

/*
 * Reveals the rewards of a chest one at a time, each on a freshly made model. Init makes the first
 * model and shows one reward on it; each Close then replaces the model and reveals the next, or
 * goes to Complete when none is left. Rewards is the queue still to reveal, while OriginalRewards
 * keeps the given order for the closing popup. The screen ends in DoClose, which destroys it and
 * then runs the callback handed to Init.
 */
#include "meta/menu/OpenChestUI.h"

#include "battle/units/unit/AnimatorStateAction.h"
#include "core/routines/RoutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/OpenChestAnimationUI.h"
#include "meta/menu/UI.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

namespace {

const engine::AnimatorId ShowAsRewardState("ShowAsReward");
const engine::AnimatorId DropReward("DropReward");
const engine::AnimatorId Skip("Skip");

}

DESCRIBE(OpenChestUI, OpenChestUIBase) {
    FIELD(ChestPanel);
    FIELD(CloseDelay).Optional();
    FIELD(ClosePanel);
    FIELD(SkipPanel);
    METHOD(Close);
    METHOD(SkipAnimation);
    METHOD(OnSkip);
    METHOD(EnableClosePanel);
    METHOD(WaitToEnableClosePanel);
}

void OpenChestUI::Init(const Ref<IChestReward>& chest, const RewardList& rewards, Callback onClose,
                       bool showAsLevelReward) {
    if (const Handle<AnimationPlayer> player = GetComponent<AnimationPlayer>()) {
        player->PlayAnimation(showAsLevelReward ? "RewardAppear" : "Appear");
    }
    OpenChestAnimationUITemplate = chest->OpenChestAnimation();
    OnClose = std::move(onClose);
    ClosePanel->SetActive(false);
    SkipPanel->SetActive(false);
    // Needs the template set above, and must come before the chest style and RevealNext, which
    // both work on the model it makes.
    MakeModel();
    if (chest->Rarity() >= game::Rarity::Legendary) {
        OpenChestAnimationUI->SetAsBossChest();
    } else {
        OpenChestAnimationUI->SetAlEliteChest();
    }
    OriginalRewards = rewards;
    Rewards = rewards;
    // RevealNext takes from the front, so given A, B and C the models show C, B and A.
    std::ranges::reverse(Rewards);
    // Counted from the given list, because Rewards shrinks with each reveal. A single reward has
    // been seen on its own model, so Complete closes without the popup.
    JustOneReward = rewards.size() == 1;
    RevealNext(!showAsLevelReward, showAsLevelReward);
}

void OpenChestUI::MakeModel() {
    OpenChestAnimationUI = Instantiate(OpenChestAnimationUITemplate, ChestPanel);
    const Handle<OpenChestUI> self(this);
    // The action belongs to this one model, so each replacement made by Close needs its own. It
    // holds a handle and tests it, as the screen may be gone when the state is reached.
    AnimatorActionsExtension::SetAnimatorAction(*OpenChestAnimationUI->Animator, "Idle", [self] {
        if (self) {
            self->EnableClosePanel();
        }
    });
}

void OpenChestUI::RevealNext(bool drop, bool showAsReward) {
    if (Rewards.empty()) {
        return;
    }
    // Counted before the erase, so the reward being shown is included: three rewards give 3, 2 and
    // 1.
    const int left = static_cast<int>(Rewards.size());
    OpenChestAnimationUI->Init(Rewards.front(), drop, showAsReward, left);
    Rewards.erase(Rewards.begin());
}

void OpenChestUI::EnableClosePanel() {
    // The skip shows while rewards remain, and goes with the last of them.
    SkipPanel->SetActive(!Rewards.empty());
    ClosePanel->SetActive(true);
}

void OpenChestUI::Close() {
    // Empty means that the last reward is already on the model. With three rewards, Init shows
    // one, two calls of Close show the others, and the third call completes.
    if (Rewards.empty()) {
        Complete();
        return;
    }
    ClosePanel->SetActive(false);
    // The chest's name stays with the chest: the fresh model is named as the one it replaces.
    const std::string chestName = OpenChestAnimationUI ? OpenChestAnimationUI->ChestName->GetText() : std::string();
    if (OpenChestAnimationUI) {
        Destroy(OpenChestAnimationUI->GetSceneObject());
    }
    MakeModel();
    OpenChestAnimationUI->ChestName->SetText(chestName);
    RevealNext(false, false);
}

void OpenChestUI::Complete() {
    if (JustOneReward) {
        DoClose();
        return;
    }
    const Handle<OpenChestUI> self(this);
    UI::ShowRewards(OriginalRewards, {}, [self] {
        if (self) {
            self->DoClose();
        } else {
            Log::Error("DoClose failed");
        }
    });
}

void OpenChestUI::DoClose() {
    // Copied first, so that the call below does not read a member of the destroyed screen.
    const Callback onClose = OnClose;
    Destroy(GetSceneObject());
    if (onClose) {
        onClose();
    }
}

void OpenChestUI::SkipAnimation() {
    engine::Animator& animator = *OpenChestAnimationUI->Animator;
    // In this state a skip only triggers the drop and leaves the panels as they are; in any other
    // it brings the panels up at once.
    if (animator.CurrentState(0).IsName(ShowAsRewardState)) {
        animator.SetTrigger(DropReward);
        return;
    }
    EnableClosePanel();
    animator.SetTrigger(Skip);
}

void OpenChestUI::OnSkip() {
    Complete();
}

void OpenChestUI::WaitToEnableClosePanel() {
    RoutineHelper::InvokeWithDelayRealtime(
        [self = Handle<OpenChestUI>(this)] {
            if (self) {
                self->EnableClosePanel();
            }
        },
        CloseDelay, this);
}

}

/*
 * Shows all rewards in one list and leaves the rest to two delayed calls made by Init, one for the
 * close panel and one for the haptic. Close either completes a running opening animation or goes
 * on to DoClose. OnClose ties the parts together: Init sets it, ChainOnClose wraps it and
 * InitOpenMore hands it on, so Init has to run before the other two.
 */
#include "meta/menu/OpenGachaChestUI.h"

#include "core/services/HapticService.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/gacha/GachaOpenMoreUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"

namespace game {

DESCRIBE(OpenGachaChestUI, OpenChestUIBase) {
    FIELD(ItemListUI);
    FIELD(ItemFx).Optional();
    FIELD(ClosePanel);
    FIELD(ClosePanelUnlockTime).Optional();
    FIELD(HapticTime).Optional();
    FIELD(OpenMore).Optional();
    FIELD(OpeningAnimators).Optional();
    METHOD(Close);
}

DESCRIBE(OpenGachaSafeUI, OpenGachaChestUI) {
    FIELD(SafeIcon).Optional();
}

void OpenGachaChestUI::Init(const Ref<IChestReward>&, const RewardList& rewards, Callback onClose, bool) {
    OnClose = std::move(onClose);
    ItemListUI->Init(rewards, false);
    if (ItemFx) {
        // Starts at 1 because the original effect serves the first reward: four rewards make three
        // copies, one or none makes no copy.
        for (size_t made = 1; made < rewards.size(); ++made) {
            Instantiate(ItemFx, ItemFx->GetTransform().Parent());
        }
    }
    ClosePanel->SetActive(false);
    CallAfter(ClosePanelUnlockTime, &OpenGachaChestUI::UnlockClose);
    CallAfter(HapticTime, &OpenGachaChestUI::DoHaptic);
}

bool OpenGachaChestUI::IsOpeningAnimationPlaying() {
    for (const Handle<engine::Animator>& animator : OpeningAnimators) {
        if (animator && animator->CurrentState(0).NormalizedTime < 1) {
            return true;
        }
    }
    return false;
}

void OpenGachaChestUI::Close() {
    // Revealed lets the skip happen once, so a second tap closes the screen even if an animator
    // still reports a time below 1.
    if (!Revealed && IsOpeningAnimationPlaying()) {
        Revealed = true;
        SkipOpeningAnimation();
        return;
    }
    DoClose();
}

void OpenGachaChestUI::SkipOpeningAnimation() {
    for (const Handle<engine::Animator>& animator : OpeningAnimators) {
        if (!animator) {
            continue;
        }
        // Time 1 is the end of the state, where IsOpeningAnimationPlaying no longer counts it as
        // playing.
        animator->Play(animator->CurrentState(0).Id, 0, 1.0f);
        animator->Update(0);
    }
}

void OpenGachaChestUI::ChainOnClose(Callback prevOnClose) {
    if (!prevOnClose) {
        return;
    }
    // The old callback moves into the new one, so chaining adds to the end: A chained with B and
    // then C runs A, B, C.
    Callback own = std::move(OnClose);
    OnClose = [own = std::move(own), prevOnClose = std::move(prevOnClose)] {
        if (own) {
            own();
        }
        prevOnClose();
    };
}

void OpenGachaChestUI::InitOpenMore(const GachaConfig::Item* item, OpenMoreAction onOpenMore, Callback prevOnClose) {
    // Done before the early return and before OnClose is handed over, so prevOnClose is part of
    // the close action with or without the panel.
    ChainOnClose(std::move(prevOnClose));
    if (!OpenMore) {
        return;
    }
    const Handle<OpenGachaChestUI> self(this);
    OpenMore->Init(item, std::move(onOpenMore), OnClose, [self] {
        if (self) {
            // OnClose was already given to the panel; emptying it here makes DoClose destroy the
            // screen without running it.
            self->OnClose = {};
            self->DoClose();
        }
    });
}

void OpenGachaChestUI::UnlockClose() {
    ClosePanel->SetActive(true);
}

void OpenGachaChestUI::DoHaptic() {
    HapticService::Haptic(UI::Config().Haptic.OpenGachaSafe);
}

void OpenGachaChestUI::DoClose() {
    const Callback onClose = OnClose;
    Destroy(GetSceneObject());
    if (onClose) {
        onClose();
    }
}

void OpenGachaSafeUI::Init(const Ref<IChestReward>& chest, const RewardList& rewards, Callback onClose, bool) {
    OpenGachaChestUI::Init(chest, rewards, std::move(onClose), false);
    if (SafeIcon && chest) {
        SafeIcon->SetSprite(chest->Icon());
    }
}

}

/*
 * Keeps a counter in step with icons that fly to it. Show adds the announced icons to Particles
 * and sets the range from StartAmount to EndAmount; each Recieve takes one icon off and moves the
 * number along that range. The icon that brings Particles from 1 to 0 calls Hide, which leads to
 * Complete at once or after HideTime. The profile is read once per Show, so the numbers in between
 * are worked out from the share of icons landed.
 */
#include "meta/menu/ResourcesFlyRecieverUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/audio/SoundFx.h"

#include <algorithm>

namespace game {

using Reciever = ResourcesFlyRecieverUI;

DESCRIBE(ResourcesFlyRecieverUI::IGetAmount) {}
DESCRIBE(ResourcesFlyRecieverUI::GoldAmount, ResourcesFlyRecieverUI::IGetAmount) {}
DESCRIBE(ResourcesFlyRecieverUI::GemsAmount, ResourcesFlyRecieverUI::IGetAmount) {}
DESCRIBE(ResourcesFlyRecieverUI::EnergyAmount, ResourcesFlyRecieverUI::IGetAmount) {}

DESCRIBE(ResourcesFlyRecieverUI::ResourceAmount, ResourcesFlyRecieverUI::IGetAmount) {
    FIELD(Config);
}

DESCRIBE(ResourcesFlyRecieverUI, BehaviourWithPlayerProfile) {
    FIELD(Amount).Optional();
    FIELD(AmountToCurrencyString);
    FIELD(ChangeAmount).Optional();
    FIELD(GetAmount).Optional();
    FIELD(Animation).Optional();
    FIELD(ShowAnimation);
    FIELD(RecieveAnimation);
    FIELD(RecieveFx).Optional();
    FIELD(RecieveSoundFx).Optional();
    FIELD(HideAnimation);
    FIELD(HideTime);
    FIELD(Target).Optional();
    FIELD(Canvas).Optional();
    FIELD(RegisterByName);
}

std::int64_t Reciever::GoldAmount::Amount() {
    return IGetCurrentPlayer::Profile()->Resources().Gold();
}

std::int64_t Reciever::GemsAmount::Amount() {
    return IGetCurrentPlayer::Profile()->Resources().Gems();
}

std::int64_t Reciever::EnergyAmount::Amount() {
    return IGetCurrentPlayer::Profile()->Energy().GetAmount();
}

std::int64_t Reciever::ResourceAmount::Amount() {
    return IGetCurrentPlayer::Profile()->Resources().GetResourceCount(Config.Get());
}

/// A show while the last one hides carries on with the icons added, from the larger start.
void Reciever::Show(int amount, int particles) {
    // A Hide before this may have left a Complete waiting; if it ran now, it would switch the
    // object off and clear StartAmount in the middle of the new show.
    CancelCall(&Reciever::Complete);
    Particles += particles;
    // Tells the amount of this call alone, even when icons of an earlier show are still on their
    // way.
    if (ChangeAmount) {
        ChangeAmount->SetText("+" + StringExtensions::ToCurrenyString(amount));
    }
    if (Amount && GetAmount) {
        EndAmount = GetAmount->Amount();
        // The profile already holds the reward, so a total of 150 after a gain of 50 counts from
        // 100. The maximum keeps the number from starting lower than the range still in use.
        StartAmount = std::max(StartAmount, EndAmount - amount);
        // Icons still in flight count as well: with 6 left and 5 added, the share landed is
        // measured against 11 and starts from zero again.
        StartParticles = static_cast<float>(Particles);
        UpdateAmount(false);
    }
    if (Animation) {
        Animation->GetSceneObject().SetActive(true);
        if (!ShowAnimation.empty()) {
            Animation->PlayAnimation(ShowAnimation);
        }
    }
    if (Canvas) {
        Canvas->SetOverrideSorting(true);
    }
    if (GetAmount) {
        GetAmount->Start(amount);
    }
}

void Reciever::Recieve() {
    if (Animation && !RecieveAnimation.empty()) {
        Animation->PlayAnimation(RecieveAnimation);
    }
    if (RecieveFx) {
        RecieveFx->Stop();
        RecieveFx->Play();
    }
    if (RecieveSoundFx) {
        RecieveSoundFx->PlaySound();
    }
    const int before = Particles;
    Particles -= 1;
    // Testing the count before the step makes only the change from 1 to 0 hide the counter; an
    // icon that was not announced neither hides nor counts.
    if (before == 1) {
        Hide();
    } else if (Particles > 0) {
        UpdateAmount(true);
    }
}

/// Without a counter, or before any icon was announced, there is nothing to count.
void Reciever::UpdateAmount(bool receive) {
    if (!Amount || StartParticles <= 0.0f) {
        return;
    }
    // With 6 of 8 icons left, landed is 0.25; on a range from 100 to 150 that adds 12.5, cut to
    // 12, and the counter shows 112.
    const float landed = std::clamp(1.0f - static_cast<float>(Particles) / StartParticles, 0.0f, 1.0f);
    const float range = static_cast<float>(EndAmount - StartAmount);
    const std::int64_t shown = StartAmount + static_cast<std::int64_t>(range * landed);
    ShowShownAmount(shown);
    if (GetAmount) {
        GetAmount->UpdateAmount(shown, receive);
    }
}

/// The hide clip, when there is one, plays for HideTime seconds.
void Reciever::Hide() {
    // After the last icon Particles is 0, so the landed share is 1 and the count reaches the end
    // of its range.
    UpdateAmount(true);
    if (Animation && !HideAnimation.empty()) {
        Animation->PlayAnimation(HideAnimation);
    }
    const float delay = HideTime;
    if (delay > 0.0f) {
        CallAfter(delay, &Reciever::Complete);
    } else {
        Complete();
    }
}

void Reciever::Complete() {
    if (Canvas) {
        Canvas->SetOverrideSorting(false);
    }
    if (Animation) {
        Animation->GetSceneObject().SetActive(false);
    }
    // With zero here the maximum in Show picks EndAmount less the gain. Had an old start of 500
    // stayed after spending down to 200, a gain of 50 would count from 500 to 250.
    StartAmount = 0;
    // Raised last, so that a listener may call Show again without the resets above undoing it.
    OnCompleted(*this);
}

engine::Transform& Reciever::GetTarget() {
    return Target ? *Target : GetTransform();
}

// Uses Amount without a test; UpdateAmount has already returned when it is unset.
void Reciever::ShowShownAmount(std::int64_t shown) {
    Amount->SetText(AmountToCurrencyString ? StringExtensions::ToCurrenyString(shown) : Format("{0}", shown));
}

void Reciever::WhenEnabled() {
    if (!RegisterByName.empty()) {
        UI::Register(RegisterByName, this);
    }
}

}

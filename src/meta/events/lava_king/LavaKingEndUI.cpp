/*
 * Shows the prize of a won stage with the faces of the other winners, and holds the close button
 * back until a delay has passed. Creation arms the button and the delay, while Init fills in the
 * prize, the faces and the caption and keeps the close action. OnClose starts the prize's flight,
 * closes the popup and runs that action last.
 */
#include "meta/events/lava_king/LavaKingEndUI.h"

#include "core/random/SystemRandom.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/events/lava_king/LavaKingAvatar.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(LavaKingEndUI, Component) {
    FIELD(RewardRef);
    FIELD(CloseButton);
    FIELD(CloseDelay).Optional();
    FIELD(CloseReadyPanel);
    FIELD(Caption);
    FIELD(Avatar);
    FIELD(MaxFaces).Optional();
    FIELD(SingleWinnerObjects).Optional();
    FIELD(MultipleWinnersObjects).Optional();
    METHOD(OnClose);
}

void LavaKingEndUI::WhenCreated() {
    CloseButton->SetInteractable(false);
    CloseReadyPanel->SetActive(false);
    CloseButton->onClick().Add(this, &LavaKingEndUI::OnClose);
    CallAfter(CloseDelay, &LavaKingEndUI::ActivateCloseButton);
}

void LavaKingEndUI::ActivateCloseButton() {
    CloseButton->SetInteractable(true);
    CloseReadyPanel->SetActive(true);
}

void LavaKingEndUI::Init(Ref<game::ReceivedRewards> rewards, int otherWinners, CloseAction onClose) {
    ReceivedRewards = std::move(rewards);
    OnCloseAction = std::move(onClose);
    // The icon shows the first reward of the list and no other; with no rewards it is hidden.
    const Ref<IReward> first =
        ReceivedRewards && !ReceivedRewards->GetList().empty() ? ReceivedRewards->GetList().front() : nullptr;
    RewardRef->GetSceneObject().SetActive(static_cast<bool>(first));
    if (first) {
        RewardRef->Init(first);
    }
    const std::vector<int32_t> avatars =
        HasProfile() ? Profile().Avatar().GetAvailableAvatars() : std::vector<int32_t>{};
    SystemRandom random;
    const auto pick = [&avatars, &random]() {
        const int32_t avatar =
            avatars.empty() ? 0 : avatars[static_cast<size_t>(random.NextInt(static_cast<int>(avatars.size())))];
        // Avatar 7 with a draw of 2 gives 2007; without available avatars the base is 0.
        return avatar + 1000 * random.NextInt(0, 4);
    };
    Avatar->SetIcon(pick());
    // A big crowd of winners shows as many faces as the panel holds.
    const int faces = std::min(otherWinners, MaxFaces);
    // Counting starts at 1 because Avatar itself is the first face: with 20 other winners and
    // MaxFaces at 14, 13 copies join it.
    for (int i = 1; i < faces; ++i) {
        const Handle<LavaKingAvatar> copy = Instantiate(Avatar, Avatar->GetTransform().Parent());
        copy->SetIcon(pick());
    }
    for (const Handle<SceneObject>& single : SingleWinnerObjects) {
        single->SetActive(otherWinners < 1);
    }
    for (const Handle<SceneObject>& multiple : MultipleWinnersObjects) {
        multiple->SetActive(otherWinners >= 1);
    }
    Caption->SetText(otherWinners >= 1 ? Localized("lava_king.win_description2", otherWinners)
                                       : Localized("lava_king.win_description2_single"));
}

void LavaKingEndUI::OnClose() {
    UI::ShowFlyEffects(ReceivedRewards.Get());
    // The action is copied to the stack first, so that calling it does not depend on this popup's
    // members outliving ClosePopup.
    const CloseAction action = OnCloseAction;
    UI::ClosePopup(&GetSceneObject());
    if (action) {
        action();
    }
}

}

/*
 * Reveals the equipment items of a chest one at a time on a card. The first Init splits a mixed
 * reward list and hands its items to the second, which resets the state, fills the card with the
 * first item and starts Reveal. Reveal runs over several frames, while ShowNextItem moves through
 * the stored rewards by index and ends in Close. Close removes the screen and passes control on
 * through the stored callback.
 */
#include "meta/gacha/EquipmentChestUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "meta/gacha/EquipmentChestBox.h"
#include "meta/heroes/screens/EquipmentItemDetails.h"
#include "meta/menu/UI.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "presentation/animation/AnimationPlayer.h"

#include <algorithm>

namespace game {

DESCRIBE(EquipmentChestUI, OpenChestUIBase) {
    FIELD(Box).Optional();
    FIELD(CardBackImage);
    FIELD(CardBackTargetAlpha);
    FIELD(CardBackground);
    FIELD(Details);
    FIELD(CardTransform);
    FIELD(ShowCardTime);
    FIELD(CommonMaterial).Optional();
    FIELD(UncommonMaterial).Optional();
    FIELD(RareMaterial).Optional();
    FIELD(EpicMaterial).Optional();
    FIELD(LegendaryMaterial).Optional();
    FIELD(MythicMaterial).Optional();
    FIELD(SupremeMaterial).Optional();
    METHOD(ShowNextItem);
    METHOD(Close);
}

void EquipmentChestUI::Init(const Ref<IChestReward>& chest, const RewardList& rewards, Callback onClose, bool) {
    std::vector<Ref<EquipmentItemRewardBase>> items;
    RewardList rest;
    for (const Ref<IReward>& reward : rewards) {
        if (const Ref<EquipmentItemRewardBase> item = Cast<EquipmentItemRewardBase>(reward)) {
            items.push_back(item);
        } else {
            rest.push_back(reward);
        }
    }
    const game::Rarity rarity = chest ? chest->Rarity() : game::Rarity::Common;
    // The caller's callback is not run by this screen's Close; it travels with the remaining
    // rewards to the popup, which opens after the items.
    Init(std::move(items), rarity, [rest, onClose] { UI::ShowRewards(rest, {}, onClose); });
}

void EquipmentChestUI::Init(std::vector<Ref<EquipmentItemRewardBase>> rewards, game::Rarity rarity, Callback onClose) {
    _onClose = std::move(onClose);
    _rewards = std::move(rewards);
    // ShowNextItem adds one before it reads, so starting at -1 makes the first item index 0.
    _currentItem = -1;
    CardBackImage->GetSceneObject().SetActive(false);
    CardTransform->GetSceneObject().SetActive(false);
    if (Box) {
        Box->SetRarity(rarity);
    }
    if (_rewards.empty()) {
        Close();
        return;
    }
    // The card is filled while still hidden, so Reveal shows it with its content already in place.
    ShowNextItem();
    StartRoutine(Reveal());
}

void EquipmentChestUI::ShowNextItem() {
    _currentItem += 1;
    // With 3 items the indices run from 0 to 2; the call that reaches 3 closes the screen.
    if (_currentItem >= static_cast<int>(_rewards.size())) {
        Close();
        return;
    }
    const Ref<EquipmentItemRewardBase>& reward = _rewards[static_cast<size_t>(_currentItem)];
    Details->SetTo(*reward, false);
    CardBackground->SetMaterial(MaterialOf(reward->Rarity()));
}

void EquipmentChestUI::Close() {
    // The callback is moved to a local and the field cleared before anything else runs, so a
    // second Close cannot run it again and the call does not depend on the member after Destroy.
    const Callback onClose = _onClose;
    _onClose = nullptr;
    Destroy(GetSceneObject());
    if (onClose) {
        onClose();
    }
}

Ref<engine::Material> EquipmentChestUI::MaterialOf(game::Rarity rarity) const {
    switch (rarity) {
    case game::Rarity::Common:
        return CommonMaterial;
    case game::Rarity::Uncommon:
        return UncommonMaterial;
    case game::Rarity::Rare:
        return RareMaterial;
    case game::Rarity::Epic:
        return EpicMaterial;
    case game::Rarity::Legendary:
        return LegendaryMaterial;
    case game::Rarity::Mythic:
        return MythicMaterial;
    case game::Rarity::Supreme:
        return SupremeMaterial;
    default:
        return nullptr;
    }
}

/// The box opens, then the card grows out of it as its glow fades in.
Routine EquipmentChestUI::Reveal() {
    if (Box) {
        co_yield Box->OpenBoxAnimated();
    }
    CardBackImage->GetSceneObject().SetActive(true);
    CardTransform->GetSceneObject().SetActive(true);
    // Set in the same step as the activation, so no frame shows the card at full size before it
    // grows.
    ShowCard(0.0f);
    float elapsed = 0.0f;
    int frame = 0;
    while (elapsed < ShowCardTime) {
        co_yield NextFrame;
        frame += 1;
        elapsed += Time::UnscaledDelta();
        // With ShowCardTime 0.5 and frames of 0.25 s, progress is 0.5 and then 1. The cap keeps a
        // long frame from overshooting.
        ShowCard(ShowCardTime > 0.0f ? std::min(elapsed / ShowCardTime, 1.0f) : 1.0f);
        if (frame == 2) {
            PlayCardAppear();
        }
    }
    ShowCard(1.0f);
    // Covers a growth of fewer than two frames, such as a ShowCardTime of 0 or one very long
    // frame: the traits still play, one frame later.
    if (frame < 2) {
        co_yield NextFrame;
        PlayCardAppear();
    }
}

void EquipmentChestUI::ShowCard(float progress) {
    const float scale = EasedValue(0.0f, 1.0f, progress, Ease::OutCubic);
    CardTransform->SetLocalScale({scale, scale, 1.0f});
    CardBackImage->SetAlpha(CardBackTargetAlpha * progress);
}

/// On the card's second frame its traits shine in, when it has any.
void EquipmentChestUI::PlayCardAppear() {
    const Handle<AnimationPlayer> player = CardTransform->GetComponent<AnimationPlayer>();
    if (player && Details->HasActiveBonuses()) {
        player->PlayAnimation("Appear");
    }
}

}

/*
 * Describes the menu's visual config to reflection and answers the lookups made on it. Fields
 * marked Optional may be left out of the data, while the others are expected there. The lookups
 * turn a power gap, a rarity or a damage type into a colour or sprite, and handle values outside
 * their lists instead of indexing past them. Popup rules work in two steps: the condition is asked
 * first, and only then is an action built for the caller to queue.
 */
#include "meta/menu/VisualConfig.h"

#include "core/components/display/ViewHolders.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/gates/FeatureUnlockedUI.h"
#include "meta/menu/HeroDialogUI.h"
#include "meta/menu/InputPopup.h"
#include "meta/menu/OpenChestUI.h"
#include "meta/menu/ResourceFlySimpleEffectUI.h"
#include "meta/menu/ResourcesFlyEffectUI.h"
#include "meta/menu/RewardsPopupUI.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(VisualConfig::UIs) {
    FIELD(RewardsPopup);
    FIELD(GlobalMessage);
    FIELD(InputPopup);
    FIELD(HeroDialog);
    FIELD(FeatureUnlockedUI).Optional();
    FIELD(ResourcesFlyEffectUI);
    FIELD(ResourceFlySimpleEffectUI).Optional();
    FIELD(SelectRewardUI).Optional();
    FIELD(PowerChangedFx).Optional();
    FIELD(UpgradeRankStarPopup).Optional();
    FIELD(PlayerInfo).Optional();
    FIELD(OpenChestUI).Optional();
    FIELD(RollbackSelectBonusUI).Optional();
}

DESCRIBE(VisualConfig::HapticSettings) {
    FIELD(ReceiveDamage).Optional();
    FIELD(UpgradeEquipmentRank).Optional();
    FIELD(UpgradeSlotLevel).Optional();
    FIELD(UpgradeEvolve).Optional();
    FIELD(OpenGachaSafe).Optional();
    FIELD(ChangeEquipment).Optional();
    FIELD(CollectReward).Optional();
    FIELD(ChangeTab).Optional();
    FIELD(PlayButton).Optional();
    FIELD(LavaKingIconJump).Optional();
    FIELD(CollectOrderTask).Optional();
}

DESCRIBE(VisualConfig::PowerTextColors) {
    FIELD(Normal).Optional();
    FIELD(Warning).Optional();
    FIELD(Danger).Optional();
    FIELD(LevelsThreshold).Optional();
}

// The base condition has no data of its own.
DESCRIBE(VisualConfig::PopupShowConfig::ICanShow) {}

DESCRIBE(VisualConfig::PopupShowConfig) {
    FIELD(Popup).Optional();
    // Required, because TryToShow and OnPopupShow call it without a null check.
    FIELD(ShowCondition);
}

DESCRIBE(VisualConfig::ResourcesFlyConfigs) {
    FIELD(Gold);
    FIELD(Gems);
    FIELD(Energy);
    FIELD(Item);
    FIELD(Boost);
    FIELD(BattlePass);
    FIELD(GrandKickoff);
    FIELD(ClanPoints);
    FIELD(ClanGiftPoints);
}

DESCRIBE(VisualConfig, Asset) {
    FIELD(FrameRate).Optional();
    FIELD(ButtonSkins);
    FIELD(ButtonColorPresets);
    FIELD(UI);
    FIELD(GoldIcon);
    FIELD(GemsIcon);
    FIELD(EnergyIcon);
    FIELD(AdsIcon).Optional();
    FIELD(BattlePassCoinIcon).Optional();
    FIELD(GoldBack).Optional();
    FIELD(GemsBack).Optional();
    FIELD(EnergyBack).Optional();
    FIELD(PointsBack).Optional();
    FIELD(PickBack).Optional();
    FIELD(BoostBack).Optional();
    FIELD(FrameBack).Optional();
    FIELD(BoostTimer).Optional();
    FIELD(EnergyTimer).Optional();
    FIELD(SkinMarkForReward).Optional();
    FIELD(ResourcesFly).Optional();
    FIELD(ReplaceSelectRewardUI).Optional();
    FIELD(BattleSoundsVolumeInMainMenu).Optional();
    FIELD(Haptic).Optional();
    FIELD(EquipmentBackgroundsByRarity).Optional();
    FIELD(PowerColors).Optional();
    FIELD(DamageIcons).Optional();
    FIELD(PopupsShowInMainMenu).Optional();
}

Color VisualConfig::PowerTextColors::GetColor(float myPower, float enemyPower, float powerPerLevel) const {
    // Guards the divisions below: with no power per level a gap cannot be counted in levels, so
    // the text stays Normal.
    if (powerPerLevel <= 0.0f) {
        return Normal;
    }
    const float threshold = static_cast<float>(LevelsThreshold);
    if (myPower >= enemyPower) {
        // With 10 power per level and a threshold of 5, 150 against 100 is a lead of 5 levels and
        // gives Normal, while 140 against 100 is 4 and gives Warning. Equal powers give Warning
        // too, as long as the threshold is above zero.
        return (myPower - enemyPower) / powerPerLevel >= threshold ? Normal : Warning;
    }
    // The limit itself still counts as Warning: with the same numbers, 100 against 150 is 5 levels
    // behind and gives Warning, and 100 against 160 is 6 and gives Danger.
    return (enemyPower - myPower) / powerPerLevel <= threshold ? Warning : Danger;
}

UI::PopupAction VisualConfig::PopupShowConfig::TryToShow() const {
    // This call may already record the show, so a caller that gets an action back should queue it.
    if (!ShowCondition->UpdateShowStatus()) {
        return {};
    }
    // Nothing is shown yet: the popup appears when the action runs. The lambda keeps its own copy
    // of the handle, so it does not depend on this rule still being there.
    UI::PopupAction showOwnPopup = [popup = Popup]() -> Handle<SceneObject> {
        const Handle<SceneObject> shown = UI::ShowPopup(popup);
        return shown;
    };
    // The condition has the last word: it may return this action, another one or none.
    return ShowCondition->DoShow(std::move(showOwnPopup));
}

void VisualConfig::PopupShowConfig::OnPopupShow(const SceneObject& popupTemplate) const {
    // Matches by identity of the template, not by its content. The returned status is ignored,
    // since the call is made only for what it records.
    if (Popup.Get() == &popupTemplate) {
        ShowCondition->UpdateShowStatus();
    }
}

void VisualConfig::SetButtonPresets() const {
    Button::Skins = ButtonSkins;
    Button::ColorPresets = ButtonColorPresets;
}

Ref<Sprite> VisualConfig::GetEquipmentRarityBackgrounds(int rarity) const {
    // Must come before the clamp: an empty list would make the upper bound -1, below the lower
    // bound of 0, which std::clamp does not allow.
    if (EquipmentBackgroundsByRarity.empty()) {
        return {};
    }
    const int last = static_cast<int>(EquipmentBackgroundsByRarity.size()) - 1;
    // With five backgrounds, rarity 7 gives the last one, index 4, and rarity -1 gives index 0.
    return EquipmentBackgroundsByRarity[std::clamp(rarity, 0, last)];
}

Ref<Sprite> VisualConfig::IconByDamage(DamageType type) const {
    // The list has no entry for None, so a type of value 1 reads index 0, and value 0 becomes -1
    // and gets no icon.
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(DamageIcons.size())) {
        return {};
    }
    return DamageIcons[index];
}

}

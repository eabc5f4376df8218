#pragma once

#include "battle/units/unit/DamageType.h"
#include "core/services/HapticTypes.h"
#include "engine/math/Color.h"
#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/UI.h"
#include "presentation/widgets/Button.h"

#include <vector>

namespace engine {

class Sprite;

}

namespace game {

class FeatureUnlockedUI;
class HeroDialogUI;
class ReplaceSelectRewardUI;
class ResourceFlyEffectConfig;
class SelectRewardUI;
class ResourceFlySimpleEffectUI;
class ResourcesFlyEffectUI;
class InputPopup;
class RewardsPopupUI;
class IconWithTextUI;
class ResourceFlyEffectConfig;
class OpenChestUI;
class PlayerInfoUI;
class TextUI;

/// The look shared by every menu: the templates of the common pieces, the pictures of the resources, the haptic
/// pattern of each interface event, the colours of enemy power, and the rules of the popups that the main menu shows
/// by itself.
class VisualConfig final : public Asset {
public:
    /// The templates of the common pieces of the interface.
    struct UIs {
        Handle<RewardsPopupUI> RewardsPopup;
        Handle<TextUI> GlobalMessage;
        Handle<game::InputPopup> InputPopup;
        Handle<HeroDialogUI> HeroDialog;
        Handle<game::FeatureUnlockedUI> FeatureUnlockedUI;  ///< Optional: the popup of a feature that opened.
        Handle<game::ResourcesFlyEffectUI> ResourcesFlyEffectUI;
        Handle<game::ResourceFlySimpleEffectUI> ResourceFlySimpleEffectUI;
        Handle<game::SelectRewardUI> SelectRewardUI;
        Handle<SceneObject> PowerChangedFx;         ///< Optional: the count of a change of the hero's power.
        Handle<SceneObject> UpgradeRankStarPopup;   ///< Optional: the celebration of an item's new star.
        Handle<PlayerInfoUI> PlayerInfo;            ///< Optional: the card that a player's row opens.
        Handle<game::OpenChestUI> OpenChestUI;      ///< Optional: the opening of a chest without a screen of its own.
        Handle<SceneObject> RollbackSelectBonusUI;  ///< Optional: the rollback chain's build and bonus choice.
    };

    /// The haptic pattern of each interface event.
    struct HapticSettings {
        HapticTypes ReceiveDamage = HapticTypes::None;
        HapticTypes UpgradeEquipmentRank = HapticTypes::None;
        HapticTypes UpgradeSlotLevel = HapticTypes::None;
        HapticTypes UpgradeEvolve = HapticTypes::None;
        HapticTypes OpenGachaSafe = HapticTypes::None;
        HapticTypes ChangeEquipment = HapticTypes::None;
        HapticTypes CollectReward = HapticTypes::None;
        HapticTypes ChangeTab = HapticTypes::None;
        HapticTypes PlayButton = HapticTypes::None;
        HapticTypes LavaKingIconJump = HapticTypes::None;
        HapticTypes CollectOrderTask = HapticTypes::None;
    };

    /// How an enemy's power reads against the hero's.
    struct PowerTextColors {
        Color Normal{1.0f, 1.0f, 1.0f, 1.0f};
        Color Warning{1.0f, 0.5f, 0.0f, 1.0f};
        Color Danger{0.9f, 0.15f, 0.15f, 1.0f};
        int LevelsThreshold = 5;  ///< Levels' worth of power the hero must lead by to read as normal.

        /// Normal only with a lead of LevelsThreshold levels; Danger once the enemy leads by more than that.
        Color GetColor(float myPower, float enemyPower, float powerPerLevel) const;
    };

    /// One popup that the main menu may show by itself, and when.
    class PopupShowConfig final : public virtual Object {
    public:
        /// Whether the rule's popup may show now. Kinds that remember record the show themselves.
        class ICanShow : public virtual Object {
        public:
            /// May record that the popup is being shown.
            virtual bool UpdateShowStatus() = 0;
            /// The action to queue, or none; by default the rule's own.
            virtual UI::PopupAction DoShow(UI::PopupAction defaultAction) { return defaultAction; }
        };

        Handle<SceneObject> Popup;  ///< Optional for the kinds that show a popup of their own.
        Ref<ICanShow> ShowCondition;

        /// The action to queue, or none while the condition does not hold.
        UI::PopupAction TryToShow() const;
        /// Every popup about to be shown passes here: the rule's own records its show.
        void OnPopupShow(const SceneObject& popupTemplate) const;
    };

    /// The flight home of each kind of reward.
    struct ResourcesFlyConfigs {
        Ref<ResourceFlyEffectConfig> Gold;
        Ref<ResourceFlyEffectConfig> Gems;
        Ref<ResourceFlyEffectConfig> Energy;
        Ref<ResourceFlyEffectConfig> Item;
        Ref<ResourceFlyEffectConfig> Boost;
        Ref<ResourceFlyEffectConfig> BattlePass;
        Ref<ResourceFlyEffectConfig> GrandKickoff;
        Ref<ResourceFlyEffectConfig> ClanPoints;
        Ref<ResourceFlyEffectConfig> ClanGiftPoints;
    };

    int FrameRate = 60;
    /// Handed to every button by SetButtonPresets; buttons choose from both lists by index.
    std::vector<Button::ButtonSkin> ButtonSkins;
    std::vector<Button::ColorPresetWithName> ButtonColorPresets;
    UIs UI;
    Ref<Sprite> GoldIcon;
    Ref<Sprite> GemsIcon;
    Ref<Sprite> EnergyIcon;
    Ref<Sprite> AdsIcon;
    Ref<Sprite> BattlePassCoinIcon;
    Ref<Sprite> GoldBack;
    Ref<Sprite> GemsBack;
    Ref<Sprite> EnergyBack;
    Ref<Sprite> PointsBack;
    Ref<Sprite> PickBack;   ///< Not read by the game.
    Ref<Sprite> BoostBack;  ///< Not read by the game.
    Ref<Sprite> FrameBack;
    Handle<IconWithTextUI> BoostTimer;  ///< Not read by the game.
    /// The badge that reward icons of energy add to themselves.
    Handle<IconWithTextUI> EnergyTimer;
    Handle<SceneObject> SkinMarkForReward;
    ResourcesFlyConfigs ResourcesFly;
    Handle<game::ReplaceSelectRewardUI> ReplaceSelectRewardUI;
    /// Of the main sound channel, while the main menu shows its background battle.
    float BattleSoundsVolumeInMainMenu = 1.0f;
    HapticSettings Haptic;
    std::vector<Ref<Sprite>> EquipmentBackgroundsByRarity;  ///< By rarity, from Common.
    PowerTextColors PowerColors;
    std::vector<Ref<Sprite>> DamageIcons;  ///< By damage type, from the first after None.
    /// In priority order: on each entry to the main menu the first that can show queues its popup.
    std::vector<Ref<PopupShowConfig>> PopupsShowInMainMenu;

    /// Installs ButtonSkins and ButtonColorPresets as the looks that all buttons share; the game's loading calls it.
    void SetButtonPresets() const;
    /// The background of that rarity, clamped into the list; none for an empty list.
    Ref<Sprite> GetEquipmentRarityBackgrounds(int rarity) const;
    /// None for None, and for a type beyond the list.
    Ref<Sprite> IconByDamage(DamageType type) const;
};

}

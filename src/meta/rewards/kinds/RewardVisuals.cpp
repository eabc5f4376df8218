/*
 * Supplies the pictures, fly effects and scene object handles that reward kinds show, all read
 * from the visual part of the game configuration. Each lookup first asks one shared helper for
 * that part and returns an empty result while the configuration or its visual part is absent.
 * Nothing is cached here, so a call sees the configuration as it stands at that moment.
 */
#include "meta/rewards/kinds/RewardVisuals.h"

#include "engine/render/Sprite.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

namespace game::RewardVisuals {

namespace {

// The pointer is borrowed from the configuration, which keeps ownership, so use it within the call
// and don't store it. The test of config comes first because reading Visual through an empty
// reference would fail.
const VisualConfig* Visual() {
    const Ref<GameConfig>& config = Game::Config();
    return config && config->Visual ? config->Visual.Get() : nullptr;
}

}

Ref<Sprite> Get(Picture picture) {
    const VisualConfig* visual = Visual();
    if (!visual) {
        return nullptr;
    }
    // There is no default case: a value without a case falls through to the null at the end. A new
    // Picture therefore needs its case here, or its reward shows no sprite.
    switch (picture) {
    case Picture::GoldIcon:
        return visual->GoldIcon;
    case Picture::GoldBack:
        return visual->GoldBack;
    case Picture::GemsIcon:
        return visual->GemsIcon;
    case Picture::GemsBack:
        return visual->GemsBack;
    case Picture::EnergyIcon:
        return visual->EnergyIcon;
    case Picture::EnergyBack:
        return visual->EnergyBack;
    case Picture::PointsBack:
        return visual->PointsBack;
    case Picture::BattlePassCoinIcon:
        return visual->BattlePassCoinIcon;
    case Picture::FrameBack:
        return visual->FrameBack;
    case Picture::AdsIcon:
        return visual->AdsIcon;
    }
    return nullptr;
}

Ref<ResourceFlyEffectConfig> Get(Fly fly) {
    const VisualConfig* visual = Visual();
    if (!visual) {
        return nullptr;
    }
    const VisualConfig::ResourcesFlyConfigs& flies = visual->ResourcesFly;
    switch (fly) {
    case Fly::Gold:
        return flies.Gold;
    case Fly::Gems:
        return flies.Gems;
    case Fly::Energy:
        return flies.Energy;
    case Fly::Item:
        return flies.Item;
    case Fly::Boost:
        return flies.Boost;
    case Fly::BattlePass:
        return flies.BattlePass;
    case Fly::GrandKickoff:
        return flies.GrandKickoff;
    case Fly::ClanPoints:
        return flies.ClanPoints;
    case Fly::ClanGiftPoints:
        return flies.ClanGiftPoints;
    }
    return nullptr;
}

Ref<Sprite> RarityBackground(game::Rarity rarity) {
    const VisualConfig* visual = Visual();
    // The rarity goes in as its integer value, so renumbering the Rarity enumerators changes which
    // background each one gets.
    return visual ? visual->GetEquipmentRarityBackgrounds(static_cast<int>(rarity)) : nullptr;
}

Handle<SceneObject> SkinMarkForReward() {
    const VisualConfig* visual = Visual();
    // A missing configuration and an unset mark both come out as an empty handle, so callers have
    // a single case to check.
    return visual ? visual->SkinMarkForReward : Handle<SceneObject>();
}

Handle<IconWithTextUI> EnergyTimer() {
    const VisualConfig* visual = Visual();
    return visual ? visual->EnergyTimer : Handle<IconWithTextUI>();
}

}

#pragma once

#include "engine/scene/Component.h"
#include "meta/evolve/EvolveConfig.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class Button;
class EvolveBonusConfig;
class EvolveRaritySwitcher;
class Text;
class TextShowTooltip;

/// What one bonus row shows: the bonus, its level and the part of it bought with offers.
struct EvolveBonusViewData {
    Ref<EvolveBonusConfig> Config;
    int32_t Level = 0;
    int32_t OfferLevels = 0;
};

/// One row of the evolve tab's bonus list: icon, title, level and value, and a badge with a tooltip for the levels
/// that offers added; only a locked mark below level 1.
class EvolveBonusView final : public Component {
public:
    Handle<engine::Image> Icon;
    Handle<Text> Title;
    Handle<Text> LevelText;
    Handle<Text> ValueText;
    Handle<SceneObject> OfferBadge;                             ///< Optional: shown while offers added levels.
    Handle<TextShowTooltip> OfferTooltip;                       ///< Optional: on the badge.
    Handle<SceneObject> Locked;                                 ///< Optional: shown below level 1.
    Handle<game::Button> SelectButton;                          ///< Optional: runs the select action.
    Handle<SceneObject> UnlockFx;                               ///< Optional: replayed when the bonus rises.
    std::vector<Handle<EvolveRaritySwitcher>> RaritySwitchers;  ///< Set to the bonus's rarity.

    /// onSelect may be empty.
    void SetTo(const EvolveBonusViewData& data, std::function<void()> onSelect = {});
    /// A bonus of an offer: the levels it adds to the bonus's current level and the value they add.
    void SetTo(const EvolveOfferConfig::BonusAndLevels& offer, int32_t currentLevel);
    /// Switches the unlock effect off and on, so that it plays from its start.
    void PlayUnlockFx();
    /// The badge's text: how many levels offers added and, when the bonus has a text for it, what they give.
    static std::string OfferTooltipText(const EvolveBonusViewData& data);

private:
    void WhenCreated() override;
    void OnSelect();
    void HideAll();
    void ShowBonus(const EvolveBonusConfig& bonus);

    std::function<void()> _onSelect;
};

}

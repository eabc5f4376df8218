#pragma once

#include "battle/runtime/core/Rarity.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>
#include <vector>

namespace engine {
class Slider;
}

namespace game {

class Text;

/// The chest levels popup: the odds of each rarity at a chest level, browsed from level 1 up to six levels ahead of
/// the chest's own, with the chest's progress through its current level.
class GachaItemsInfoUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    /// The row of one rarity.
    struct RarityPanel {
        game::Rarity Rarity = game::Rarity::Common;
        Handle<SceneObject> Panel;  ///< Optional.
        Handle<Text> Probability;
    };

    std::string GachaId;
    Handle<Text> Caption;  ///< Optional.
    Handle<Text> AmountText;
    Handle<Text> LevelText;
    Handle<engine::Slider> LevelProgress;
    std::vector<RarityPanel> Panels;

    void Init(int32_t level, const std::string& gachaId);
    void NextLevel();
    void PrevLevel();
    void Close() override;

    int32_t Level() const { return _level; }

private:
    void WhenCreated() override;
    void Refresh();

    int32_t _level = 1;
};

}

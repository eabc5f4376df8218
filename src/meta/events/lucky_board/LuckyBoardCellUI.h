#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <functional>

namespace engine {
class Animator;
class Image;
}

namespace game {

class Button;
class IReward;
class ItemIconUI;
class TextShowTooltip;
class TitleWithDescriptionShowTooltip;

/// One cell of the board: the reward it holds on its rarity's back, or the start or chest mark with a hint, and the
/// anchor the hero stands on. Its animator plays "ItemStep" when the hero steps on it and "ItemRefresh" when the
/// redraw wave reaches it; the refresh clip calls OnItemHidden at the moment the old reward is out of sight.
class LuckyBoardCellUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ItemIconUI> ItemIcon;
    Handle<SceneObject> ItemContainer;
    Handle<engine::Image> Background;
    Handle<game::Button> Button;  ///< Taps on the chest cell.
    Handle<TitleWithDescriptionShowTooltip> RewardTooltip;
    Handle<TextShowTooltip> TextTooltip;
    Handle<engine::Transform> HeroPosition;
    bool HeroFacingLeft = false;
    Handle<engine::Animator> Animator;
    Ref<Sprite> EmptyCellImage;

    /// Draws the cell from its board entry; only the chest cell keeps the tap action.
    void SetToBoardCell(std::int32_t index, std::int32_t entry, std::function<void()> onChestTap);
    /// Shows the cell as taken.
    void ShowEmpty();
    void PlayStep();
    /// Plays the refresh; the action runs once the old reward is out of sight.
    void PlayRefresh(std::function<void()> onHidden);
    /// Called by the refresh clip.
    void OnItemHidden();

private:
    void WhenCreated() override;
    void OnTap();
    void ShowReward(const Ref<IReward>& reward);
    void ShowMark(const char* tooltipKey);

    std::function<void()> _onTap;
    std::function<void()> _onHidden;
};

}

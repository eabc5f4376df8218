/*
 * Draws one board cell as a start or chest mark, a reward or an empty cell, and plays its step and
 * refresh animations. SetToBoardCell picks the look, and each look sets the item container and
 * both tooltips, so a cell can be refilled as another kind. A refresh is split in two: PlayRefresh
 * stores a callback, and OnItemHidden runs it once.
 */
#include "meta/events/lucky_board/LuckyBoardCellUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/rewards/IReward.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/tooltips/TextTooltip.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"

namespace game {

DESCRIBE(LuckyBoardCellUI, Component) {
    FIELD(ItemIcon);
    FIELD(ItemContainer);
    FIELD(Background);
    FIELD(Button);
    FIELD(RewardTooltip);
    FIELD(TextTooltip);
    FIELD(HeroPosition);
    FIELD(HeroFacingLeft).Optional();
    FIELD(Animator);
    FIELD(EmptyCellImage);
    METHOD(OnItemHidden);
}

void LuckyBoardCellUI::WhenCreated() {
    Button->onClick().Add(this, &LuckyBoardCellUI::OnTap);
}

void LuckyBoardCellUI::SetToBoardCell(std::int32_t index, std::int32_t entry, std::function<void()> onChestTap) {
    LuckyBoardComponent& event = Profile().LuckyBoard();
    const LuckyBoardConfig::CellType type = event.GetCellType(index);
    const bool chest = type == LuckyBoardConfig::CellType::Chest;
    // Assigned for every type, so a cell that was a chest before loses its old tap action.
    _onTap = chest ? std::move(onChestTap) : std::function<void()>{};
    Button->SetInteractable(chest);
    if (type == LuckyBoardConfig::CellType::Start) {
        ShowMark("lucky_board.tooltip.start");
        return;
    }
    if (chest) {
        ShowMark("lucky_board.tooltip.chest");
        return;
    }
    // The type is looked up by index but the reward by entry, which matters only for cells that
    // are neither start nor chest.
    const Ref<IReward> reward = event.GetCellReward(entry);
    if (!reward) {
        ShowEmpty();
        return;
    }
    ShowReward(reward);
}

void LuckyBoardCellUI::ShowReward(const Ref<IReward>& reward) {
    ItemContainer->SetActive(true);
    ItemIcon->Init(reward);
    const Ref<LuckyBoardConfig>& config = Profile().LuckyBoard().Config();
    if (config) {
        // The reward's rarity, as a number, selects the background.
        Background->SetSprite(config->GetCellBack(static_cast<std::int32_t>(reward->Rarity())));
    }
    TextTooltip->SetEnabled(false);
    RewardTooltip->SetEnabled(true);
    RewardTooltip->SetTo(reward->Caption(), reward->Description());
}

void LuckyBoardCellUI::ShowMark(const char* tooltipKey) {
    ItemContainer->SetActive(false);
    RewardTooltip->SetEnabled(false);
    TextTooltip->SetEnabled(true);
    TextTooltip->SetTo(Localized(tooltipKey));
}

void LuckyBoardCellUI::ShowEmpty() {
    ItemContainer->SetActive(false);
    Background->SetSprite(EmptyCellImage);
    RewardTooltip->SetEnabled(false);
    TextTooltip->SetEnabled(false);
}

void LuckyBoardCellUI::PlayStep() {
    Animator->Play("ItemStep", engine::Animator::AnyLayer, 0.0f);
}

void LuckyBoardCellUI::PlayRefresh(std::function<void()> onHidden) {
    // A second refresh before the item is hidden replaces the waiting callback, and the first one
    // is then not run.
    _onHidden = std::move(onHidden);
    Animator->Play("ItemRefresh", engine::Animator::AnyLayer, 0.0f);
}

void LuckyBoardCellUI::OnItemHidden() {
    // The callback is taken out and the field cleared before the call, so an action that starts
    // another refresh keeps the new callback it stores.
    std::function<void()> action = std::move(_onHidden);
    _onHidden = {};
    if (action) {
        action();
    }
}

void LuckyBoardCellUI::OnTap() {
    if (_onTap) {
        _onTap();
    }
}

}

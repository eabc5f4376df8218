#include "meta/menu/RewardsPopupUI.h"

#include "core/components/display/ViewHolders.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/gacha/GachaOpenMoreUI.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/IReward.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// Most rows of the layout's own tiles; a longer list takes more, smaller tiles a row.
constexpr int MostRowsOfFullTiles = 3;
/// Beyond this many tiles a row they would be too small to read.
constexpr int MostColumns = 6;

}

DESCRIBE(RewardsPopupUI, BehaviourWithPlayerProfile) {
    FIELD(ModalWindow);
    FIELD(Caption).Optional();
    FIELD(RewardRef);
    FIELD(Icon).Optional();
    FIELD(CloseButton).Optional();
    FIELD(CloseButtonText).Optional();
    FIELD(AnimationPlayer).Optional();
    FIELD(OpenMore).Optional();
    FIELD(EffectByRarity).Optional();
    METHOD(Close);
}

void RewardsPopupUI::Init(const std::vector<Ref<IReward>>& rewards, Ref<Sprite> icon, Callback onClose,
                          const std::string& caption, const std::string& closeButtonText, bool showRewardsFly) {
    if (Icon) {
        Icon->SetActive(icon != nullptr);
        Icon->SetSprite(std::move(icon));
    }
    OnCloseAction = std::move(onClose);
    if (Caption && !caption.empty()) {
        Caption->SetText(caption);
    }
    if (CloseButtonText && !closeButtonText.empty()) {
        CloseButtonText->SetText(closeButtonText);
    }
    for (const Handle<ItemIconUI>& shown : Rewards) {
        Destroy(&shown->GetSceneObject());
    }
    Rewards.clear();
    Revealed = false;
    ShowRewards(rewards, showRewardsFly);
}

void RewardsPopupUI::Close() {
    ModalWindow->Close();
}

void RewardsPopupUI::ChainOnClose(Callback prevOnClose) {
    if (!prevOnClose) {
        return;
    }
    OnCloseAction = [current = std::move(OnCloseAction), prevOnClose = std::move(prevOnClose)] {
        if (current) {
            current();
        }
        prevOnClose();
    };
}

void RewardsPopupUI::InitOpenMore(const GachaConfig::Item* item, OpenMoreAction onOpenMore, Callback prevOnClose) {
    ChainOnClose(std::move(prevOnClose));
    if (!OpenMore) {
        return;
    }
    const Handle<RewardsPopupUI> self(this);
    OpenMore->Init(item, std::move(onOpenMore), OnCloseAction, [self] {
        if (self) {
            self->OnCloseAction = {};
            self->ModalWindow->Close();
        }
    });
}

/// An empty list lays out nothing and plays nothing; the close button keeps its state.
void RewardsPopupUI::ShowRewards(const std::vector<Ref<IReward>>& rewards, bool showRewardsFly) {
    if (rewards.empty()) {
        return;
    }
    RewardsToFly.clear();
    FitGrid(static_cast<int>(rewards.size()));
    for (const Ref<IReward>& reward : rewards) {
        if (showRewardsFly && reward->FlyConfig()) {
            RewardsToFly.push_back(reward);
        }
        AddRewardIcon(reward);
    }
    if (AnimationPlayer) {
        AnimationPlayer->PlayAnimation(AppearAnimation);
    }
    if (CloseButton) {
        CloseButton->SetActive(true);
    }
}

/// The rarity's effect goes first among the icon's parts, so that it lies behind them.
void RewardsPopupUI::AddRewardIcon(const Ref<IReward>& reward) {
    const Handle<ItemIconUI> icon = Instantiate(RewardRef, RewardRef->GetTransform().Parent());
    Rewards.push_back(icon);
    icon->Init(reward);
    if (const Handle<IconUI> effect = EffectFor(*reward)) {
        const Handle<IconUI> shown = Instantiate(effect, &icon->GetTransform());
        shown->GetTransform().SetSiblingIndex(0);
        shown->GetTransform().SetLocalScale({_tileScale, _tileScale, 1.0f});
    }
    icon->SetActive(true);
}

/// Up to three full rows keep the layout's tiles. A longer list lays out nearly square, in as many columns as it
/// has rows, with tiles shrunk to keep the grid's width, so that twenty rewards still fit on the screen. The rarity
/// effects of the tiles shrink with them.
void RewardsPopupUI::FitGrid(int count) {
    if (!_grid || _layoutColumns <= 0) {
        return;
    }
    int columns = _layoutColumns;
    if (count > _layoutColumns * MostRowsOfFullTiles) {
        const int square = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        columns = std::clamp(square, _layoutColumns, std::max(_layoutColumns, MostColumns));
    }
    const float width = _layoutCellSize.X * _layoutColumns + _grid->Spacing.X * (_layoutColumns - 1);
    const float cell = (width - _grid->Spacing.X * (columns - 1)) / columns;
    _tileScale = cell / _layoutCellSize.X;
    _grid->SetColumns(columns);
    _grid->SetCellSize({cell, _layoutCellSize.Y * _tileScale});
}

/// The rarity's own, unless its picture is not the reward's background: then the one whose picture is.
Handle<IconUI> RewardsPopupUI::EffectFor(const IReward& reward) const {
    const int rarity = static_cast<int>(reward.Rarity());
    if (rarity < 0 || rarity >= static_cast<int>(EffectByRarity.size())) {
        return {};
    }
    const Handle<IconUI>& byRarity = EffectByRarity[rarity];
    if (!byRarity || byRarity->Icon->GetSprite() == reward.IconBack()) {
        return byRarity;
    }
    for (const Handle<IconUI>& effect : EffectByRarity) {
        if (effect && effect->Icon->GetSprite() == reward.IconBack()) {
            return effect;
        }
    }
    return {};
}

/// While the rewards still spring in, the first tap shows them all; after that a tap closes.
void RewardsPopupUI::OnCloseButtonTap() {
    const Ref<AnimationSequence> appear = AnimationPlayer ? AnimationPlayer->GetAnimation(AppearAnimation) : nullptr;
    if (!Revealed && appear && appear->IsActive()) {
        Revealed = true;
        appear->Kill(true);
        return;
    }
    ModalWindow->Close();
}

void RewardsPopupUI::OnClose() {
    if (!RewardsToFly.empty()) {
        UI::ShowFlyEffects(RewardsToFly, {}, false, false, false);
    }
    if (OnCloseAction) {
        OnCloseAction();
    }
}

void RewardsPopupUI::WhenCreated() {
    if (CloseButton) {
        CloseButton->onClick().Add(this, &RewardsPopupUI::OnCloseButtonTap);
        CloseButton->SetActive(false);
    }
    ModalWindow->OnClose.Add(this, &RewardsPopupUI::OnClose);
    RewardRef->SetActive(false);
    const Handle<engine::Transform> grid = RewardRef->GetTransform().Parent();
    _grid = grid ? grid->GetSceneObject().GetComponent<engine::GridLayout>() : nullptr;
    if (_grid) {
        _layoutCellSize = _grid->CellSize;
        _layoutColumns = _grid->Columns;
    }
}

}

#pragma once

#include "meta/menu/IOpenMoreRewards.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>
#include <vector>

namespace engine {

class GridLayout;
class Image;
class Label;
class Sprite;

}

namespace game {

class AnimationPlayer;
class GachaOpenMoreUI;
class Button;
class IconUI;
class IReward;
class ItemIconUI;
class ModalWindow;

/// The popup that lists what the player received. The rewards spring in one by one, the first tap shows them all at
/// once, and on closing those that fly go to their counters before the caller's close action runs.
class RewardsPopupUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler, public IOpenMoreRewards {
public:
    static constexpr const char* AppearAnimation = "Appear";

    Handle<game::ModalWindow> ModalWindow;
    Handle<Label> Caption;  ///< Optional.
    /// Kept hidden; each reward gets a copy beside it.
    Handle<ItemIconUI> RewardRef;
    Handle<Image> Icon;                             ///< Optional: a picture at the head.
    Handle<game::Button> CloseButton;               ///< Optional: skips the appearance, then closes.
    Handle<Label> CloseButtonText;                  ///< Optional.
    Handle<game::AnimationPlayer> AnimationPlayer;  ///< Optional: holds "Appear".
    Handle<GachaOpenMoreUI> OpenMore;               ///< Optional: the offer to open a gacha chest again.
    /// By rarity, from Common.
    std::vector<Handle<IconUI>> EffectByRarity;
    Callback OnCloseAction;  ///< Runs once, when the popup closes.
    std::vector<Ref<IReward>> RewardsToFly;
    std::vector<Handle<ItemIconUI>> Rewards;
    bool Revealed = false;

    /// Empty texts leave those of the layout.
    void Init(const std::vector<Ref<IReward>>& rewards, Ref<Sprite> icon, Callback onClose, const std::string& caption,
              const std::string& closeButtonText, bool showRewardsFly);
    /// At once, without the skip.
    void Close() override;
    /// Runs the earlier close action, then this one.
    void ChainOnClose(Callback prevOnClose);
    void InitOpenMore(const GachaConfig::Item* item, OpenMoreAction onOpenMore, Callback prevOnClose) override;

private:
    void ShowRewards(const std::vector<Ref<IReward>>& rewards, bool showRewardsFly);
    void AddRewardIcon(const Ref<IReward>& reward);
    void FitGrid(int count);
    Handle<IconUI> EffectFor(const IReward& reward) const;
    void OnCloseButtonTap();
    void OnClose();

    void WhenCreated() override;

    /// The grid of the rewards as its layout has it, before any list made its tiles smaller.
    Handle<engine::GridLayout> _grid;
    Vector2 _layoutCellSize;
    int _layoutColumns = 0;
    float _tileScale = 1.0f;  ///< Of the tiles laid out now, against the layout's.
};

}

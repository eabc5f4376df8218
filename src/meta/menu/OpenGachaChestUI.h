#pragma once

#include "meta/menu/IOpenMoreRewards.h"
#include "meta/menu/OpenChestUIBase.h"
#include "presentation/widgets/CloseButton.h"

#include <vector>

namespace engine {
class Animator;
class Image;
}

namespace game {

class GachaOpenMoreUI;
class ItemListUI;

/// The plain opening of a gacha chest: everything it held appears at once in a list under an opening animation. The
/// first tap completes the animation, the next one closes the screen.
class OpenGachaChestUI : public OpenChestUIBase, public CloseButton::IHandler, public IOpenMoreRewards {
public:
    Handle<game::ItemListUI> ItemListUI;
    Handle<SceneObject> ItemFx;  ///< Optional: copied until there is one for each reward.
    Handle<SceneObject> ClosePanel;
    float ClosePanelUnlockTime = 1;
    float HapticTime = 0.3f;
    Handle<GachaOpenMoreUI> OpenMore;  ///< Optional.
    std::vector<Handle<engine::Animator>> OpeningAnimators;
    Callback OnClose;
    bool Revealed = false;

    void Init(const Ref<IChestReward>& chest, const RewardList& rewards, Callback onClose,
              bool showAsLevelReward) override;
    /// The first tap during the opening animation completes it; any other closes the screen.
    void Close() override;
    /// Runs prevOnClose after this screen's own close action.
    void ChainOnClose(Callback prevOnClose);
    void InitOpenMore(const GachaConfig::Item* item, OpenMoreAction onOpenMore, Callback prevOnClose) override;
    void UnlockClose();
    void DoHaptic();
    bool IsOpeningAnimationPlaying();
    void SkipOpeningAnimation();
    void DoClose();
};

/// The plain opening of a safe: the same screen with the safe's picture.
class OpenGachaSafeUI final : public OpenGachaChestUI {
public:
    Handle<engine::Image> SafeIcon;

    void Init(const Ref<IChestReward>& chest, const RewardList& rewards, Callback onClose,
              bool showAsLevelReward) override;
};

}

#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "presentation/widgets/CloseButton.h"

#include <functional>
#include <vector>

namespace engine {

class Image;

}

namespace game {

class Button;
class ItemListUI;
class Text;

/// The rank-up popup: it claims one rank as it opens and shows the old and the new rank with the rewards. It cannot
/// be closed for the first moment, so that a hurried tap does not skip it; closing lets the rewards fly.
class RankChangeUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<ItemListUI> Rewards;
    Handle<Text> PrevStatusName;  ///< Optional: a heading over the old rank.
    Handle<Text> NewStatusName;   ///< Optional: a heading over the new rank.
    Handle<Text> PrevName;
    Handle<Text> NewName;
    Handle<Image> PrevIcon;
    Handle<Image> NewIcon;
    std::vector<Handle<Button>> CloseButtons;
    float LockCloseTime = 0.5f;  ///< Seconds.
    float LockCloseRemainTime = 0.0f;
    RewardList CollectedRewards;
    std::function<void()> OnDestroyed;  ///< Run once the popup is gone.

    void OnCloseButton();
    /// The cross and the back key close as the buttons do.
    void Close() override { OnCloseButton(); }

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;
};

}

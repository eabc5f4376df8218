#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <functional>

namespace engine {
class ScrollView;
}

namespace game {

class LuckyBoardAttemptRewardItemUI;
class Text;

/// The roll milestones beside the board: the rolls made so far and one item per milestone, scrolled so that the first
/// one not yet collected shows with a few after it.
class LuckyBoardAttemptRewardsListUI final : public BehaviourWithPlayerProfile {
public:
    static constexpr std::int32_t ScrollOffset = 3;

    Handle<SceneObject> Root;
    Handle<Text> AttemptsText;
    Handle<engine::Transform> ItemsContainer;
    Handle<engine::ScrollView> ScrollView;
    BehavioursPoolList<LuckyBoardAttemptRewardItemUI> Items;
    std::int32_t NotCollectedIndex = 0;

    void Refill(std::function<void(std::int32_t)> onCollect);
    /// Brings the item at NotCollectedIndex + ScrollOffset, capped at the last, into view.
    void ScrollToNotCollected();
    /// The first milestone not yet collected, or the last when all are.
    static std::int32_t FindNotCollected(const std::vector<bool>& collected);

private:
    void WhenCreated() override;
};

}

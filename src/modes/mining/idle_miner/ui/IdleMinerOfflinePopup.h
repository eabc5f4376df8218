#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class Button;
class MiningProcess;
class Text;

/// The panel that greets a player coming back to the running mine: how long they were away and what the workers dug
/// up meanwhile. It lies hidden in the scene and shows itself when the event hands it the work that ended.
class IdleMinerOfflinePopup final : public BehaviourWithPlayerProfile {
public:
    static Handle<IdleMinerOfflinePopup> Instance;

    Handle<game::Text> TitleText;
    Handle<game::Text> OfflineTimeText;
    Handle<engine::Transform> RewardsContainer;
    Handle<SceneObject> RewardItemTemplate;  ///< One line: an image and a text somewhere inside.
    Handle<game::Button> ClaimButton;
    Handle<game::Button> CloseButton;

    const RewardList& AggregatedRewards() const { return _aggregatedRewards; }
    const std::vector<Handle<SceneObject>>& SpawnedRewardItems() const { return _spawnedRewardItems; }

    void Show(const std::vector<Ref<MiningProcess>>& completedProcesses, std::int64_t offlineSeconds);
    /// The rewards of the processes' ores, one per resource, in the order the resources first appear.
    static RewardList AggregateRewards(const std::vector<Ref<MiningProcess>>& processes);
    static std::string FormatDuration(std::int64_t seconds);
    void DisplayRewards();
    void OnClaimClicked();
    void Close();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void ClearRewardItems();

    RewardList _aggregatedRewards;
    std::vector<Ref<MiningProcess>> _completedProcesses;
    std::vector<Handle<SceneObject>> _spawnedRewardItems;
};

}

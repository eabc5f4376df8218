#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class IReward;
class ResourceFlyEffectConfig;
class ResourcesFlyRecieverUI;

/// The one host of the reward icons in flight, under the interface root: it sorts a grant's rewards into groups by
/// their fly effect, throws out each group's icons, and destroys itself a while after the last counter is done.
class ResourcesFlyEffectUI final : public Component {
public:
    /// A counter of the host's own, by name, for when the screen has none registered.
    struct Target {
        std::string Name;
        Handle<ResourcesFlyRecieverUI> Reciever;
    };

    using TargetLookup = std::function<Handle<ResourcesFlyRecieverUI>(const std::string&)>;

    std::vector<Target> Targets;
    int MaxCount = 10;  ///< Icons a group, give or take one per reward.
    int SublingIndex = 0;
    float DelayBetweenRewards = 0.15f;  ///< Seconds between the starts of two groups.
    float DestroyTimeIfNoRecievers = 1.0f;
    std::vector<Handle<ResourcesFlyRecieverUI>> Recievers;
    TargetLookup GetTargetDelegate;

    /// The icons start at the parent, or at the host's own place without one.
    void Init(TargetLookup lookup, std::vector<Ref<IReward>> rewards, Handle<engine::Transform> parent);
    /// Flies one group.
    void Init(std::vector<Ref<IReward>> rewards, Ref<ResourceFlyEffectConfig> config, Vector3 startPosition);
    Handle<ResourcesFlyRecieverUI> GetTarget(const std::string& name) const;
    void OnCompleteReceive(ResourcesFlyRecieverUI& reciever);
    void Complete();

    /// How many icons each reward of a group gets, in order.
    static std::vector<int> ElementCounts(const std::vector<Ref<IReward>>& rewards, int maxCount);

private:
    Routine FlyGroups(std::vector<Ref<IReward>> rewards, Vector3 startPosition);
    Routine FlyGroupLater(float delay, std::vector<Ref<IReward>> rewards, Ref<ResourceFlyEffectConfig> config,
                          Vector3 startPosition);
    Routine SpawnElement(float delay, Ref<IReward> reward, Ref<ResourceFlyEffectConfig> config,
                         Handle<ResourcesFlyRecieverUI> reciever, Vector3 startPosition, Vector3 targetPosition,
                         int index, int count);
    void ShowAmount(const Ref<ResourceFlyEffectConfig>& config, int amount, Vector3 startPosition);
    Vector3 TargetPositionOf(const Handle<ResourcesFlyRecieverUI>& reciever) const;

    void WhenDestroyed() override;
};

}

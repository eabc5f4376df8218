#pragma once

#include "meta/rewards/IReward.h"

#include <vector>

namespace game {

/// Points of a progression track: the battle pass, the grand kickoff, the clan, the clan war or the cascade season.
class PointsReward final : public IReward {
public:
    /// The tracks, in the order of the designer's drop-down.
    static const std::vector<std::string>& GetDropdownList();

    std::string Id() const override { return "AchievementPoints"; }
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    const std::string& GroupType() const { return _groupType; }
    Ref<IReward> WithAmount(int amount) const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    /// Only with points of the same track.
    bool Merge(const IReward& other) override;
    Ref<IReward> Copy() const override;

    /// Its track is one of the six, whose texts exist.
    void CheckContent() const;

private:
    DESCRIBED;

    int _amount = 10;
    std::string _groupType = "BattlePass";
};

}

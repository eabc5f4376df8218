#pragma once

#include "meta/profile/ProfileComponentBase.h"

#include <vector>

namespace game {

class Achievement;
class IAchievementConfig;
class IAchievementData;
class IAchievementType;
class ReceivedRewards;

/// The achievement engine and the meta-game's event bus. Features report what just happened as a small record; every
/// live achievement whose type reacts to it changes its value, and those that reach their goal leave the bus. The
/// engine owns no achievement: the features that create them keep and save them, and read IsCompleted themselves.
class AchievementsComponent final : public ProfileComponentBase {
public:
    /// The live achievements of one kind of type, all driven by the type of the one that created the group.
    struct GroupByType {
        Ref<IAchievementType> Type;
        std::vector<Ref<Achievement>> Achievements;  ///< In insertion order.
    };

    /// A required amount of exactly this means that none is stored and the configuration decides.
    static constexpr float ConfiguredAmount = -1.0f;

    /// The bus: callable at any time by any feature, with any count. Also feeds the platform statistics.
    void ProcessData(const IAchievementData& record, int count);
    /// A completed achievement joins no group and is not initialised; an open one joins the group of an equal type
    /// and, with activate, lets its type set the starting value.
    Ref<Achievement> CreateAchievement(const Ref<IAchievementConfig>& config, float value, float requiredAmount,
                                       bool completed, bool activate);
    /// Takes a live achievement off the bus before it completes.
    void Remove(const Achievement& achievement);
    /// Grants the configuration's rewards; none for an empty list.
    Ref<ReceivedRewards> CollectPermanentAchievementReward(const Achievement& achievement);

    /// In creation order; groups are never removed.
    const std::vector<GroupByType>& Types() const { return _types; }

private:
    void ApplyToGroup(GroupByType& group, float change, int count);
    void RemoveDone(GroupByType& group);
    GroupByType& GroupFor(const Ref<IAchievementType>& type);

    std::vector<GroupByType> _types;
    std::vector<Ref<Achievement>> _tempPlayerAchievementToRemove;  ///< Scratch of every report, empty between them.
};

}

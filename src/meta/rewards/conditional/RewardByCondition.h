#pragma once

#include "engine/reflect/Asset.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/conditional/ChosenReward.h"
#include "meta/shop/IUniqueKeyOwner.h"

namespace game {

class BattlePassConfigBase;
class EventActiveByTimeConfig;

class IQuestCondition;

/// Stands for the reward of the first entry whose condition the current player meets, or DefaultReward. Every slot
/// answers with the reward chosen at the moment of the call, so a screen shows, and a grant grants, what the choice
/// gives then; a persistent index can freeze the choice for a session, an event launch or a season. Copy and
/// WithAmount hand out the chosen reward, which no longer follows the conditions.
class RewardByCondition : public ChosenReward, public IGetCurrentPlayer {
public:
    struct RewardWithCondition {
        Ref<IQuestCondition> Condition;  ///< None: met.
        Ref<IReward> Reward;             ///< None: the entry is skipped.
    };

    /// Freezes the chosen position.
    class IPersistentIndex : public virtual Object {
    public:
        /// The position to use, given the one just computed.
        virtual int Get(int position) = 0;
        /// Empty: nothing is stored.
        virtual std::string SaveKey() const { return {}; }
        virtual void FixKey() {}
    };

    class BySession;
    class ByLaunchNum;
    class ByActiveEventNum;
    class ByBattlePassSeason;

    /// The prefix of every stored index of these kinds.
    static constexpr const char* PrefsPrefix = "RewardByCondition";

    Ref<IPersistentIndex> PersistentIndex;  ///< Optional.
    Ref<IReward> DefaultReward;
    std::vector<RewardWithCondition> Rewards;

    /// The number of the current index session; starts at 1.
    static int32_t SessionNum();
    /// Starts a new index session and forgets every stored index of the current profile.
    static void ResetPersistentIndexes();

    /// The chosen reward; throws when no entry applies and there is no default.
    IReward& GetReward() const override;
    /// The position of the chosen entry, or -1.
    virtual int GetRewardIndex() const;

    void Validate(PlayerProfile& profile, const std::string& source) override;
    const IIconUIData& ResolvedUI() const override;
    Handle<Component> InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const override;

    void CheckContent() const;

protected:
    /// The first entry with a reward whose condition is met; -1 when there is none.
    int FirstMetIndex() const;
};

/// Keeps the first position of an index session, in memory only.
class RewardByCondition::BySession final : public RewardByCondition::IPersistentIndex {
public:
    int32_t Session = 0;
    int32_t Index = 0;

    int Get(int position) override;
};

/// Keeps one position for each launch number of its source, in the profile's preferences.
class RewardByCondition::ByLaunchNum : public RewardByCondition::IPersistentIndex,
                                       public IUniqueKeyOwner,
                                       public IGetCurrentPlayer {
public:
    std::string Key;  ///< A fresh GUID until content gives one.

    ByLaunchNum();

    int Get(int position) override;
    std::string SaveKey() const override;
    void FixKey() override;
    std::string UniqueKey() const override { return SaveKey(); }

protected:
    /// The asset whose launches count; none passes the position through.
    virtual Ref<Asset> Source() const = 0;
    virtual int32_t NumAt(int32_t timestamp) const = 0;

private:
    const std::string& StoredKey(std::string& cache, std::string_view suffix) const;

    mutable std::string _numKey;
    mutable std::string _indexKey;
};

/// One position for each launch of a timed event.
class RewardByCondition::ByActiveEventNum final : public RewardByCondition::ByLaunchNum {
public:
    Ref<EventActiveByTimeConfig> Event;  ///< Its EventNum counts the launches.

protected:
    Ref<Asset> Source() const override;
    int32_t NumAt(int32_t timestamp) const override;
};

/// One position for each season of a battle pass.
class RewardByCondition::ByBattlePassSeason final : public RewardByCondition::ByLaunchNum {
public:
    Ref<BattlePassConfigBase> BattlePass;  ///< Its SeasonAt counts the seasons.

protected:
    Ref<Asset> Source() const override;
    int32_t NumAt(int32_t timestamp) const override;
};

/// Chooses once a day of the year and keeps the position in the profile's preferences.
class RewardByConditionDaily final : public RewardByCondition, public IUniqueKeyOwner {
public:
    std::string Key;  ///< A fresh GUID until content gives one.

    RewardByConditionDaily();

    int GetRewardIndex() const override;
    std::string SaveKey() const;
    std::string UniqueKey() const override { return SaveKey(); }
    void FixKey() override;

private:
    mutable std::string _dayKey;
    mutable std::string _indexKey;
};

}

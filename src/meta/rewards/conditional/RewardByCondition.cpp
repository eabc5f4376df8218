/*
 * Resolves a reward from a list of conditional entries and can hold on to the position it found.
 * GetReward takes a position from GetRewardIndex, lets the persistent index replace it, and falls
 * back to DefaultReward when the result names no usable entry. The session counter is shared by
 * the whole process, while the launch, season and daily kinds keep their positions in the current
 * player's preferences. A stored position is reused without checking its condition again.
 */
#include "meta/rewards/conditional/RewardByCondition.h"

#include "engine/object/Error.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "meta/battlepass/BattlePassConfig.h"
#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/shop/Guid.h"

#include <limits>

namespace game {

DESCRIBE(RewardByCondition::RewardWithCondition) {
    FIELD(Condition).Optional();
    FIELD(Reward).Optional();
}

DESCRIBE(RewardByCondition, IReward) {
    FIELD(PersistentIndex).Optional();
    FIELD(DefaultReward).Optional();
    FIELD(Rewards);
}

DESCRIBE(RewardByCondition::BySession, RewardByCondition::IPersistentIndex) {
    FIELD(Session);
    FIELD(Index);
}

DESCRIBE(RewardByCondition::ByLaunchNum, RewardByCondition::IPersistentIndex) {
    FIELD(Key);
}

DESCRIBE(RewardByCondition::ByActiveEventNum, RewardByCondition::ByLaunchNum) {
    FIELD(Event).Optional();
}
DESCRIBE(RewardByCondition::ByBattlePassSeason, RewardByCondition::ByLaunchNum) {
    FIELD(BattlePass).Optional();
}

DESCRIBE(RewardByConditionDaily, RewardByCondition) {
    FIELD(Key);
}

namespace {

int32_t sessionNum = 1;

ON_RESET {
    sessionNum = 1;
}

// Stands for "no number stored yet", so that a real launch number of 0 is not mistaken for a
// missing one.
constexpr int32_t NoNum = std::numeric_limits<int32_t>::min();

PrefsComponent* CurrentPrefs() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->Prefs() : nullptr;
}

}

int32_t RewardByCondition::SessionNum() {
    return sessionNum;
}

// Raising the counter outdates every BySession index without having to find the objects. The daily
// keys begin with the same prefix text, so the removal covers them as well as the launch and
// season keys.
void RewardByCondition::ResetPersistentIndexes() {
    sessionNum += 1;
    if (PrefsComponent* prefs = CurrentPrefs()) {
        prefs->RemoveIntsWithPrefix(PrefsPrefix);
    }
}

IReward& RewardByCondition::GetReward() const {
    int index = GetRewardIndex();
    // The persistent index also receives -1 and can freeze it, which keeps DefaultReward in place
    // even if a condition is met later.
    if (PersistentIndex) {
        index = PersistentIndex->Get(index);
    }
    // A stored position may come from an earlier, longer list, so the range and the entry's reward
    // are checked before use.
    if (index >= 0 && index < static_cast<int>(Rewards.size()) && Rewards[index].Reward) {
        return *Rewards[index].Reward;
    }
    if (!DefaultReward) {
        Throw("No entry of a conditional reward applies and it has no DefaultReward");
    }
    return *DefaultReward;
}

int RewardByCondition::GetRewardIndex() const {
    return FirstMetIndex();
}

// Order decides: an entry without a condition ends the search, so entries placed after it are not
// reached.
int RewardByCondition::FirstMetIndex() const {
    for (int index = 0; index < static_cast<int>(Rewards.size()); ++index) {
        const RewardWithCondition& entry = Rewards[index];
        if (entry.Reward && QuestConditionChecker::IsMetSafe(entry.Condition.Get())) {
            return index;
        }
    }
    return -1;
}

void RewardByCondition::Validate(PlayerProfile& profile, const std::string& source) {
    // Conditions are ignored here, since an entry that is not met now may be chosen later.
    for (RewardWithCondition& entry : Rewards) {
        if (entry.Reward) {
            entry.Reward->Validate(profile, source);
        }
    }
    DefaultReward->Validate(profile, source);
}

const IIconUIData& RewardByCondition::ResolvedUI() const {
    return GetReward().ResolvedUI();
}

Handle<Component> RewardByCondition::InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const {
    return GetReward().InstantiateCustomUI(parent, icon);
}

void RewardByCondition::CheckContent() const {
    if (!DefaultReward) {
        Throw("A conditional reward needs a DefaultReward for when no entry applies");
    }
}

// Session starts at 0 and the counter at 1, so the first call stores its position. If that was 2,
// a later call with 0 still returns 2 until the counter moves on.
int RewardByCondition::BySession::Get(int position) {
    if (Session == RewardByCondition::SessionNum()) {
        return Index;
    }
    Session = RewardByCondition::SessionNum();
    Index = position;
    return position;
}

RewardByCondition::ByLaunchNum::ByLaunchNum() : Key(Guid::NewText()) {}

// Stores a launch number together with a position. With launch 3 and position 1 stored, a call
// with position 0 returns 1 during launch 3; in launch 4 it stores and returns 0.
int RewardByCondition::ByLaunchNum::Get(int position) {
    PrefsComponent* prefs = CurrentPrefs();
    if (!Source() || !prefs) {
        return position;
    }
    const int32_t num = NumAt(IGetCurrentPlayer::Profile()->Time().TimestampWithUtcOffset());
    const std::string& numKey = StoredKey(_numKey, "_Num");
    const std::string& indexKey = StoredKey(_indexKey, "_Index");
    if (prefs->GetInt(numKey, NoNum) == num) {
        return prefs->GetInt(indexKey, position);
    }
    prefs->SetInt(numKey, num);
    prefs->SetInt(indexKey, position);
    return position;
}

std::string RewardByCondition::ByLaunchNum::SaveKey() const {
    const Ref<Asset> source = Source();
    if (!source) {
        return {};
    }
    return std::string(PrefsPrefix) + "_" + std::string(source->AssetName()) + "_" + Key;
}

// Both cached keys must be cleared along with Key, or Get would go on using entries under the old
// one.
void RewardByCondition::ByLaunchNum::FixKey() {
    Key = Guid::NewText();
    _numKey.clear();
    _indexKey.clear();
}

const std::string& RewardByCondition::ByLaunchNum::StoredKey(std::string& cache, std::string_view suffix) const {
    if (cache.empty()) {
        cache = SaveKey() + std::string(suffix);
    }
    return cache;
}

Ref<Asset> RewardByCondition::ByActiveEventNum::Source() const {
    return Event;
}

int32_t RewardByCondition::ByActiveEventNum::NumAt(int32_t timestamp) const {
    return Event ? Event->EventNum(timestamp) : 0;
}

Ref<Asset> RewardByCondition::ByBattlePassSeason::Source() const {
    return BattlePass;
}

int32_t RewardByCondition::ByBattlePassSeason::NumAt(int32_t timestamp) const {
    return BattlePass ? BattlePass->SeasonAt(timestamp) : 0;
}

RewardByConditionDaily::RewardByConditionDaily() : Key(Guid::NewText()) {}

// Reuses the stored position while the stored day equals today: 2 chosen on day 45 stays 2 until
// day 46. Without a profile the position is computed and not stored.
int RewardByConditionDaily::GetRewardIndex() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return FirstMetIndex();
    }
    if (_dayKey.empty()) {
        _dayKey = SaveKey() + "_Day";
        _indexKey = SaveKey() + "_Index";
    }
    PrefsComponent& prefs = profile->Prefs();
    const int32_t today = profile->Time().DayOfYear();
    const int storedIndex = prefs.GetInt(_indexKey, -1);
    // -1 means both "nothing stored" and "no entry met", so a day without a match is evaluated
    // again on each call until some entry applies.
    if (storedIndex != -1 && prefs.GetInt(_dayKey, -1) == today) {
        return storedIndex;
    }
    prefs.SetInt(_dayKey, today);
    const int index = FirstMetIndex();
    prefs.SetInt(_indexKey, index);
    return index;
}

std::string RewardByConditionDaily::SaveKey() const {
    return "RewardByConditionDaily_" + Key;
}

void RewardByConditionDaily::FixKey() {
    Key = Guid::NewText();
    _dayKey.clear();
    _indexKey.clear();
}

}

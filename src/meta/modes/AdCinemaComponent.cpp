/*
 * Runs a timed offer of rewards that are drawn by weight and taken for an advertisement, or free
 * once enough have been collected. UpdateRewards replaces a due offer, ShowAds takes the pick, and
 * CollectReward grants it and empties the offer. The offer is held twice, as saved indices in
 * Data().Rewards and as pointers in _rewards, which must change together; GameStart rebuilds the
 * pointers from the indices. Count moves the free cycle, and History holds back recent entries in
 * later draws.
 */
#include "meta/modes/AdCinemaComponent.h"

#include "core/random/ProbabilityByRange.h"
#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/analytics/Analytics.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(AdCinemaComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Count);
    FIELD(CountDay);
    FIELD(Timestamp);
    FIELD(Day);
    FIELD(Rewards);
    FIELD(History);
}

PROFILE_COMPONENT_WITH_MODEL(AdCinema, AdCinemaComponent, "AdCinema");

void AdCinemaComponent::GameStart() {
    _rewards.clear();
    if (!Config() || Config()->Rewards.empty()) {
        return;
    }
    const int last = static_cast<int>(Config()->Rewards.size()) - 1;
    // Saved indices are clamped to the present list: with 5 rewards, a saved 7 becomes 4, so each
    // saved position still yields a reward.
    for (const int index : Data().Rewards) {
        _rewards.push_back(Config()->Rewards[std::clamp(index, 0, last)].Reward);
    }
}

int AdCinemaComponent::RefreshTime() const {
    return Data().Timestamp - TimeComponent::Timestamp();
}

bool AdCinemaComponent::IsFree() const {
    // With CountForFree 3, the rewards taken at counts 0, 1 and 2 need an advertisement and the
    // one at 3 is free; ShowAds then sets the count back to 0.
    return Data().Count == Config()->CountForFree;
}

bool AdCinemaComponent::NeedShowNotification() const {
    // An empty offer that is due still passes, because opening the screen would draw a new one.
    if (RefreshTime() > 0 && _rewards.empty()) {
        return false;
    }
    return IsFree() || Ads::CanShowAds(false, false);
}

float AdCinemaComponent::WeightOf(const AdCinemaConfig::RewardWithWeights& entry) const {
    if (Ads::SkipAds()) {
        return entry.WeightVip;
    }
    // The first collection of a day sets Day to today, which moves later draws that day from
    // WeightSeenAdsToday to Weight.
    return Data().Day != TimeComponent::DayOfYear() ? entry.WeightSeenAdsToday : entry.Weight;
}

/// Offered too recently, unmet, or already in the offer that is being replaced: left out.
bool AdCinemaComponent::IsAdmitted(int index) const {
    const AdCinemaConfig::RewardWithWeights& entry = Config()->Rewards[index];
    const std::vector<int>& history = Data().History;
    const auto last = std::find(history.rbegin(), history.rend(), index);
    // The index of the latest use in history, or -1. With a full history of 10, the newest entry
    // sits at 9 and gives 10 - 9 = 1 below, so a Repeat of 1 bars it and 0 lets it through. Each
    // offered reward adds an entry of its own, so a draw of three ages older ones by three.
    const int position = last == history.rend() ? -1 : static_cast<int>(history.rend() - last) - 1;
    if (Config()->RewardsHistory - position <= entry.Repeat) {
        return false;
    }
    if (entry.Condition && !entry.Condition->IsMet()) {
        return false;
    }
    return std::find(_rewards.begin(), _rewards.end(), entry.Reward) == _rewards.end();
}

// Turns a drawn pointer back into the index that is saved; entries sharing one reward object
// resolve to the first.
int AdCinemaComponent::FirstEntryOf(const IReward* reward) const {
    const std::vector<AdCinemaConfig::RewardWithWeights>& entries = Config()->Rewards;
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        if (entries[index].Reward.Get() == reward) {
            return index;
        }
    }
    return -1;
}

void AdCinemaComponent::Offer(int index) {
    _rewards.push_back(Config()->Rewards[index].Reward);
    Data().Rewards.push_back(index);
    std::vector<int>& history = Data().History;
    history.push_back(index);
    if (static_cast<int>(history.size()) > Config()->RewardsHistory) {
        history.erase(history.begin());
    }
}

bool AdCinemaComponent::UpdateRewards() {
    if (!Config() || RefreshTime() >= 1) {
        return false;
    }
    // Set whatever the draw yields: if no entry is admitted, the offer stays empty for a whole
    // RefreshInterval.
    Data().Timestamp = TimeComponent::Timestamp() + Config()->RefreshInterval;
    ProbabilityByRange<const IReward*> table;
    for (int index = 0; index < static_cast<int>(Config()->Rewards.size()); ++index) {
        const AdCinemaConfig::RewardWithWeights& entry = Config()->Rewards[index];
        if (IsAdmitted(index)) {
            table.Add(entry.Reward.Get(), WeightOf(entry));
        }
    }
    // Cleared after the admission loop, since IsAdmitted compares against the old offer in
    // _rewards.
    Data().Rewards.clear();
    _rewards.clear();
    for (int pass = 0; pass < Config()->RewardsForSelect && table.Count() > 0; ++pass) {
        const IReward* drawn = table.Count() >= 2 ? table.GetAndRemove() : table.Get();
        const int index = FirstEntryOf(drawn);
        if (index >= 0) {
            Offer(index);
        }
    }
    return true;
}

/// The pick is taken when the advertisement starts: the offer may refresh while it runs.
void AdCinemaComponent::ShowAds(std::function<void(Ref<ReceivedRewards>)> completed) {
    const bool picked = SelectedReward >= 0 && SelectedReward < static_cast<int>(_rewards.size());
    const Ref<IReward> reward = picked ? _rewards[SelectedReward] : nullptr;
    if (!IsFree()) {
        Ads::OnShowAds(AdsId, [cinema = Handle<AdCinemaComponent>(this), reward, completed](bool success) {
            const Ref<ReceivedRewards> received = success && cinema ? cinema->CollectReward(reward) : nullptr;
            if (completed) {
                completed(received);
            }
        });
        return;
    }
    // CollectReward raises Count and sets the ordinary pause, so the reset and the long pause must
    // come after it.
    const Ref<ReceivedRewards> received = CollectReward(reward);
    Data().Count = 0;
    const int pause = Ads::SkipAds() ? Config()->RefreshIntervalLongVip : Config()->RefreshIntervalLong;
    Data().Timestamp = TimeComponent::Timestamp() + pause;
    if (completed) {
        completed(received);
    }
}

Ref<ReceivedRewards> AdCinemaComponent::CollectReward(const Ref<IReward>& picked) {
    Model& model = Data();
    const int today = TimeComponent::DayOfYear();
    model.Count += 1;
    model.CountDay += 1;
    if (model.Day != today) {
        model.CountDay = 1;
    }
    model.Day = today;
    const int now = TimeComponent::Timestamp();
    // Reaching CountForFree makes the refresh due now, so the offer for the free reward can be
    // drawn without a pause.
    model.Timestamp = model.Count == Config()->CountForFree ? now : now + Config()->RefreshInterval;
    Json resourceId;
    if (picked) {
        resourceId = Json(picked->Id());
    }
    Analytics::SendEvent("AdsCinemaReward", Json::MakeObject({{"VIP", Ads::SkipAds()},
                                                              {"ResourceID", resourceId},
                                                              {"Amount", picked ? picked->Amount() : 0},
                                                              {"NumberOfReward", model.CountDay}}));
    const Ref<ReceivedRewards> received = picked ? Resources().CollectRewards(picked->Copy(), Source) : nullptr;
    _rewards.clear();
    model.Rewards.clear();
    SelectedReward = -1;
    return received;
}

}

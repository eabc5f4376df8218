/*
 * Runs the roulette for one profile: it counts spins, draws and grants slots, and hands out the
 * spin milestones. Both kinds of spin pay first and then meet in PerformAttempt, which raises the
 * count that the milestones are measured against. The wheel comes from a cache that is told
 * whether the popup is open, so the popup has to report opening and closing. When a launch ends,
 * milestones still waiting are mailed as indexes for RouletteCompensationProvider.
 */
#include "meta/events/roulette/RouletteComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/events/chance/AttemptMilestones.h"
#include "meta/events/chance/ChanceModelSaving.h"
#include "meta/events/roulette/RouletteCompensationProvider.h"
#include "meta/events/roulette/RouletteDraw.h"
#include "meta/mail/CompensationMail.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>
#include <optional>

namespace game {

// CollectedAttemptsRewards is left out on purpose: its content is saved through the serialized
// list, which BeforeWrite fills and AfterRead unpacks.
DESCRIBE(RouletteComponent::Model, EventActiveByTimeModel) {
    FIELD(MadeFreeAttempts);
    FIELD(MadeAttempts);
    FIELD(SkipAnimations);
    FIELD(CollectedAttemptsRewardsSerialized);
}

PROFILE_COMPONENT_WITH_MODEL(Roulette, RouletteComponent, "Roulette");

namespace {

using Milestones = AttemptMilestones<RouletteConfig::AttemptsRewardData>;

constexpr const char* EventId = "Roulette";

}

// The rest of the component changes only the set, so without this copy the list would be saved
// with outdated content.
void RouletteComponent::Model::BeforeWrite() {
    ChanceModelSaving::WriteSet(CollectedAttemptsRewards, CollectedAttemptsRewardsSerialized);
}

void RouletteComponent::Model::AfterRead() {
    ChanceModelSaving::ReadSet(CollectedAttemptsRewardsSerialized, CollectedAttemptsRewards);
}

// The pointer refers into the profile, so fetch it anew instead of keeping it beyond the profile's
// life.
RouletteComponent* RouletteComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->Roulette() : nullptr;
}

std::int32_t RouletteComponent::Chips() const {
    const Ref<RouletteConfig>& config = Config();
    return config ? Owner().Resources().GetResourceCount(config->ChipsResource.Get()) : 0;
}

void RouletteComponent::SwitchSkipAnimations() {
    Data().SkipAnimations = !Data().SkipAnimations;
}

// Built on first use from the configuration of that moment and then kept. Without a configuration
// it is built over empty lists, so callers get a valid reference either way.
ActiveDaysRewardsCache<WeightedRewardData>& RouletteComponent::RewardsCache() {
    if (!_rewardsCache) {
        const Ref<RouletteConfig>& config = Config();
        _rewardsCache =
            config ? std::make_unique<ActiveDaysRewardsCache<WeightedRewardData>>(
                         config->RouletteRewards, config->RewardsByActiveDaysEquip, config->RewardsByActiveDaysHero)
                   : std::make_unique<ActiveDaysRewardsCache<WeightedRewardData>>(
                         std::vector<WeightedRewardData>{}, std::vector<Ref<IReward>>{}, std::vector<Ref<IReward>>{});
    }
    return *_rewardsCache;
}

// The slots depend on the day of the year and on the player's active days; IsVisible tells the
// cache that a wheel is on screen and should be held.
std::vector<WeightedRewardData> RouletteComponent::GetRewards() {
    return RewardsCache().Get(TimeComponent::DayOfYear(), Owner().Time().AcitveDays(), IsVisible);
}

std::vector<RouletteConfig::AttemptsRewardData> RouletteComponent::GetAttemptsRewards() const {
    return Config() ? Config()->AttemptsRewards : std::vector<RouletteConfig::AttemptsRewardData>{};
}

// The order matters: the wheel is fetched while IsVisible is still false, so the cache can bring
// it up to date before it is held for the open popup.
void RouletteComponent::OnPopupOpened() {
    GetRewards();
    IsVisible = true;
}

void RouletteComponent::OnPopupClosed() {
    IsVisible = false;
}

// With 5 daily spins and 2 made, 3 are left. The floor of 0 covers a daily number configured below
// what was already used: 1 daily and 2 made gives 0, not -1.
std::int32_t RouletteComponent::GetMaxFreeAttemptsCanPerform() const {
    const std::int32_t daily = Config() ? Config()->FreeAttemptsDaily : 0;
    return std::max(0, daily - Data().MadeFreeAttempts);
}

bool RouletteComponent::CanPerformFreeAttempt() const {
    return GetMaxFreeAttemptsCanPerform() > 0;
}

// The smaller of chips held and the limit per roll: 7 chips with a limit of 5 allow 5, and 3 chips
// allow 3. Without a configuration both are 0.
std::int32_t RouletteComponent::GetMaxChipsAttemptsCanPerform() const {
    const std::int32_t perRoll = Config() ? Config()->MaxAttemptsPerRoll : 0;
    return std::min(Chips(), perRoll);
}

bool RouletteComponent::CanPerformChipsAttempt() const {
    return GetMaxChipsAttemptsCanPerform() > 0;
}

RouletteComponent::AttemptResult RouletteComponent::PerformFreeAttempt() {
    Data().MadeFreeAttempts += 1;
    return PerformAttempt();
}

// Config() is used unchecked because CanPerformChipsAttempt is false without a configuration. One
// call takes one chip and makes one spin, so several spins need several calls.
RouletteComponent::AttemptResult RouletteComponent::PerformChipsAttempt() {
    Owner().Resources().SubstractResource(Config()->ChipsResource.Get(), 1, "RouletteAttempt");
    return PerformAttempt();
}

// Payment is already done by the callers. The slots are fetched once, so the drawn index and the
// reward taken by it refer to the same wheel.
RouletteComponent::AttemptResult RouletteComponent::PerformAttempt() {
    const std::vector<WeightedRewardData> slots = GetRewards();
    AttemptResult result;
    const std::optional<std::int32_t> drawn = RouletteDraw::DrawIndex(slots);
    // A wheel without a positive weight draws nothing and grants nothing; the highlight stays where it was.
    result.RewardIndex = drawn.value_or(_lastRewardIndex);
    // Null both when nothing was drawn and when the drawn slot has no reward; the result then
    // carries no received rewards.
    const Ref<IReward> reward = drawn ? slots[static_cast<std::size_t>(*drawn)].Reward : nullptr;
    if (reward) {
        // A copy is granted, so the object passed on is not the one the slot holds.
        result.ReceivedRewards = Owner().Resources().CollectRewards(reward->Copy(), "RouletteReward");
    }
    _lastRewardIndex = result.RewardIndex;
    // Counted even when nothing was granted, so the spin still moves the milestones forward.
    Data().MadeAttempts += 1;
    return result;
}

// Only the free spins start over. MadeAttempts stays, so milestone progress carries on across the
// days of a launch.
void RouletteComponent::UpdateActiveDay() {
    if (!IsActive() || !IsInProgressByTime()) {
        return;
    }
    Data().MadeFreeAttempts = 0;
}

bool RouletteComponent::CanCollectAttemptReward(std::int32_t index) const {
    return Milestones::CanCollect(GetAttemptsRewards(), Data().CollectedAttemptsRewards, index, Data().MadeAttempts);
}

bool RouletteComponent::CanCollectAnyAttemptReward() const {
    return Milestones::CanCollectAny(GetAttemptsRewards(), Data().CollectedAttemptsRewards, Data().MadeAttempts);
}

bool RouletteComponent::IsAttemptRewardCollected(std::int32_t index) const {
    return Milestones::IsCollected(Data().CollectedAttemptsRewards, index);
}

// Returns null for an index outside the milestones, and also when Take yields no reward. The index
// is checked before Take is called.
Ref<ReceivedRewards> RouletteComponent::CollectAttemptsReward(std::int32_t index) {
    const std::vector<RouletteConfig::AttemptsRewardData> milestones = GetAttemptsRewards();
    if (!Milestones::Exists(milestones, index)) {
        return nullptr;
    }
    const Ref<IReward> reward = Milestones::Take(milestones, Data().CollectedAttemptsRewards, index, EventId);
    if (!reward) {
        return nullptr;
    }
    return Owner().Resources().CollectRewards(reward, "RouletteAttemptsReward");
}

std::vector<Ref<IPurchaseProduct>> RouletteComponent::GetPurchaseProducts() {
    return GetPackPurchaseProducts();
}

// The compensation is worked out from this launch's spin count and collected set, so it has to
// happen before either is cleared.
void RouletteComponent::OnBeforeDeactivated() {
    SendCompensation();
}

// With milestones at 10, 50 and 100 spins, 60 spins made and only the first collected, the mail
// names index 1. When nothing is waiting, no mail is sent.
void RouletteComponent::SendCompensation() {
    const std::vector<std::int32_t> milestones =
        Milestones::Collectable(GetAttemptsRewards(), Data().CollectedAttemptsRewards, Data().MadeAttempts);
    if (milestones.empty()) {
        return;
    }
    const CompensationMail mail{.Header = "roulette.mail.header",
                                .Text = "roulette.mail.text",
                                .Reciever = "roulette.mail.receiver",
                                .ProviderId = RouletteCompensationProvider::Id};
    mail.Send(Owner().Mailbox(), RouletteCompensationProvider::Data::ToJsonFrom(milestones));
    // Mailed milestones count as collected from here on, so a second call finds them taken and
    // does not mail them again.
    Data().CollectedAttemptsRewards.insert(milestones.begin(), milestones.end());
}

}

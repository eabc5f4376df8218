/*
 * Runs one player's wheel: it decides whether a spin may be made, draws its result, records it in
 * the saved model and grants the reward. Free and paid spins pass their own checks and then meet
 * in PerformSingleAttempt, which draws through GetAttemptResult before any shared counter moves.
 * MadeAttempts acts as the common clock, for both the main item's window and the milestones are
 * measured against it. Drop counts and drawn indexes refer to positions in the list from GetItems.
 * When a launch ends, milestones reached but not collected go out by mail.
 */
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"

#include "core/random/ProbabilityByRange.h"
#include "engine/reflect/Describe.h"
#include "meta/events/CompensationPayload.h"
#include "meta/events/MainRewardChoice.h"
#include "meta/events/chance/AttemptMilestones.h"
#include "meta/events/chance/ChanceModelSaving.h"
#include "meta/events/chance/RouletteAnalytics.h"
#include "meta/events/roulette_wheel/RouletteWheelCompensationProvider.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/mail/CompensationMail.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"

#include <algorithm>

namespace game {

// Only the vector forms of the collected set and the drop map are described, so a change to how
// either container is kept must be carried through BeforeWrite and AfterRead as well.
DESCRIBE(RouletteWheelComponent::Model, EventActiveByTimeModel) {
    FIELD(MadeFreeAttempts);
    FIELD(MadeAttempts);
    FIELD(MainRewardIndex);
    FIELD(MainItemDropsCount);
    FIELD(MainItemLastDropAttempt);
    FIELD(SkipAnimations);
    FIELD(CollectedAttemptItemsSerialized);
    FIELD(ItemDropsCountKeys);
    FIELD(ItemDropsCountValues);
}

DESCRIBE(RouletteWheelComponent::CompensationData) {
    FIELD(AttemptItemIndexes).Optional();
}

PROFILE_COMPONENT_WITH_MODEL(RouletteWheel, RouletteWheelComponent, "RouletteWheel");

namespace {

using Milestones = AttemptMilestones<RouletteWheelConfig::AttemptsItemData>;

constexpr const char* EventId = "Wheel";

}

// Has to run before each save, since play changes only the live containers and leaves the vectors
// stale. Drop counts {2: 1, 5: 3} become keys 2, 5 and values 1, 3, paired by position.
void RouletteWheelComponent::Model::BeforeWrite() {
    ChanceModelSaving::WriteSet(CollectedAttemptItems, CollectedAttemptItemsSerialized);
    ChanceModelSaving::WriteDictionary(ItemDropsCount, ItemDropsCountKeys, ItemDropsCountValues);
}

void RouletteWheelComponent::Model::AfterRead() {
    ChanceModelSaving::ReadSet(CollectedAttemptItemsSerialized, CollectedAttemptItems);
    ChanceModelSaving::ReadDictionary(ItemDropsCountKeys, ItemDropsCountValues, ItemDropsCount);
}

std::string RouletteWheelComponent::CompensationData::ToJsonFrom(const std::vector<std::int32_t>& indexes) {
    CompensationData data;
    data.AttemptItemIndexes = indexes;
    return data.ToJson();
}

std::string RouletteWheelComponent::CompensationData::ToJson() const {
    return CompensationPayload::Write(*this);
}

std::optional<RouletteWheelComponent::CompensationData>
RouletteWheelComponent::CompensationData::FromJson(const std::string& text) {
    return CompensationPayload::Read<CompensationData>(text, "A roulette compensation");
}

// Null without a current profile, so callers must check. The pointer does not keep the profile
// alive: use it at once rather than store it.
RouletteWheelComponent* RouletteWheelComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->RouletteWheel() : nullptr;
}

std::int32_t RouletteWheelComponent::Chips() const {
    const Ref<RouletteWheelConfig>& config = Config();
    return config ? Owner().Resources().GetResourceCount(config->ChipsResource.Get()) : 0;
}

void RouletteWheelComponent::SwitchSkipAnimations() {
    Data().SkipAnimations = !Data().SkipAnimations;
}

// --- Items ----------------------------------------------------------------------------------------------------------

ActiveDaysRewardsCache<WeightedRewardData>& RouletteWheelComponent::ItemsCache() {
    // Built on first use and then kept with its own copies of the three lists, so a later change
    // to the config does not reach it.
    if (!_itemsCache) {
        const Ref<RouletteWheelConfig>& config = Config();
        std::vector<WeightedRewardData> items = config ? config->Items : std::vector<WeightedRewardData>{};
        std::vector<Ref<IReward>> equip = config ? config->RewardsByActiveDaysEquip : std::vector<Ref<IReward>>{};
        std::vector<Ref<IReward>> hero = config ? config->RewardsByActiveDaysHero : std::vector<Ref<IReward>>{};
        _itemsCache = std::make_unique<ActiveDaysRewardsCache<WeightedRewardData>>(std::move(items), std::move(equip),
                                                                                   std::move(hero));
    }
    return *_itemsCache;
}

std::vector<WeightedRewardData> RouletteWheelComponent::GetItems() {
    return ItemsCache().Get(TimeComponent::DayOfYear(), Owner().Time().AcitveDays(), IsVisible);
}

std::vector<RouletteWheelConfig::AttemptsItemData> RouletteWheelComponent::GetAttemptItems() const {
    return Config() ? Config()->AttemptItems : std::vector<RouletteWheelConfig::AttemptsItemData>{};
}

// The order matters: the list is asked for while IsVisible is still false, so the cache can move
// to today's items before the flag tells it to hold them.
void RouletteWheelComponent::OnPopupOpened() {
    GetItems();
    IsVisible = true;
}

void RouletteWheelComponent::OnPopupClosed() {
    IsVisible = false;
}

// --- The main item --------------------------------------------------------------------------------------------------

std::vector<Ref<IReward>> RouletteWheelComponent::GetMainRewardsList() const {
    return Config() ? Config()->MainItems.Rewards : std::vector<Ref<IReward>>{};
}

Ref<IReward> RouletteWheelComponent::GetMainItemReward() const {
    return MainRewardChoice::Get(GetMainRewardsList(), Data().MainRewardIndex);
}

void RouletteWheelComponent::SelectMainItemReward(std::int32_t index) {
    MainRewardChoice::Select(GetMainRewardsList(), index, Data().MainRewardIndex);
}

// Counts the spins since the last main drop or, before the first one, the spins in the current
// window. With MaxAttempts 10 and no drop, 23 spins give 23 % 10 = 3; after a drop on spin 5, 12
// spins give 12 - 5 = 7.
std::int32_t RouletteWheelComponent::GetMainItemMadeAttempts() const {
    const std::int32_t max = Config() ? Config()->MainItems.MaxAttempts : 0;
    const Model& model = Data();
    std::int32_t counted = 0;
    if (model.MainItemLastDropAttempt >= 1) {
        counted = model.MadeAttempts - model.MainItemLastDropAttempt;
    } else {
        // A window of 0 is kept away from the modulo, which would divide by zero.
        counted = max == 0 ? model.MadeAttempts : model.MadeAttempts % max;
    }
    // With the limit used up, the distance from the last drop keeps growing; the cut at max keeps
    // the remaining count from going below 0.
    return std::min(counted, max);
}

std::int32_t RouletteWheelComponent::GetMainItemRemainAttempts() const {
    const std::int32_t max = Config() ? Config()->MainItems.MaxAttempts : 0;
    return max - GetMainItemMadeAttempts();
}

bool RouletteWheelComponent::MainItemHasLimit() const {
    return Config() && Config()->MainItems.Limit > 0;
}

std::int32_t RouletteWheelComponent::GetMainItemRemainLimit() const {
    if (!MainItemHasLimit()) {
        return UnlimitedRemain;
    }
    return Config()->MainItems.Limit - Data().MainItemDropsCount;
}

// The count leaves out the spin about to be made, so fewer than 2 remaining means that this spin
// closes the window. With MaxAttempts 10, nine spins without a drop leave 10 - 9 = 1, and the
// tenth is certain.
bool RouletteWheelComponent::IsMainItemMustBeDropped() const {
    return GetMainItemRemainLimit() >= 1 && GetMainItemRemainAttempts() < 2;
}

// MinAttempts keeps the main item out of the draw after a drop. With 3 and a drop on spin 10,
// spins 11 to 13 see counts 0, 1 and 2, and spin 14 is the first to see 3.
bool RouletteWheelComponent::IsMainItemCanBeDropped() const {
    const std::int32_t min = Config() ? Config()->MainItems.MinAttempts : 0;
    return GetMainItemRemainLimit() >= 1 && GetMainItemMadeAttempts() >= min;
}

// --- Item limits ----------------------------------------------------------------------------------------------------

bool RouletteWheelComponent::ItemHasLimit(std::int32_t index) {
    const std::vector<WeightedRewardData> items = GetItems();
    return index >= 0 && index < static_cast<std::int32_t>(items.size()) &&
           items[static_cast<std::size_t>(index)].Limit > 0;
}

// An index outside the list has 0 left, while a limit of 0 or less gives UnlimitedRemain. A limit
// of 3 with 2 drops leaves 1.
std::int32_t RouletteWheelComponent::GetItemRemainLimit(std::int32_t index) {
    const std::vector<WeightedRewardData> items = GetItems();
    if (index < 0 || index >= static_cast<std::int32_t>(items.size())) {
        return 0;
    }
    const std::int32_t limit = items[static_cast<std::size_t>(index)].Limit;
    if (limit <= 0) {
        return UnlimitedRemain;
    }
    return limit - GetItemDropsCount(index);
}

// Uses find rather than the map's operator, so that reading adds no zero entries to the saved
// counts.
std::int32_t RouletteWheelComponent::GetItemDropsCount(std::int32_t index) const {
    const auto found = Data().ItemDropsCount.find(index);
    return found == Data().ItemDropsCount.end() ? 0 : found->second;
}

void RouletteWheelComponent::AddItemDropsCount(std::int32_t index, std::int32_t count) {
    Data().ItemDropsCount[index] += count;
}

bool RouletteWheelComponent::IsItemCanBeDropped(std::int32_t index) {
    const std::vector<WeightedRewardData> items = GetItems();
    if (index < 0 || index >= static_cast<std::int32_t>(items.size())) {
        return false;
    }
    return !ItemHasLimit(index) || GetItemRemainLimit(index) > 0;
}

// --- Spins ----------------------------------------------------------------------------------------------------------

std::int32_t RouletteWheelComponent::GetMaxFreeAttemptsCanPerform() const {
    const std::int32_t daily = Config() ? Config()->FreeAttemptsDaily : 0;
    return std::max(0, daily - Data().MadeFreeAttempts);
}

bool RouletteWheelComponent::CanPerformFreeAttempt() const {
    return GetMaxFreeAttemptsCanPerform() > 0;
}

// The price is checked before it divides. With 47 chips, a price of 10 and a cap of 3, the answer
// is min(4, 3) = 3. A MaxAttemptsPerRoll of 0 allows no chip spins at all.
std::int32_t RouletteWheelComponent::GetMaxChipsAttemptsCanPerform() const {
    if (!Config() || Config()->ChipsPerAttempt <= 0) {
        return 0;
    }
    return std::min(Chips() / Config()->ChipsPerAttempt, Config()->MaxAttemptsPerRoll);
}

bool RouletteWheelComponent::CanPerformChipsAttempt() const {
    return GetMaxChipsAttemptsCanPerform() > 0;
}

bool RouletteWheelComponent::PerformFreeAttempt(AttemptResult& result) {
    result = {};
    if (!CanPerformFreeAttempt()) {
        return false;
    }
    Data().MadeFreeAttempts += 1;
    result = PerformSingleAttempt();
    return true;
}

bool RouletteWheelComponent::PerformChipsAttempt(AttemptResult& result) {
    result = {};
    if (!CanPerformChipsAttempt()) {
        return false;
    }
    // Payment comes before the draw, and a refused payment ends the call with no spin recorded.
    if (!Owner().Resources().SubstractResource(Config()->ChipsResource.Get(), Config()->ChipsPerAttempt,
                                               "RouletteWheelAttempt")) {
        return false;
    }
    result = PerformSingleAttempt();
    return true;
}

RouletteWheelComponent::AttemptResult RouletteWheelComponent::GetAttemptResult() {
    AttemptResult result;
    // A certain main item skips the draw and leaves ItemIndex at 0, which is also a real item's
    // position, so callers must test IsMainItem first.
    if (IsMainItemMustBeDropped()) {
        result.IsMainItem = true;
        return result;
    }
    ProbabilityByRange<std::int32_t> sampler;
    if (IsMainItemCanBeDropped()) {
        sampler.Add(MainRewardSamplerIndex, Config()->MainItems.Weight);
    }
    const std::vector<WeightedRewardData> items = GetItems();
    // Each allowed item enters under its own list position, so the drawn value can be used as an
    // index directly. With item 1 of three used up, the sampler holds 0 and 2, not 0 and 1.
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(items.size()); ++index) {
        const std::int32_t weight = items[static_cast<std::size_t>(index)].Weight;
        if (weight > 0 && IsItemCanBeDropped(index)) {
            sampler.Add(index, static_cast<float>(weight));
        }
    }
    // Nothing to draw (no allowed entry has a weight) gives the main item, so that a spin always grants something.
    result.ItemIndex = sampler.Count() > 0 ? sampler.Get() : MainRewardSamplerIndex;
    result.IsMainItem = result.ItemIndex == MainRewardSamplerIndex;
    return result;
}

// The draw must come before MadeAttempts grows, because the guarantee counts finished spins:
// raised first, a window of 10 would force the main item on the ninth spin.
RouletteWheelComponent::AttemptResult RouletteWheelComponent::PerformSingleAttempt() {
    AttemptResult result = GetAttemptResult();
    Owner().League().Increment(LeaderboardType::RouletteWheel, 1);
    Model& model = Data();
    model.MadeAttempts += 1;
    Ref<IReward> reward;
    if (result.IsMainItem) {
        model.MainItemDropsCount += 1;
        // Taken after the increment, so it is the number of this very spin and the next count
        // starts from 0. The value 0 stays free to mean that no drop has happened yet.
        model.MainItemLastDropAttempt = model.MadeAttempts;
        const Ref<IReward> main = GetMainItemReward();
        // The grant receives a copy instead of the object the config holds. Without a main reward
        // the drop is still counted, but ReceivedRewards stays empty.
        reward = main ? main->Copy() : nullptr;
        RouletteAnalytics::SendMainRewardCollected(model.MadeAttempts, reward ? reward->Id() : "",
                                                   model.MainRewardIndex, EventId);
    } else {
        AddItemDropsCount(result.ItemIndex, 1);
        const std::vector<WeightedRewardData> items = GetItems();
        const Ref<IReward>& item = items[static_cast<std::size_t>(result.ItemIndex)].Reward;
        reward = item ? item->Copy() : nullptr;
    }
    if (reward) {
        result.ReceivedRewards = Owner().Resources().CollectRewards(reward, "RouletteWheelSpinItem");
    }
    return result;
}

// Gives back the free spins while a launch is running; total spins, drop counts and milestones
// carry on. Nothing here checks that the day has changed, so the caller must call it only on a new
// day.
void RouletteWheelComponent::UpdateActiveDay() {
    if (!IsActive() || !IsInProgressByTime()) {
        return;
    }
    Data().MadeFreeAttempts = 0;
}

// --- Milestones -----------------------------------------------------------------------------------------------------

std::int32_t RouletteWheelComponent::GetAttemptItemMadeAttempts(std::int32_t index) const {
    return Milestones::MadeAttempts(GetAttemptItems(), index, Data().MadeAttempts);
}

bool RouletteWheelComponent::CanCollectAttemptItem(std::int32_t index) const {
    return Milestones::CanCollect(GetAttemptItems(), Data().CollectedAttemptItems, index, Data().MadeAttempts);
}

bool RouletteWheelComponent::CanCollectAnyAttemptItem() const {
    return Milestones::CanCollectAny(GetAttemptItems(), Data().CollectedAttemptItems, Data().MadeAttempts);
}

bool RouletteWheelComponent::IsAttemptItemCollected(std::int32_t index) const {
    return Milestones::IsCollected(Data().CollectedAttemptItems, index);
}

Ref<ReceivedRewards> RouletteWheelComponent::CollectAttemptItem(std::int32_t index) {
    const std::vector<RouletteWheelConfig::AttemptsItemData> milestones = GetAttemptItems();
    if (!Milestones::Exists(milestones, index)) {
        return nullptr;
    }
    // A null from Take means there is nothing to grant, and the resources are left alone.
    const Ref<IReward> reward = Milestones::Take(milestones, Data().CollectedAttemptItems, index, EventId);
    if (!reward) {
        return nullptr;
    }
    return Owner().Resources().CollectRewards(reward, "RouletteWheelAttemptItem");
}

// --- The launch -----------------------------------------------------------------------------------------------------

void RouletteWheelComponent::OnActivated() {
    // Each launch starts from a main reward picked by its number and the current list;
    // SelectMainItemReward can change it afterwards.
    Data().MainRewardIndex = MainRewardChoice::ForLaunch(ActivatedNum(), GetMainRewardsList());
}

// The model must still hold this launch's spins and collected milestones here, as both decide what
// is owed.
void RouletteWheelComponent::OnBeforeDeactivated() {
    SendCompensation();
}

void RouletteWheelComponent::SendCompensation() {
    const std::vector<std::int32_t> milestones =
        Milestones::Collectable(GetAttemptItems(), Data().CollectedAttemptItems, Data().MadeAttempts);
    if (milestones.empty()) {
        return;
    }
    const CompensationMail mail{.Header = "roulettewheel.mail.header",
                                .Text = "roulettewheel.mail.text",
                                .Reciever = "roulettewheel.mail.receiver",
                                .ProviderId = RouletteWheelCompensationProvider::Id};
    // The mail carries milestone positions, not rewards: milestones 0 and 2 travel as [0, 2].
    mail.Send(Owner().Mailbox(), CompensationData::ToJsonFrom(milestones));
    // Marks the mailed milestones as collected, so a second call finds nothing to send and they
    // cannot also be claimed on the screen.
    Data().CollectedAttemptItems.insert(milestones.begin(), milestones.end());
}

}

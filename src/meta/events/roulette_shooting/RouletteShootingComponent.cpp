/*
 * Runs the shooting event's rules on the saved model and the config. A press checks its limit,
 * pays with a free attempt or chips, then fires its shots through PerformShots, which calls
 * PerformOneAttempt once per attempt. The misses counted since the last main hit decide whether
 * the main sector is closed, open or forced, so attempts must run one after another. Total
 * attempts feed the milestones, and OnBeforeDeactivated mails those still collectable. Most
 * getters fall back to zero or an empty list without a config.
 */
#include "meta/events/roulette_shooting/RouletteShootingComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/events/CompensationPayload.h"
#include "meta/events/MainRewardChoice.h"
#include "meta/events/chance/AttemptMilestones.h"
#include "meta/events/chance/ChanceModelSaving.h"
#include "meta/events/chance/RouletteAnalytics.h"
#include "meta/events/roulette/RouletteDraw.h"
#include "meta/events/roulette_shooting/RouletteShootingCompensationProvider.h"
#include "meta/mail/CompensationMail.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(RouletteShootingComponent::Model, EventActiveByTimeModel) {
    FIELD(MadeFreeAttempts);
    FIELD(MadeAttempts);
    FIELD(AttemptsSinceMainReward);
    FIELD(MainRewardIndex);
    FIELD(SkipAnimations);
    // Only this vector copy of the collected milestones is described for saving; the set itself is
    // not.
    FIELD(CollectedAttemptsRewardsSerialized);
}

DESCRIBE(RouletteShootingComponent::CompensationData) {
    FIELD(AttemptsRewardsIndexes).Optional();
}

PROFILE_COMPONENT_WITH_MODEL(RouletteShooting, RouletteShootingComponent, "RouletteShooting");

namespace {

using Milestones = AttemptMilestones<RouletteShootingConfig::AttemptsRewardData>;

constexpr const char* EventId = "Shooting";

}

void RouletteShootingComponent::Model::BeforeWrite() {
    // Has to run before each write: the set is what the game changes, and the saved vector would
    // otherwise be stale.
    ChanceModelSaving::WriteSet(CollectedAttemptsRewards, CollectedAttemptsRewardsSerialized);
}

void RouletteShootingComponent::Model::AfterRead() {
    // Rebuilds the set from the saved vector, so milestones collected earlier still count as
    // collected after loading.
    ChanceModelSaving::ReadSet(CollectedAttemptsRewardsSerialized, CollectedAttemptsRewards);
}

std::string RouletteShootingComponent::CompensationData::ToJsonFrom(const std::vector<std::int32_t>& indexes) {
    CompensationData data;
    data.AttemptsRewardsIndexes = indexes;
    return data.ToJson();
}

std::string RouletteShootingComponent::CompensationData::ToJson() const {
    return CompensationPayload::Write(*this);
}

std::optional<RouletteShootingComponent::CompensationData>
RouletteShootingComponent::CompensationData::FromJson(const std::string& text) {
    return CompensationPayload::Read<CompensationData>(text, "A roulette compensation");
}

RouletteShootingComponent* RouletteShootingComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    // Null without a current profile, so callers check the result before using it.
    return profile ? &profile->RouletteShooting() : nullptr;
}

std::int32_t RouletteShootingComponent::Chips() const {
    const Ref<RouletteShootingConfig>& config = Config();
    // Without a config the count is zero, which also makes chip attempts unavailable.
    return config ? Owner().Resources().GetResourceCount(config->ChipsResource.Get()) : 0;
}

void RouletteShootingComponent::SwitchSkipAnimations() {
    Data().SkipAnimations = !Data().SkipAnimations;
}

// --- Sectors --------------------------------------------------------------------------------------------------------

ActiveDaysRewardsCache<RouletteShootingComponent::ShootingSectorData>& RouletteShootingComponent::SectorsCache() {
    // Built on first use from copies of the config's lists, then reused by later calls.
    if (!_sectorsCache) {
        const Ref<RouletteShootingConfig>& config = Config();
        std::vector<ShootingSectorData> sectors = config ? config->Sectors : std::vector<ShootingSectorData>{};
        std::vector<Ref<IReward>> equip = config ? config->RewardsByActiveDaysEquip : std::vector<Ref<IReward>>{};
        // Only the first sector without a reward is filled; the later ones stay without one.
        _sectorsCache = std::make_unique<ActiveDaysRewardsCache<ShootingSectorData>>(
            std::move(sectors), std::move(equip), std::vector<Ref<IReward>>{});
    }
    return *_sectorsCache;
}

std::vector<RouletteShootingComponent::ShootingSectorData> RouletteShootingComponent::GetSectors() {
    std::vector<ShootingSectorData> sectors =
        SectorsCache().Get(TimeComponent::DayOfYear(), Owner().Time().AcitveDays(), IsVisible);
    // Without a config the index is -1, which fails the range check below and leaves the list as
    // the cache gave it.
    const std::int32_t main = Config() ? Config()->MainSector.SectorIndex : -1;
    if (main >= 0 && main < static_cast<std::int32_t>(sectors.size())) {
        ShootingSectorData& sector = sectors[static_cast<std::size_t>(main)];
        // The chosen reward is laid over the local list after the cache lookup, so a new choice
        // shows at once, even while the other sectors are held for an open screen.
        sector = sector.WithReward(GetMainReward());
    }
    return sectors;
}

std::vector<RouletteShootingConfig::AttemptsRewardData> RouletteShootingComponent::GetAttemptsRewards() const {
    return Config() ? Config()->AttemptsRewards : std::vector<RouletteShootingConfig::AttemptsRewardData>{};
}

void RouletteShootingComponent::OnPopupOpened() {
    // Called for its effect on the cache; the result is dropped. It must come before IsVisible is
    // set, so that the cache is brought up to today before the open screen holds it.
    GetSectors();
    IsVisible = true;
}

void RouletteShootingComponent::OnPopupClosed() {
    IsVisible = false;
}

// --- The main sector ------------------------------------------------------------------------------------------------

std::vector<Ref<IReward>> RouletteShootingComponent::GetMainRewardsList() const {
    return Config() ? Config()->MainSector.Rewards : std::vector<Ref<IReward>>{};
}

Ref<IReward> RouletteShootingComponent::GetMainReward() const {
    return MainRewardChoice::Get(GetMainRewardsList(), Data().MainRewardIndex);
}

void RouletteShootingComponent::SelectMainReward(std::int32_t index) {
    MainRewardChoice::Select(GetMainRewardsList(), index, Data().MainRewardIndex);
}

bool RouletteShootingComponent::MainSectorHasRules() const {
    return Config() && Config()->MainSector.MaxAttempts > 0;
}

std::int32_t RouletteShootingComponent::GetMainRemainAttempts() const {
    const std::int32_t max = Config() ? Config()->MainSector.MaxAttempts : 0;
    // The clamp keeps the number at zero if the saved misses exceed the configured maximum.
    return std::max(0, max - Data().AttemptsSinceMainReward);
}

bool RouletteShootingComponent::IsMainSectorForced() const {
    // One remaining attempt is the forced one. With MaxAttempts 10, 8 misses leave 2 and nothing
    // is forced; 9 misses leave 1, so the tenth attempt hits.
    return MainSectorHasRules() && GetMainRemainAttempts() < 2;
}

bool RouletteShootingComponent::IsMainSectorAllowed() const {
    // With MinAttempts 3, the three attempts after a hit can't draw the main sector and the fourth
    // can. The config is read only once MainSectorHasRules has shown that it exists.
    return !MainSectorHasRules() || Data().AttemptsSinceMainReward >= Config()->MainSector.MinAttempts;
}

// --- Attempts -------------------------------------------------------------------------------------------------------

std::int32_t RouletteShootingComponent::GetMaxFreeAttemptsCanPerform() const {
    const std::int32_t daily = Config() ? Config()->FreeAttemptsDaily : 0;
    // Stays at zero if the daily number is configured below what was already used.
    return std::max(0, daily - Data().MadeFreeAttempts);
}

bool RouletteShootingComponent::CanPerformFreeAttempt() const {
    return GetMaxFreeAttemptsCanPerform() > 0;
}

std::int32_t RouletteShootingComponent::GetMaxChipsAttemptsCanPerform() const {
    const std::int32_t perRoll = Config() ? Config()->MaxChipsPerRoll : 0;
    // One chip buys one attempt, up to the limit per press: with a limit of 10, 5 chips allow 5
    // attempts and 30 allow 10.
    return std::min(Chips(), perRoll);
}

bool RouletteShootingComponent::CanPerformChipsAttempt() const {
    return GetMaxChipsAttemptsCanPerform() > 0;
}

bool RouletteShootingComponent::PerformFreeAttempt(ShotsResult& result) {
    result = {};
    if (!CanPerformFreeAttempt()) {
        return false;
    }
    Data().MadeFreeAttempts += 1;
    result = PerformShots(1);
    return true;
}

bool RouletteShootingComponent::PerformChipsAttempts(std::int32_t chipCount, ShotsResult& result) {
    result = {};
    const std::int32_t attempts = std::min(chipCount, GetMaxChipsAttemptsCanPerform());
    // Also turns away a zero or negative chipCount, before any chips are touched.
    if (attempts < 1) {
        return false;
    }
    // Payment comes before the shots, so a refused payment grants nothing and leaves the attempt
    // counters as they were.
    if (!Owner().Resources().SubstractResource(Config()->ChipsResource.Get(), attempts, "RouletteShootingAttempt")) {
        return false;
    }
    result = PerformShots(attempts);
    return true;
}

RouletteShootingComponent::ShotsResult RouletteShootingComponent::PerformShots(std::int32_t attempts) {
    // Taken once, so every attempt of this press uses the same sectors and the same two samplers.
    const std::vector<ShootingSectorData> sectors = GetSectors();
    // The config is used unchecked here: both callers have already passed a limit that is zero
    // without one.
    const std::int32_t main = Config()->MainSector.SectorIndex;
    const ProbabilityByRange<std::int32_t> open = RouletteDraw::Sampler(sectors);
    // Used while the main sector is held back; the main index is passed to be left out of the
    // draw.
    const ProbabilityByRange<std::int32_t> closed = RouletteDraw::Sampler(sectors, main);
    ShotsResult result;
    result.Rewards = New<ReceivedRewards>();
    // An upper bound: 3 attempts of 5 shots reserve 15 places, though a shot that draws nothing
    // adds no entry.
    result.SectorIndexes.reserve(static_cast<std::size_t>(attempts * std::max(0, Config()->ShotsPerChip)));
    for (std::int32_t attempt = 0; attempt < attempts; ++attempt) {
        // MadeAttempts rises only after the loop, so the number is worked out here: with 20 made
        // before, a press of 3 passes 21, 22 and 23.
        PerformOneAttempt(Data().MadeAttempts + attempt + 1, sectors, open, closed, result);
    }
    Data().MadeAttempts += attempts;
    return result;
}

void RouletteShootingComponent::PerformOneAttempt(std::int32_t attemptNumber,
                                                  const std::vector<ShootingSectorData>& sectors,
                                                  const ProbabilityByRange<std::int32_t>& open,
                                                  const ProbabilityByRange<std::int32_t>& closed, ShotsResult& result) {
    const std::int32_t main = Config()->MainSector.SectorIndex;
    // Both rules are read once, before the first shot, and hold for the whole attempt. The next
    // attempt reads them again, so the guarantee can fall in the middle of a press.
    const bool forced = IsMainSectorForced();
    const bool allowed = IsMainSectorAllowed();
    bool mainHit = false;
    for (std::int32_t shot = 0; shot < Config()->ShotsPerChip; ++shot) {
        // Only the first shot is forced; the others are drawn by weight and may hit the main
        // sector again.
        const std::optional<std::int32_t> drawn =
            shot == 0 && forced ? std::optional<std::int32_t>(main) : RouletteDraw::Draw(allowed ? open : closed);
        // A sampler without a positive weight fires nothing; the build check keeps both filled.
        if (!drawn) {
            continue;
        }
        const std::int32_t sector = *drawn;
        // Recorded even when the sector carries no reward, so the list still follows the shots in
        // order.
        result.SectorIndexes.push_back(sector);
        const bool inTarget = sector >= 0 && sector < static_cast<std::int32_t>(sectors.size());
        const Ref<IReward> reward = inTarget ? sectors[static_cast<std::size_t>(sector)].Reward : nullptr;
        if (reward) {
            // Collects a copy, because the same sector can be drawn again by a later shot.
            const Ref<ReceivedRewards> received =
                Owner().Resources().CollectRewards(reward->Copy(), "RouletteShootingShot");
            if (received) {
                result.Rewards->Add(*received);
            }
        }
        // Several main hits in one attempt count as one: a single analytics event and a single
        // reset.
        mainHit = mainHit || sector == main;
    }
    if (!mainHit) {
        // A whole attempt without a main hit counts as one miss, however many shots it fired.
        Data().AttemptsSinceMainReward += 1;
        return;
    }
    const Ref<IReward> mainReward = GetMainReward();
    RouletteAnalytics::SendMainRewardCollected(attemptNumber, mainReward ? mainReward->Id() : "",
                                               Data().MainRewardIndex, EventId);
    Data().AttemptsSinceMainReward = 0;
}

void RouletteShootingComponent::UpdateActiveDay() {
    // The free attempts are given back only while the event is active and within its time.
    if (!IsActive() || !IsInProgressByTime()) {
        return;
    }
    Data().MadeFreeAttempts = 0;
}

// --- Milestones -----------------------------------------------------------------------------------------------------

std::int32_t RouletteShootingComponent::GetAttemptRewardMadeAttempts(std::int32_t index) const {
    return Milestones::MadeAttempts(GetAttemptsRewards(), index, Data().MadeAttempts);
}

bool RouletteShootingComponent::CanCollectAttemptReward(std::int32_t index) const {
    return Milestones::CanCollect(GetAttemptsRewards(), Data().CollectedAttemptsRewards, index, Data().MadeAttempts);
}

bool RouletteShootingComponent::CanCollectAnyAttemptReward() const {
    return Milestones::CanCollectAny(GetAttemptsRewards(), Data().CollectedAttemptsRewards, Data().MadeAttempts);
}

bool RouletteShootingComponent::IsAttemptRewardCollected(std::int32_t index) const {
    return Milestones::IsCollected(Data().CollectedAttemptsRewards, index);
}

Ref<ReceivedRewards> RouletteShootingComponent::CollectAttemptReward(std::int32_t index) {
    // An index that can't be collected ends here, before Take or the resources are reached.
    if (!CanCollectAttemptReward(index)) {
        return nullptr;
    }
    const Ref<IReward> reward = Milestones::Take(GetAttemptsRewards(), Data().CollectedAttemptsRewards, index, EventId);
    if (!reward) {
        return nullptr;
    }
    return Owner().Resources().CollectRewards(reward, "RouletteShootingAttemptsReward");
}

// --- The launch -----------------------------------------------------------------------------------------------------

void RouletteShootingComponent::OnActivated() {
    // Replaces the index chosen earlier with the one MainRewardChoice gives for this launch
    // number.
    Data().MainRewardIndex = MainRewardChoice::ForLaunch(ActivatedNum(), GetMainRewardsList());
}

void RouletteShootingComponent::OnBeforeDeactivated() {
    // Runs in the hook before deactivation because the mail is worked out from this launch's
    // attempts and collected milestones.
    SendCompensation();
}

void RouletteShootingComponent::SendCompensation() {
    const std::vector<std::int32_t> milestones =
        Milestones::Collectable(GetAttemptsRewards(), Data().CollectedAttemptsRewards, Data().MadeAttempts);
    // No mail is sent when there is nothing left to collect.
    if (milestones.empty()) {
        return;
    }
    // ProviderId names the provider that turns the index payload back into rewards.
    const CompensationMail mail{.Header = "rouletteshooting.mail.header",
                                .Text = "rouletteshooting.mail.text",
                                .Reciever = "rouletteshooting.mail.receiver",
                                .ProviderId = RouletteShootingCompensationProvider::Id};
    mail.Send(Owner().Mailbox(), CompensationData::ToJsonFrom(milestones));
    // Marks the mailed milestones as collected, so they can't be claimed on the screen or mailed a
    // second time.
    Data().CollectedAttemptsRewards.insert(milestones.begin(), milestones.end());
}

}

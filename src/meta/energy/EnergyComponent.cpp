/*
 * Works out the player's energy from a stored amount and the moment it was exact, without any
 * ticking. GetAmount adds the whole restoration periods passed since then, and ElapsedSince gives
 * the unfinished part. Changes to the amount call Sync first, which moves the stored pair to the
 * present without losing that part. Purchases charge gems, count against the pack's chances and
 * hand an energy reward to the resources component. Sums are made in 64 bits and narrowed by
 * Saturate.
 */
#include "meta/energy/EnergyComponent.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/WalletAchievements.h"
#include "meta/rewards/kinds/EnergyReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/vip/VipComponent.h"

#include <algorithm>
#include <limits>

namespace game {

DESCRIBE(EnergyComponent::Pack) {
    FIELD(Count);
}

DESCRIBE(EnergyComponent::Model, ProfileComponentWithData::IData) {
    FIELD(InfinityTimestamp);
    FIELD(Timestamp);
    FIELD(AmountAtTimestamp);
    FIELD(Packs);
}

PROFILE_COMPONENT_WITH_MODEL(Energy, EnergyComponent, "Energy");

namespace {

constexpr const char* EnergySource = "Energy";

/// Narrows a sum worked out in 64 bits, so that no stored value or clock jump can wrap.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}

void EnergyComponent::Load() {
    // Gives each configured pack a counter; surplus counters from a longer saved list are kept.
    const size_t configured = Config() ? Config()->Packs.size() : 0;
    std::vector<Pack>& packs = Data().Packs;
    while (packs.size() < configured) {
        packs.push_back({});
    }
}

int32_t EnergyComponent::GetMaxEnergy() const {
    const int32_t base = Config() ? Config()->MaxEnergyBase : 0;
    return base + Vip().GetMaxEnergyBonus();
}

int32_t EnergyComponent::GetAmount() {
    Model& model = Data();
    const int32_t cap = GetMaxEnergy();
    // At or above the cap the timestamp plays no part, so a surplus neither grows nor shrinks with
    // time.
    if (model.AmountAtTimestamp >= cap) {
        return model.AmountAtTimestamp;
    }
    const int32_t now = Now();
    const int32_t period = RestorationPeriod();
    // With a period of 600, 3 points stored 1500 seconds ago give 3 + 2 = 5. A clock set back
    // makes the quotient negative and takes points away. A zero period restores nothing.
    const int64_t restored = period > 0 ? (int64_t{now} - model.Timestamp) / period : 0;
    const int64_t amount = model.AmountAtTimestamp + restored;
    if (amount < 0) {
        // The clock went back further than the stored points are worth: start again from nothing, now.
        model.Timestamp = now;
        model.AmountAtTimestamp = 0;
        return 0;
    }
    return Saturate(std::min<int64_t>(amount, cap));
}

int32_t EnergyComponent::GetElapsedTime() {
    if (GetAmount() >= GetMaxEnergy()) {
        return 0;
    }
    return ElapsedSince(Now());
}

int32_t EnergyComponent::GetRemainTime() {
    if (GetAmount() >= GetMaxEnergy()) {
        return 0;
    }
    // Halfway through a 600 second period this gives 300; right after a point is restored it gives
    // the full 600.
    return RestorationPeriod() - GetElapsedTime();
}

int32_t EnergyComponent::GetFullRestorationTime() {
    const int64_t missing = int64_t{GetMaxEnergy()} - GetAmount();
    if (missing < 1) {
        return 0;
    }
    return Saturate(missing * RestorationPeriod());
}

int32_t EnergyComponent::GetInfinityRemainTime() const {
    return Saturate(int64_t{Data().InfinityTimestamp} - Now());
}

void EnergyComponent::AddEnergy(int32_t amount) {
    // Banks restored points before adding. With 3 stored, 2 restored and a cap of 10, adding 8
    // gives 13; without this step the stored 11 would already be over the cap and the 2 points
    // would be lost.
    Sync();
    Data().AmountAtTimestamp = Saturate(int64_t{Data().AmountAtTimestamp} + amount);
}

void EnergyComponent::Sync() {
    // Both values are read before either is written, since they depend on the stored pair. With a
    // period of 600, 3 points from 1500 seconds ago become 5 points from 300 seconds ago. At the
    // cap the elapsed time is 0, so the timestamp becomes now.
    const int32_t elapsed = GetElapsedTime();
    const int32_t amount = GetAmount();
    Data().AmountAtTimestamp = amount;
    Data().Timestamp = Saturate(int64_t{Now()} - elapsed);
}

bool EnergyComponent::ConsumeEnergy(int32_t amount, const std::string& source) {
    // A negative amount would add energy through the subtraction below.
    if (amount < 0) {
        Log::Error(Format("Energy cannot be spent in a negative amount ({0}, {1})", amount, source));
        return false;
    }
    Sync();
    // Unlimited energy still reports the spending to analytics, but leaves the stored amount and
    // the spending achievement alone.
    if (GetInfinityRemainTime() >= 1) {
        Analytic().AccumulateSpending("Energy", amount, std::string(source));
        return true;
    }
    const int32_t elapsed = GetElapsedTime();
    const int32_t rest = GetAmount() - amount;
    // A refused spend leaves only the rewrite by Sync, which does not alter the current amount.
    if (rest < 0) {
        return false;
    }
    Data().AmountAtTimestamp = rest;
    // Below the cap the running period goes on. Dropping from above it starts a full one: 12
    // points under a cap of 10, less 5, leave 7 and restoration begins now.
    if (rest < GetMaxEnergy()) {
        Data().Timestamp = Saturate(int64_t{Now()} - elapsed);
    }
    Achievements::SpendEnergy record;
    record.Amount = amount;
    Achievements().ProcessData(record, 1);
    Analytic().AccumulateSpending("Energy", amount, std::string(source));
    return true;
}

void EnergyComponent::AddInfinity(int32_t seconds) {
    // An expired end may lie far in the past, so a new period counts from now. A running one grows
    // from its end: 100 seconds left plus 600 make 700.
    if (GetInfinityRemainTime() < 1) {
        Data().InfinityTimestamp = Saturate(int64_t{Now()} + seconds);
        return;
    }
    Data().InfinityTimestamp = Saturate(int64_t{Data().InfinityTimestamp} + seconds);
}

Ref<IReward> EnergyComponent::BuyEnergy(int32_t packIndex, bool) {
    const EnergyConfig::Pack* pack = ConfiguredPack(packIndex);
    if (!pack) {
        Log::Error(Format("There is no energy pack {0}", packIndex));
        return nullptr;
    }
    // Payment comes first, so a failed one uses up no chance and grants nothing.
    if (!Resources().SubstractGems(pack->GemsPrice, EnergySource)) {
        return nullptr;
    }
    ModelPack(packIndex).Count += 1;
    auto reward = New<EnergyReward>();
    reward->SetAmount(pack->Amount);
    Resources().CollectRewards(reward, EnergySource);
    Achievements().ProcessData(Achievements::EnergyBuy(), 1);
    return reward;
}

int32_t EnergyComponent::GetPackCount(int32_t packIndex) const {
    const std::vector<Pack>& packs = Data().Packs;
    if (packIndex < 0 || packIndex >= static_cast<int32_t>(packs.size())) {
        return 0;
    }
    return packs[packIndex].Count;
}

int32_t EnergyComponent::GetChancesLeft(int32_t packIndex) const {
    if (!Config() || Config()->Packs.empty()) {
        return 0;
    }
    const int32_t last = static_cast<int32_t>(Config()->Packs.size()) - 1;
    // The index is clamped for the allowance only; the purchase count is looked up by the index as
    // given.
    const int32_t chances = Config()->Packs[std::clamp(packIndex, 0, last)].Chances;
    // The count can exceed the allowance, for instance after the configuration lowers it: 2
    // chances with 3 bought give 0, not -1.
    return std::max(0, chances - GetPackCount(packIndex));
}

bool EnergyComponent::NeedShowNotification(bool byAds) const {
    if (!Config()) {
        return false;
    }
    const std::vector<EnergyConfig::Pack>& packs = Config()->Packs;
    for (int32_t index = 0; index < static_cast<int32_t>(packs.size()); ++index) {
        const EnergyConfig::Pack& pack = packs[index];
        // Free means a price of zero gems; ad packs and plain free packs are asked about
        // separately.
        if (pack.GemsPrice == 0 && pack.ByAds == byAds && GetChancesLeft(index) > 0) {
            return true;
        }
    }
    return false;
}

void EnergyComponent::ResetAttemps() {
    for (Pack& pack : Data().Packs) {
        pack.Count = 0;
    }
}

bool EnergyComponent::Restore(const std::string& adId) {
    // The result tells whether the ad id belongs to energy, not whether a pack was granted: a
    // matching id returns true even without an ad pack.
    if (adId != RestoreAdId) {
        return false;
    }
    if (Config()) {
        const std::vector<EnergyConfig::Pack>& packs = Config()->Packs;
        const auto adPack = std::find_if(packs.begin(), packs.end(), [](const auto& pack) { return pack.ByAds; });
        if (adPack != packs.end()) {
            BuyEnergy(static_cast<int32_t>(adPack - packs.begin()), true);
        }
    }
    return true;
}

Handle<SceneObject> EnergyComponent::ShowBuyPopup() const {
    if (!Config()) {
        return nullptr;
    }
    return UI::ShowPopup(Config()->BuyPopup);
}

int32_t EnergyComponent::Now() const {
    return Time().Timestamp();
}

int32_t EnergyComponent::RestorationPeriod() const {
    // A negative or missing period becomes 0, which GetAmount and ElapsedSince test before
    // dividing by it.
    return Config() ? std::max(0, Config()->RestorationPeriod) : 0;
}

int32_t EnergyComponent::ElapsedSince(int32_t now) const {
    const int32_t period = RestorationPeriod();
    if (period == 0) {
        return 0;
    }
    // 1500 seconds with a period of 600 leave 300. A timestamp ahead of the clock gives a negative
    // remainder, which counts as no progress.
    const int64_t elapsed = (int64_t{now} - Data().Timestamp) % period;
    return static_cast<int32_t>(std::max<int64_t>(0, elapsed));
}

// The index must not be negative; BuyEnergy ensures this through ConfiguredPack. The reference
// lasts only until the list grows again.
EnergyComponent::Pack& EnergyComponent::ModelPack(int32_t packIndex) {
    std::vector<Pack>& packs = Data().Packs;
    while (static_cast<int32_t>(packs.size()) <= packIndex) {
        packs.push_back({});
    }
    return packs[packIndex];
}

const EnergyConfig::Pack* EnergyComponent::ConfiguredPack(int32_t packIndex) const {
    if (!Config() || packIndex < 0 || packIndex >= static_cast<int32_t>(Config()->Packs.size())) {
        return nullptr;
    }
    return &Config()->Packs[packIndex];
}

}

/*
 * Runs the first-week pass on state kept in the owner's saved model; the object itself holds just
 * a handle to its owner. UpdateActiveDay opens days, and the collect methods record a day before
 * they grant its reward. TryComplete stores the profile's active-day count, which ends IsVisible
 * and starts the wait measured by HidesDaily and HoldsDayCount. The paid track opens along with
 * the free one but yields nothing until Purchase sets its flag.
 */
#include "meta/daily_rewards/DailyRewardsFirstWeekPass.h"

#include "core/extensions/CollectionExtensions.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

namespace {

constexpr int32_t Days = DailyRewardsComponent::DaysInWeek;
constexpr const char* FreeSource = "DailyRewards";
constexpr const char* PaidSource = "FirstWeekPassPaid";

}

DailyRewardsFirstWeekPass::DailyRewardsFirstWeekPass(DailyRewardsComponent& owner) : _owner(&owner) {}

DailyRewardsFirstWeekPass::Model& DailyRewardsFirstWeekPass::Data() const {
    return _owner->FirstWeekPassState();
}

// Returns a reference, so the case without an owner config needs an empty Ref that outlives the
// call.
const Ref<FirstWeekPassConfig>& DailyRewardsFirstWeekPass::PassConfig() const {
    static const Ref<FirstWeekPassConfig> none;
    return _owner->Config() ? _owner->Config()->WeekPass : none;
}

bool DailyRewardsFirstWeekPass::Purchased() const {
    return Data().Purchased;
}

int32_t DailyRewardsFirstWeekPass::Tier() const {
    return PassConfig() ? PassConfig()->Tier : 0;
}

bool DailyRewardsFirstWeekPass::CanBeStart() const {
    return _owner->NoProgress() && PassConfig() && _owner->IsFeatureUnlocked();
}

bool DailyRewardsFirstWeekPass::IsVisible() const {
    return CanBeStart() && Data().DoneActiveDay < 0;
}

// Completed at active-day count 5, the pass hides the calendar while the count is 5 and releases
// it at 6. While the pass runs the calendar is hidden throughout.
bool DailyRewardsFirstWeekPass::HidesDaily() const {
    if (!CanBeStart()) {
        return false;
    }
    if (Data().DoneActiveDay < 0) {
        return true;
    }
    return _owner->Time().AcitveDays() - Data().DoneActiveDay < 1;
}

// Lasts one active day longer than HidesDaily: completed at count 5, it still holds at 6 and lets
// go at 7.
bool DailyRewardsFirstWeekPass::HoldsDayCount() const {
    if (!CanBeStart()) {
        return false;
    }
    if (Data().DoneActiveDay < 0) {
        return true;
    }
    return _owner->Time().AcitveDays() - Data().DoneActiveDay < 2;
}

// The first day is open from the start: ActiveDays 0 gives 1 and 6 gives 7. The cap matters
// because ActiveDays can grow past 6.
int32_t DailyRewardsFirstWeekPass::UnlockedCount() const {
    return std::min(Data().ActiveDays + 1, Days);
}

bool DailyRewardsFirstWeekPass::CanCollect() const {
    return IsVisible() && GetFirstUncollectedDay() >= 0;
}

// An uncollected paid reward counts just when the track is bought, so buying can make an already
// finished day the first one again.
int32_t DailyRewardsFirstWeekPass::GetFirstUncollectedDay() const {
    for (int32_t day = 0; day < Days && day < UnlockedCount(); ++day) {
        if (!IsDayCollected(day) || (Purchased() && !IsPaidCollected(day))) {
            return day;
        }
    }
    return -1;
}

bool DailyRewardsFirstWeekPass::IsValidDay(int32_t day) {
    return DailyRewardsComponent::IsValidDayIndex(day);
}

bool DailyRewardsFirstWeekPass::IsDayUnlocked(int32_t day) const {
    return IsValidDay(day) && day < UnlockedCount();
}

// Tells nothing about the purchase; callers test Purchased separately.
bool DailyRewardsFirstWeekPass::IsPaidUnlocked(int32_t day) const {
    return IsDayUnlocked(day);
}

bool DailyRewardsFirstWeekPass::IsDayCollected(int32_t day) const {
    return CollectionExtensions::Contains(Data().CollectedFree, day);
}

bool DailyRewardsFirstWeekPass::IsPaidCollected(int32_t day) const {
    return CollectionExtensions::Contains(Data().CollectedPaid, day);
}

Ref<IReward> DailyRewardsFirstWeekPass::GetFreeReward(int32_t day) const {
    // The clamp below needs at least one entry to pick from.
    if (!PassConfig() || PassConfig()->Stages.empty()) {
        return nullptr;
    }
    return CollectionExtensions::GetClamp(PassConfig()->Stages, day).Free;
}

Ref<IReward> DailyRewardsFirstWeekPass::GetPaidReward(int32_t day) const {
    if (!PassConfig() || PassConfig()->Stages.empty()) {
        return nullptr;
    }
    return CollectionExtensions::GetClamp(PassConfig()->Stages, day).Paid;
}

Ref<ReceivedRewards> DailyRewardsFirstWeekPass::CollectFree(int32_t day) {
    if (!IsValidDay(day) || day >= UnlockedCount() || IsDayCollected(day)) {
        return nullptr;
    }
    // Recorded before the grant, so a repeated call for the same day is refused by the check
    // above.
    Data().CollectedFree.push_back(day);
    return _owner->Resources().CollectRewards(GetFreeReward(day), FreeSource);
}

Ref<ReceivedRewards> DailyRewardsFirstWeekPass::CollectPaid(int32_t day) {
    if (!IsValidDay(day) || !Purchased() || day >= UnlockedCount() || IsPaidCollected(day)) {
        return nullptr;
    }
    Data().CollectedPaid.push_back(day);
    return _owner->Resources().CollectRewards(GetPaidReward(day), PaidSource);
}

Ref<ReceivedRewards> DailyRewardsFirstWeekPass::CollectAllUnlockedPaid() {
    Ref<ReceivedRewards> all = New<ReceivedRewards>();
    for (int32_t day = 0; day < Days; ++day) {
        if (!Purchased() || day >= UnlockedCount() || IsPaidCollected(day)) {
            continue;
        }
        if (const Ref<ReceivedRewards> received = CollectPaid(day)) {
            all->Add(*received);
        }
    }
    return all;
}

Ref<ReceivedRewards> DailyRewardsFirstWeekPass::Purchase() {
    // The flag comes first, because CollectPaid refuses every day while it is false.
    Data().Purchased = true;
    return CollectAllUnlockedPaid();
}

void DailyRewardsFirstWeekPass::TryComplete() {
    if (!IsVisible() || CollectedFreeCount() <= Days - 1) {
        return;
    }
    // Paid rewards nobody tapped are granted now, since CanCollect turns false once the pass is
    // done.
    const Ref<ReceivedRewards> received = CollectAllUnlockedPaid();
    if (!received->Rewards.empty()) {
        UI::ShowRewards(received.Get());
    }
    Data().DoneActiveDay = _owner->Time().AcitveDays();
}

void DailyRewardsFirstWeekPass::UpdateActiveDay() {
    if (!IsVisible()) {
        return;
    }
    // Six counted days take ActiveDays from 0 to 6 and open all seven. It then stays at 6 until
    // the seventh free reward is collected, after which it may grow again while the pass is still
    // visible.
    if (UnlockedCount() < Days || CollectedFreeCount() > Days - 1) {
        Data().ActiveDays += 1;
    }
}

std::vector<Ref<IPurchaseProduct>> DailyRewardsFirstWeekPass::GetPurchaseProducts() const {
    if (!PassConfig()) {
        return {};
    }
    return {PassConfig()};
}

// CollectFree refuses repeated and out-of-range days, so each entry it adds is a distinct day and
// a size of 7 means the whole free track.
int32_t DailyRewardsFirstWeekPass::CollectedFreeCount() const {
    return static_cast<int32_t>(Data().CollectedFree.size());
}

}

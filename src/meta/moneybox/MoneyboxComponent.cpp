/*
 * Keeps the money box's level, gems and start time in the profile, where a Timestamp below 1 means
 * that no box is running. UpdateMoneyBox starts a box or moves an expired one on; buying clears
 * the timestamp, so a later update can start a fresh box at level 0. The level's data is looked up
 * on each call, and a null level means there is no box to work with.
 */
#include "meta/moneybox/MoneyboxComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(MoneyboxComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Level);
    FIELD(Collected);
    FIELD(Timestamp);
}

PROFILE_COMPONENT_WITH_MODEL(Moneybox, MoneyboxComponent, "Moneybox");

namespace {

constexpr int64_t SecondsInDay = 86400;

}

const MoneyBoxConfig::Level* MoneyboxComponent::GetMoneyBoxLevel() const {
    const std::vector<MoneyBoxConfig::Level>* levels = Config() ? Config()->GetLevels() : nullptr;
    if (!levels || levels->empty()) {
        return nullptr;
    }
    const int32_t last = static_cast<int32_t>(levels->size()) - 1;
    // The saved index may exceed the list now in force: index 4 in a list of three gives the last
    // level.
    return &(*levels)[std::clamp(Data().Level, 0, last)];
}

int32_t MoneyboxComponent::GetMoneyBoxRemainTime() const {
    const MoneyBoxConfig::Level* level = GetMoneyBoxLevel();
    if (!level) {
        return 0;
    }
    // SecondsInDay makes the sum 64-bit. A three-day box started one day ago has 172800 seconds
    // left; an expired one gives a negative number.
    const int64_t remain = level->Days * SecondsInDay + Data().Timestamp - TimeComponent::Timestamp();
    return static_cast<int32_t>(std::clamp<int64_t>(remain, INT32_MIN, INT32_MAX));
}

bool MoneyboxComponent::IsMoneyBoxFull() const {
    const MoneyBoxConfig::Level* level = GetMoneyBoxLevel();
    return level && Data().Timestamp >= 1 && Data().Collected >= level->Gems;
}

// A cap equal to the start leaves no range to spread the discount over: the start's discount is shown.
int32_t MoneyboxComponent::GetDiscountPercent() const {
    const MoneyBoxConfig::Level* level = GetMoneyBoxLevel();
    if (!level) {
        return 0;
    }
    float percent = static_cast<float>(level->SalesStart);
    const int32_t range = level->Gems - level->GemsStart;
    if (range != 0) {
        // With 100 to 500 gems and a discount of 20 to 60, 200 gems fill a quarter and give 30
        // percent.
        const float filled = static_cast<float>(Data().Collected - level->GemsStart) / static_cast<float>(range);
        percent += filled * static_cast<float>(level->SalesEnd - level->SalesStart);
    }
    // The fraction is dropped first, then the whole percent goes up to a multiple of ten: 34.7
    // gives 40, while 30.9 gives 30.
    const int32_t floored = static_cast<int32_t>(std::floor(percent));
    const int32_t remainder = floored % 10;
    return remainder == 0 ? floored : floored - remainder + (floored > 0 ? 10 : 0);
}

void MoneyboxComponent::AddToMoneyBox(int32_t gems) {
    const MoneyBoxConfig::Level* level = GetMoneyBoxLevel();
    if (gems < 1 || !level) {
        return;
    }
    const int32_t before = Data().Collected;
    // Added in 64 bits so the sum cannot overflow before it is capped. Only gems that fit count as
    // unseen: 95 plus 10 with a cap of 100 adds 5.
    Data().Collected = static_cast<int32_t>(std::min<int64_t>(int64_t{before} + gems, level->Gems));
    _notSeenGems += std::max(Data().Collected - before, 0);
}

void MoneyboxComponent::UpdateMoneyBox() {
    const MoneyBoxConfig::Level* level = GetMoneyBoxLevel();
    if (!level) {
        return;
    }
    Model& model = Data();
    const int32_t now = TimeComponent::Timestamp();
    if (model.Timestamp < 1) {
        // While the feature is locked the timestamp stays unset, so the box's days do not begin to
        // run.
        if (!Config()->Feature || Config()->Feature->IsUnlocked()) {
            model.Collected = level->GemsStart;
            _notSeenGems = 0;
            model.Timestamp = now;
        }
        return;
    }
    if (int64_t{now} >= int64_t{model.Timestamp} + level->Days * SecondsInDay) {
        const int32_t count = static_cast<int32_t>(Config()->GetLevels()->size());
        model.Timestamp = now;
        // Levels go round: after the last of three comes the first again. Gems left in the expired
        // box are replaced by the new level's start.
        model.Level = model.Level + 1 >= count ? 0 : model.Level + 1;
        _notSeenGems = 0;
        // Looked up again because the index has just changed and the local pointer still refers to
        // the old level.
        model.Collected = GetMoneyBoxLevel()->GemsStart;
        return;
    }
    if (model.Collected < level->GemsStart) {
        model.Collected = level->GemsStart;
    }
}

RewardList MoneyboxComponent::BuyMoneyBox() {
    Model& model = Data();
    // Saved before the reset overwrites it; the level goes to 0 before the lookup below, so the
    // new start amount is the first level's.
    const int32_t granted = model.Collected;
    model.Level = 0;
    model.Timestamp = 0;
    Resources().AddGems(granted, "Purchase");
    const MoneyBoxConfig::Level* first = GetMoneyBoxLevel();
    model.Collected = first ? first->GemsStart : 0;
    return {New<GemsReward>(granted)};
}

std::vector<Ref<IPurchaseProduct>> MoneyboxComponent::GetPurchaseProducts() {
    if (!Config()) {
        return {};
    }
    return {Config()};
}

}

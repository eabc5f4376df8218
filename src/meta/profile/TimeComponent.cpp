/*
 * Gives the profile its clock readings and turns the arrival of a new day into resets across the
 * other components. The time queries pass straight to the TimeController singleton, while the
 * dates kept between runs live in the saved Model. BeforeMainMenuLoaded calls UpdateActiveDay,
 * which compares the stored day keys with today, runs the ordinary and the trusted resets
 * separately and then looks for a clock moved back. That last check relies on the latest time
 * recorded by BeforeSave.
 */
#include "meta/profile/TimeComponent.h"
#include "meta/clans/war/ClanWarComponent.h"

#include "core/services/TimeController.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/ChallengesComponent.h"
#include "meta/campaign/stage_modes/GoldRushComponent.h"
#include "meta/campaign/stage_modes/ShoppingComponent.h"
#include "meta/campaign/stage_modes/TowerComponent.h"
#include "meta/campaign/stage_modes/ZooComponent.h"
#include "meta/campaign/stage_modes/metro/MetroComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/events/roulette/RouletteComponent.h"
#include "meta/events/roulette_shooting/RouletteShootingComponent.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/notifications/LocalNotifications.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/IActiveDayComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/ProgressAchievements.h"
#include "meta/shop/OffersComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(TimeComponent::Model, ProfileComponentWithData::IData) {
    FIELD(CreateTimestamp);
    FIELD(AcitveDays);
    FIELD(AcitveDay);
    FIELD(PreviousDay);
    FIELD(DayTrusted);
    FIELD(LoginTimestamp);
    FIELD(SaveDate);
    FIELD(MaxSeenTimestamp);
}

PROFILE_COMPONENT_WITH_MODEL(Time, TimeComponent, "Time");

game::TimeController& TimeComponent::TimeController() {
    // The game:: prefix is needed, because inside this class the plain name TimeController means
    // the static method.
    return game::TimeController::Instance();
}

DateTime TimeComponent::Now() {
    return TimeController().Now();
}

int TimeComponent::Timestamp() {
    return TimeController().Timestamp();
}

int TimeComponent::UtcOffset() {
    return TimeController().UtcOffset();
}

int TimeComponent::TimestampWithUtcOffset() {
    return Timestamp() + UtcOffset();
}

int TimeComponent::Month() {
    return TimeController().Month();
}

int TimeComponent::DayOfYear() {
    return TimeController().DayOfYear();
}

bool TimeComponent::IsTrusted() {
    return TimeController().IsTrusted();
}

bool TimeComponent::IsVerified() {
    return TimeController().IsVerified();
}

int TimeComponent::ToHourInDay(int hour, bool lessCurrentTimestamp) {
    return TimeController().ToHourInDay(hour, lessCurrentTimestamp);
}

int TimeComponent::GetDayOfYear(DateTime date) {
    return game::TimeController::GetDayOfYear(date);
}

int TimeComponent::GetMonth(DateTime date) {
    return game::TimeController::GetMonth(date);
}

int TimeComponent::DaysInGame() const {
    // Integer division drops the part day: 172799 seconds after creation still gives 1, and 172800
    // gives 2.
    return (Timestamp() - Data().CreateTimestamp) / 86400;
}

void TimeComponent::Load() {
    // Zero marks a record that has no creation time yet; later loads keep the first value.
    if (Data().CreateTimestamp == 0) {
        Data().CreateTimestamp = Timestamp();
    }
}

bool TimeComponent::UpdateActiveDay() {
    Model& model = Data();
    const int previous = model.AcitveDay;
    const int today = DayOfYear();
    if (previous < today) {
        // With a stored day of 10 and today at 12, PreviousDay becomes 10 and AcitveDay 12; when
        // the stored key is -1, both become 12. The new key is stored before the resets run, so
        // LoginDay already gives today and a nested call would not repeat them.
        model.PreviousDay = previous == -1 ? today : previous;
        model.AcitveDay = today;
        RunDayChange(previous);
    } else if (model.PreviousDay == -1) {
        model.PreviousDay = model.AcitveDay;
    }
    // Tracked apart from AcitveDay, so a day that began with an untrusted clock still gets these
    // resets on a later call, once the clock is trusted. The return value does not report them.
    if (IsTrusted() && model.DayTrusted < today) {
        model.DayTrusted = today;
        RunTrustedDayChange();
    }
    CheckTimeSuspect();
    return model.AcitveDay != previous;
}

void TimeComponent::RunDayChange(int previousDay) {
    // -1 means no earlier day was recorded, so the first day is neither counted in AcitveDays nor
    // passed to the purchases.
    if (previousDay != -1) {
        Data().AcitveDays += 1;
        Purchases().UpdateDay();
    }
    Achievements().ProcessData(Achievements::Login(), 1);
    MainChain().UpdateActiveDay();
    Battlepass().TryReset();
    OrderBoard().UpdateActiveDay();
    SlotAs<IActiveDayComponent>(ProfileSlot::Mining).UpdateActiveDay();
    Friends().Reset(previousDay);
    UpdateStageModesDay();
    if (Challenges().Config()) {
        Challenges().UpdateActiveDay();
    }
    Pvp().UpdateActiveDay();
    Energy().ResetAttemps();
    Clan().ResetAttemps();
    ClanWar().UpdateActiveDay();
    RollbackChain().ResetAttempts();
    DailyRewards().UpdateActiveDay();
    Offers().UpdateActiveDay();
    Frontier().UpdateActiveDay();
    SlotAs<IActiveDayComponent>(ProfileSlot::VirusLab).UpdateActiveDay();
    if (Metro().Config()) {
        Metro().ResetAttempts();
    }
    LocalNotifications::RequestPermissionOnDayChange();
}

/// Gold rush, shopping, tower and zoo, in that order.
void TimeComponent::UpdateStageModesDay() {
    if (GoldRush().Config()) {
        GoldRush().UpdateActiveDay();
    }
    if (Shopping().Config()) {
        Shopping().UpdateActiveDay();
    }
    if (Tower().Config()) {
        Tower().UpdateActiveDay();
    }
    if (Zoo().Config()) {
        Zoo().UpdateActiveDay();
    }
}

void TimeComponent::RunTrustedDayChange() {
    Roulette().UpdateActiveDay();
    RouletteWheel().UpdateActiveDay();
    RouletteShooting().UpdateActiveDay();
    LuckyBoard().UpdateActiveDay();
}

void TimeComponent::CheckTimeSuspect() {
    if (_timeCheatReported) {
        return;
    }
    // Positive when the clock is behind the latest time saved; a gap of exactly 93600 seconds
    // still passes. A gap of 180000 seconds is reported as 2 days, since the division drops the
    // rest.
    const int behind = Data().MaxSeenTimestamp - TimestampWithUtcOffset();
    if (behind <= RollbackAllowance) {
        return;
    }
    // Not saved, so the report goes out at most once in the life of this component and can come
    // again in a later run.
    _timeCheatReported = true;
    Profile().Prefs().AddSuspect("Time");
    Analytics::SendTechEvent("TimeCheat", Json::MakeObject({{"Days", behind / 86400}}));
    Log::Warning(Format("[TimeComponent] The clock went back {0} days", behind / 86400));
}

void TimeComponent::BeforeSave() {
    Data().SaveDate = Now().AddSeconds(UtcOffset()).ToString();
    // The maximum keeps a save made after the clock went back from lowering the mark that
    // CheckTimeSuspect compares with.
    Data().MaxSeenTimestamp = std::max(Data().MaxSeenTimestamp, TimestampWithUtcOffset());
}

void TimeComponent::BeforeMainMenuLoaded() {
    UpdateActiveDay();
}

}

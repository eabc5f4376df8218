#pragma once

#include "engine/format/Format.h"
#include "meta/analytics/Analytics.h"
#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/EventLaunchEnumerator.h"
#include "meta/events/EventPacks.h"
#include "meta/events/ILaunchSchedule.h"
#include "meta/events/ITimedEvent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/ActiveEventCoinsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/statistics/StatisticsComponent.h"
#include "presentation/localisation/Localization.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

/// The base of every timed event: a profile component over the event's saved model (an EventActiveByTimeModel) and
/// its configuration (an EventActiveByTimeConfig). It activates the launch that runs now, resets the event's progress
/// at every new launch, finishes a launch once its end has passed on trusted time, and serves as the season of the
/// event's leaderboard, puts its launches into the event calendar and names the event's coins while it runs. The checks
/// run only when the main menu is about to load or when something of the event asks for RefreshEventActivity; nothing
/// runs on a timer.
template <class TComponent, class TConfig>
class EventActiveByTimeComponent : public ProfileComponentWithModel<TComponent, TConfig>,
                                   public ILaunchSchedule,
                                   public ICalendarLaunchProvider,
                                   public LeagueConfig::ILeaderboardSeason,
                                   public ActiveEventCoinsReward::Provider,
                                   public ITimedEvent {
public:
    void BeforeMainMenuLoaded() override { RefreshEventActivity(); }

    // --- The launches, as the configuration gives them ------------------------------------------------------------

    std::int32_t StartTimestampAt(std::int32_t t) const override {
        return Schedule() ? Schedule()->StartTimestampAt(t) : 0;
    }
    std::int32_t EndTimestampAt(std::int32_t t) const override {
        return Schedule() ? Schedule()->EndTimestampAt(t) : 0;
    }
    std::int32_t NextStartTimestampAfter(std::int32_t t) const override {
        return Schedule() ? Schedule()->NextStartTimestampAfter(t) : 0;
    }
    std::int32_t NumAt(std::int32_t t) const override { return Schedule() ? Schedule()->NumAt(t) : 0; }

    // --- The event calendar ---------------------------------------------------------------------------------------

    /// One bar for every launch that overlaps [from, to), while the event shows in the calendar, is switched on, is
    /// unlocked and runs on this shard.
    void CollectLaunches(std::int32_t from, std::int32_t to, std::vector<Ref<CalendarLaunch>>& launches) override {
        if (!ShowsInCalendar()) {
            return;
        }
        const TConfig& config = *this->Config();
        const int maxLaunches = (to - from) / 86400 + 1;
        EventLaunchEnumerator::Sequence sequence = EventLaunchEnumerator::Enumerate(*this, from, to, maxLaunches);
        EventLaunchEnumerator::Launch launch;
        while (sequence.Next(launch)) {
            Ref<CalendarLaunch> bar = New<CalendarLaunch>();
            bar->Num = launch.Num;
            bar->Start = launch.Start;
            bar->End = launch.End;
            bar->Group = config.CalendarGroup;
            bar->RowId = GetCalendarRowId(launch.Num);
            bar->Caption = GetCalendarCaption(launch.Num);
            bar->Icon = GetCalendarIcon(launch.Num);
            bar->Tooltip = Localization::Get(config.CalendarTooltip);
            bar->Open = OpenActionFor(launch);
            launches.push_back(bar);
        }
    }

    /// The calendar's row of a launch: the configuration asset's name.
    virtual std::string GetCalendarRowId(std::int32_t num) {
        (void)num;
        const Ref<TConfig>& config = this->Config();
        return config ? std::string(config->AssetName()) : std::string();
    }

    /// The localised CalendarCaption, or the feature's caption when the configuration names none.
    virtual std::string GetCalendarCaption(std::int32_t num) {
        (void)num;
        const Ref<TConfig>& config = this->Config();
        if (!config) {
            return {};
        }
        if (!config->CalendarCaption.empty()) {
            return Localization::Get(config->CalendarCaption);
        }
        return config->Feature ? config->Feature->Caption() : std::string();
    }

    /// CalendarIcon, else the feature's icon, else none.
    virtual Ref<Sprite> GetCalendarIcon(std::int32_t num) {
        (void)num;
        const Ref<TConfig>& config = this->Config();
        if (!config) {
            return nullptr;
        }
        if (config->CalendarIcon) {
            return config->CalendarIcon;
        }
        if (config->Feature && config->Feature->Icon) {
            return config->Feature->Icon->GetIcon();
        }
        return nullptr;
    }

    /// Opens the event from the calendar; only for the running launch of an active event, and only when the
    /// configuration says how.
    std::function<void()> OpenActionFor(const EventLaunchEnumerator::Launch& launch) {
        const Ref<TConfig>& config = this->Config();
        if (!config || !config->CalendarOpen || !IsActiveInTime() || !launch.Contains(Timestamp())) {
            return {};
        }
        Ref<ICalendarOpen> open = config->CalendarOpen;
        return [open]() { open->Open(); };
    }

    // --- The event's coins ----------------------------------------------------------------------------------------

    /// What the event's coins are while it is active; none otherwise.
    Ref<IReward> Reward() override {
        const Ref<TConfig>& config = this->Config();
        if (!config || !IsActive()) {
            return nullptr;
        }
        return config->OrderBoardTaskReward;
    }

    // --- The season of the event's leaderboard --------------------------------------------------------------------

    /// The launch number now, which is also the season's index.
    int AvailableNum() override { return NumAt(Timestamp()); }
    /// The length of the launch that governs now.
    int Duration() override { return Schedule() ? Schedule()->LaunchDurationAt(Timestamp()) : 0; }
    /// Seconds to the stored launch's end; negative after it.
    int RemainTime() override { return Model().EndTimestamp - Timestamp(); }

    bool IsCompleted(int index) override {
        const int running = AvailableNum();
        if (index != running) {
            return index < running;
        }
        return Timestamp() > Model().EndTimestamp;
    }

    int MaxBucket() override { return GetMaxBucket(); }

    /// Opens the record for the running season, in the league of the player's rank; false when it is already there.
    bool CompleteSeason(LeagueComponent&, LeagueComponent::Leaderboard& record) override {
        const int running = AvailableNum();
        if (record.Index == running) {
            return false;
        }
        StatisticsComponent& statistics = Owner().Statistics();
        const int league = statistics.GetLeague(statistics.Rank());
        record.Index = running;
        record.League = league;
        record.Bucket = league;
        record.Score = 0;
        record.Place = -1;
        record.LastSeenPlace = -1;
        return true;
    }

    Ref<Sprite> GetLeagueIcon(int league) override { return Owner().League().GetLeagueIcon(league); }
    std::string GetLeagueCaption(int league) override { return Localization::Get(engine::Format("League{0}", league)); }
    /// Only while the activated launch is the running one.
    bool CanReportScore() override { return IsActive() && AvailableNum() == Model().ActivatedNum; }

    // --- The event's state ----------------------------------------------------------------------------------------

    bool IsActive() const { return Model().IsActive; }
    bool IsEventActive() const override { return IsActive(); }
    Ref<EventActiveByTimeConfig> EventConfig() const override { return this->Config(); }
    bool IsActiveInTime() const { return IsActive() && !IsFinishedByTime(); }
    bool IsStartedByTime() const { return Timestamp() >= Model().StartTimestamp; }
    bool IsFinishedByTime() const { return Timestamp() >= Model().EndTimestamp; }
    bool IsInProgressByTime() const { return IsStartedByTime() && !IsFinishedByTime(); }
    std::int32_t ActivatedNum() const { return Model().ActivatedNum; }
    std::int32_t StartTimestamp() const { return Model().StartTimestamp; }
    std::int32_t EndTimestamp() const { return Model().EndTimestamp; }
    std::int32_t ElapsedTime() const { return Timestamp() - Model().StartTimestamp; }
    /// Now on the event clock: the trusted clock's UTC seconds.
    static std::int32_t Timestamp() { return TimeComponent::TimestampWithUtcOffset(); }

    /// Switched on, a launch runs now, the feature is not switched off and the shard runs the event.
    bool IsAvailable() {
        const Ref<TConfig>& config = this->Config();
        if (!config || !config->Enabled || !IsAvailableAt(Timestamp())) {
            return false;
        }
        if (config->Feature && config->Feature->IsDisabled()) {
            return false;
        }
        return IsAvailableOnShard();
    }

    bool IsAvailableAt(std::int32_t t) const { return StartTimestampAt(t) <= t && t < EndTimestampAt(t); }

    /// The event's screen holds the launch open while the player is inside.
    bool IsVisible = false;

    /// Ends the launch when it is over, then starts or resumes the one that runs now.
    void RefreshEventActivity() {
        CheckFinished();
        CheckStarted();
    }

    void CheckFinished() {
        if (!Model().IsActive) {
            return;
        }
        if (IsSwitchedOff()) {
            Deactivate();
            return;
        }
        if (Timestamp() < Model().StartTimestamp) {
            // The clock went back before the launch: suspend it and keep its progress.
            Model().IsActive = false;
            return;
        }
        if (!IsFinishedByTime() || IsVisible || !IsReadyToFinish() || !TimeComponent::IsTrusted()) {
            return;
        }
        Deactivate();
    }

    void CheckStarted() {
        const Ref<TConfig>& config = this->Config();
        if (!config || (config->Feature && !config->Feature->IsUnlocked())) {
            return;
        }
        if (Model().IsActive || !IsAvailable() || !TimeComponent::IsVerified()) {
            return;
        }
        const std::int32_t now = Timestamp();
        const int num = AvailableNum();
        if (num < Model().ActivatedNum) {
            return;
        }
        const bool sameLaunch = num == Model().ActivatedNum && Model().StartTimestamp == StartTimestampAt(now) &&
                                Model().EndTimestamp == EndTimestampAt(now);
        if (sameLaunch) {
            Model().IsActive = true;
            return;
        }
        Activate(num, StartTimestampAt(now), EndTimestampAt(now));
    }

    /// Starts a launch on a fresh model: the progress of earlier launches is dropped.
    void Activate(std::int32_t num, std::int32_t start, std::int32_t end) {
        this->Reset();
        Model().ActivatedNum = num;
        Model().StartTimestamp = start;
        Model().IsActive = true;
        Model().EndTimestamp = end;
        Model().RFM = Owner().Purchases().RFMSegment();
        OnActivated();
        ResetPackPurchaseCounts();
        Analytics::SendTechEvent(AnalyticsName() + "Start", GetActivatedAnalyticsParams());
    }

    void Deactivate() {
        OnBeforeDeactivated();
        Model().IsActive = false;
    }

    // --- The discount packs ---------------------------------------------------------------------------------------

    /// The items of the first pack whose condition holds in the spending segment of the activation; empty when none.
    std::vector<Ref<EventShopItemConfig>> GetShopPack() {
        const Ref<TConfig>& config = this->Config();
        if (!config) {
            return {};
        }
        return EventPacks::GetShopPack(config->Packs, Owner(), Model().RFM);
    }

    /// The first of those items, which the pack's button reads every second; none when there is no pack.
    Ref<EventShopItemConfig> GetFirstShopPackItem() {
        const Ref<TConfig>& config = this->Config();
        if (!config) {
            return nullptr;
        }
        return EventPacks::GetFirstShopPackItem(config->Packs, Owner(), Model().RFM);
    }

    /// The pack item of the lowest real-money tier that still sells; none while the event is not active.
    Ref<EventShopItemConfig> GetTopAvailablePaidPackItem() {
        if (!IsActive()) {
            return nullptr;
        }
        return EventPacks::GetTopAvailablePaidItem(GetShopPack());
    }

    /// Every item of every pack, for the completion of purchases that were paid and not granted.
    std::vector<Ref<IPurchaseProduct>> GetPackPurchaseProducts() const {
        const Ref<TConfig>& config = this->Config();
        return config ? EventPacks::PurchaseProducts(config->Packs) : std::vector<Ref<IPurchaseProduct>>{};
    }

    /// The pack's free gift waits once a local day.
    bool CanCollectShopPackDailyGift() const { return Model().PackGiftDay < TimeComponent::DayOfYear(); }

    /// Grants the daily gift under AnalyticsName + "PackDailyGift"; none when it was taken today.
    Ref<ReceivedRewards> CollectShopPackDailyGift() {
        if (!CanCollectShopPackDailyGift()) {
            return nullptr;
        }
        Model().PackGiftDay = TimeComponent::DayOfYear();
        const Ref<TConfig>& config = this->Config();
        if (!config || !config->PackDailyGift) {
            return nullptr;
        }
        return Owner().Resources().CollectRewards(config->PackDailyGift, AnalyticsName() + "PackDailyGift");
    }

protected:
    /// The event's name in analytics and reward sources.
    virtual std::string AnalyticsName() const = 0;
    virtual void OnActivated() {}
    /// Mails what the player earned and did not take.
    virtual void OnBeforeDeactivated() {}
    virtual bool IsReadyToFinish() { return true; }
    virtual engine::Json GetActivatedAnalyticsParams() { return {}; }
    virtual bool IsAvailableOnShard() { return true; }
    virtual int GetMaxBucket() {
        const Ref<StatisticsConfig>& statistics = Owner().Statistics().Config();
        return statistics ? statistics->MaxLeague : 0;
    }

    /// The profile that owns the event.
    PlayerProfile& Owner() const { return this->ProfileComponentBase::Profile(); }
    EventActiveByTimeModel& Model() const { return this->Data(); }

private:
    const EventActiveByTimeConfig* Schedule() const { return this->Config().Get(); }

    void ResetPackPurchaseCounts() {
        const Ref<TConfig>& config = this->Config();
        if (config) {
            EventPacks::ResetPurchaseCounts(config->Packs, Owner());
        }
    }

    bool ShowsInCalendar() {
        const Ref<TConfig>& config = this->Config();
        if (!config || !config->ShowInCalendar || !config->Enabled) {
            return false;
        }
        if (config->Feature && !config->Feature->IsUnlocked()) {
            return false;
        }
        return IsAvailableOnShard();
    }

    bool IsSwitchedOff() const {
        const Ref<TConfig>& config = this->Config();
        return !config || !config->Enabled || (config->Feature && config->Feature->IsDisabled());
    }
};

}

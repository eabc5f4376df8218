/*
 * Runs the shared cycle of a ticket-based mode on its saved model: count and refill tickets, build
 * the arena of the current stage, start the battle and settle its result. Start hands the arena to
 * the launcher, and the arena's callback brings the finished battle back to OnEndLevel, where a
 * win spends a ticket, pays the rewards and advances the stage. FastComplete pays for the previous
 * stage again without a battle. Free and advertisement tickets share one saved counter, refilled
 * lazily whenever tickets are queried or spent, while tickets held as a resource are counted apart
 * and spent first.
 */
#include "meta/campaign/stage_modes/StageModeComponentCore.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/AlternativeModesStartUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr int SecondsInDay = 86400;

}

game::BattleType StageModeComponentCore::BattleType() const {
    return BaseConfig().BattleType;
}

const FeatureConfig* StageModeComponentCore::Feature() const {
    return BaseConfig().Feature.Get();
}

Handle<AlternativeModesStartUI> StageModeComponentCore::StartUI() const {
    return BaseConfig().StartUI;
}

std::vector<Ref<IReward>> StageModeComponentCore::GetRewards() {
    return BaseConfig().GetEndLevelRewards(Model().Stage, false);
}

std::vector<Ref<IReward>> StageModeComponentCore::GetLastCompletedRewards() {
    // Stage is the one to be fought next, so the last one won is Stage - 1, and at stage 1 there
    // is none.
    if (Model().Stage < 2) {
        return {};
    }
    return BaseConfig().GetEndLevelRewards(Model().Stage - 1, false);
}

int StageModeComponentCore::FreeAttempts() const {
    return BaseConfig().FreeAttempts;
}

MetaResourceConfig* StageModeComponentCore::Ticket() const {
    return BaseConfig().Ticket.Get();
}

std::string StageModeComponentCore::TicketsBuySource() const {
    return Name() + "TicketsBuy";
}

Ref<IPrice> StageModeComponentCore::TicketPrice() const {
    // A price is offered only when there is a ticket resource for it to buy.
    if (!BaseConfig().Ticket) {
        return nullptr;
    }
    return BaseConfig().TicketPrice;
}

std::string StageModeComponentCore::LevelCaption() const {
    return Localized(BaseConfig().LevelCaption, Model().Stage);
}

Ref<Sprite> StageModeComponentCore::StartUIImage() const {
    return BaseConfig().StartUIImage;
}

int StageModeComponentCore::Stage() const {
    return Model().Stage;
}

bool StageModeComponentCore::Unlocked() const {
    const FeatureConfig* feature = Feature();
    // A mode without a feature counts as locked.
    return feature && feature->IsUnlocked();
}

bool StageModeComponentCore::CanStart() {
    return GetTickets() > 0;
}

bool StageModeComponentCore::CanGetTicketByAds(bool showGlobalMessageIfCant) {
    // The remaining count is tested first, so a player with none left never reaches the
    // advertisement check or its message.
    return GetAdsCount() >= 1 && Ads::CanShowAds(showGlobalMessageIfCant, false);
}

void StageModeComponentCore::GetTicketByAds(std::function<void(bool)> onAdsShown) {
    // The handle is tested when the advertisement ends: if the component is gone by then no ticket
    // is added, yet the caller is still told the outcome. The ticket is added before onAdsShown
    // runs, so the caller already sees the new count.
    Ads::OnShowAds(Name(), [mode = Handle<StageModeComponentCore>(this), onAdsShown](bool success) {
        if (success && mode) {
            mode->CompleteTicketByAds();
        }
        if (onAdsShown) {
            onAdsShown(success);
        }
    });
}

int StageModeComponentCore::GetAdsCount() const {
    const StageModeModelBase& model = Model();
    if (model.AdsDay < TimeComponent::DayOfYear()) {
        return BaseConfig().AdsAttempts;
    }
    // The floor covers a count above the limit, which CompleteTicketByAds does not check: 4 shown
    // with AdsAttempts 3 leaves 0, not -1.
    return std::max(0, BaseConfig().AdsAttempts - model.AdsShownCount);
}

bool StageModeComponentCore::Restore(const std::string& adsId) {
    // The id is the name that GetTicketByAds passed when showing the advertisement; false leaves
    // the reward to its real owner.
    if (adsId != Name()) {
        return false;
    }
    CompleteTicketByAds();
    return true;
}

void StageModeComponentCore::CompleteTicketByAds() {
    StageModeModelBase& model = Model();
    const int today = TimeComponent::DayOfYear();
    if (model.AdsDay < today) {
        model.AdsDay = today;
        model.AdsShownCount = 1;
    } else {
        model.AdsShownCount += 1;
    }
    // Not capped at FreeAttempts, so a full stock of 5 becomes 6. No refill runs until the stock
    // falls below 5 again.
    model.Tickets += 1;
    SendModeEvent("AdsTicket", Json::MakeObject({{"Attempts", model.ThisDayAttempts},
                                                 {"Tickets", GetTickets()},
                                                 {"AdsShownCount", model.AdsShownCount}}));
}

bool StageModeComponentCore::IsRefilling() const {
    return Model().Tickets < BaseConfig().FreeAttempts;
}

/// Whole cooldowns since the refill started each bring a ticket; the rest of a period carries over.
void StageModeComponentCore::ProcessRefill() {
    if (!IsRefilling()) {
        return;
    }
    StageModeModelBase& model = Model();
    const float elapsed = static_cast<float>(TimeComponent::Timestamp() - model.RefillStartTimestamp);
    // Divided as floats so that a cooldown of 0 gives infinity or NaN, which the next check
    // rejects. A start that lies in the future gives a negative quotient and is rejected there
    // too.
    const float quotient = std::floor(elapsed / static_cast<float>(BaseConfig().AttemptCooldown));
    if (!std::isfinite(quotient) || quotient < 1.0f) {
        return;
    }
    const int free = BaseConfig().FreeAttempts;
    // Capped before the conversion, so that a very long absence cannot overflow the int.
    const int refilled = static_cast<int>(std::min(quotient, static_cast<float>(free)));
    model.Tickets = std::min(model.Tickets + refilled, free);
    if (IsRefilling()) {
        // Moves the start by the periods paid out, not to the present: with a cooldown of 600 and
        // 1500 seconds elapsed, 2 tickets arrive, the start moves by 1200 and 300 seconds still
        // count.
        model.RefillStartTimestamp += refilled * BaseConfig().AttemptCooldown;
    } else {
        OnRefillFilled();
    }
}

void StageModeComponentCore::OnRefillFilled() {
    // The start never moves back, even when the clock reads earlier than the saved start.
    Model().RefillStartTimestamp = std::max(Model().RefillStartTimestamp, TimeComponent::Timestamp());
}

void StageModeComponentCore::StartRefillClockWhenFull() {
    // Must run before a ticket is taken, while the stock still counts as full. During a running
    // refill it does nothing, so the progress of the current period is kept.
    if (!IsRefilling()) {
        Model().RefillStartTimestamp = std::max(Model().RefillStartTimestamp, TimeComponent::Timestamp());
    }
}

int StageModeComponentCore::GetTickets() {
    // Makes this query write to the model: tickets that have come due are added before the sum is
    // taken.
    ProcessRefill();
    const MetaResourceConfig* ticket = Ticket();
    const int resource = ticket ? Siblings().Resources().GetResourceCount(ticket) : 0;
    return Model().Tickets + resource;
}

int StageModeComponentCore::NextMidnight() const {
    // The day is rounded up in local time and the offset then removed, so the result compares with
    // Timestamp. Local time 90000 at offset 7200 gives 2 * 86400 - 7200 = 165600.
    const int localNow = TimeComponent::TimestampWithUtcOffset();
    return (localNow / SecondsInDay + 1) * SecondsInDay - TimeComponent::UtcOffset();
}

int StageModeComponentCore::GetRefillRemainTime() {
    ProcessRefill();
    if (!IsRefilling()) {
        return 0;
    }
    // Counts to the next single ticket, not to a full stock. With the daily reset on, midnight may
    // come sooner than the cooldown's end.
    int next = Model().RefillStartTimestamp + BaseConfig().AttemptCooldown;
    if (BaseConfig().ResetFreeAttempsDaily) {
        next = std::min(next, NextMidnight());
    }
    return next - TimeComponent::Timestamp();
}

void StageModeComponentCore::UpdateActiveDay() {
    StageModeModelBase& model = Model();
    model.ThisDayAttempts = 0;
    if (BaseConfig().ResetFreeAttempsDaily) {
        // Raises the stock to the free amount but never lowers it, so surplus tickets from
        // advertisements survive the new day.
        model.Tickets = std::max(model.Tickets, BaseConfig().FreeAttempts);
        model.RefillStartTimestamp = std::max(model.RefillStartTimestamp, TimeComponent::Timestamp());
    }
}

/// The balance of the ticket resource is looked at first: taking one that the player lacks would open its buy offer
/// although a free ticket then pays. The free tickets due by now are counted first, as every query of them does, so
/// that a record nobody has asked about yet pays from its full stock.
bool StageModeComponentCore::SpendTicket() {
    MetaResourceTicketConfig* ticket = BaseConfig().Ticket.Get();
    ResourcesComponent& resources = Siblings().Resources();
    if (ticket && resources.GetResourceCount(ticket) >= 1 && resources.SubstractResource(ticket, 1, Name())) {
        return true;
    }
    ProcessRefill();
    if (Model().Tickets < 1) {
        return false;
    }
    // The start has to be set before the decrement. Otherwise the first ticket taken from a full
    // stock would refill from an old start, perhaps at once.
    StartRefillClockWhenFull();
    Model().Tickets -= 1;
    return true;
}

/// Callers check CanStart first; starting spends nothing.
void StageModeComponentCore::Start() {
    StartRefillClockWhenFull();
    Model().ThisDayAttempts += 1;
    // The hook runs before GetArenaConfig builds the arena, and the settings are stored before
    // StartBattle uses them.
    if (Battle::Config && Battle::Config->Meta) {
        Battle::Config->Meta->OnBeforeArenaMakeConfig(BattleType());
    }
    BattleLauncher::SetBattleSettings(GetArenaConfig());
    Game::StartBattle(true);
}

void StageModeComponentCore::FastComplete() {
    StartRefillClockWhenFull();
    // Unlike a battle, the ticket is paid up front, and without one nothing is granted or
    // reported.
    if (!SpendTicket()) {
        return;
    }
    // Pays for the stage already won and leaves Stage as it is: a player at stage 8 gets the
    // rewards of stage 7.
    const int stage = Model().Stage - 1;
    SendModeEvent("FastReward", Json::MakeObject({{"Difficulty", stage}}));
    const std::vector<Ref<IReward>> rewards = FastCompleteRewards(stage);
    const Ref<ReceivedRewards> received = Siblings().Resources().CollectRewards(rewards, Name(), true);
    if (received) {
        UI::ShowRewards(received.Get());
    }
    ReportLevelCompleted(true);
}

std::vector<Ref<IReward>> StageModeComponentCore::FastCompleteRewards(int stage) const {
    // False keeps the rewards marked ForFastComplete, which a won battle leaves out.
    return BaseConfig().GetEndLevelRewards(stage, false);
}

bool StageModeComponentCore::NeedShowNotification(bool byAds) {
    if (!Unlocked()) {
        return false;
    }
    // A badge query must stay silent, so the advertisement check is told to show no message.
    return byAds ? CanGetTicketByAds(false) : GetTickets() > 0;
}

ArenaConfig::ScaleConfig StageModeComponentCore::ScaleAtPower(int powerLevel, bool adjustToHero) const {
    // A saved coefficient below 1 is treated as 1, so it cannot go into the scale as a reduction.
    const float powerCoeff = std::max(Model().PowerCoeff, 1.0f);
    return Siblings().ArenaGenerator().GetScale(1.0f, 1.0f, -1.0f, -1.0f, powerLevel, !adjustToHero, -1.0f, powerCoeff,
                                                0);
}

ArenaConfig::ScaleConfig StageModeComponentCore::GetScaleConfig() {
    return ScaleAtPower(BaseConfig().GetPower(Model().Stage));
}

Ref<ArenaConfig> StageModeComponentCore::GetArenaConfig() {
    const StageModeBaseConfig::LevelsByStage* block = BaseConfig().GetLevelsForStage(Model().Stage);
    const ArenaConfig::ScaleConfig scale = GetScaleConfig();
    ArenaInfo info;
    if (block) {
        // The index counts from the block's first stage: stage 14 in a block from 11 gives 3.
        // Without a block the info stays empty but for the general features that MakeArena adds.
        info = block->GetLevel(Model().Stage - block->Stage, Siblings().MainChain().Level());
    }
    return MakeArena(std::move(info), scale);
}

Ref<ArenaConfig> StageModeComponentCore::MakeArena(ArenaInfo info, const ArenaConfig::ScaleConfig& scale) {
    info.FeatureIds = DistinctUnion(info.FeatureIds, BaseConfig().GeneralFeatures.GetFeatureIds());
    std::vector<ArenaInfo> levels;
    levels.push_back(std::move(info));
    // The callback holds a handle because the battle may end after the component is gone; it then
    // drops no rewards and leaves the progress untouched.
    return Siblings().ArenaGenerator().CreateArena(
        BattleType(), std::move(levels), scale, [mode = Handle<StageModeComponentCore>(this)](Battle& battle) {
            return mode ? mode->OnEndLevel(battle) : std::vector<Ref<IDroppedReward>>{};
        });
}

// Hook for a mode's own fields in the win event. It runs before Stage advances, and the parameters
// already hold the difficulty.
void StageModeComponentCore::FillAnalyticsOnWin(Battle&, Json&) {}

/// A battle costs a ticket only when it is won; a lost one can be fought again for nothing.
std::vector<Ref<IDroppedReward>> StageModeComponentCore::OnEndLevel(Battle& battle) {
    const bool win = IsWin(battle);
    ReportLevelCompleted(win);
    StageModeModelBase& model = Model();
    std::vector<Ref<IDroppedReward>> dropped;
    if (win) {
        SpendTicket();
        // True leaves out the rewards that only a fast completion pays, although GetRewards lists
        // them.
        for (const Ref<IReward>& reward : BaseConfig().GetEndLevelRewards(model.Stage, true)) {
            dropped.push_back(reward);
        }
        Achievements::StageModeCompleted completed;
        completed.Type = BattleType();
        completed.Stage = model.Stage;
        Siblings().Achievements().ProcessData(completed, 1);
        Json parameters = Json::MakeObject({{"Difficulty", model.Stage}});
        FillAnalyticsOnWin(battle, parameters);
        SendModeEvent("Win", parameters);
        // Advanced only after the rewards, the achievement and the event have read the stage just
        // won; any step moved below this line would see the next one.
        model.Stage += 1;
        GrowPowerCoeff();
        return dropped;
    }
    // A loss changes neither the stage, the tickets nor the coefficient, and returns an empty
    // list.
    const float heroPower = HeroPower();
    const float enemyPower = ShownEnemyPower();
    SendModeEvent("Fail", Json::MakeObject({{"Difficulty", model.Stage},
                                            {"PowerDiff", PowerDiff(heroPower, enemyPower)},
                                            {"MyPowerBigger", enemyPower < heroPower}}));
    return dropped;
}

void StageModeComponentCore::GrowPowerCoeff() {
    // The new coefficient is derived from the old one, so it carries over from win to win and
    // enters the next arena through ScaleAtPower.
    Model().PowerCoeff = Siblings().Equip().GetModePowerCoeff(Model().PowerCoeff);
}

void StageModeComponentCore::ReportLevelCompleted(bool win) const {
    // Sent for lost battles too, and as a win for a fast completion. StageModeCompleted, in
    // contrast, is sent only for a battle won.
    Achievements::LevelCompleted completed;
    completed.Type = BattleType();
    completed.Win = win;
    Siblings().Achievements().ProcessData(completed, 1);
}

void StageModeComponentCore::SendModeEvent(const std::string& suffix, const Json& parameters) const {
    // The mode's name leads the event, so the shopping mode's win is sent as ShoppingWin.
    Analytics::SendEvent(Name() + suffix, parameters);
}

bool StageModeComponentCore::IsWin(const Battle& battle) {
    // A battle without a hero counts as lost.
    return battle.Hero && battle.Hero->BattleStats->Result == BattleStats::Results::Win;
}

int64_t StageModeComponentCore::PowerDiff(float heroPower, float enemyPower) {
    // Cut down to whole hundreds: 1250 against 1000 gives 2.5, then 2, then 200. The sign is lost,
    // which is why the fail event also carries MyPowerBigger.
    return 100 * static_cast<int64_t>(std::trunc(std::fabs(heroPower - enemyPower) / 100.0f));
}

float StageModeComponentCore::ShownEnemyPower() {
    // Reads the arena held by the launcher, not the current stage's configuration, and gives 0
    // when there is none.
    return BattleLauncher::ArenaConfig ? BattleLauncher::ArenaConfig->Scale.PowerUI : 0.0f;
}

float StageModeComponentCore::HeroPower() {
    return static_cast<float>(MainChainComponent::HeroPower());
}

std::vector<std::string> StageModeComponentCore::DistinctUnion(const std::vector<std::string>& first,
                                                               const std::vector<std::string>& second) {
    std::vector<std::string> ids;
    for (const std::vector<std::string>* list : {&first, &second}) {
        for (const std::string& id : *list) {
            // Keeps the order of first appearance and drops repeats within a list as well as
            // between the two: a, b with b, c gives a, b, c.
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

}

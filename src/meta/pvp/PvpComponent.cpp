/*
 * Runs the arena's cycle around one saved model. Reaching the main menu fills in the first league
 * and reward mark, then asks the server; its reply refreshes the board, place, score and season
 * end and turns due rewards into mails. A battle spends a ticket, remembers the opponent for the
 * handicap and the result, and reports the outcome, while the standing itself waits for the next
 * sync. Tickets refill lazily, when the attempts left or the remaining time are asked for.
 * Calendar seasons are found by stepping whole durations from the announced season end.
 */
#include "meta/pvp/PvpComponent.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "core/random/SystemRandom.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/events/EventLaunchEnumerator.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/leagues/LeagueRewardsConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/pvp/SeasonCalendarBar.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/MailLeaderboard.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "meta/statistics/StatisticsComponent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

// The chosen opponent, the board and the records are kept outside this model, so a new component
// starts without them until SetOpponent, StartBattle or a sync fills them.
DESCRIBE(PvpComponent::Model, ProfileComponentWithData::IData) {
    FIELD(ReplenishStartTimestamp);
    FIELD(Seed);
    FIELD(League);
    FIELD(Timestamp);
    FIELD(RewardsTimestamp);
    FIELD(Place);
    FIELD(Score);
    FIELD(Wins);
    FIELD(DefeatedOpponents);
}

// There is no state to describe: a reward mail's data travels in its payload, which the provider's
// lookups read afresh.
DESCRIBE(PvpComponent::PvpMailRewardProvider, MailboxConfig::IRewardsProvider) {}

PROFILE_COMPONENT_WITH_MODEL(Pvp, PvpComponent, "Pvp");

namespace {

constexpr int SeedMin = -100000;
constexpr int SeedMax = 1000000;
constexpr int BotSeedMin = -1000000;
// Place given to the first bot in ReplaceWithStartBots; the next ones follow at 101, 102 and so
// on.
constexpr int FirstBotPlace = 100;
constexpr int DaySeconds = 86400;

/// A float quotient as the number of whole intervals; an endless one gives the smallest integer.
int FloorToInt(float quotient) {
    // Casting a float outside the int range is undefined, so it is caught before the cast. The
    // upper bound is excluded because 2147483648 is one more than the largest int, while the lower
    // bound itself still fits.
    if (!std::isfinite(quotient) || quotient >= 2147483648.0f || quotient < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    // Rounds down rather than towards zero: -0.5 becomes -1, which puts a moment just before the
    // season anchor into the season before it.
    return static_cast<int>(std::floor(quotient));
}

// A payload that cannot be parsed is logged and becomes an empty optional, so the mail shows
// nothing instead of throwing into the mailbox.
std::optional<PvpResponse::Reward> ReadReward(const std::string& payload) {
    try {
        PvpResponse::Reward reward;
        Serializer::Read(reward, engine::Json::Parse(payload));
        return reward;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[Pvp] a reward mail could not be read: ") + error.what());
        return std::nullopt;
    }
}

// The list is looked up in the present config rather than stored in the mail, so the same mail
// follows later changes to the reward tables.
std::optional<RewardList> RewardsOf(const PvpResponse::Reward& reward) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->Pvp().Config()) {
        return std::nullopt;
    }
    return profile->Pvp().Config()->GetArenaRewardsByPlace(reward.Place, reward.Arena, reward.Daily);
}

// Of equally strong opponents the first one wins. The pointer leads into the caller's vector and
// dies with the next erase or insertion; an empty list gives null.
const PvpOpponentsResponse::Opponent* Strongest(const std::vector<PvpOpponentsResponse::Opponent>& opponents) {
    const auto found = std::ranges::max_element(
        opponents, [](const auto& left, const auto& right) { return left.Power < right.Power; });
    return found == opponents.end() ? nullptr : &*found;
}

}

// ---- Server ----

void PvpComponent::OnMainMenuLoaded() {
    if (!Unlocked()) {
        return;
    }
    if (Data().League == -1) {
        Data().League = RankLeague();
    }
    // Zero means the mark was never set. Starting it at the present moment keeps the first request
    // from asking for rewards older than this visit, so it has to happen before the sync reads it.
    if (Data().RewardsTimestamp == 0) {
        Data().RewardsTimestamp = TimeComponent::TimestampWithUtcOffset();
    }
    SyncWithServer();
}

int PvpComponent::CurrentTimestamp() {
    return TimeComponent::Timestamp();
}

bool PvpComponent::Unlocked() const {
    return Config() && Config()->Feature && Config()->Feature->IsUnlocked();
}

void PvpComponent::SyncWithServer(std::function<void(bool)> onCompleted) {
    // Without a connection or a trusted clock the callback hears false at once, before this method
    // returns.
    if (!Server().HasInternetAndTrustedTime()) {
        if (onCompleted) {
            onCompleted(false);
        }
        return;
    }
    PvpRequest request;
    request.League = RankLeague();
    request.Level = MainChain().Level();
    request.Power = OwnPower();
    request.Timestamp = Data().RewardsTimestamp;
    // The reply may arrive after the component is gone. The handle notices that, and in that case
    // the caller's callback is not run either.
    const Handle<PvpComponent> self(this);
    Server().Requests().GetPvp(request, [self, onCompleted](const PvpResponse* reply, bool success) {
        if (!self) {
            return;
        }
        if (success && reply) {
            self->ApplySync(*reply);
        }
        if (onCompleted) {
            onCompleted(success && reply);
        }
    });
}

void PvpComponent::ApplySync(const PvpResponse& reply) {
    RebuildLeaderboard(reply.Members, Data().League);
    // The league is taken from the rank again only when the season end changes, so a rank gained
    // in mid-season does not move the player until the next season.
    if (reply.Timestamp != Data().Timestamp) {
        Data().Timestamp = reply.Timestamp;
        Data().League = RankLeague();
    }
    const std::string& own = Profile().PlayfabId();
    const auto me = std::ranges::find(reply.Members, own, &PvpResponse::Member::Id);
    // The server's member order is the ranking, so the position in the list is the place, counted
    // from 0. If the player is missing, the place becomes -1 and the last known score stays.
    Data().Place = me == reply.Members.end() ? -1 : static_cast<int>(me - reply.Members.begin());
    if (me != reply.Members.end()) {
        Data().Score = me->Score;
    }
    // Stored in the reverse of the reply's order.
    _records.assign(reply.Records.rbegin(), reply.Records.rend());
    for (const PvpResponse::Reward& reward : reply.Rewards) {
        AddReward(reward);
    }
}

void PvpComponent::RebuildLeaderboard(const std::vector<PvpResponse::Member>& members, int league) {
    _leaderboard.clear();
    PlayerRequests& players = Server().Players();
    for (size_t index = 0; index < members.size(); ++index) {
        LeaderboardRequests::LeaderboardEntry entry;
        entry.Info = players.UpdateShortPlayerInfo(members[index].Id);
        entry.Score = members[index].Score;
        entry.Place = static_cast<int>(index);
        if (Config() && Config()->SeasonRewards) {
            // Places here count from 0 but the reward table counts from 1, so the leader at index
            // 0 asks for place 1. A place without a reward gets an empty list.
            entry.Rewards = Config()->SeasonRewards->GetRewardsByPlace(entry.Place + 1, league).value_or(RewardList{});
        }
        _leaderboard.push_back(std::move(entry));
    }
}

void PvpComponent::AddReward(const PvpResponse::Reward& reward) {
    const std::optional<RewardList> rewards =
        Config() ? Config()->GetArenaRewardsByPlace(reward.Place, reward.Arena, reward.Daily) : std::nullopt;
    // Reward times run on the clock with the UTC offset, as RewardsTimestamp does, while the
    // mail's date goes without it: with an offset of 7200, a reward at 10000 is dated 2800.
    const int date = reward.Timestamp - TimeComponent::UtcOffset();
    const std::string header = reward.Daily ? DailyHeader : SeasonHeader;
    const std::vector<Ref<MailboxComponent::Mail>> mails = Mailbox().Mails();
    // The date and the header together identify a reward mail. Daily and season rewards of the
    // same moment differ in header, so both get through, while a repeated reply adds nothing.
    const bool listed = std::ranges::any_of(
        mails, [&](const Ref<MailboxComponent::Mail>& mail) { return mail->Date == date && mail->Header == header; });
    if (!listed) {
        const Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
        mail->Id = Mailbox().GetNextId();
        mail->Date = date;
        mail->Sender = "mail.pvp.sender";
        mail->Header = header;
        if (reward.Daily) {
            mail->Text = "mail.pvp.text.daily";
        } else {
            mail->Text = rewards ? "mail.pvp.text" : "mail.pvp.text_without_reward";
        }
        mail->Reciever = "mail.pvp.reciever";
        // The mail carries the whole announced reward, not a list of items; PvpMailRewardProvider
        // derives the items, the text and the board from it.
        mail->Rewards.push_back({PvpMailRewardProvider::Id, Serializer::Write(reward).Dump()});
        Mailbox().AddMail(mail);
    }
    // Moves on even when the mail was already listed, so the next request starts one second after
    // this reward: 5000 gives 5001. Taking the maximum keeps an older reward later in the same
    // reply from pulling the mark back.
    Data().RewardsTimestamp = std::max(Data().RewardsTimestamp, reward.Timestamp + 1);
}

// ---- Tickets ----

int PvpComponent::TicketCount() const {
    return Config() ? Resources().GetResourceCount(Config()->PvpToken.Get()) : 0;
}

bool PvpComponent::NeedShowNotification(bool byAds) {
    if (byAds) {
        return false;
    }
    // The unlock check comes first, so a locked arena is not refilled by a badge query. For an
    // unlocked one, asking about the badge can add tickets.
    return Unlocked() && GetAttemptsLeft() > 0;
}

bool PvpComponent::IsReplenishing() {
    return Config() && TicketCount() < Config()->FreeAttempts;
}

void PvpComponent::ProcessReplenish() {
    if (!IsReplenishing()) {
        return;
    }
    const float elapsed = static_cast<float>(CurrentTimestamp() - Data().ReplenishStartTimestamp);
    const float quotient = elapsed / static_cast<float>(Config()->AttemptCooldown);
    // A cooldown of 0 gives an infinite or undefined quotient, and then no ticket is added.
    if (!std::isfinite(quotient)) {
        return;
    }
    const int refills = FloorToInt(quotient);
    if (refills < 1) {
        return;
    }
    const int missing = Config()->FreeAttempts - TicketCount();
    if (missing < 1) {
        return;
    }
    // Only the gap up to FreeAttempts is filled, however long the player was away. With 5 free
    // attempts, 3 tickets left and a 600 second cooldown, 3100 seconds are worth 5 refills but add
    // 2.
    const int added = std::min(missing, refills);
    Resources().AddResource(Config()->PvpToken.Get(), added, "Replenish");
    // While tickets are still missing, the start moves by the cooldowns paid out and the remainder
    // counts towards the next one: after 1300 seconds at 600 each, 2 tickets are added and 100
    // seconds carry over. At full tickets the start is left alone, because StartBattle sets it
    // anew.
    if (IsReplenishing()) {
        Data().ReplenishStartTimestamp += added * Config()->AttemptCooldown;
    }
}

int PvpComponent::GetAttemptsLeft() {
    ProcessReplenish();
    return TicketCount();
}

bool PvpComponent::CanStartByAttempts() {
    return GetAttemptsLeft() > 0;
}

int PvpComponent::GetReplenishRemainTime() {
    ProcessReplenish();
    if (!IsReplenishing()) {
        return 0;
    }
    // Refilling first has already moved the start past the finished cooldowns, so what remains is
    // less than a full wait: 100 seconds into a cooldown of 600 leaves 500.
    return Data().ReplenishStartTimestamp + Config()->AttemptCooldown - CurrentTimestamp();
}

// ---- Battle ----

int PvpComponent::OwnPower() const {
    const Ref<HeroStatsFromMeta>& stats = Equip().Stats();
    return stats ? static_cast<int>(stats->Power) : 0;
}

int PvpComponent::RankLeague() const {
    return Statistics().GetLeague(Statistics().Rank());
}

void PvpComponent::StartBattle(const PvpOpponentsResponse::Opponent& opponent) {
    // Must run before the ticket is spent. From a full stock the cooldown begins now; after the
    // spending the player would already count as replenishing, and an old start could refund the
    // ticket at once. A refill already under way keeps its start.
    if (!IsReplenishing()) {
        Data().ReplenishStartTimestamp = CurrentTimestamp();
    }
    // GetPowerHandicap, EndLevel and the analytics event all read this copy, so it has to last
    // until the result is reported.
    _opponent = opponent;
    Resources().SubstractResource(Config()->PvpToken.Get(), 1, Source);
    Achievements().ProcessData(Achievements::PvpPlayLevel(), 1);
    Data().Seed = SystemRandom().NextInt(SeedMin, SeedMax);
    Equip().RecalculateStats(false);
    const Ref<ArenaConfig> arena = GetRandomArenaConfig();
    BattleLauncher::SetBattleSettings(arena);
    // The loading screen presents the opponent the battle is fought against.
    Game::StartBattle(
        true,
        [] {
            if (Battle::Active && Battle::Active->Hero) {
                Battle::Active->Hero->BattleStats->BattleCompletedUI = BattleStats::BattleCompletedUIType::Pvp;
            }
        },
        arena);
}

Ref<ArenaConfig> PvpComponent::GetRandomArenaConfig() {
    const int count = Config() ? static_cast<int>(Config()->Levels.size()) : 0;
    // With no levels the index is 0 and GetArenaConfig answers null.
    return GetArenaConfig(count > 0 ? SystemRandom().NextInt(count) : 0);
}

Ref<ArenaConfig> PvpComponent::GetArenaConfig(int levelIndex) {
    if (!Config() || Config()->Levels.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(Config()->Levels.size()) - 1;
    // An index outside the list is pulled to its nearest end: with three levels, 7 picks index 2
    // and -1 picks index 0.
    const PvpConfig::PvpLevelPreset& preset = Config()->Levels[static_cast<size_t>(std::clamp(levelIndex, 0, last))];
    const ArenaConfig::ScaleConfig scale =
        ArenaGenerator().GetScale(1.0f, 1.0f, -1.0f, -1.0f, -1, false, -1.0f, 1.0f, 0);
    // The arena keeps this callback and may outlive the component, so it holds a handle and yields
    // no drops once the component is gone.
    const Handle<PvpComponent> self(this);
    Ref<ArenaConfig> arena =
        ArenaGenerator().CreateArena(BattleType::Pvp, preset.GetData(), scale, [self](Battle& battle) {
            return self ? self->OnEndLevel(battle) : std::vector<Ref<IDroppedReward>>{};
        });
    arena->BotsCount = preset.BotsCount;
    arena->BotBehaviours = Config()->BotBehaviours;
    arena->PlayerMask = Config()->PlayerMask;
    if (Battle::Config) {
        // The hero layers are added to the enemy layers the arena came with, not put in their
        // place.
        arena->EnemyMask = arena->EnemyMask | Battle::Config->Layers.HeroMask();
    }
    return arena;
}

// Without a chosen opponent the power stays unset, which the overload answers with the first
// bracket.
PvpComponent::PowerHandicap PvpComponent::GetPowerHandicap() {
    std::optional<float> power;
    if (_opponent) {
        power = static_cast<float>(_opponent->Power);
    }
    return GetPowerHandicap(power);
}

// Measures the player's lead in campaign levels and picks the bracket for it. An unknown opponent,
// no lead, or no usable power step per level all fall back to the first bracket; an empty table
// leaves both multipliers at 1.
PvpComponent::PowerHandicap PvpComponent::GetPowerHandicap(std::optional<float> opponentPower) {
    if (!Config() || Config()->PowerHandicap.empty()) {
        return {};
    }
    const std::vector<PvpConfig::PowerHandicapBracket>& brackets = Config()->PowerHandicap;
    const auto toHandicap = [](const PvpConfig::PowerHandicapBracket& bracket) {
        return PowerHandicap{bracket.DamageMultiplierToMe, bracket.DamageMultiplierToOpponent};
    };
    if (!opponentPower) {
        return toHandicap(brackets.front());
    }
    const float gap = static_cast<float>(OwnPower()) - *opponentPower;
    if (gap <= 0.0f) {
        return toHandicap(brackets.front());
    }
    const EnemyPowerConfig* table = Battle::Config ? Battle::Config->EnemyPower().Get() : nullptr;
    const float perLevel = table ? table->GetScaleChangeFromLevel(MainChain().Level()) : 0.0f;
    if (perLevel <= 0.0f) {
        return toHandicap(brackets.front());
    }
    const float levels = gap / perLevel;
    // The first bracket strictly above the lead applies, which relies on the brackets rising in
    // LevelsDiff. With brackets 2, 5 and 10 and a step of 100 power, a lead of 300 is 3 levels and
    // takes bracket 5; a lead of exactly 5 levels takes bracket 10.
    for (const PvpConfig::PowerHandicapBracket& bracket : brackets) {
        if (static_cast<float>(bracket.LevelsDiff) > levels) {
            return toHandicap(bracket);
        }
    }
    // A lead at or beyond the last limit keeps the last bracket.
    return toHandicap(brackets.back());
}

// The battle itself drops nothing; the win reward is paid in EndLevel.
std::vector<Ref<IDroppedReward>> PvpComponent::OnEndLevel(Battle&) {
    return {};
}

void PvpComponent::EndLevel() {
    // Anything but a recorded win counts as a loss, including a battle or hero that no longer
    // exists. Each call on a won battle adds a win and pays the rewards again, so it must run once
    // per battle.
    const bool win = Battle::Active && Battle::Active->Hero &&
                     Battle::Active->Hero->BattleStats->Result == BattleStats::Results::Win;
    if (win) {
        Data().Wins += 1;
        if (Config()) {
            Resources().CollectRewards(Config()->WinBattleRewards, Source, true);
        }
        if (_opponent) {
            Data().DefeatedOpponents.push_back(_opponent->Id);
        }
    }
    SendBattleResultEvent(win);
    PvpResultRequest request;
    request.Id = _opponent ? _opponent->Id : std::string{};
    request.Win = win;
    // Positive when the opponent stands higher, since a smaller place is better: from place 12
    // against place 7 it is 5.
    request.PlaceDiff = Data().Place - (_opponent ? _opponent->Place : 0);
    // The score and the place move on the server; the next sync brings them.
    Server().Requests().SendPvpResult(request, [](const PvpResponse*, bool) {});
}

// Bots are left out, while a row without player info counts as a real player. A place of -1 gives
// 0, as no row lies below it.
int PvpComponent::PlayersHigherThanMe() const {
    return static_cast<int>(std::ranges::count_if(_leaderboard, [this](const LeaderboardRequests::LeaderboardEntry& e) {
        return e.Place < Data().Place && !(e.Info && e.Info->IsBot());
    }));
}

void PvpComponent::SendBattleResultEvent(bool win) {
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("ArenaBattleResult", Data().League);
    parameters.Set("Win", win);
    parameters.Set("Points", Data().Score);
    parameters.Set("Place", Data().Place);
    parameters.Set("AmountOfPlayersHigher", PlayersHigherThanMe());
    if (_opponent) {
        const int own = OwnPower();
        const int difference = std::abs(own - _opponent->Power);
        // Integer division rounds the gap down to whole hundreds, so 1270 is reported as 1200.
        parameters.Set("PowerDiff", difference / 100 * 100);
        parameters.Set("MyPowerBigger", _opponent->Power < own);
    }
    Analytics::SendEvent("ArenaBattleResult", parameters);
}

void PvpComponent::UpdateActiveDay() {
    // Only the list of beaten opponents belongs to the day; the win count goes on, and with it the
    // progress through the starting bot battles.
    Data().DefeatedOpponents.clear();
}

void PvpComponent::ReplaceWithStartBots(std::vector<PvpOpponentsResponse::Opponent>& opponents) {
    ReplaceWithStartBots(opponents, OwnPower(), MainChain().Level());
}

void PvpComponent::ReplaceWithStartBots(std::vector<PvpOpponentsResponse::Opponent>& opponents, int ownPower,
                                        int level) {
    // Wins, not battles played, end the bot phase: a player who keeps losing goes on meeting bots.
    if (!Config() || Data().Wins >= Config()->StartBotBattles || Config()->StartBotCount <= 0) {
        return;
    }
    const int count = Config()->StartBotCount;
    int place = FirstBotPlace - count;
    SystemRandom random;
    // Each pass swaps one entry, so the list keeps its length. Passes count down, which makes the
    // first bot the highest in level: with a count of 3 at campaign level 10, the bots get levels
    // 13, 12 and 11.
    for (int pass = count; pass >= 1 && !opponents.empty(); --pass) {
        const PvpOpponentsResponse::Opponent* strongest = Strongest(opponents);
        // Copied before the erase, which would leave the pointer aimed at another entry or past
        // the end.
        const PvpOpponentsResponse::Opponent removed = *strongest;
        opponents.erase(opponents.begin() + (strongest - opponents.data()));
        const int seed = random.NextInt(BotSeedMin, 0);
        // Bot power is a random share of the player's own: a factor of 0.8 at 1000 power gives
        // 800.
        const int power = static_cast<int>(Config()->StartBotPower.GetRandom() * static_cast<float>(ownPower));
        const int botLevel = level + pass;
        // Starts from the removed opponent, so whatever is not overwritten below, such as the
        // score, stays as the server offered it.
        PvpOpponentsResponse::Opponent bot = removed;
        bot.Id = Format("bot_{0}_{1}_{2}_{3}_startbattles", seed, power, botLevel, removed.Score);
        bot.Place = place + count;
        bot.Power = power;
        opponents.push_back(std::move(bot));
        place += 1;
    }
}

// ---- Calendar ----

void PvpComponent::CollectLaunches(std::int32_t from, std::int32_t to, std::vector<Ref<CalendarLaunch>>& launches) {
    // Seasons are counted from the announced end, so until a sync has brought one there is nothing
    // to place in the calendar.
    if (!Config() || !Config()->ShowInCalendar || !Unlocked() || Data().Timestamp <= 0) {
        return;
    }
    // Caps the bars at one per day of the range plus one, however short the season is: three days
    // allow 4.
    const int most = (to - from) / DaySeconds + 1;
    EventLaunchEnumerator::Sequence sequence = EventLaunchEnumerator::Enumerate(*this, from, to, most);
    EventLaunchEnumerator::Launch launch;
    while (sequence.Next(launch)) {
        const Ref<CalendarLaunch> bar = SeasonCalendarBar::Make(*Config(), launch, "Pvp", CalendarGroup::Pvp);
        // Set after the bar is made, because the action is built from the finished launch.
        bar->Open = OpenActionFor(*bar);
        launches.push_back(bar);
    }
}

std::function<void()> PvpComponent::OpenActionFor(const CalendarLaunch& launch) const {
    // An empty function means the bar has nothing to open.
    if (!Config() || !Config()->CalendarOpen) {
        return {};
    }
    return SeasonCalendarBar::OpenWhileRunning(Config()->CalendarOpen, launch);
}

// Seasons are numbered from the announced end, where index 0 begins, so the season running up to
// it is -1. With an end at 1000 and a duration of 100, 950 gives -1 and 1000 gives 0. A duration
// of 0 yields the smallest integer, which the start calculation multiplies by 0.
std::int32_t PvpComponent::SeasonIndexAt(std::int32_t t) const {
    const int duration = Config() ? Config()->CalendarSeasonDuration : 0;
    return FloorToInt(static_cast<float>(t - Data().Timestamp) / static_cast<float>(duration));
}

std::int32_t PvpComponent::StartTimestampAt(std::int32_t t) const {
    const int duration = Config() ? Config()->CalendarSeasonDuration : 0;
    return Data().Timestamp + SeasonIndexAt(t) * duration;
}

// The end equals the next season's start, so that moment already belongs to the next season.
std::int32_t PvpComponent::EndTimestampAt(std::int32_t t) const {
    const int duration = Config() ? Config()->CalendarSeasonDuration : 0;
    return StartTimestampAt(t) + duration;
}

// Looking from one second earlier lets a season that starts exactly at t count as the answer: with
// starts at 900 and 1000, asking at 1000 gives 1000 and asking at 1001 gives 1100.
std::int32_t PvpComponent::NextStartTimestampAfter(std::int32_t t) const {
    const int duration = Config() ? Config()->CalendarSeasonDuration : 0;
    return StartTimestampAt(t - 1) + duration;
}

std::int32_t PvpComponent::NumAt(std::int32_t t) const {
    return SeasonIndexAt(t);
}

// ---- Mail ----

RewardList PvpComponent::PvpMailRewardProvider::GetRewards(const std::string& payload, bool consume) {
    const std::optional<PvpResponse::Reward> reward = ReadReward(payload);
    if (!reward) {
        return {};
    }
    // Only a real claim is reported to analytics; looking at the rewards with consume off leaves
    // no trace.
    if (consume) {
        engine::Json parameters = engine::Json::MakeObject();
        parameters.Set("ArenaId", reward->Arena);
        parameters.Set("Place", reward->Place);
        parameters.Set("Timestamp", reward->Timestamp);
        parameters.Set("Points", reward->Points);
        parameters.Set("AmountOfPlayersHigher", reward->Players);
        Analytics::SendEvent(reward->Daily ? "ArenaDayReward" : "ArenaLeagueReward", parameters);
    }
    return RewardsOf(*reward).value_or(RewardList{});
}

std::string PvpComponent::PvpMailRewardProvider::GetText(const std::string& mailText,
                                                         const std::string& payload) const {
    const std::optional<PvpResponse::Reward> reward = ReadReward(payload);
    if (!reward) {
        return {};
    }
    // The arena number forms the localisation key, so arena 3 reads League3. The mail text then
    // receives the place as its first argument and the league name as its second.
    const std::string league = LocalizationExtensions::Localized(Format("League{0}", reward->Arena));
    const std::array<FormatArgument, 2> arguments{FormatArgument(reward->Place), FormatArgument(league)};
    return Localization::Get(mailText, arguments);
}

std::optional<ILeaderboardMailProvider::Rows>
PvpComponent::PvpMailRewardProvider::GetLeaderboard(const std::string&, const std::string& payload) const {
    const std::optional<PvpResponse::Reward> reward = ReadReward(payload);
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // The board comes from the mail's own payload, so it shows the group as announced with the
    // reward and not the current one. Without a board the mail has none to show.
    if (!reward || reward->Board.empty() || !profile) {
        return std::nullopt;
    }
    return MailLeaderboard::Build(reward->Board, *profile);
}

}

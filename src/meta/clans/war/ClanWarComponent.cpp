/*
 * Keeps the client's copy of the clan war in step with the server and turns finished wars and
 * seasons into mails. Sync and MoveTo send requests behind the input blocker and hand an answer
 * that has a map to DoSync, which runs the scores on to now, compares bosses, stores the map from
 * the clan's own side, processes results and then raises the change event. The order inside DoSync
 * matters, because several steps read the old map and others the new one. Mails carry JSON
 * payloads, which the reward providers read back later and judge against the current profile and
 * configuration. The attempt counters and the calendar bars work from the saved model and the
 * configuration without a request.
 */
#include "meta/clans/war/ClanWarComponent.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics/Analytics.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/war/ClanWarResponse.h"
#include "meta/events/EventLaunchEnumerator.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/halloffame/HallOfFameComponent.h"
#include "meta/leagues/LeagueRewardsConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/pvp/SeasonCalendarBar.h"
#include "meta/server_client/MailLeaderboard.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ShardSeasons.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "meta/shop/WalletPrices.h"
#include "meta/vip/VipComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/InputBlockerUI.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(ClanWarComponent::SeasonInfo) {
    FIELD(Season);
    FIELD(Basket);
    FIELD(StartTime);
    FIELD(EndTime);
}

DESCRIBE(ClanWarComponent::LeaderboardInfo) {
    FIELD(Season);
    FIELD(Basket);
}

// The scale caches, the lose killer and the boss-battle flag are members of the component and not
// of this model, so they are not among the described fields.
DESCRIBE(ClanWarComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Id);
    FIELD(Map);
    FIELD(BossLevels);
    FIELD(EndlessCount);
    FIELD(Attemps);
    FIELD(PaidAttemps);
    FIELD(CompletedTimestamp);
    FIELD(LastCompletedFetch);
    FIELD(Season);
    FIELD(Leaderboard);
}

// The providers have no fields to describe: what they need comes in the mail's payload and from
// the current profile.
DESCRIBE(ClanWarComponent::ClanWarCompletedMailRewardProvider, MailboxConfig::IRewardsProvider) {}
DESCRIBE(ClanWarComponent::ClanWarSeasonCompletedMailRewardProvider, MailboxConfig::IRewardsProvider) {}

PROFILE_COMPONENT_WITH_MODEL(ClanWar, ClanWarComponent, "ClanWar");

namespace {

constexpr int DaySeconds = 86400;
// Twelve hours; a war joined sooner than this after its start is reported with FindPair set.
constexpr int FindPairSeconds = 43200;
// The most leaderboard rows that a won war's mail keeps.
constexpr int MailBoardSize = 5;

/// The points a rate earns over the seconds since its stamp; nothing for a negative or endless product.
std::int32_t Extrapolated(float rate, std::int32_t seconds) {
    // The product is taken in double because a float cannot hold every 32-bit count of seconds
    // exactly.
    const double product = static_cast<double>(rate) * static_cast<double>(seconds);
    // The range is tested before the cast, since casting a double that does not fit into an
    // integer is undefined. A product too large for the integer gives 0 and is not capped.
    if (!std::isfinite(product) || product <= 0.0 || product >= 2147483647.0) {
        return 0;
    }
    // The cast drops the fraction: a rate of 0.5 over 7 seconds gives 3.5 and so 3 points.
    return static_cast<std::int32_t>(product);
}

// Exchanges the two clans' statuses and passes others, such as Zombie, through unchanged.
ClanWarMap::ObjectStatus Swapped(ClanWarMap::ObjectStatus status) {
    if (status == ClanWarMap::ObjectStatus::My) {
        return ClanWarMap::ObjectStatus::Opponent;
    }
    if (status == ClanWarMap::ObjectStatus::Opponent) {
        return ClanWarMap::ObjectStatus::My;
    }
    return status;
}

// Turns a parse or read error into a warning and an empty result, so the callers treat a broken
// payload as a mail without rewards or board.
template <class T>
std::optional<T> ReadPayload(const std::string& payload) {
    try {
        T record;
        Serializer::Read(record, engine::Json::Parse(payload));
        return record;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[ClanWar] a mail payload could not be read: ") + error.what());
        return std::nullopt;
    }
}

// The mail providers hold no component, so they reach the configuration through the current
// player; without a profile it is null.
Ref<ClanWarConfig> CurrentConfig() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->ClanWar().Config() : nullptr;
}

std::string CurrentClanId() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Clan().Id() : std::string();
}

/// A finished war's mail has a rule of its own: a draw only counts as won when the clan scored at all.
bool IsWonWar(const ClanWarResponse::Data& war, const std::string& clanId) {
    // With equal scores both clans get the same verdict: 5 to 5 is won by both, 0 to 0 by neither.
    if (war.Score == war.OpponentScore) {
        return war.Score > 0;
    }
    const bool firstSideWon = war.Score > 0 && war.Score >= war.OpponentScore;
    // The first side's verdict is turned round when the clan was the opponent: at 30 to 50 the
    // first side lost, so the opponent clan won. An id that is not the opponent's is judged as the
    // first side.
    return war.OpponentClanId == clanId ? !firstSideWon : firstSideWon;
}

}

// ---- Queries ----

Ref<ClanWarMapConfig> ClanWarComponent::MapConfig() const {
    // The map's id is the war's name as ApplyMap stored it, not the numeric war id.
    return Config() ? Config()->FindMap(Data().Map.Id) : nullptr;
}

std::int32_t ClanWarComponent::RemainTime() const {
    // Falls to zero and below once the war is over, so callers compare with 0 or 1 and must not
    // expect a clamped value.
    return Data().Map.Timestamp - TimeComponent::TimestampWithUtcOffset();
}

bool ClanWarComponent::IsSeasonBeforeShardStart() const {
    // UnknownSeason is the largest integer, so a season the server has not named yet does not
    // count as early.
    return Data().Season.Season < ShardSeasons::ClanFirst();
}

bool ClanWarComponent::NeedShowNotification() const {
    return RemainTime() >= 1 && RemainAttemps() >= 1 &&
           Data().Season.StartTime < TimeComponent::TimestampWithUtcOffset();
}

ClanWarComponent::LeaderboardInfo ClanWarComponent::Leaderboard() const {
    // DoSync overwrites the stored record only when an answer brings a basket, so an answer
    // without one leaves the earlier leaderboard in place.
    if (Data().Leaderboard.Basket >= 0) {
        return Data().Leaderboard;
    }
    return {.Season = Data().Season.Season, .Basket = -1};
}

const std::string& ClanWarComponent::SelectedPlayer() const {
    return Profile().PlayfabId();
}

std::int32_t ClanWarComponent::Attemps() const {
    if (!Config()) {
        return 0;
    }
    // An empty VipFreeAttemp switches the bonus off; otherwise an active level adds one attempt to
    // the configured number.
    const bool vip = !Config()->VipFreeAttemp.empty() && Vip().HasActiveLevel(Config()->VipFreeAttemp);
    return Config()->Attemps + (vip ? 1 : 0);
}

Ref<IPrice> ClanWarComponent::BuyAttempPrice() const {
    const Ref<GemsPrice> price = New<GemsPrice>();
    // With a step of 50 gems and two attempts bought today, the next costs 50 * 3 = 150. Without a
    // configuration the price is 0, but CanBuyAttemp then refuses the purchase.
    price->Value = (Config() ? Config()->AttempsPrice : 0) * (Data().PaidAttemps + 1);
    return price;
}

bool ClanWarComponent::CanBuyAttemp() const {
    return Config() && !Profile().IsCheater() && Data().PaidAttemps < Config()->MaxPaidAttemps;
}

std::int64_t ClanWarComponent::ClanPower() const {
    std::int64_t power = 0;
    for (const ClanMember& member : Clan().Members()) {
        const Ref<PublicPlayerInfo> card = Server().Players().GetShortPlayerInfo(member.PlayfabId);
        // A member whose card is not at hand adds nothing, so the sum can be lower than the clan's
        // real power.
        power += card ? card->Statistics.Power : 0;
    }
    return power;
}

// The pointer leads into the map's point list, so it must not be kept across ApplyMap, which
// replaces the list, or GetPoint, which may grow it.
const ClanWarMap::Point* ClanWarComponent::MyPoint() const {
    const std::string& me = SelectedPlayer();
    for (const ClanWarMap::Point& point : Data().Map.Points) {
        // The check for an empty id keeps a player without one from matching points that nobody
        // holds.
        if (!me.empty() && point.Player == me) {
            return &point;
        }
    }
    return nullptr;
}

int ClanWarComponent::BossIndexOf(std::int32_t objectId) const {
    const Ref<ClanWarMapConfig> map = MapConfig();
    // With 10 objects and 3 bosses, object 7 gives 7 + 3 - 10 = 0 and object 9 gives 2. An
    // ordinary object gives a negative number, as does a missing map configuration, so callers
    // test for that before indexing.
    return map ? objectId + map->BossCount - static_cast<int>(map->Objects.size()) : -1;
}

// ---- Server ----

void ClanWarComponent::Sync(std::function<void(bool success)> onCompleted) {
    InputBlockerUI::Show();
    ClanWarGetRequest request;
    request.Season = Data().Season.Season;
    request.Timestamp = Data().CompletedTimestamp;
    request.Rating = Clan().Info().Score;
    request.Power = ClanPower();
    request.ReadOnly = false;
    // The answer comes through a callback, so the handle is tested there in case the component is
    // gone by then.
    const Handle<ClanWarComponent> self(this);
    Server().Requests().ClanWarGet<ClanWarResponse>(request, true,
                                                    [self, onCompleted](const ClanWarResponse* answer, bool success) {
                                                        // What is applied depends on what the answer holds;
                                                        // the success flag is only passed on to the caller.
                                                        if (self && answer && answer->Map) {
                                                            self->DoSync(*answer, false);
                                                        } else if (self && answer) {
                                                            // An answer without a map still names the season and
                                                            // may carry the result of the last one, so these are
                                                            // taken without touching the stored map.
                                                            self->Data().Season = answer->Season;
                                                            self->ProcessSeasonEndResult(*answer);
                                                        }
                                                        // Stands outside the checks above so that the
                                                        // blocker goes away even when there is no answer or
                                                        // no component.
                                                        InputBlockerUI::Hide();
                                                        if (onCompleted) {
                                                            onCompleted(success);
                                                        }
                                                    });
}

void ClanWarComponent::MoveTo(const ClanWarMap::Point& point, std::function<void()> onCompleted, bool win,
                              float bossHp) {
    InputBlockerUI::Show();
    ClanWarRequest request;
    request.Season = Data().Season.Season;
    request.PlayerId = SelectedPlayer();
    request.Object = point.ObjectId;
    request.Point = point.Id;
    request.Win = win;
    request.BossHp = bossHp;
    // Read before the request goes out, because the point may lie in the map's list or in
    // _endlessPoint, and both can change before the answer arrives.
    const bool endless = point.IsEndless();
    const Handle<ClanWarComponent> self(this);
    Server().Requests().ClanWarMove<ClanWarResponse>(
        request, [self, onCompleted, win, endless](const ClanWarResponse* answer, bool) {
            if (self && answer && answer->Map) {
                // The win is counted only once an answer with a map arrives, and before DoSync, so
                // listeners to the change event already see the next endless zombies.
                if (win && endless) {
                    self->Data().EndlessCount += 1;
                }
                // The player has just acted on the map, so a change of their place is no defeat to
                // explain and the lose killer is reset.
                self->DoSync(*answer, true);
            }
            InputBlockerUI::Hide();
            if (onCompleted) {
                onCompleted();
            }
        });
}

void ClanWarComponent::DoSync(const ClanWarResponse& answer, bool resetLoseKiller) {
    _isBossBattle = false;
    // A copy is needed because ApplyMap replaces the list that MyPoint looks into, and
    // FindLoseKiller compares the old place with the new map.
    std::optional<ClanWarMap::Point> myPoint;
    if (const ClanWarMap::Point* mine = MyPoint()) {
        myPoint = *mine;
    }
    const ClanWarResponse::Data& war = *answer.Map;
    // A different war makes the old place, the fixed boss levels and the cached scales
    // meaningless. The test has to come before the new id is stored below.
    if (war.Id != Data().Id) {
        myPoint.reset();
        Data().BossLevels.clear();
        _pointScalesCache.clear();
        _bossScalesCache.clear();
        _endlessScalesCache.clear();
    }
    ClanWarResponse extrapolated = answer;
    ClanWarResponse::Data& data = *extrapolated.Map;
    const std::int32_t now = TimeComponent::TimestampWithUtcOffset();
    // A score of 100 with a rate of 0.5 and a stamp 60 seconds old becomes 130. Both scores use
    // the same stamp, so it may move to now only after the second line.
    data.Score += Extrapolated(data.ScoreAcc, now - data.ScoreTimestamp);
    data.OpponentScore += Extrapolated(data.OpponentScoreAcc, now - data.ScoreTimestamp);
    data.ScoreTimestamp = now;
    const bool opponentSide = Clan().Id() != data.ClandId;
    // Must run before ApplyMap, since it compares the answer's boss stamps with those of the map
    // still stored.
    ReconcileBosses(extrapolated);
    Data().Season = extrapolated.Season;
    // The basket comes from the war's own data and replaces the one in the answer's season record.
    Data().Season.Basket = data.Basket;
    if (data.Basket >= 0) {
        Data().Leaderboard.Season = extrapolated.Season.Season;
        Data().Leaderboard.Basket = data.Basket;
    }
    Data().Id = data.Id;
    ApplyMap(extrapolated, opponentSide);
    ProcessCompleted(extrapolated);
    ProcessSeasonEndResult(extrapolated);
    if (resetLoseKiller) {
        _loseKillerId.clear();
    } else if (myPoint) {
        FindLoseKiller(*myPoint);
    }
    // Has to follow ApplyMap, because the join event reads the end time from the stored map.
    SendMapEvent(extrapolated);
    // Raised last, so listeners find the map, the season and the mails already up to date.
    _onChanged.Raise();
}

void ClanWarComponent::ReconcileBosses(const ClanWarResponse& answer) {
    const std::vector<std::int32_t>& bosses = answer.Map->Bosses;
    const std::vector<std::int32_t>& current = Data().Map.BossSpawnTimestamp;
    std::vector<std::int32_t>& levels = Data().BossLevels;
    for (size_t index = 0; index < bosses.size(); ++index) {
        // A boss that the old map did not list counts as -1, so a real stamp differs from it and
        // the boss starts afresh.
        const std::int32_t known = index < current.size() ? current[index] : -1;
        if (levels.size() <= index) {
            levels.resize(index + 1, -1);
        }
        // A changed stamp means another spawn, so the level and scale fixed for the previous one
        // are dropped. Going from {100, 200} to {100, 260} resets boss 1 and leaves boss 0 as it
        // was.
        if (known != bosses[index]) {
            levels[index] = -1;
            _bossScalesCache.erase(static_cast<int>(index));
        }
    }
}

void ClanWarComponent::ApplyMap(const ClanWarResponse& answer, bool opponentSide) {
    const ClanWarResponse::Data& war = *answer.Map;
    ClanWarMap map;
    map.Id = war.Name;
    // The server tells the war from the first clan's side; for the opponent clan the scores, the
    // other clan's id and the statuses are exchanged, so the rest of the client can read My as its
    // own.
    map.MyScore = opponentSide ? war.OpponentScore : war.Score;
    map.OpponentScore = opponentSide ? war.Score : war.OpponentScore;
    map.OpponentClan = opponentSide ? war.ClandId : war.OpponentClanId;
    map.Timestamp = war.Timestamp;
    map.Objects = war.Objects;
    map.PointsForCapture = war.PointsForCapture;
    map.PointsCountInObjectById = war.PointsCountInObjectById;
    map.Points = war.Points;
    map.BossSpawnTimestamp = war.Bosses;
    if (opponentSide) {
        for (ClanWarMap::Point& point : map.Points) {
            point.Status = Swapped(point.Status);
        }
    }
    Data().Map = std::move(map);
    // Works on the stored map and finds the configuration by its id, so it must come after the
    // assignment. It appends to BossHp, which relies on the map having been built anew.
    FillBossHp();
    if (opponentSide) {
        for (ClanWarMap::ObjectStatus& status : Data().Map.Objects) {
            status = Swapped(status);
        }
    }
}

void ClanWarComponent::FillBossHp() {
    ClanWarMap& map = Data().Map;
    const Ref<ClanWarMapConfig> config = MapConfig();
    // Without a map configuration the number of bosses is unknown and BossHp stays as it is, so it
    // can be shorter than the list of bosses.
    if (!config) {
        return;
    }
    const int objects = static_cast<int>(map.Objects.size());
    // Bosses are the last objects: with 10 objects and 3 bosses the loop visits 7, 8 and 9, which
    // become entries 0, 1 and 2.
    for (int object = objects - config->BossCount; object < objects; ++object) {
        float damage = 0.0f;
        for (const ClanWarMap::Point& point : map.Points) {
            // BossHp collects the damage done, not the health left: shares of 0.4 and 0.3 give
            // 0.7, and the clamp below stops at 1. Zombie points are left out because they stand
            // for nobody's attack.
            if (point.ObjectId == object && point.Status != ClanWarMap::ObjectStatus::Zombie) {
                damage += point.HP;
            }
        }
        map.BossHp.push_back(std::clamp(damage, 0.0f, 1.0f));
    }
    const std::int32_t now = TimeComponent::TimestampWithUtcOffset();
    for (size_t index = 0; index < map.BossHp.size(); ++index) {
        const std::int32_t respawn = CollectionExtensions::GetClamp(map.BossSpawnTimestamp, static_cast<int>(index));
        // A boss whose spawn time is still ahead is shown as fully beaten, whatever its points add
        // up to.
        if (respawn > 0 && respawn > now) {
            map.BossHp[index] = 1.0f;
        }
    }
}

void ClanWarComponent::FindLoseKiller(const ClanWarMap::Point& myPoint) {
    const ClanWarMap::Point* now = nullptr;
    for (const ClanWarMap::Point& point : Data().Map.Points) {
        // A point is known by both ids together, as in GetPoint.
        if (point.Id == myPoint.Id && point.ObjectId == myPoint.ObjectId) {
            now = &point;
            break;
        }
    }
    const std::string nowPlayer = now ? now->Player : std::string();
    // The same player still holds the place, so nothing was lost. A point that is no longer listed
    // counts as held by an empty name and goes on to the search.
    if (nowPlayer == myPoint.Player) {
        return;
    }
    // The new holder is the answer when the opponent stands there; DoSync raises the change event
    // afterwards, so none is raised here.
    if (now && now->Status == ClanWarMap::ObjectStatus::Opponent && !now->Player.empty()) {
        TakeLoseKiller(now->Player);
        return;
    }
    // The place is empty or held by someone else, so the battle records must tell who won against
    // the player.
    const Handle<ClanWarComponent> self(this);
    Server().Requests().ClanWarRecords([self](const ClanWarRecordsResponse* answer, bool success) {
        if (!self) {
            return;
        }
        const ClanWarRecordsResponse::Record* latest = nullptr;
        if (answer && success) {
            for (const ClanWarRecordsResponse::Record& record : answer->Records) {
                const bool againstMe = record.Opponent == self->SelectedPlayer() && record.Win;
                // Keeps the latest record in which another player attacked this one and won; of
                // two with equal stamps the first stays.
                if (againstMe && (!latest || record.Timestamp > latest->Timestamp)) {
                    latest = &record;
                }
            }
        }
        if (!latest) {
            self->_loseKillerId.clear();
            return;
        }
        self->TakeLoseKiller(latest->Player);
        // DoSync does not wait for the records, so listeners need a second event to learn the
        // name.
        self->_onChanged.Raise();
    });
}

void ClanWarComponent::TakeLoseKiller(const std::string& playerId) {
    _loseKillerId = playerId;
    Server().Players().UpdateShortPlayerInfo(playerId);
    Server().Heroes().GetHeroInfo(playerId);
}

void ClanWarComponent::SendMapEvent(const ClanWarResponse& answer) const {
    const ClanWarResponse::Data& war = *answer.Map;
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("Id", war.Id);
    parameters.Set("ClanId", war.ClandId);
    switch (war.Event) {
    case ClanWarResponse::EventType::Create:
        parameters.Set("ClanPower", static_cast<int>(war.Power));
        parameters.Set("ClanSeasonRaiting", war.Rating);
        Analytics::SendEvent("ClanWarCreateMap", parameters);
        break;
    case ClanWarResponse::EventType::Join: {
        // On joining, the answer's power and rating are set against this clan's own, which go out
        // as the Rival values; the differences are the answer's minus ours.
        const std::int32_t rating = Clan().Info().Score;
        const std::int64_t power = ClanPower();
        const std::int32_t now = TimeComponent::TimestampWithUtcOffset();
        parameters.Set("OpponentClanId", war.OpponentClanId);
        parameters.Set("ClanPower", static_cast<int>(war.Power));
        parameters.Set("ClanSeasonRaiting", war.Rating);
        parameters.Set("RivalClanSeasonRaiting", rating);
        parameters.Set("RivalClanPower", power);
        parameters.Set("DiffPower", war.Power - power);
        parameters.Set("DiffClanSeasonRaiting", war.Rating - rating);
        // Duration plus now minus the end time is the time since the start. With a duration of
        // 172800 and 150000 seconds left, 22800 have passed, which is under 43200, so the value is
        // true.
        parameters.Set("FindPair", (Config() ? Config()->Duration : 0) + now - Data().Map.Timestamp < FindPairSeconds);
        Analytics::SendEvent("ClanWarJoinMap", parameters);
        break;
    }
    case ClanWarResponse::EventType::Capture:
        parameters.Set("OpponentClanId", war.OpponentClanId);
        parameters.Set("RatingOfBuilding", war.EventData);
        Analytics::SendEvent("ClanWarCapture", parameters);
        break;
    case ClanWarResponse::EventType::Boss:
        parameters.Set("OpponentClanId", war.OpponentClanId);
        parameters.Set("HealthInLastBattle", war.EventData);
        Analytics::SendEvent("ClanWarBossKilled", parameters);
        break;
    case ClanWarResponse::EventType::None:
        break;
    }
}

void ClanWarComponent::ProcessCompleted(const ClanWarResponse& answer) {
    // The maximum keeps an older answer from moving the stamp back; the next request sends it to
    // the server.
    Data().CompletedTimestamp = std::max(Data().CompletedTimestamp, answer.Timestamp);
    // Taken from the client's clock, so OnMainMenuLoaded can tell whether results were processed
    // after the war's end.
    Data().LastCompletedFetch = TimeComponent::TimestampWithUtcOffset();
    for (size_t index = 0; index < answer.Completed.size(); ++index) {
        AddCompletedWarMail(answer, index);
    }
}

void ClanWarComponent::AddCompletedWarMail(const ClanWarResponse& answer, std::size_t index) {
    // A copy, because it is cut down before it becomes the mail's payload.
    ClanWarResponse::Data war = answer.Completed[index];
    war.Points.clear();
    const std::string& me = SelectedPlayer();
    // Only a player who fought, as attacker or as defender, gets the mail; clan members without a
    // record get none.
    const bool tookPart = std::ranges::any_of(war.Records, [&](const ClanWarRecordsResponse::Record& record) {
        return record.Player == me || record.Opponent == me;
    });
    if (!tookPart) {
        return;
    }
    const std::string clanId = Clan().Id();
    const bool onOpponentSide = war.OpponentClanId == clanId;
    const std::int32_t ownScore = onOpponentSide ? war.OpponentScore : war.Score;
    const std::int32_t otherScore = onOpponentSide ? war.Score : war.OpponentScore;
    const bool won = ownScore >= otherScore;
    if (won) {
        // Must be built before the records are cleared below. The first rows replace whatever Top
        // and Board held, and the two lists keep the same order.
        const Ref<LeaderboardRequests::Leaderboard> board =
            ClanWarRecordsResponse::CreateLeaderboard(war.Records, Profile());
        war.Top.clear();
        war.Board.clear();
        const size_t count = board ? std::min<size_t>(MailBoardSize, board->Entries.size()) : 0;
        for (size_t row = 0; row < count; ++row) {
            const LeaderboardRequests::LeaderboardEntry& entry = board->Entries[row];
            const std::string id = entry.Info ? entry.Info->PlayfabId : std::string();
            war.Top.push_back(entry.Info ? entry.Info->Name : id);
            war.Board.push_back({.Id = id, .Score = entry.Score, .Place = entry.Place});
        }
    }
    war.Records.clear();
    const Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = Mailbox().GetNextId();
    // Mails are dated without the player's UTC offset, unlike the war's times.
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = "clan_war.mail.header";
    mail->Reciever = "clan_war.mail.receiver";
    // The payload holds the war and not the rewards; the provider with this id works those out
    // each time from the configuration and clan of that moment.
    mail->Rewards.push_back({ClanWarCompletedMailRewardProvider::Id, Serializer::Write(war).Dump()});
    Mailbox().AddMail(mail);

    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("Id", war.Name);
    parameters.Set("ClanId", clanId);
    parameters.Set("OpponentClanId", onOpponentSide ? war.ClandId : war.OpponentClanId);
    parameters.Set("ClanPower", ClanPower());
    parameters.Set("ClanSeasonRaiting", Clan().Info().Score);
    parameters.Set("ClanBattleRaiting", ownScore);
    parameters.Set("Win", won);
    Analytics::SendEvent("ClanWarLetterForBattle", parameters);
}

void ClanWarComponent::ProcessSeasonEndResult(const ClanWarResponse& answer) {
    if (!answer.SeasonEndResult) {
        return;
    }
    const ClanWarResponse::ClanWarSeasonEndResult& result = *answer.SeasonEndResult;
    if (result.Season == -1 || result.Season < ShardSeasons::ClanFirst()) {
        return;
    }
    // The season enters the hall of fame even when the clan has no place or the place earns no
    // mail.
    HallOfFame().AddClanSeason(result.Season, result.Bucket);
    if (result.Place < 0 || !Config() || !Config()->SeasonRewards) {
        return;
    }
    // Places count from 0 in the answer and from 1 in the rewards, so place 0 looks up 1. A place
    // without rewards sends no mail.
    if (!Config()->SeasonRewards->GetRewardsByPlace(result.Place + 1, 0)) {
        return;
    }
    const Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = Mailbox().GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = "clan_war.mail.header_season";
    mail->Reciever = "clan_war.mail.receiver";
    mail->Rewards.push_back({ClanWarSeasonCompletedMailRewardProvider::Id, Serializer::Write(result).Dump()});
    Mailbox().AddMail(mail);

    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("ClanId", Clan().Id());
    parameters.Set("Score", result.Score);
    parameters.Set("Season", result.Season);
    parameters.Set("Place", result.Place);
    Analytics::SendEvent("ClanWarLetterForSeason", parameters);
}

// ---- Mails ----

RewardList ClanWarComponent::ClanWarCompletedMailRewardProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<ClanWarResponse::Data> war = ReadPayload<ClanWarResponse::Data>(payload);
    const Ref<ClanWarConfig> config = CurrentConfig();
    if (!war || !config) {
        return {};
    }
    const bool won = IsWonWar(*war, CurrentClanId());
    return won ? config->WinRewards : RewardList{};
}

std::string ClanWarComponent::ClanWarCompletedMailRewardProvider::GetText(const std::string&,
                                                                          const std::string& payload) const {
    const std::optional<ClanWarResponse::Data> war = ReadPayload<ClanWarResponse::Data>(payload);
    const bool won = war && IsWonWar(*war, CurrentClanId());
    return LocalizationExtensions::Localized(won ? "clan_war.mail.text_win" : "clan_war.mail.text");
}

std::optional<ILeaderboardMailProvider::Rows>
ClanWarComponent::ClanWarCompletedMailRewardProvider::GetLeaderboard(const std::string&,
                                                                     const std::string& payload) const {
    const std::optional<ClanWarResponse::Data> war = ReadPayload<ClanWarResponse::Data>(payload);
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // The board goes with a victory only, judged by the same rule as the rewards.
    if (!war || !profile || war->Board.empty() || !IsWonWar(*war, CurrentClanId())) {
        return std::nullopt;
    }
    return MailLeaderboard::Build(war->Board, *profile);
}

RewardList ClanWarComponent::ClanWarSeasonCompletedMailRewardProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<ClanWarResponse::ClanWarSeasonEndResult> result =
        ReadPayload<ClanWarResponse::ClanWarSeasonEndResult>(payload);
    const Ref<ClanWarConfig> config = CurrentConfig();
    // The checks are repeated here because the configuration may have changed since the mail was
    // written.
    if (!result || result->Place < 0 || !config || !config->SeasonRewards) {
        return {};
    }
    return config->SeasonRewards->GetRewardsByPlace(result->Place + 1, 0).value_or(RewardList{});
}

std::string ClanWarComponent::ClanWarSeasonCompletedMailRewardProvider::GetText(const std::string&,
                                                                                const std::string& payload) const {
    const std::optional<ClanWarResponse::ClanWarSeasonEndResult> result =
        ReadPayload<ClanWarResponse::ClanWarSeasonEndResult>(payload);
    std::string text = LocalizationExtensions::Localized("clan_war.mail.season.text");
    // Without a readable result there is nothing to fill in, so the text is returned with its
    // placeholders.
    if (!result) {
        return text;
    }
    return engine::Format(text, result->Season + ShardSeasons::ClanShift(), result->Place + 1, result->Score);
}

// ---- Points and attempts ----

ClanWarMap::Point* ClanWarComponent::GetPoint(std::int32_t id, std::int32_t objectId) {
    // Endless zombies have negative ids: -1 is index 0 and -3 is index 2. The result lies in one
    // shared member, so the next endless call overwrites it.
    if (id < 0 && objectId == -1) {
        _endlessPoint = GetEndlessZombiePoint(-1 - id);
        return &_endlessPoint;
    }
    for (ClanWarMap::Point& point : Data().Map.Points) {
        if (point.Id == id && point.ObjectId == objectId) {
            return &point;
        }
    }
    ClanWarMap::Point zombie;
    zombie.Id = id;
    zombie.ObjectId = objectId;
    zombie.Status = ClanWarMap::ObjectStatus::Zombie;
    zombie.HP = 1.0f;
    // The new point joins the stored map until the next answer replaces it. Growing the list can
    // move it, so pointers to points taken earlier must not be used afterwards.
    Data().Map.Points.push_back(zombie);
    return &Data().Map.Points.back();
}

ClanWarMap::Point ClanWarComponent::GetEndlessZombiePoint(std::int32_t index) const {
    ClanWarMap::Point point;
    point.Id = -1 - index;
    point.ObjectId = -1;
    point.Status = ClanWarMap::ObjectStatus::Zombie;
    point.HP = 1.0f;
    // The seed stays the same until a win or a new end time, so the same zombie comes back on each
    // call. With 3 wins, an end time of 1000 and index 2 it is 300 + 1000 - 2 = 1298; the next win
    // moves it by 100, which keeps indexes below 100 from meeting earlier seeds.
    point.Seed = Data().EndlessCount * 100 + Data().Map.Timestamp - index;
    return point;
}

bool ClanWarComponent::SpendAttemp() {
    if (Data().Attemps >= Attemps()) {
        return false;
    }
    Data().Attemps += 1;
    return true;
}

bool ClanWarComponent::BuyAttemp() {
    // The price is consumed last, so a refused purchase costs nothing.
    if (!CanBuyAttemp() || !BuyAttempPrice()->Consume(Source)) {
        return false;
    }
    // The purchase takes one off the used count instead of raising the allowance: bought with none
    // used, it gives -1, and RemainAttemps shows one more than the allowance.
    Data().Attemps -= 1;
    Data().PaidAttemps += 1;
    return true;
}

// ---- Membership and lifecycle ----

void ClanWarComponent::EnterClan() {
    const std::int32_t now = TimeComponent::TimestampWithUtcOffset();
    // Both stamps start at the moment of joining, so the next request names no earlier time.
    Data().CompletedTimestamp = now;
    Data().LastCompletedFetch = now;
    Data().Season.Season = UnknownSeason;
    Data().Leaderboard = LeaderboardInfo{};
}

void ClanWarComponent::LeaveClan() {
    // The attempt counters are left alone, so leaving a clan and joining another does not give the
    // day's attempts back.
    Data().Map = ClanWarMap{};
    Data().Season = SeasonInfo{};
    Data().Leaderboard = LeaderboardInfo{};
}

void ClanWarComponent::UpdateActiveDay() {
    // Resetting to 0 also ends attempts that were bought and not used, since these had pushed the
    // count below zero.
    Data().Attemps = 0;
    Data().PaidAttemps = 0;
}

void ClanWarComponent::OnMainMenuLoaded() {
    const bool over = Data().Map.Timestamp > 0 && RemainTime() < 1;
    // Asks only for a war that has ended and was not processed since: for an end at 1000, a last
    // fetch at 900 sends the request and one at 1200 does not.
    if (!Clan().HasClan() || !over || Data().LastCompletedFetch >= Data().Map.Timestamp) {
        return;
    }
    ClanWarGetRequest request;
    request.Season = Data().Season.Season;
    request.Timestamp = Data().CompletedTimestamp;
    request.Rating = Clan().Info().Score;
    request.Power = ClanPower();
    request.ReadOnly = true;
    const Handle<ClanWarComponent> self(this);
    Server().Requests().ClanWarGet<ClanWarResponse>(request, false,
                                                    [self](const ClanWarResponse* answer, bool success) {
                                                        if (self && answer && success) {
                                                            // Only the finished wars are taken from this answer;
                                                            // the stored map and season stay as they are until
                                                            // Sync.
                                                            self->ProcessCompleted(*answer);
                                                        }
                                                    });
}

// ---- Calendar ----

void ClanWarComponent::CollectLaunches(std::int32_t from, std::int32_t to, std::vector<Ref<CalendarLaunch>>& launches) {
    if (!Config() || !Config()->ShowInCalendar || !Clan().Config() || !Clan().Config()->Feature ||
        !Clan().Config()->Feature->IsUnlocked()) {
        return;
    }
    // Allows one launch for each full day of the range and one more, so three days give at most 4.
    const int most = (to - from) / DaySeconds + 1;
    EventLaunchEnumerator::Sequence sequence = EventLaunchEnumerator::Enumerate(*Config(), from, to, most);
    EventLaunchEnumerator::Launch launch;
    while (sequence.Next(launch)) {
        if (launch.Num < ShardSeasons::ClanFirst()) {
            continue;
        }
        const Ref<CalendarLaunch> bar = SeasonCalendarBar::Make(*Config(), launch, "ClanWar", CalendarGroup::Seasonal);
        bar->Open = OpenActionFor(*bar);
        launches.push_back(bar);
    }
}

std::function<void()> ClanWarComponent::OpenActionFor(const CalendarLaunch& launch) const {
    // An empty function means the bar cannot be opened. It depends on the war's own feature, while
    // the bar itself is shown once the clan feature is unlocked.
    if (!Config() || !Config()->CalendarOpen || !Config()->Feature || !Config()->Feature->IsUnlocked()) {
        return {};
    }
    return SeasonCalendarBar::OpenWhileRunning(Config()->CalendarOpen, launch);
}

}

// The clan raid: synchronisation with the server, attempts, the boss battles and their results, path rewards, boss
// chests, the standings and the badge.

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanRaidConfig.h"
#include "meta/clans/clan/RaidMailRewardProvider.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/RaidMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/shop/IPrice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

// Keeps a local copy of the clan raid in Data().Raid in step with the server and runs the boss
// battles against it. SyncRaid fetches the raid, OnRaidAnswer rebuilds the totals from the
// members' shares, HandleBossKills mails the kills, and SendRaidResults reports what is pending. A
// battle runs from StartRaidBattle through GetArenaConfig and ApplyBossDamage to OnEndLevel, which
// records the damage and reports it. Boss progress is the share of health removed, with 1 meaning
// killed: Bosses holds the clan's total, MyBosses the player's part still to be reported. Rewards,
// Chests and Mails mark what has been handled.
constexpr size_t KillMailTop = 5;

/// The entry at the index; 0 outside the list.
float Safe(const std::vector<float>& list, std::int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0.0f;
}

/// The entry at the index clamped into the list; 0 for an empty list.
float Clamped(const std::vector<float>& list, std::int32_t index) {
    if (list.empty()) {
        return 0.0f;
    }
    const std::int32_t last = static_cast<std::int32_t>(list.size()) - 1;
    return list[static_cast<size_t>(std::clamp(index, 0, last))];
}

bool Holds(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::ranges::find(list, value) != list.end();
}

// Fills with zeros up to the index and never shrinks: a list of one entry grown to index 2 has
// three. Callers need this before they write at the index, since the server's lists may be shorter
// than the stage.
void GrowTo(std::vector<float>& list, std::int32_t index) {
    if (static_cast<std::int32_t>(list.size()) <= index) {
        list.resize(static_cast<size_t>(index) + 1, 0.0f);
    }
}

/// A percentage of a boss, truncated after the float arithmetic; never below 0.
std::int32_t PercentOf(float share) {
    // A share of 0.25 gives 25, while 0.004 gives 0 and therefore earns no boss reward in
    // OnEndLevel.
    return std::max(0, static_cast<std::int32_t>(share * 100.0f));
}

}

// Null both without a clan config and when that config has no raid, so one test covers both cases.
const ClanRaidConfig* ClanComponent::RaidConfig() const {
    return Config() ? Config()->Raid.Get() : nullptr;
}

bool ClanComponent::IsRaidUnlocked() const {
    return Config() && Config()->FeatureRaid && Config()->FeatureRaid->IsUnlocked();
}

// Failed preconditions complete with false at once, before any request is made. Success means that
// the raid was loaded; it says nothing about whether the server accepted the results sent
// afterwards.
void ClanComponent::SyncRaid(std::function<void(bool success)> onCompleted) {
    const auto complete = [onCompleted](bool success) {
        if (onCompleted) {
            onCompleted(success);
        }
    };
    if (!IsRaidUnlocked() || !HasClan() || !RaidConfig()) {
        complete(false);
        return;
    }
    // The reply can arrive after the component is gone, so the callback holds a handle and tests
    // it instead of using this.
    const Handle<ClanComponent> self(this);
    Server().Requests().GetRaid(Id(), [self, complete](const RaidResponse* reply, bool success) {
        if (!self || !success || !reply) {
            complete(false);
            return;
        }
        self->OnRaidAnswer(*reply);
        // Sent only after the answer is applied, because the request takes its timestamp and the
        // check on finished levels from the refreshed raid.
        self->SendRaidResults();
        complete(true);
    });
}

void ClanComponent::OnRaidAnswer(const RaidResponse& reply) {
    RaidInfo& raid = Data().Raid;
    const bool same = raid.Id == reply.Id;
    std::int32_t levels = 0;
    for (const ClanRaidMember& member : reply.Members) {
        levels += member.Levels;
    }
    // A new Id or a new Timestamp discards the local state. Only a new Id also marks passed path
    // rewards as taken here and finished bosses as handled in HandleBossKills; a new Timestamp
    // under the same Id leaves them to be earned.
    if (!same || raid.Timestamp != reply.Timestamp) {
        raid = FreshRaid();
        raid.Id = reply.Id;
        raid.Timestamp = reply.Timestamp;
        if (!same) {
            // Path rewards passed before the player saw this raid are not given.
            raid.SeenLevels = levels;
            for (const ClanRaidConfig::RewardOnPath& reward : RaidConfig()->PathRewards) {
                // Stopping at the first higher level relies on PathRewards being in ascending
                // order of Level; an unsorted list would leave passed rewards unmarked.
                if (reward.Level > levels) {
                    break;
                }
                raid.Rewards.push_back(reward.Level);
            }
        }
    }
    raid.Index = reply.Index;
    raid.Levels = levels;
    raid.Members = reply.Members;
    // The totals are summed afresh from the members at each answer, so repeated syncs do not count
    // a share twice. Members with 0.5 and 0.25 on a boss give 0.75, and lists of different lengths
    // are fine because the total grows to the longest.
    raid.Bosses.clear();
    for (const ClanRaidMember& member : reply.Members) {
        for (size_t boss = 0; boss < member.Bosses.size(); ++boss) {
            GrowTo(raid.Bosses, static_cast<std::int32_t>(boss));
            raid.Bosses[boss] += member.Bosses[boss];
        }
    }
    // Comes last because it reads the totals just rebuilt to decide which bosses are dead.
    HandleBossKills(reply, same);
}

// Handles each killed boss once: a boss is entered in Mails whether or not a mail is sent, and
// later answers skip it. Needs Bosses to be up to date and a raid config to be present.
void ClanComponent::HandleBossKills(const RaidResponse& reply, bool same) {
    RaidInfo& raid = Data().Raid;
    for (size_t i = 0; i < raid.Bosses.size(); ++i) {
        const std::int32_t boss = static_cast<std::int32_t>(i);
        if (raid.Bosses[i] < 1.0f || Holds(raid.Mails, boss)) {
            continue;
        }
        if (!same) {
            // Killed before this player took part in the instance: its chest cannot be opened.
            raid.Chests.push_back(boss);
            raid.Mails.push_back(boss);
            continue;
        }
        // The pointers refer into reply.Members, so the list must not outlive this call. Members
        // without damage are left out, and the stable sort keeps equal shares in the server's
        // order before the list is cut to KillMailTop.
        std::vector<const ClanRaidMember*> top;
        for (const ClanRaidMember& member : reply.Members) {
            if (Safe(member.Bosses, boss) > 0.0f) {
                top.push_back(&member);
            }
        }
        std::ranges::stable_sort(top, [boss](const ClanRaidMember* left, const ClanRaidMember* right) {
            return Safe(left->Bosses, boss) > Safe(right->Bosses, boss);
        });
        if (top.size() > KillMailTop) {
            top.resize(KillMailTop);
        }
        RaidMailRewardProvider::TextInfo text;
        const LevelPreset* preset = RaidConfig()->GetBoss(reply.Index, boss);
        text.Boss = preset ? preset->GetEnemyForPreviewName() : std::string();
        for (const ClanRaidMember* member : top) {
            // Ids and Percent are parallel lists: the same position in both belongs to the same
            // member.
            text.Ids.push_back(member->Id);
            text.Percent.push_back(static_cast<std::int32_t>(Safe(member->Bosses, boss) * 100.0f));
        }
        Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
        mail->Id = Mailbox().GetNextId();
        mail->Date = TimeComponent::Timestamp();
        mail->Sender = "mail_ui.team";
        mail->Header = "raid.mail.header";
        mail->Text = engine::Serializer::Write(text).Dump();
        mail->Reciever = "raid.mail.receiver";
        // The payload is the boss index as text, which ties the mail's reward to this boss.
        mail->Rewards.push_back({.Id = RaidMailRewardProvider::ProviderId, .Payload = std::to_string(boss)});
        Mailbox().AddMail(mail);
        raid.Mails.push_back(boss);
    }
}

// Returns false, with no attempt counted, when there is no config or the price cannot be paid. The
// arena must be handed to BattleLauncher before Game::StartBattle is called.
bool ClanComponent::StartRaidBattle(std::int32_t stage) {
    const ClanRaidConfig* config = RaidConfig();
    if (!config) {
        return false;
    }
    RaidInfo& raid = Data().Raid;
    // With Attemps set to 3 in the config, the first three battles are free and each one from the
    // fourth on consumes the price.
    if (raid.Attemps >= config->Attemps) {
        if (!config->PaidAttempPrice || !config->PaidAttempPrice->Consume(RaidSource)) {
            return false;
        }
    }
    // Counted before the battle starts, so the attempt is used up whatever the outcome.
    raid.Attemps += 1;
    const Ref<ArenaConfig> arena = GetArenaConfig(stage);
    BattleLauncher::SetBattleSettings(arena);
    // This config identifies the boss unit later: ApplyBossDamage compares each unit's Config with
    // it.
    const Ref<UnitConfig> bossConfig = arena->LoadMainSpawn()->GetEnemyForPreview(false).Get();
    const Handle<ClanComponent> self(this);
    Game::StartBattle(true, [self, bossConfig, stage] {
        if (self) {
            self->ApplyBossDamage(bossConfig, stage);
        }
    });
    return true;
}

// Carries the clan's earlier damage into the new battle, so the boss starts with the health the
// clan left it. OnEndLevel depends on this, as it subtracts the earlier share from the boss's
// total loss.
void ClanComponent::ApplyBossDamage(Ref<UnitConfig> bossConfig, std::int32_t stage) {
    const Ref<Battle> battle = Battle::Active;
    if (!battle || !bossConfig) {
        return;
    }
    const float share = Safe(Data().Raid.Bosses, stage);
    const auto damage = [share](Unit& unit) {
        Damage hit;
        // With half of the boss already removed and a maximum health of 5000, the hit is 2500.
        // Defence is ignored because a reduced hit would leave the boss with more health than the
        // recorded share says.
        hit.Value = unit.Health->MaxHealth() * share;
        hit.IgnoreDefence = true;
        unit.Health->ReceiveDamage(hit, true, true, {});
    };
    // The boss may already be on the field or may spawn later. If it is found here the method
    // returns, so no subscription is added that could damage it a second time.
    for (const Ref<Unit>& enemy : battle->Enemies) {
        if (enemy->Config == bossConfig) {
            damage(*enemy);
            return;
        }
    }
    battle->OnUnitCreated.Add(battle, [bossConfig, damage](Unit& unit) {
        if (unit.Config == bossConfig) {
            damage(unit);
        }
    });
}

// An unknown stage or a missing config yields an arena built from an empty level list. The end
// action closes over the stage and the boss config, which is how OnEndLevel knows what to record.
Ref<ArenaConfig> ClanComponent::GetArenaConfig(std::int32_t stage) {
    const LevelPreset* boss = RaidConfig() ? RaidConfig()->GetBoss(Data().Raid.Index, stage) : nullptr;
    std::vector<ArenaInfo> levels = boss ? boss->GetData() : std::vector<ArenaInfo>();
    const Ref<ArenaConfig> arena =
        ArenaGenerator().CreateArena(BattleType::ClanRaid, levels, GetScaleConfig(stage), {});
    const Ref<UnitConfig> bossConfig = arena->LoadMainSpawn()->GetEnemyForPreview(false).Get();
    const Handle<ClanComponent> self(this);
    // Kept for ReportRaidBattle, which compares it with the hero's power. Each call overwrites it,
    // so it belongs to the arena built last.
    _raidPowerUI = arena->Scale.PowerUI;
    arena->EndLevelAction = [self, stage, bossConfig](Battle& battle) {
        return self ? self->OnEndLevel(stage, bossConfig, battle) : std::vector<Ref<IDroppedReward>>{};
    };
    return arena;
}

ArenaConfig::ScaleConfig ClanComponent::GetScaleConfig(std::int32_t stage) const {
    const ClanRaidConfig* config = RaidConfig();
    // Stages past the end of a coefficient list use its last entry; without a config the
    // coefficients stay neutral at 1.
    const float bossHp = config ? Clamped(config->HpCoeff, stage) : 1.0f;
    const float bossDamage = config ? Clamped(config->AttackCoeff, stage) : 1.0f;
    const std::int32_t power = config ? config->GetPower(Data().Raid.Index, stage) : 0;
    const float powerCoeff = std::max(1.0f, Data().Raid.PowerCoeff);
    return ArenaGenerator().GetScale(1.0f, 1.0f, bossHp, bossDamage, power, false, -1.0f, powerCoeff, 0);
}

std::vector<Ref<IDroppedReward>> ClanComponent::OnEndLevel(std::int32_t stage, const Ref<UnitConfig>& bossConfig,
                                                           Battle& battle) {
    RaidInfo& raid = Data().Raid;
    // Read before the total is overwritten below, since the player's own part is the difference
    // between the two.
    const float before = Safe(raid.Bosses, stage);
    GrowTo(raid.Bosses, stage);
    GrowTo(raid.MyBosses, stage);
    const size_t index = static_cast<size_t>(stage);
    // These drops are given for every outcome; a reward for the percentage removed is added on
    // top.
    RewardList drops = RaidConfig() ? RaidConfig()->GetLoseReward() : RewardList();
    std::int32_t percent = 0;
    const BattleStats::Results result =
        battle.Hero && battle.Hero->BattleStats ? battle.Hero->BattleStats->Result : BattleStats::Results::None;
    if (result == BattleStats::Results::Win) {
        // A win credits the player with all that was left: with 0.75 removed before, 25 percent
        // and a share of 0.25, while the clan's total becomes exactly 1.
        percent = PercentOf(1.0f - before);
        raid.Bosses[index] = 1.0f;
        raid.MyBosses[index] += 1.0f - before;
    } else if (result == BattleStats::Results::Lose) {
        // A boss that is not among the enemies leaves the percentage at 0 and both shares
        // unchanged.
        const auto boss = std::ranges::find_if(
            battle.Enemies, [&bossConfig](const Ref<Unit>& unit) { return unit->Config == bossConfig; });
        if (boss != battle.Enemies.end()) {
            const float health = (*boss)->Health->NormalizedHealth();
            // The boss began at the health left by the earlier damage, so that share is taken off.
            // With 0.5 removed before and a quarter of the health left, 1 - 0.25 - 0.5 gives 25
            // percent for this battle, and the total rises to 0.75.
            percent = PercentOf(1.0f - health - before);
            raid.Bosses[index] = 1.0f - health;
            raid.MyBosses[index] += 1.0f - health - before;
        }
    }
    if (percent > 0 && RaidConfig()) {
        for (const Ref<IReward>& reward : RaidConfig()->GetBossReward(percent)) {
            drops.push_back(reward);
        }
    }
    ReportRaidBattle(stage, percent, result == BattleStats::Results::Win, battle);
    SendRaidResults();
    return {drops.begin(), drops.end()};
}

void ClanComponent::ReportRaidBattle(std::int32_t stage, std::int32_t percent, bool win, Battle&) {
    const Ref<HeroStatsFromMeta>& stats = Equip().Stats();
    const double power = stats ? static_cast<double>(stats->Power) : 0.0;
    const double shown = static_cast<double>(_raidPowerUI);
    const std::int64_t difference = static_cast<std::int64_t>(std::abs(power - shown));
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("Difficulty", Data().Raid.Index);
    parameters.Set("Stage", stage);
    parameters.Set("BossLoseHP", percent);
    parameters.Set("Win", win);
    // Integer division rounds the gap down to full hundreds: powers of 12340 and 11875 differ by
    // 465 and are reported as 400.
    parameters.Set("PowerDiff", difference / 100 * 100);
    parameters.Set("MyPowerBigger", shown < power);
    Analytics::SendEvent("ClanRaidBossComplete", parameters);
}

// Moves the pending damage and levels into one request and puts them back if it fails. Does
// nothing when neither is pending, so it can be called after every sync and battle.
void ClanComponent::SendRaidResults() {
    RaidInfo& raid = Data().Raid;
    const ClanRaidConfig* config = RaidConfig();
    // Once the clan has all the levels of the path, the player's further levels are dropped
    // instead of reported.
    if (config && raid.Levels >= config->Levels) {
        raid.MyLevels = 0;
    }
    const bool anyDamage = std::ranges::any_of(raid.MyBosses, [](float share) { return share > 0.0f; });
    if (!anyDamage && raid.MyLevels == 0) {
        return;
    }
    const std::string keptId = raid.Id;
    const std::int32_t keptTimestamp = raid.Timestamp;
    const std::vector<float> toReport = raid.MyBosses;
    const std::int32_t levelsToReport = raid.MyLevels;
    // Cleared before the request goes out, so a second call during the wait cannot report the same
    // damage again. Copies are kept for the failure case.
    std::ranges::fill(raid.MyBosses, 0.0f);
    raid.MyLevels = 0;
    RaidResultRequest request;
    request.Id = Id();
    request.Index = 0;
    request.Timestamp = raid.Timestamp;
    request.Levels = levelsToReport;
    request.HP = toReport;
    const Handle<ClanComponent> self(this);
    Server().Requests().SendRaidResult(request, [self, keptId, keptTimestamp, toReport, levelsToReport](bool success) {
        if (!self || success) {
            return;
        }
        RaidInfo& current = self->Data().Raid;
        // If the raid was replaced during the wait, the failed results belong to the old one and
        // must not be added to the new one.
        if (current.Id != keptId || current.Timestamp != keptTimestamp) {
            return;
        }
        for (size_t boss = 0; boss < toReport.size(); ++boss) {
            GrowTo(current.MyBosses, static_cast<std::int32_t>(boss));
            // Added rather than assigned, because another battle may have left new damage here
            // while the request was running.
            current.MyBosses[boss] += toReport[boss];
        }
        current.MyLevels += levelsToReport;
    });
}

// Returns null when the level is not reached, already collected or has no reward on the path. The
// level is entered in Rewards before the rewards are collected, so a repeated call is refused.
Ref<ReceivedRewards> ClanComponent::CollectRaidReward(std::int32_t level) {
    RaidInfo& raid = Data().Raid;
    const ClanRaidConfig* config = RaidConfig();
    if (!config || Holds(raid.Rewards, level) || raid.Levels < level) {
        return nullptr;
    }
    const ClanRaidConfig::RewardOnPath* reward = config->FindPathReward(level);
    if (!reward) {
        return nullptr;
    }
    raid.Rewards.push_back(level);
    return Resources().CollectRewards(reward->Reward, RaidSource);
}

Ref<ReceivedRewards> ClanComponent::OpenRaidChest(std::int32_t stage) {
    RaidInfo& raid = Data().Raid;
    const ClanRaidConfig* config = RaidConfig();
    // A chest needs a full share of 1. Bosses killed before the player joined the instance are
    // already in Chests, so they are refused here too.
    if (!config || Safe(raid.Bosses, stage) < 1.0f || Holds(raid.Chests, stage)) {
        return nullptr;
    }
    raid.Chests.push_back(stage);
    const bool last = config->IsLastStage(raid.Index, stage);
    return Resources().CollectRewards(last ? config->LastBossChestReward : config->BossChestReward, RaidSource);
}

std::vector<LeaderboardRequests::LeaderboardEntry> ClanComponent::GetRaidLeaderboard() {
    std::vector<LeaderboardRequests::LeaderboardEntry> rows;
    const ClanRaidConfig* config = RaidConfig();
    const std::int32_t bossScore = config ? config->BossScoreMulitplayer : 0;
    const std::int32_t levelScore = config ? config->LevelsScoreMulitplayer : 0;
    for (const ClanRaidMember& member : Data().Raid.Members) {
        float removed = 0.0f;
        for (const float share : member.Bosses) {
            removed += share;
        }
        LeaderboardRequests::LeaderboardEntry row;
        row.Info = Server().Players().GetShortPlayerInfo(member.Id);
        // Shares of 0.5 and 0.25 with a boss multiplier of 2 give 150; three levels at 10 points
        // each make it 180. The boss part is truncated once, after the multiplication.
        row.Score = static_cast<int>(removed * 100.0f * static_cast<float>(bossScore)) + member.Levels * levelScore;
        rows.push_back(row);
    }
    std::ranges::stable_sort(rows, std::ranges::greater{}, &LeaderboardRequests::LeaderboardEntry::Score);
    for (size_t place = 0; place < rows.size(); ++place) {
        // Places start at 0, and members with equal scores still get different places, in the
        // order of the member list.
        rows[place].Place = static_cast<int>(place);
    }
    return rows;
}

// Shows the badge for any of three reasons: a free attempt with an unlocked living boss, a killed
// boss with an unopened chest, or a reached path reward not yet collected. Paid attempts do not
// raise it.
bool ClanComponent::RaidNotification() const {
    const ClanRaidConfig* config = RaidConfig();
    if (!IsRaidUnlocked() || !config) {
        return false;
    }
    const RaidInfo& raid = Data().Raid;
    if (raid.Attemps < config->Attemps) {
        for (size_t boss = 0; boss < config->BossUnlockLevels.size(); ++boss) {
            // The break relies on BossUnlockLevels ascending: behind the first locked boss no
            // other is looked at.
            if (config->BossUnlockLevels[boss] > raid.Levels) {
                break;
            }
            if (Safe(raid.Bosses, static_cast<std::int32_t>(boss)) < 1.0f) {
                return true;
            }
        }
    }
    for (size_t boss = 0; boss < raid.Bosses.size(); ++boss) {
        if (raid.Bosses[boss] >= 1.0f && !Holds(raid.Chests, static_cast<std::int32_t>(boss))) {
            return true;
        }
    }
    return std::ranges::any_of(config->PathRewards, [&raid](const ClanRaidConfig::RewardOnPath& reward) {
        return reward.Level <= raid.Levels && !Holds(raid.Rewards, reward.Level);
    });
}

}

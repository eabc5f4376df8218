/*
 * Runs a player's progress through the timed cascade event and keeps it in the saved Model. Score
 * enters through AddScore, which feeds the leaderboards and lets CheckActiveStage turn it into
 * passed stages; collecting or buying then marks stages in the Free and Paid lists, and CheckLoop
 * restarts a finished ladder. When a launch ends, its summary is captured and untaken rewards are
 * mailed, and OnActivated hands the summary to the next launch, where ResolveSale reads it. League
 * data arrives asynchronously from the server, with RewardsTimestamp as the mark that separates
 * mailed rewards from new ones.
 */
#include "meta/events/cascade/CascadeComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics/Analytics.h"
#include "meta/events/cascade/CascadeCompensationProvider.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/leagues/LeagueMailRewards.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/LeagueMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ShardSeasons.h"
#include "meta/server_client/services/LeaderboardRequests.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace game {

DESCRIBE_ENUM(CascadeComponent::SaleType, None, Sale1, Sale2);

DESCRIBE(CascadeComponent::PrevCascadeData) {
    FIELD(ActivatedNum);
    FIELD(Stage);
    FIELD(Purchased);
    FIELD(SaleShown);
}

DESCRIBE(CascadeComponent::Model, EventActiveByTimeModel) {
    FIELD(Score);
    FIELD(Stage);
    FIELD(Free);
    FIELD(Paid);
    FIELD(Purchased);
    FIELD(RewardsTimestamp);
    FIELD(Sale);
    FIELD(Prev);
}

PROFILE_COMPONENT_WITH_MODEL(Cascade, CascadeComponent, "Cascade");

CascadeComponent* CascadeComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->Cascade() : nullptr;
}

bool CascadeComponent::Contains(const std::vector<std::int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool CascadeComponent::IsFeatureUnlocked() const {
    const Ref<CascadeConfig>& config = Config();
    return config && (!config->Feature || config->Feature->IsUnlocked());
}

// --- Progress -------------------------------------------------------------------------------------------------------

int CascadeComponent::VariantIndexAt(int num) const {
    return Config() ? Config()->VariantIndexAt(num) : 0;
}

Ref<CascadeTypeConfig> CascadeComponent::VariantAt(int num) const {
    return Config() ? Config()->VariantAt(num) : nullptr;
}

// The variant follows from the launch number, so the same stage index can mean another reward once
// ActivatedNum changes.
Ref<CascadeTypeConfig> CascadeComponent::TypeConfig() const {
    return VariantAt(ActivatedNum());
}

int CascadeComponent::TypeConfigIndex() const {
    return VariantIndexAt(ActivatedNum());
}

int CascadeComponent::StageCount() const {
    const Ref<CascadeTypeConfig> variant = TypeConfig();
    return variant ? variant->StageCount() : 0;
}

bool CascadeComponent::IsAllStagesCompleted() const {
    return Data().Stage >= StageCount();
}

std::int32_t CascadeComponent::ActiveStageScore() const {
    const Ref<CascadeTypeConfig> variant = TypeConfig();
    if (!variant || variant->Stages.empty()) {
        return 0;
    }
    // Stage equals the stage count once the ladder is finished, which is one past the end, so the
    // last stage stands in for it.
    const int index = std::min(Data().Stage, variant->StageCount() - 1);
    return variant->Stages[static_cast<size_t>(index)].Score;
}

float CascadeComponent::ActiveStageProgress() const {
    const std::int32_t need = ActiveStageScore();
    // A ladder with no stages gives a need of 0, and this return keeps the division below from
    // running on it.
    if (need <= 0) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(Data().Score) / static_cast<float>(need), 0.0f, 1.0f);
}

std::string CascadeComponent::ActiveStageProgressText() const {
    const std::int32_t need = ActiveStageScore();
    // Surplus score is cut for display only: 35 points on a last stage of 20 read 20/20, while the
    // model keeps 35 for a restart.
    return engine::Format("{0}/{1}", std::clamp(Data().Score, 0, std::max(need, 0)), need);
}

bool CascadeComponent::IsStageUnlocked(int stageIndex) const {
    return stageIndex < Data().Stage;
}

bool CascadeComponent::IsStageCollected(int stageIndex, bool paid) const {
    return Contains(paid ? Data().Paid : Data().Free, stageIndex);
}

int CascadeComponent::GetFirstNotCollectedStageIndex() const {
    // The saved Stage can exceed the ladder if the configuration has since lost stages, so the
    // loop stops at the shorter of the two.
    const int reached = std::min(Data().Stage, StageCount());
    for (int index = 0; index < reached; ++index) {
        if (!IsStageCollected(index, false)) {
            return index;
        }
        // The paid track counts only once bought. With stages 0 and 1 reached and both free
        // rewards taken, the result is -1 before a purchase and 0 right after it if no paid reward
        // was taken.
        if (Data().Purchased && !IsStageCollected(index, true)) {
            return index;
        }
    }
    return -1;
}

// Not const, because asking may settle the sale and write it to the model.
bool CascadeComponent::HasSale() {
    ResolveSale();
    return Data().Sale != SaleType::None;
}

int CascadeComponent::GetPriceTier() {
    const Ref<CascadeConfig>& config = Config();
    if (!config) {
        return 0;
    }
    if (HasSale()) {
        return Data().Sale == SaleType::Sale1 ? config->SaleTier1 : config->SaleTier2;
    }
    return config->Tier;
}

// Settles the launch's sale at most once: after Sale is set, later calls leave it alone, so the
// price does not shift within the launch. It is called again whenever the price is asked, because
// the condition on the current stage may be met only later.
void CascadeComponent::ResolveSale() {
    Model& model = Data();
    if (model.Sale != SaleType::None || model.Purchased) {
        return;
    }
    // Only the launch directly before this one counts: launch 8 looks at launch 7, and a summary
    // from launch 6 gives no sale.
    if (model.ActivatedNum != model.Prev.ActivatedNum + 1) {
        return;
    }
    const int threshold = Config() ? Config()->SaleStageThreshold : 0;
    // With a threshold of 5, the player must have passed 5 stages in the previous launch without
    // buying and 5 again in this one. That gives Sale1, or Sale2 if the previous launch already
    // had a sale.
    if (model.Prev.Stage >= threshold && !model.Prev.Purchased && model.Stage >= threshold) {
        model.Sale = model.Prev.SaleShown ? SaleType::Sale2 : SaleType::Sale1;
    }
}

// --- Scoring --------------------------------------------------------------------------------------------------------

void CascadeComponent::AddScore(std::int32_t score) {
    // Whether the event is active is not checked here; OnEndLevel and ProcessAchievement check it
    // before they call the variant's rule.
    Data().Score += score;
    NotSeenScore += score;
    const Ref<CascadeTypeConfig> variant = TypeConfig();
    const int multiplier = variant ? variant->SeasonScoreMultiplayer : 1;
    Owner().League().Increment(LeaderboardType::Cascade, score);
    // Only the season board gets the variant's multiplier: 10 points at a multiplier of 3 add 10
    // to the stage and the event board, and 30 to the season.
    Owner().League().Increment(LeaderboardType::CascadeSeason, score * multiplier);
    CheckActiveStage();
}

void CascadeComponent::CheckActiveStage() {
    const Ref<CascadeTypeConfig> variant = TypeConfig();
    if (!variant) {
        return;
    }
    Model& model = Data();
    // One gain can pass several stages, and the remainder carries over. With stages of 10 and 20,
    // a score of 35 passes both and leaves 5. Past the last stage nothing more is subtracted, so
    // score piles up there until CheckLoop restarts the ladder.
    while (model.Stage < variant->StageCount()) {
        const std::int32_t need = variant->Stages[static_cast<size_t>(model.Stage)].Score;
        if (model.Score < need) {
            return;
        }
        model.Score -= need;
        model.Stage += 1;
    }
}

void CascadeComponent::OnEndLevel(Battle& battle, const BattleStats& stats) {
    if (!IsActive() || stats.Result != BattleStats::Results::Win) {
        return;
    }
    const Ref<CascadeTypeConfig> variant = TypeConfig();
    if (variant && variant->ScoreController) {
        variant->ScoreController->OnEndLevel(Owner(), battle, stats);
    }
}

void CascadeComponent::ProcessAchievement(const IAchievementData& data, int count) {
    if (!IsActive()) {
        return;
    }
    const Ref<CascadeTypeConfig> variant = TypeConfig();
    if (variant && variant->ScoreController) {
        variant->ScoreController->ProcessAchievement(Owner(), data, count);
    }
}

// --- Rewards --------------------------------------------------------------------------------------------------------

Ref<ReceivedRewards> CascadeComponent::CollectStage(int stageIndex, bool paid) {
    const Ref<CascadeTypeConfig> variant = TypeConfig();
    const CascadeTypeConfig::StageData* stage = variant ? variant->StageAt(stageIndex) : nullptr;
    if (!stage) {
        return nullptr;
    }
    Ref<IReward> reward;
    std::string source;
    if (paid) {
        reward = stage->PaidReward;
        Data().Paid.push_back(stageIndex);
        source = "CascadePaid";
    } else {
        reward = stage->FreeReward;
        Data().Free.push_back(stageIndex);
        SendAchievedLevel(stageIndex);
        source = "CascadeFree";
    }
    // Taking the last reward of a bought ladder restarts it here and empties both lists. The
    // reward was read above, so the restart does not affect what is paid below.
    CheckLoop();
    return Owner().Resources().CollectRewards(reward, source);
}

void CascadeComponent::SendAchievedLevel(int stageIndex) const {
    // Reports the first stage and then every fifth: indexes 0, 4, 9, 14 and so on. RewardNumber
    // carries the index, so the fifth stage is sent as 4.
    if (stageIndex != 0 && (stageIndex + 1) % 5 != 0) {
        return;
    }
    const Ref<CascadeTypeConfig> variant = TypeConfig();
    Analytics::SendEvent("CascadeAchievedLevel",
                         Json::MakeObject({{"EventId", variant ? std::string(variant->AssetName()) : std::string()},
                                           {"RewardNumber", stageIndex},
                                           {"Day", ElapsedTime() / 86400}}));
}

void CascadeComponent::CheckLoop() {
    Model& model = Data();
    // An unbought ladder does not restart, even when it is finished and its free rewards are
    // taken; its surplus score waits in the model.
    if (!model.Purchased || !IsAllStagesCompleted() || HasNotCollectedStages()) {
        return;
    }
    // A bought ladder taken whole starts again, the paid track closed, with the score left over.
    model.Stage = 0;
    model.Free.clear();
    model.Paid.clear();
    model.Purchased = false;
    // The surplus may pass stages of the new round at once: on a ladder of 10 and 20, a leftover
    // of 12 puts the player on stage 1 with 2 points. Stage must already be 0 here, or the surplus
    // would not be spent.
    CheckActiveStage();
}

Ref<ReceivedRewards> CascadeComponent::Purchase() {
    // Set before collecting, because CheckLoop, which runs at the end of the collection, does
    // nothing while the paid track is closed.
    Data().Purchased = true;
    return CollectRewardsAfterPurchase();
}

Ref<ReceivedRewards> CascadeComponent::CollectRewardsAfterPurchase() {
    const Ref<CascadeTypeConfig> variant = TypeConfig();
    if (!variant) {
        return nullptr;
    }
    std::vector<Ref<IReward>> rewards;
    const int reached = std::min(Data().Stage, variant->StageCount());
    for (int index = 0; index < reached; ++index) {
        if (IsStageCollected(index, true)) {
            continue;
        }
        // Marked even when the stage has no paid reward; otherwise it would count as untaken and
        // keep the ladder from restarting.
        Data().Paid.push_back(index);
        if (const Ref<IReward>& reward = variant->Stages[static_cast<size_t>(index)].PaidReward) {
            rewards.push_back(reward);
        }
    }
    // If the ladder is finished and its free rewards are already taken, the purchase itself
    // restarts it and closes the paid track again. The rewards to pay are already in the local
    // list.
    CheckLoop();
    return Owner().Resources().CollectRewards(rewards, "CascadePaid", false);
}

// --- League ---------------------------------------------------------------------------------------------------------

void CascadeComponent::UpdateLeague(LeagueComponent::Leaderboard& record) {
    LeagueBucketRequest request;
    request.Name = EnumName(record.Id);
    request.League = record.League;
    request.Season = record.Index;
    request.Ban = Owner().IsCheater();
    request.Timestamp = Data().RewardsTimestamp;
    // The reply comes later, so the callback holds its own reference to the record and looks the
    // event up again instead of capturing this.
    const Ref<LeagueComponent::Leaderboard> kept(&record);
    Owner().Server().Requests().GetLeagueBucket(request, [kept](const LeagueBucketResponse* reply, bool success) {
        CascadeComponent* event = Current();
        if (!event || !success || !reply) {
            return;
        }
        event->ApplyLeagueBucket(*kept, *reply);
    });
}

void CascadeComponent::ApplyLeagueBucket(LeagueComponent::Leaderboard& record, const LeagueBucketResponse& reply) {
    record.League = reply.League;
    record.Bucket = reply.Bucket;
    if (reply.SeasonBasket >= 0) {
        const Ref<LeagueComponent::Leaderboard> season =
            Owner().League().GetLeaderboard(LeaderboardType::CascadeSeason);
        // The season bucket is filled only while it is unset (-1); one that was already assigned
        // is not overwritten.
        if (season && season->Bucket == -1) {
            season->Bucket = reply.SeasonBasket;
        }
    }
    std::vector<LeagueBucketResponse::Reward> rewards = reply.Rewards;
    // Oldest first, because each mailed reward raises the watermark and anything at or below it is
    // skipped. With a watermark of 100 and rewards stamped 300, 100 and 200, those of 200 and 300
    // are mailed; unsorted, 300 would shut out 200.
    std::ranges::stable_sort(rewards, {}, &LeagueBucketResponse::Reward::Timestamp);
    for (const LeagueBucketResponse::Reward& reward : rewards) {
        if (reward.Timestamp <= Data().RewardsTimestamp) {
            continue;
        }
        Data().RewardsTimestamp = reward.Timestamp;
        // A reward without a league of its own (-1) uses the record's, which was already replaced
        // by the reply's above.
        const int league = reward.League == -1 ? record.League : reward.League;
        AddLeagueRewardMail(record, reward.Place, league, reward.Board);
    }
}

void CascadeComponent::AddLeagueRewardMail(const LeagueComponent::Leaderboard& record, int place, int league,
                                           const std::vector<MailLeaderboard::Entry>& board) {
    const LeagueConfig::LeaderboardConfig* config = record.Config;
    if (!config || !config->Rewards) {
        return;
    }
    // Places count from 0 in the reply and from 1 in the reward table, so the winner's 0 is looked
    // up as 1. The payload below keeps the count from 0.
    const std::optional<RewardList> rewards = config->Rewards->GetRewardsByPlace(place + 1, league);
    if (!rewards || rewards->empty()) {
        return;
    }
    LeagueComponent::MailRewardProvider::Payload payload;
    payload.Type = record.Id;
    payload.Place = place;
    payload.League = league;
    payload.Score = 0;
    payload.Season = -1;
    payload.Board = board;
    MailboxComponent& mailbox = Owner().Mailbox();
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Sender = "mail.league.sender";
    mail->Header = LeagueMailKey(config->Type) + ".header";
    mail->Text = LeagueMailKey(config->Type) + ".text";
    mail->Reciever = "mail.league.reciever";
    mail->Date = TimeComponent::Timestamp();
    mail->Id = mailbox.GetNextId();
    mail->Rewards = {
        {.Id = LeagueComponent::MailRewardProvider::ProviderId, .Payload = engine::Serializer::Write(payload).Dump()}};
    mailbox.AddMail(mail);
}

bool CascadeComponent::CompleteSeason(LeagueComponent&, LeagueComponent::Leaderboard& record) {
    const int season = AvailableNum();
    // The launch number serves as the season number, so the record is reset once per launch and
    // later calls return false.
    if (record.Index == season) {
        return false;
    }
    // League and bucket of the new season come from the server, not from the player's rank.
    record.Index = season;
    record.Bucket = -1;
    record.Score = 0;
    record.Place = -1;
    record.LastSeenPlace = -1;
    // Must follow the reset, since the request reads the new Index. Until the reply sets a bucket,
    // CanReportScore stays false.
    UpdateLeague(record);
    return true;
}

Ref<Sprite> CascadeComponent::GetLeagueIcon(int league) {
    // The conditional yields a temporary copy of the icons, which this reference keeps alive to
    // the end of the function.
    const std::vector<Ref<Sprite>>& icons = Config() ? Config()->Leagues.Icons : std::vector<Ref<Sprite>>{};
    if (icons.empty()) {
        return nullptr;
    }
    return icons[static_cast<size_t>(std::clamp(league, 0, static_cast<int>(icons.size()) - 1))];
}

std::string CascadeComponent::GetLeagueCaption(int league) {
    if (!Config() || Config()->Leagues.Captions.empty()) {
        return {};
    }
    const std::vector<std::string>& captions = Config()->Leagues.Captions;
    return Localization::Get(
        captions[static_cast<size_t>(std::clamp(league, 0, static_cast<int>(captions.size()) - 1))]);
}

bool CascadeComponent::CanReportScore() {
    if (!EventActiveByTimeComponent::CanReportScore()) {
        return false;
    }
    const Ref<LeagueComponent::Leaderboard> record = Owner().League().GetLeaderboard(LeaderboardType::Cascade);
    return record && record->Bucket != -1;
}

int CascadeComponent::GetMaxBucket() {
    return std::numeric_limits<std::int32_t>::max();
}

bool CascadeComponent::IsAvailableOnShard() {
    // The sign of the season number is dropped, so -3 is compared as 3.
    return std::abs(Owner().CascadeSeason().AvailableNum()) >= ShardSeasons::PlayerFirst();
}

// --- Screen ---------------------------------------------------------------------------------------------------------

void CascadeComponent::PopupOpened() {
    IsVisible = true;
}

void CascadeComponent::PopupClosed() {
    IsVisible = false;
    NotSeenScore = 0;
}

// --- Profile hooks --------------------------------------------------------------------------------------------------

void CascadeComponent::GameStart() {
    // Passes stages that the saved score already fills, for example when the configuration now
    // asks less for the current stage.
    CheckActiveStage();
}

void CascadeComponent::UpdateVersion(const std::string& from, const std::string&) {
    Model& model = Data();
    // Free starts as [-1], so a record loaded without that field still holds the mark. Once
    // converted, the list no longer matches and a second run changes nothing.
    if (!from.empty() || model.Free != std::vector<std::int32_t>{-1}) {
        return;
    }
    // A record from before the collected lists: the stages passed count as collected.
    model.Free.clear();
    model.Paid.clear();
    // With Stage 3 on a bought track, both lists become [0, 1, 2]; without this, rewards of those
    // stages would be offered again.
    for (int index = 0; index < model.Stage; ++index) {
        model.Free.push_back(index);
        if (model.Purchased) {
            model.Paid.push_back(index);
        }
    }
}

void CascadeComponent::BeforeMainMenuLoaded() {
    // The captured summary lives outside the saved model, so after a restart it is taken again
    // from the ended launch's data. This comes before the base class call, and a launch number of
    // 0 has nothing to capture.
    if (!_hasSavedPrevData && !IsActive() && ActivatedNum() > 0) {
        CapturePreResetData();
    }
    EventActiveByTimeComponent::BeforeMainMenuLoaded();
}

void CascadeComponent::CapturePreResetData() {
    _savedPrev.ActivatedNum = Data().ActivatedNum;
    _savedPrev.Stage = Data().Stage;
    _savedPrev.Purchased = Data().Purchased;
    _savedPrev.SaleShown = Data().Sale != SaleType::None;
    _hasSavedPrevData = true;
}

void CascadeComponent::OnActivated() {
    if (_hasSavedPrevData) {
        Data().Prev = _savedPrev;
        _hasSavedPrevData = false;
    }
    NotSeenScore = 0;
    // Removes the [-1] mark, so that a new launch is not taken for an old record by UpdateVersion.
    Data().Free.clear();
    if (PreservedRewardsTimestamp > 0) {
        Data().RewardsTimestamp = PreservedRewardsTimestamp;
    }
}

void CascadeComponent::OnMainMenuLoaded() {
    if (!IsFeatureUnlocked()) {
        return;
    }
    ResolveSale();
    // A player without a watermark starts from now, so league rewards stamped earlier are not
    // mailed to them.
    if (Data().RewardsTimestamp == 0) {
        Data().RewardsTimestamp = TimeComponent::TimestampWithUtcOffset();
    }
    const Ref<LeagueComponent::Leaderboard> record = Owner().League().GetLeaderboard(LeaderboardType::Cascade);
    if (!record) {
        return;
    }
    // An unset bucket means that no reply has been applied yet, so the request is repeated on each
    // menu load until one arrives.
    if (record->Bucket == -1) {
        UpdateLeague(*record);
    }
    Owner().Server().Leaderboards().GetLeaderboard(record, {}, {});
}

void CascadeComponent::OnBattleLoaded() {
    const Ref<Battle>& battle = Battle::Active;
    if (battle && battle->Hero && battle->Hero->BattleStats) {
        // The values before the battle adds anything, kept with its statistics.
        battle->Hero->BattleStats->CascadeAtStart = {Data().Score, Data().Stage};
    }
}

std::vector<Ref<IPurchaseProduct>> CascadeComponent::GetPurchaseProducts() {
    if (!Config() || !Config()->InAppConfig) {
        return {};
    }
    return {Config()->InAppConfig};
}

void CascadeComponent::OnBeforeDeactivated() {
    // OnActivated puts this back. With a watermark of 0 instead, OnMainMenuLoaded would move it to
    // the present and skip rewards stamped in between.
    PreservedRewardsTimestamp = Data().RewardsTimestamp;
    CapturePreResetData();
    SendCompensation();
}

void CascadeComponent::SendCompensation() {
    Model& model = Data();
    std::vector<std::int32_t> free;
    std::vector<std::int32_t> paid;
    // Lists what was reached but not taken. With 3 stages reached, free reward 0 taken and no
    // purchase, the mail carries free [1, 2] and an empty paid list.
    const int reached = std::min(model.Stage, StageCount());
    for (int index = 0; index < reached; ++index) {
        if (!IsStageCollected(index, false)) {
            free.push_back(index);
        }
        if (model.Purchased && !IsStageCollected(index, true)) {
            paid.push_back(index);
        }
    }
    if (free.empty() && paid.empty()) {
        return;
    }
    const Ref<CascadeTypeConfig> variant = TypeConfig();
    MailboxComponent& mailbox = Owner().Mailbox();
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = variant ? variant->MailHeader : std::string();
    mail->Text = "cascade.mail.text";
    mail->Reciever = "cascade.mail.receiver";
    // Holds indexes only; CascadeCompensationProvider looks the rewards up later, so the variant's
    // index must be that of the launch now ending.
    mail->Rewards = {{.Id = CascadeCompensationProvider::Id,
                      .Payload = CascadeCompensationProvider::Data::ToJsonFrom(TypeConfigIndex(), free, paid)}};
    mailbox.AddMail(mail);
    // Marked as taken, so that nothing is paid twice if the model outlives the mail.
    for (const std::int32_t index : free) {
        model.Free.push_back(index);
    }
    for (const std::int32_t index : paid) {
        model.Paid.push_back(index);
    }
}

// --- Calendar -------------------------------------------------------------------------------------------------------

std::string CascadeComponent::GetCalendarRowId(std::int32_t num) {
    // Launches that run the same variant return the same row id.
    const Ref<CascadeTypeConfig> variant = VariantAt(num);
    return variant ? std::string(variant->AssetName()) : std::string();
}

std::string CascadeComponent::GetCalendarCaption(std::int32_t num) {
    const Ref<CascadeTypeConfig> variant = VariantAt(num);
    return variant ? Localization::Get(variant->Title) : std::string();
}

Ref<Sprite> CascadeComponent::GetCalendarIcon(std::int32_t num) {
    const Ref<CascadeTypeConfig> variant = VariantAt(num);
    return variant ? variant->Icon : nullptr;
}

}

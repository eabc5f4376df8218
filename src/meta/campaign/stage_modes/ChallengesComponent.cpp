#include "meta/campaign/stage_modes/ChallengesComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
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
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(ChallengesComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Stage);
    FIELD(Tickets);
    FIELD(RefillStartTimestamp);
    FIELD(AdsDay);
    FIELD(AdsShownCount);
    FIELD(ThisDayAttempts);
    FIELD(PowerCoeff);
}

PROFILE_COMPONENT_WITH_MODEL(Challenges, ChallengesComponent, "Challenges");

namespace {

constexpr int SecondsInDay = 86400;

/// 100 times the whole hundreds of the gap between the hero's power and the enemies' shown power.
int64_t PowerDiff(float heroPower, float enemyPower) {
    return 100 * static_cast<int64_t>(std::trunc(std::fabs(heroPower - enemyPower) / 100.0f));
}

float ShownEnemyPower() {
    return BattleLauncher::ArenaConfig ? BattleLauncher::ArenaConfig->Scale.PowerUI : 0.0f;
}

/// The first occurrence of each id, the level's ids before the mode's.
std::vector<std::string> DistinctUnion(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    std::vector<std::string> ids;
    for (const std::vector<std::string>* list : {&first, &second}) {
        for (const std::string& id : *list) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

}

game::BattleType ChallengesComponent::BattleType() const {
    return Config()->BattleType;
}

const FeatureConfig* ChallengesComponent::Feature() const {
    return Config()->Feature.Get();
}

Handle<AlternativeModesStartUI> ChallengesComponent::StartUI() const {
    return Config()->StartUI;
}

std::vector<Ref<IReward>> ChallengesComponent::GetRewards() {
    return Config()->GetEndLevelRewards(Data().Stage, false);
}

int ChallengesComponent::FreeAttempts() const {
    return Config()->FreeAttempts;
}

MetaResourceConfig* ChallengesComponent::Ticket() const {
    return Config()->Ticket.Get();
}

std::string ChallengesComponent::LevelCaption() const {
    return Localized(Config()->LevelCaption, Data().Stage);
}

Ref<Sprite> ChallengesComponent::StartUIImage() const {
    return Config()->StartUIImage;
}

bool ChallengesComponent::Unlocked() const {
    return Config()->Feature && Config()->Feature->IsUnlocked();
}

bool ChallengesComponent::CanStart() {
    return GetTickets() > 0;
}

bool ChallengesComponent::CanGetTicketByAds(bool showGlobalMessageIfCant) {
    return GetAdsCount() >= 1 && Ads::CanShowAds(showGlobalMessageIfCant, false);
}

/// The daily limit is the caller's to check, through CanGetTicketByAds.
void ChallengesComponent::GetTicketByAds(std::function<void(bool)> onAdsShown) {
    Ads::OnShowAds(Name, [challenges = Handle<ChallengesComponent>(this), onAdsShown](bool success) {
        if (success && challenges) {
            challenges->CompleteTicketByAds();
        }
        if (onAdsShown) {
            onAdsShown(success);
        }
    });
}

int ChallengesComponent::GetAdsCount() const {
    if (Data().AdsDay < TimeComponent::DayOfYear()) {
        return Config()->AdsAttempts;
    }
    return std::max(0, Config()->AdsAttempts - Data().AdsShownCount);
}

bool ChallengesComponent::Restore(const std::string& adsId) {
    if (adsId != Name) {
        return false;
    }
    CompleteTicketByAds();
    return true;
}

void ChallengesComponent::CompleteTicketByAds() {
    Model& model = Data();
    const int today = TimeComponent::DayOfYear();
    if (model.AdsDay < today) {
        model.AdsDay = today;
        model.AdsShownCount = 1;
    } else {
        model.AdsShownCount += 1;
    }
    model.Tickets += 1;
    Analytics::SendEvent("ChallengesAdsTicket", Json::MakeObject({{"Attempts", model.ThisDayAttempts},
                                                                  {"Tickets", GetTickets()},
                                                                  {"AdsShownCount", model.AdsShownCount}}));
}

bool ChallengesComponent::IsRefilling() const {
    return Data().Tickets < Config()->FreeAttempts;
}

void ChallengesComponent::ProcessRefill() {
    if (!IsRefilling()) {
        return;
    }
    Model& model = Data();
    const float elapsed = static_cast<float>(TimeComponent::Timestamp() - model.RefillStartTimestamp);
    const float quotient = std::floor(elapsed / static_cast<float>(Config()->AttemptCooldown));
    if (!std::isfinite(quotient) || quotient < 1.0f) {
        return;
    }
    const int free = Config()->FreeAttempts;
    const int refilled = static_cast<int>(std::min(quotient, static_cast<float>(free)));
    model.Tickets = std::min(model.Tickets + refilled, free);
    if (IsRefilling()) {
        model.RefillStartTimestamp += refilled * Config()->AttemptCooldown;
    }
}

void ChallengesComponent::StartRefillClockWhenFull() {
    if (!IsRefilling()) {
        Data().RefillStartTimestamp = std::max(Data().RefillStartTimestamp, TimeComponent::Timestamp());
    }
}

int ChallengesComponent::GetTickets() {
    ProcessRefill();
    const int resource = Config()->Ticket ? Resources().GetResourceCount(Config()->Ticket.Get()) : 0;
    return Data().Tickets + resource;
}

int ChallengesComponent::NextMidnight() const {
    const int localNow = TimeComponent::TimestampWithUtcOffset();
    return (localNow / SecondsInDay + 1) * SecondsInDay - TimeComponent::UtcOffset();
}

int ChallengesComponent::GetRefillRemainTime() {
    ProcessRefill();
    if (!IsRefilling()) {
        return 0;
    }
    int next = Data().RefillStartTimestamp + Config()->AttemptCooldown;
    if (Config()->ResetFreeAttempsDaily) {
        next = std::min(next, NextMidnight());
    }
    return next - TimeComponent::Timestamp();
}

void ChallengesComponent::UpdateActiveDay() {
    if (!Config()) {
        return;
    }
    Data().ThisDayAttempts = 0;
    if (Config()->ResetFreeAttempsDaily) {
        Data().Tickets = std::max(Data().Tickets, Config()->FreeAttempts);
        Data().RefillStartTimestamp = std::max(Data().RefillStartTimestamp, TimeComponent::Timestamp());
    }
}

/// The balance of the ticket resource is looked at first: taking one that the player lacks would open its buy offer
/// although a free ticket then pays.
bool ChallengesComponent::SpendTicket() {
    MetaResourceTicketConfig* ticket = Config()->Ticket.Get();
    if (ticket && Resources().GetResourceCount(ticket) >= 1 && Resources().SubstractResource(ticket, 1, Name)) {
        return true;
    }
    if (Data().Tickets < 1) {
        return false;
    }
    StartRefillClockWhenFull();
    Data().Tickets -= 1;
    return true;
}

const ChallengeConfig* ChallengesComponent::Challenge() const {
    const std::vector<Ref<ChallengeConfig>>& challenges = Config()->Challenges;
    if (challenges.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(challenges.size());
    const int index = ((Data().Stage - 1) % count + count) % count;
    return challenges[index].Get();
}

void ChallengesComponent::Start() {
    StartChallenge();
}

void ChallengesComponent::StartChallenge() {
    StartRefillClockWhenFull();
    Data().ThisDayAttempts += 1;
    if (Battle::Config && Battle::Config->Meta) {
        Battle::Config->Meta->OnBeforeArenaMakeConfig(game::BattleType::Challenge);
    }
    const Ref<ArenaConfig> arena = GetArenaConfig();
    Achievements::ChallengeStartLevel started;
    started.Concrete = Challenge();
    Achievements().ProcessData(started, 1);
    BattleLauncher::SetBattleSettings(arena);
    Game::StartBattle(true);
}

Ref<ArenaConfig> ChallengesComponent::GetArenaConfig() {
    std::vector<ArenaInfo> arenas;
    const ChallengeConfig* challenge = Challenge();
    if (challenge && challenge->BattleLevel()) {
        const ChallengeConfig::LandscapeWithSpawn& level = *challenge->BattleLevel();
        ArenaInfo info;
        info.Landscape = level.ArenaName;
        info.Spawn = level.SpawnName;
        info.FeatureIds = DistinctUnion(level.FeatureIds, Config()->GeneralFeatures.GetFeatureIds());
        arenas.push_back(std::move(info));
    }
    return ArenaGenerator().CreateArena(game::BattleType::Challenge, std::move(arenas), GetScaleConfig(),
                                        [challenges = Handle<ChallengesComponent>(this)](Battle& battle) {
                                            return challenges ? challenges->OnEndLevel(battle)
                                                              : std::vector<Ref<IDroppedReward>>{};
                                        });
}

ArenaConfig::ScaleConfig ChallengesComponent::GetScaleConfig() {
    const int powerLevel = Config()->GetPower(Data().Stage);
    const float powerCoeff = std::max(Data().PowerCoeff, 1.0f);
    return ArenaGenerator().GetScale(1.0f, 1.0f, -1.0f, -1.0f, powerLevel, false, -1.0f, powerCoeff, 0);
}

std::vector<Ref<IDroppedReward>> ChallengesComponent::OnEndLevel(Battle& battle) {
    const bool win = battle.Hero && battle.Hero->BattleStats->Result == BattleStats::Results::Win;
    SendEndLevelEvent(win, Data().Stage);
    std::vector<Ref<IDroppedReward>> dropped;
    if (win) {
        for (const Ref<IReward>& reward : Config()->GetEndLevelRewards(Data().Stage, true)) {
            dropped.push_back(reward);
        }
        SpendTicket();
        Data().Stage += 1;
        Data().PowerCoeff = Equip().GetModePowerCoeff(Data().PowerCoeff);
        Achievements::StageModeCompleted completed;
        completed.Type = Config()->BattleType;
        completed.Stage = Data().Stage;
        Achievements().ProcessData(completed, 1);
    }
    ReportLevelCompleted(win);
    return dropped;
}

void ChallengesComponent::SendEndLevelEvent(bool win, int stage) const {
    Json parameters = Json::MakeObject({{"Difficulty", stage}});
    if (win) {
        Analytics::SendEvent("ChallengesWin", parameters);
        return;
    }
    const float heroPower = static_cast<float>(MainChainComponent::HeroPower());
    const float enemyPower = ShownEnemyPower();
    parameters.Set("PowerDiff", PowerDiff(heroPower, enemyPower));
    parameters.Set("MyPowerBigger", enemyPower < heroPower);
    Analytics::SendEvent("ChallengesFail", parameters);
}

void ChallengesComponent::ReportLevelCompleted(bool win) {
    Achievements::LevelCompleted completed;
    completed.Type = Config()->BattleType;
    completed.Win = win;
    Achievements().ProcessData(completed, 1);
}

void ChallengesComponent::FastComplete() {
    StartRefillClockWhenFull();
    if (!SpendTicket()) {
        return;
    }
    const int stage = Data().Stage - 1;
    Analytics::SendEvent("ChallengesFastReward", Json::MakeObject({{"Difficulty", stage}}));
    const std::vector<Ref<IReward>> rewards = Config()->GetEndLevelRewards(stage, true);
    const Ref<ReceivedRewards> received = Resources().CollectRewards(rewards, Name, true);
    if (received) {
        UI::ShowRewards(received.Get());
    }
    ReportLevelCompleted(true);
}

bool ChallengesComponent::NeedShowNotification(bool byAds) {
    if (!Unlocked()) {
        return false;
    }
    return byAds ? CanGetTicketByAds(false) : GetTickets() > 0;
}

}

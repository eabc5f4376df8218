/*
 * Runs the frontier event of one player: a ladder of levels won in order, with more of it unlocked
 * each day, and six features kept in parts. StartLevel builds an arena whose end callback,
 * OnEndLevel, raises CompletedLevel, reports it to the league and returns the level's rewards. The
 * parts are made on first use; activation drops them and resets the launch's progress in the
 * model. Before deactivation, what the player left uncollected is drained from the parts and sent
 * as one mail.
 */
#include "meta/events/frontier/FrontierComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/events/frontier/FrontierBattlePassConfig.h"
#include "meta/events/frontier/FrontierOfferConfig.h"
#include "meta/events/frontier/FrontierPartBattlePass.h"
#include "meta/events/frontier/FrontierPartCompetition.h"
#include "meta/events/frontier/FrontierPartOffer.h"
#include "meta/events/frontier/FrontierPartShop.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/events/frontier/FrontierPartTreasury.h"
#include "meta/events/frontier/menu/FrontierCompensationProvider.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/shop/PriceConsumeType.h"

#include <algorithm>

namespace game {

DESCRIBE(FrontierComponent::OfferModel) {
    FIELD(BoughtCount);
    FIELD(ActivatedElapsed);
    FIELD(DailyGiftCollectedCount);
}

DESCRIBE(FrontierComponent::BattlePassModel) {
    FIELD(HasPass);
    FIELD(HasPass2);
    FIELD(Free);
    FIELD(Prem);
    FIELD(Prem2);
    FIELD(ExtraCollectedCount);
    FIELD(SaleViewed);
    FIELD(Sale);
}

DESCRIBE(FrontierComponent::Model, EventActiveByTimeModel) {
    FIELD(UpgradeCoin);
    FIELD(ShopCoin);
    FIELD(ShopGoldCoin);
    FIELD(InAppUpgradeCoin);
    FIELD(CompletedLevel);
    FIELD(ShopBought);
    FIELD(SkillLevels);
    FIELD(TreasuryCollectedCount);
    FIELD(CompetitionCollectedCount);
    FIELD(CommunityPoints);
    FIELD(Offer);
    FIELD(BattlePass);
}

PROFILE_COMPONENT_WITH_MODEL(Frontier, FrontierComponent, "Frontier");

FrontierComponent* FrontierComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->Frontier() : nullptr;
}

// --- The ladder -----------------------------------------------------------------------------------------------------

Ref<FrontierSeasonConfig> FrontierComponent::Season() const {
    // The launch number picks the season, so the ladder can differ from launch to launch.
    return Config() ? Config()->SeasonAt(ActivatedNum()) : nullptr;
}

std::int32_t FrontierComponent::EventDay() const {
    // Days count from 1 and run from the start of the launch, not from midnight: 86399 elapsed
    // seconds are still day 1, 86400 begin day 2.
    return std::max(0, ElapsedTime() / 86400) + 1;
}

const std::vector<FrontierLevelData>& FrontierComponent::Levels() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // season.
    static const std::vector<FrontierLevelData> none;
    const Ref<FrontierSeasonConfig> season = Season();
    return season ? season->Levels : none;
}

std::int32_t FrontierComponent::LevelCount() const {
    return static_cast<std::int32_t>(Levels().size());
}

std::int32_t FrontierComponent::UnlockedLevelCap() const {
    if (!Config()) {
        return 0;
    }
    // One more level opens each day from DailyUnlockStartDay on. With 3 levels open initially and
    // start day 2, day 1 adds 0 and leaves 3, day 2 gives 4, and day 4 gives 6. The result is then
    // held to MaxLevel and to the levels the season has.
    const std::int32_t daily = std::max(0, EventDay() - Config()->DailyUnlockStartDay + 1);
    return std::min({LevelCount(), Config()->MaxLevel, Config()->InitiallyUnlocked + daily});
}

std::int32_t FrontierComponent::UnlockDayOf(std::int32_t level) const {
    if (!Config() || level <= Config()->InitiallyUnlocked) {
        return 1;
    }
    // The inverse of UnlockedLevelCap; change both together. With 3 levels open initially and
    // start day 2, level 4 opens on day 2 and level 6 on day 4.
    return level - Config()->InitiallyUnlocked - 1 + Config()->DailyUnlockStartDay;
}

std::int32_t FrontierComponent::TimeToUnlock(std::int32_t level) const {
    if (!Config() || level <= UnlockedLevelCap()) {
        return 0;
    }
    // Waiting does not open a level past the end of the ladder, so it gets no countdown. A result
    // of 0 therefore does not prove that a level is open.
    if (level > std::min(Config()->MaxLevel, LevelCount())) {
        return 0;
    }
    // Day n begins (n - 1) * 86400 seconds into the launch. For a level of day 4 with 200000
    // seconds elapsed, 259200 - 200000 leaves 59200.
    return (UnlockDayOf(level) - 1) * 86400 - ElapsedTime();
}

bool FrontierComponent::CanPlay(std::int32_t level) const {
    // Only the level right after the last won one can be played: no skipping ahead and no replay
    // of a won level.
    return level <= UnlockedLevelCap() && level == CompletedLevel() + 1;
}

Ref<RewardsList> FrontierComponent::LevelRewards(std::int32_t level) const {
    const std::vector<FrontierLevelData>& levels = Levels();
    if (level < 1 || level > static_cast<std::int32_t>(levels.size())) {
        return nullptr;
    }
    // Levels count from 1, the list from 0.
    return levels[static_cast<std::size_t>(level - 1)].Rewards;
}

void FrontierComponent::StartLevel(std::int32_t level) {
    if (!CanPlay(level)) {
        return;
    }
    if (Battle::Config && Battle::Config->Meta) {
        Battle::Config->Meta->OnBeforeArenaMakeConfig(BattleType::Frontier);
    }
    BattleLauncher::SetBattleSettings(GetArenaConfig(level));
    Game::StartBattle(true);
}

ArenaConfig::ScaleConfig FrontierComponent::ScaleOf(const FrontierLevelData& data, std::int32_t level) const {
    // The assist takes a 0-based index, hence level - 1. Without a config the factor 1 leaves the
    // level's own scales as they are.
    const float power = Config() ? Config()->PowerAssist.GetPower(*this, level - 1) : 1.0f;
    ArenaConfig::ScaleConfig scale;
    scale.Amount = -1.0f;
    scale.SpawnIntervalScale = 1.0f;
    scale.KeepProcessDuration = false;
    // The assist multiplies health and damage alike, for bosses too: an HPScale of 1.5 with a
    // power of 0.8 gives 1.2.
    scale.Hp = data.HPScale * power;
    scale.BossHp = data.HPScale * power;
    scale.Damage = data.DamageScale * power;
    scale.BossDamage = data.DamageScale * power;
    scale.Power = 0.0f;
    scale.PowerUI = 0.0f;
    return scale;
}

Ref<ArenaConfig> FrontierComponent::GetArenaConfig(std::int32_t level) {
    const std::vector<FrontierLevelData>& levels = Levels();
    if (level < 1 || level > static_cast<std::int32_t>(levels.size())) {
        return nullptr;
    }
    const FrontierLevelData& data = levels[static_cast<std::size_t>(level - 1)];
    // The callback runs when the battle ends, long after this call, so it holds a handle instead
    // of a bare pointer. If the component is gone by then, the battle gets an empty reward list.
    const Handle<FrontierComponent> self(this);
    return Owner().ArenaGenerator().CreateArena(
        BattleType::Frontier, data.Level.GetData(), ScaleOf(data, level), [self, level](Battle& battle) {
            return self ? self->OnEndLevel(battle, level) : std::vector<Ref<IDroppedReward>>{};
        });
}

std::vector<Ref<IDroppedReward>> FrontierComponent::OnEndLevel(Battle& battle, std::int32_t level) {
    // A battle without a hero counts as lost, and each result other than Win is reported as a
    // fail.
    const bool win = battle.Hero && battle.Hero->BattleStats->Result == BattleStats::Results::Win;
    if (!win) {
        SendLevelEvent("FrontierLevelFail", level);
        return {};
    }
    // The maximum keeps progress from going back if a lower level is reported. It is stored before
    // the league call, which sends the stored value.
    Data().CompletedLevel = std::max(Data().CompletedLevel, level);
    Owner().League().SetValue(LeaderboardType::Frontier, Data().CompletedLevel);
    SendLevelEvent("FrontierLevelCompleted", level);
    std::vector<Ref<IDroppedReward>> dropped;
    if (const Ref<RewardsList> rewards = LevelRewards(level)) {
        for (const Ref<IReward>& reward : rewards->Rewards) {
            dropped.push_back(reward);
        }
    }
    // The rewards are returned to the caller as drops; nothing is added to the player's resources
    // here.
    return dropped;
}

void FrontierComponent::SendLevelEvent(const std::string& name, std::int32_t level) {
    // CoinsBought covers this launch only, because OnActivated sets the counter back to 0.
    Analytics::SendEvent(name, Json::MakeObject({{"LevelNumber", level},
                                                 {"CoinsConsumed", Skills().CalcSpentCoin()},
                                                 {"CoinsBought", Data().InAppUpgradeCoin}}));
}

// --- The features ---------------------------------------------------------------------------------------------------

FrontierPartShop& FrontierComponent::Shop() const {
    // This getter and the five after it build their part on first use and keep it until
    // ResetParts. Call the getter again instead of keeping its reference across an activation, as
    // the part behind it is replaced.
    if (!ShopLogic) {
        ShopLogic = New<FrontierPartShop>(Self());
    }
    return *ShopLogic;
}

FrontierPartSkills& FrontierComponent::Skills() const {
    if (!SkillsLogic) {
        SkillsLogic = New<FrontierPartSkills>(Self());
    }
    return *SkillsLogic;
}

FrontierPartTreasury& FrontierComponent::Treasury() const {
    if (!TreasuryLogic) {
        TreasuryLogic = New<FrontierPartTreasury>(Self());
    }
    return *TreasuryLogic;
}

FrontierPartCompetition& FrontierComponent::Competition() const {
    if (!CompetitionLogic) {
        CompetitionLogic = New<FrontierPartCompetition>(Self());
    }
    return *CompetitionLogic;
}

FrontierPartBattlePass& FrontierComponent::BattlePass() const {
    if (!BattlePassLogic) {
        BattlePassLogic = New<FrontierPartBattlePass>(Self());
    }
    return *BattlePassLogic;
}

FrontierPartOffer& FrontierComponent::Offer() const {
    if (!OfferLogic) {
        OfferLogic = New<FrontierPartOffer>(Self());
    }
    return *OfferLogic;
}

void FrontierComponent::ResetParts() {
    // A new part must be released here as well, or it would live on into the next launch. Saved
    // progress is in the model and is not touched.
    ShopLogic = nullptr;
    SkillsLogic = nullptr;
    TreasuryLogic = nullptr;
    CompetitionLogic = nullptr;
    BattlePassLogic = nullptr;
    OfferLogic = nullptr;
}

// --- Screens, days and purchases ------------------------------------------------------------------------------------

void FrontierComponent::OnPopupOpened() {
    IsVisible = true;
}

void FrontierComponent::OnPopupClosed() {
    IsVisible = false;
    // What was on the screen counts as seen only once it closes, not when it opens.
    Skills().MarkSeen();
}

void FrontierComponent::UpdateActiveDay() {
    BattlePass().ResetSaleViewed();
}

void FrontierComponent::CountInAppUpgradeCoin(PriceConsumeType consumeType, ReceivedRewards& received) {
    // Upgrade coins from shop items paid in another way are left out of the bought count.
    if (consumeType == PriceConsumeType::InApp) {
        CountBoughtCoin(&received);
    }
}

void FrontierComponent::CountBoughtCoin(const ReceivedRewards* received) {
    if (!received) {
        return;
    }
    for (const Ref<IReward>& reward : received->GetList()) {
        // One purchase can hold several rewards; the amounts of all upgrade coins in the list are
        // added up and the rest is passed over.
        if (const auto* coins = Cast<FrontierUpgradeCoinReward>(reward.Get())) {
            Data().InAppUpgradeCoin += coins->Amount();
        }
    }
}

Ref<Sprite> FrontierComponent::GetCalendarIcon(std::int32_t num) {
    // Uses the number asked for, not the current launch, so the calendar can show the hero of
    // another one.
    const Ref<FrontierSeasonConfig> season = Config() ? Config()->SeasonAt(num) : nullptr;
    return season && season->Hero ? season->Hero->Icon : nullptr;
}

// --- The power assist -----------------------------------------------------------------------------------------------

int FrontierComponent::ExpectedSpentCoinAt(int index) const {
    const std::vector<FrontierLevelData>& levels = Levels();
    // The index counts from 0, unlike the level numbers; outside the ladder the expected spending
    // is 0.
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        return 0;
    }
    return levels[static_cast<std::size_t>(index)].ExpectedSpentCoin;
}

int FrontierComponent::SpentCoins() const {
    return Skills().CalcSpentCoin();
}

// --- Lifecycle ------------------------------------------------------------------------------------------------------

void FrontierComponent::GameStart() {
    // From here on, each completed shop item purchase reaches CountInAppUpgradeCoin.
    Owner().Resources().OnCompleteShopItemPurchase.Add(this, &FrontierComponent::CountInAppUpgradeCoin);
}

void FrontierComponent::BeforeMainMenuLoaded() {
    // Brings the component to the same state as OnPopupClosed, even if the screen went away
    // without that call.
    IsVisible = false;
    Skills().MarkSeen();
    // The snapshot is not part of the described Model. When none is held between launches, it is
    // taken again from the pass of the last launch, which the model keeps until the next
    // activation. This comes before the base call, so a launch activated there would find it
    // ready.
    if (!HasSavedPrevBattlePass && !IsActive()) {
        CapturePrevBattlePass();
    }
    EventActiveByTimeComponent::BeforeMainMenuLoaded();
}

std::vector<Ref<IPurchaseProduct>> FrontierComponent::GetPurchaseProducts() {
    std::vector<Ref<IPurchaseProduct>> products;
    if (Config() && Config()->BattlePassInApp) {
        products.push_back(Config()->BattlePassInApp);
    }
    if (Config()) {
        for (const Ref<FrontierOfferConfig>& offer : Config()->Offers) {
            if (offer) {
                products.push_back(offer);
            }
        }
    }
    // Packs are added even without a config, since they do not come from it.
    for (const Ref<IPurchaseProduct>& product : GetPackPurchaseProducts()) {
        products.push_back(product);
    }
    return products;
}

void FrontierComponent::OnActivated() {
    // Dropped first, so that the Skills() calls below build a part for the new launch instead of
    // reusing the old one.
    ResetParts();
    Model& model = Data();
    // ShopCoin and ShopGoldCoin are not among the reset fields, so their balances carry over into
    // the new launch.
    model.UpgradeCoin = 0;
    model.InAppUpgradeCoin = 0;
    model.CompletedLevel = 0;
    model.TreasuryCollectedCount = 0;
    model.CompetitionCollectedCount = 0;
    model.Offer = New<OfferModel>();
    model.BattlePass = New<BattlePassModel>();
    // Must follow the new BattlePassModel, as it writes the sale status into it; done earlier, the
    // mark would be thrown away with the old model.
    RestorePrevBattlePass();
    model.ShopBought.clear();
    // One level 0 for each skill, so the list's length matches the new part's count.
    model.SkillLevels.assign(static_cast<std::size_t>(Skills().Count()), 0);
    Skills().MarkSeen();
}

void FrontierComponent::OnBeforeDeactivated() {
    // Taken before the compensation drains the pass, so it records the pass as the player held it.
    CapturePrevBattlePass();
    SendCompensation();
}

void FrontierComponent::CapturePrevBattlePass() {
    const BattlePassModel& pass = *Data().BattlePass;
    // Either paid track counts as having the pass.
    SavedPrevBattlePass = {.ActivatedNum = ActivatedNum(), .HasPass = pass.HasPass || pass.HasPass2};
    HasSavedPrevBattlePass = true;
}

void FrontierComponent::RestorePrevBattlePass() {
    // Only the launch directly after the one with the pass loses its sale: a pass held in launch 4
    // disables the sale in launch 5, but not in launch 6.
    if (HasSavedPrevBattlePass && SavedPrevBattlePass.HasPass &&
        ActivatedNum() == SavedPrevBattlePass.ActivatedNum + 1) {
        Data().BattlePass->Sale = BattlePassComponent::SaleStatus::Disabled;
    }
    // Cleared whether or not it applied, so one snapshot serves a single activation.
    HasSavedPrevBattlePass = false;
}

void FrontierComponent::SendCompensation() {
    FrontierCompensationProvider::Data data;
    // All parts are drained before the check below, because the mail is left out only when every
    // one of them comes back empty.
    data.Gems = Skills().DrainCompensationGems();
    data.Treasury = Treasury().DrainUncollected();
    data.Competition = Competition().DrainUncollected();
    const FrontierPartBattlePass::Drain pass = BattlePass().DrainUncollected();
    if (data.Gems <= 0 && data.Treasury.empty() && data.Competition.empty() && pass.IsEmpty()) {
        return;
    }
    data.BpFree = pass.Free;
    data.BpPrem = pass.Prem;
    data.BpPrem2 = pass.Prem2;
    data.BpExtra = pass.Extra;
    MailboxComponent& mailbox = Owner().Mailbox();
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = "frontier.mail.header";
    mail->Text = "frontier.mail.text";
    mail->Reciever = "frontier.mail.receiver";
    // Everything owed travels as JSON in a single reward, so the player gets one mail, and the
    // provider's Id says who reads it back.
    mail->Rewards.push_back({.Id = FrontierCompensationProvider::Id, .Payload = data.ToJson()});
    mailbox.AddMail(mail);
}

}

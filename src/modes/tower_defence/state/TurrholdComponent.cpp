/*
 * Keeps the player's saved progress in the tower-defence event: coins, stages, cooldown, stage
 * rewards and build points. Three counters work together: a victory raises CompletedStages,
 * UpdateCurrentStage brings CurrentStage up to it, and CollectedStages marks how far the rewards
 * have been paid. The coin balance itself lies in the player's resources, while the model counts
 * coins spent and bought. Activation clears the progress and grants the start coins; deactivation
 * pays what is pending, compensates for leftover coins and clears everything again.
 */
#include "modes/tower_defence/state/TurrholdComponent.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/HeroView.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ModeBattles.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/mail/CompensationMail.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/InAppEventCoins.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/shop/PriceConsumeType.h"
#include "modes/tower_defence/menu/TurrholdCompensationProvider.h"
#include "modes/tower_defence/runtime/TurrholdStage.h"
#include "modes/tower_defence/state/TurrholdArmorEntry.h"
#include "modes/tower_defence/state/TurrholdEquipmentConfig.h"
#include "modes/tower_defence/state/TurrholdWeaponEntry.h"

#include <algorithm>
#include <cstdint>

namespace game {

DESCRIBE(TurrholdComponent::Model, EventActiveByTimeModel) {
    FIELD(InAppCoins);
    FIELD(ConsumedCoins);
    FIELD(CompletedWaves);
    FIELD(LastBattleTimestamp);
    FIELD(CurrentStage);
    FIELD(CompletedStages);
    FIELD(CollectedStages);
    FIELD(BuildPoints);
}

PROFILE_COMPONENT_WITH_MODEL(Turrhold, TurrholdComponent, "Turrhold");

namespace {

/// The event dresses its hero itself: its armour and weapons, not the player's equipment.
bool SetUpTurrholdHero(Hero& hero) {
    TurrholdComponent* event = TurrholdComponent::Current();
    if (!event) {
        return false;
    }
    event->ApplyToHero(hero);
    return true;
}

// The constant exists for its initialiser, which registers the set-up function along with the
// program's other static objects.
[[maybe_unused]] const bool heroSetUp = ModeBattles::RegisterHeroSetUp(BattleType::Turrhold, &SetUpTurrholdHero);

}

// Null while there is no current profile. The component belongs to the profile, so callers do not
// own the result.
TurrholdComponent* TurrholdComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->Turrhold() : nullptr;
}

// --- Coins ----------------------------------------------------------------------------------------------------------

MetaResourceConfig* TurrholdComponent::CoinsResource() const {
    return Config() ? Config()->CoinsResource.Get() : nullptr;
}

std::int32_t TurrholdComponent::Coins() const {
    return Owner().Resources().GetResourceCount(CoinsResource());
}

void TurrholdComponent::AddCoins(std::int32_t amount) {
    Owner().Resources().AddResource(CoinsResource(), amount, "Turrhold");
    // Coins that arrive while the popup is closed are counted as unseen: 5 and then 10 make 15.
    // Closing the popup or MarkCoinsSeen sets the count back to 0.
    if (!IsVisible) {
        NotSeenCoins += amount;
    }
}

// Refuses amounts below 1, since a negative one would add coins, and amounts above the balance.
// With 30 coins, spending 20 leaves 10 and adds 20 to ConsumedCoins, while spending 40 changes
// nothing and returns false.
bool TurrholdComponent::SpendCoins(std::int32_t amount) {
    if (amount < 1 || Coins() < amount) {
        return false;
    }
    Owner().Resources().AddResource(CoinsResource(), -amount, "Turrhold");
    Data().ConsumedCoins += amount;
    return true;
}

// Runs on each completed shop purchase while subscribed, and adds the event coins among the
// received rewards to the total that the analytics event reports as bought.
void TurrholdComponent::CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& received) {
    Data().InAppCoins += InAppEventCoins::Count<TurrholdCoinsReward>(consumeType, received);
}

void TurrholdComponent::OnPopupOpened() {
    IsVisible = true;
}

void TurrholdComponent::OnPopupClosed() {
    IsVisible = false;
    NotSeenCoins = 0;
}

void TurrholdComponent::MarkCoinsSeen() {
    NotSeenCoins = 0;
}

void TurrholdComponent::RemoveAllCoins() {
    const std::int32_t coins = Coins();
    if (coins > 0) {
        Owner().Resources().AddResource(CoinsResource(), -coins, "TurrholdReset");
    }
}

// --- Stages ---------------------------------------------------------------------------------------------------------

Ref<TurrholdArenaRef> TurrholdComponent::CurrentArena() const {
    return Config() ? Config()->GetCurrentArena(ActivatedNum()) : nullptr;
}

std::int32_t TurrholdComponent::TotalStages() const {
    const Ref<TurrholdArenaRef> arena = CurrentArena();
    return arena ? arena->StageCount() : 0;
}

// Limits the saved index to the arena's stages. With 10 stages, a saved 10 after the last victory
// gives 9, unless the last stage is unlimited, when it stays 10. Without an arena the upper limit
// is 0.
std::int32_t TurrholdComponent::CurrentStage() const {
    const Ref<TurrholdArenaRef> arena = CurrentArena();
    if (arena && arena->LastStageUnlimited) {
        return std::max(Data().CurrentStage, 0);
    }
    return std::min(Data().CurrentStage, std::max(TotalStages() - 1, 0));
}

// An arena with an unlimited last stage is never finished. Without an arena the total is 0, so
// this returns true and CanStartBattle refuses.
bool TurrholdComponent::AllStagesCompleted() const {
    const Ref<TurrholdArenaRef> arena = CurrentArena();
    if (arena && arena->LastStageUnlimited) {
        return false;
    }
    return Data().CompletedStages >= TotalStages();
}

Ref<TurrholdStage> TurrholdComponent::CurrentStageConfig() const {
    const Ref<TurrholdArenaRef> arena = CurrentArena();
    return arena ? arena->GetStage(CurrentStage()) : nullptr;
}

// Unlike CurrentStageConfig, this passes on the saved index without limiting it, so an index past
// the end is left to GetStage.
Ref<TurrholdStage> TurrholdComponent::GetCurrentStageConfig() const {
    const Ref<TurrholdArenaRef> arena = CurrentArena();
    return arena ? arena->GetStage(Data().CurrentStage) : nullptr;
}

// Stages are indexed from 0, so the number completed is also the index of the next one: after 3
// victories the fourth stage, index 3, is current.
void TurrholdComponent::UpdateCurrentStage() {
    Data().CurrentStage = Data().CompletedStages;
}

// --- Battles --------------------------------------------------------------------------------------------------------

bool TurrholdComponent::CanStartBattle() const {
    if (AllStagesCompleted()) {
        return false;
    }
    // A timestamp below 1 means that no fight has ended since the last reset, so there is no
    // cooldown to wait for.
    if (Data().LastBattleTimestamp < 1 || !Config()) {
        return true;
    }
    // With a fight that ended at 1000 and a cooldown of 60 seconds, the next can start from 1060
    // on.
    return TimeComponent::Timestamp() - Data().LastBattleTimestamp >= Config()->BattleCooldownSeconds;
}

std::int32_t TurrholdComponent::BattleCooldownRemain() const {
    if (Data().LastBattleTimestamp < 1 || !Config()) {
        return 0;
    }
    const std::int32_t end = Data().LastBattleTimestamp + Config()->BattleCooldownSeconds;
    // For an end at 1060 this gives 15 at 1045, and 0 from 1060 on instead of a negative number.
    return std::max(0, end - TimeComponent::Timestamp());
}

// Called for losses too, so a lost fight also starts the cooldown. CompletedWaves keeps the best
// result: 4 waves after an earlier 7 leave it at 7.
void TurrholdComponent::OnBattleCompleted(std::int32_t wavesCount, bool victory) {
    Data().LastBattleTimestamp = TimeComponent::Timestamp();
    Data().CompletedWaves = std::max(Data().CompletedWaves, wavesCount);
    if (!victory || AllStagesCompleted()) {
        return;
    }
    // Raised first, because the leaderboard value and the analytics event below both read the new
    // number.
    Data().CompletedStages += 1;
    Owner().League().SetValue(LeaderboardType::Turrhold, Data().CompletedStages);
    TurrholdLevelFinishedSendEvent();
}

void TurrholdComponent::TurrholdLevelFinishedSendEvent() const {
    Analytics::SendEvent("TurrholdLevelFinished", Json::MakeObject({{"Wave", Data().CompletedStages},
                                                                    {"CoinsConsumed", Data().ConsumedCoins},
                                                                    {"CoinsBought", Data().InAppCoins}}));
}

// Gives the hero its event look, maximum health and start weapons. Each part is skipped on its own
// when the view, the equipment config or an entry is missing.
void TurrholdComponent::ApplyToHero(Hero& hero) {
    if (hero.Transform) {
        if (const Handle<HeroView> view = Cast<HeroView>(hero.Transform->View.Get())) {
            if (const Ref<PublicHeroInfo> look = Owner().Heroes().GetPublicHeroInfo()) {
                look->InitView(view, {}, 2, false);
            }
        }
    }
    const Ref<TurrholdEquipmentConfig> equipment = Config() ? Config()->Equipment : nullptr;
    if (!equipment) {
        return;
    }
    if (equipment->Armor && hero.Health) {
        hero.Health->SetMaxHealth(equipment->Armor->Health);
    }
    ApplyStartWeapon(hero, equipment->StartMeleeWeapon);
    ApplyStartWeapon(hero, equipment->StartRangedWeapon);
}

void TurrholdComponent::ApplyStartWeapon(Hero& hero, const Ref<TurrholdWeaponEntry>& entry) {
    if (entry) {
        entry->ApplyToHero(hero, -1);
    }
}

// --- Stage rewards --------------------------------------------------------------------------------------------------

Ref<ReceivedRewards> TurrholdComponent::CollectStageRewards(const std::string& source) {
    Model& model = Data();
    // A negative mark means there is no record of what was paid, so the present progress is taken
    // as paid and nothing is granted.
    if (model.CollectedStages < 0) {
        model.CollectedStages = model.CompletedStages;
        return nullptr;
    }
    if (model.CollectedStages >= model.CompletedStages) {
        return nullptr;
    }
    RewardList rewards;
    // Covers the stages completed since the last payment. With 2 collected and 5 completed, the
    // rewards of indexes 2, 3 and 4 are gathered into one list and granted together.
    for (std::int32_t stage = model.CollectedStages; stage < model.CompletedStages; ++stage) {
        const Ref<RewardsByStage> entry = Config() ? Config()->GetRewardsForStage(stage) : nullptr;
        if (entry) {
            rewards.insert(rewards.end(), entry->Rewards.begin(), entry->Rewards.end());
        }
    }
    Ref<ReceivedRewards> received;
    if (!rewards.empty()) {
        received = Owner().Resources().CollectRewards(rewards, source, true);
    }
    // The mark moves even when those stages had no rewards configured, so they are not looked at
    // again; the result is null in that case.
    model.CollectedStages = model.CompletedStages;
    return received;
}

void TurrholdComponent::MarkStageRewardsCollected() {
    Data().CollectedStages = Data().CompletedStages;
}

// --- Build points ---------------------------------------------------------------------------------------------------

BuildPointState& TurrholdComponent::GetBuildPointState(const std::string& pointId) {
    // Finds the point's entry or adds one at level 0, so even a first read extends the saved data.
    // The list holds references, so adding further points does not move an entry that a caller is
    // using, but ResetProgress drops them all.
    for (const Ref<BuildPointState>& state : Data().BuildPoints) {
        if (state && state->PointId == pointId) {
            return *state;
        }
    }
    Ref<BuildPointState> state = New<BuildPointState>();
    state->PointId = pointId;
    Data().BuildPoints.push_back(state);
    return *state;
}

void TurrholdComponent::SaveBuildPointState(const std::string& pointId, std::int32_t level) {
    GetBuildPointState(pointId).Level = level;
}

// --- Lifecycle ------------------------------------------------------------------------------------------------------

void TurrholdComponent::GameStart() {
    SubscribePurchases();
}

void TurrholdComponent::BeforeMainMenuLoaded() {
    // Back in the main menu the popup counts as closed and nothing as unseen.
    IsVisible = false;
    NotSeenCoins = 0;
    EventActiveByTimeComponent::BeforeMainMenuLoaded();
}

std::vector<Ref<IPurchaseProduct>> TurrholdComponent::GetPurchaseProducts() {
    return GetPackPurchaseProducts();
}

void TurrholdComponent::SubscribePurchases() {
    Owner().Resources().OnCompleteShopItemPurchase.Add(this, &TurrholdComponent::CountInAppCoins);
}

void TurrholdComponent::UnsubscribePurchases() {
    Owner().Resources().OnCompleteShopItemPurchase.Remove(this, &TurrholdComponent::CountInAppCoins);
}

void TurrholdComponent::ResetProgress() {
    Model& model = Data();
    model.InAppCoins = 0;
    model.ConsumedCoins = 0;
    model.CompletedWaves = 0;
    model.LastBattleTimestamp = 0;
    model.CurrentStage = 0;
    model.CompletedStages = 0;
    // Zero and not a negative mark, so that the first stage completed after the reset is paid.
    model.CollectedStages = 0;
    model.BuildPoints.clear();
}

void TurrholdComponent::OnActivated() {
    // GameStart may have subscribed already; removing the handler first keeps a purchase from
    // being counted twice.
    UnsubscribePurchases();
    SubscribePurchases();
    ResetProgress();
    // Coins left from an earlier run go before the start coins are added, so the new run begins
    // with exactly the configured amount.
    RemoveAllCoins();
    if (Config() && Config()->StartCoins > 0) {
        Owner().Resources().AddResource(CoinsResource(), Config()->StartCoins, "TurrholdStart");
    }
    NotSeenCoins = 0;
}

// The order matters. Pending stage rewards are paid first, as they need the counters that
// ResetProgress clears and may add coins to the balance. The compensation reads that balance, so
// it has to come before RemoveAllCoins.
void TurrholdComponent::OnBeforeDeactivated() {
    UnsubscribePurchases();
    CollectStageRewards("TurrholdPendingStage");
    SendCompensation();
    RemoveAllCoins();
    ResetProgress();
}

void TurrholdComponent::SendCompensation() {
    const std::int32_t perCoin = Config() ? Config()->GemsPerCoinCompensation : 0;
    const std::int32_t gems = CompensationMail::GemsForCoins(Coins(), perCoin);
    // No mail is sent when the leftover coins are worth less than one gem, which includes a
    // missing config, where the rate is 0.
    if (gems < 1) {
        return;
    }
    const CompensationMail mail{.Header = "turrhold.mail.header",
                                .Text = "turrhold.mail.text",
                                .Reciever = "turrhold.mail.receiver",
                                .ProviderId = TurrholdCompensationProvider::Id};
    mail.Send(Owner().Mailbox(), TurrholdCompensationProvider::Data::ToJsonFrom(gems));
}

void TurrholdComponent::OnModeOpened() {
    OnPopupOpened();
}

}

/*
 * Runs the archer event on its saved model: choosing the stage, starting battles, recording earned
 * rewards, paying them out and comparing power. The activation number selects the stage variant
 * and the main reward pack, and the saved stage selects the entry inside the variant. A battle
 * spends an attempt, gets an arena with the stage's rewards hung on its waves, and on its end
 * raises CompletedCount. CollectCompletedRewards later pays the span from CollectedCount to
 * CompletedCount and moves to the next stage. GameStart must run before attempts are used, as it
 * wires them to the model.
 */
#include "meta/events/archer/ArcherComponent.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/CameraOverrides.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/events/MainRewardChoice.h"
#include "meta/events/archer/ArcherMetaSkillConfig.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/InAppEventCoins.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/shop/PriceConsumeType.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(ArcherComponent::PowerBalance, Even, PlayerAdvantage, EnemyAdvantage);

DESCRIBE(ArcherComponent::Model, EventActiveByTimeModel) {
    FIELD(Coins);
    FIELD(Attempts);
    FIELD(MainRewardIndex);
    FIELD(Stage);
    FIELD(CompletedCount);
    FIELD(CollectedCount);
    FIELD(Slots);
    FIELD(UnlockedSlots);
    FIELD(Rolled);
    FIELD(RollNum);
    FIELD(RollTime);
    FIELD(RerollCoins);
    FIELD(ConsumedCoins);
    FIELD(InAppCoins);
}

PROFILE_COMPONENT_WITH_MODEL(Archer, ArcherComponent, "Archer");

namespace {

/// The entry at the index held inside the list; none for an empty list.
template <class T>
const T* Clamped(const std::vector<T>& list, std::int32_t index) {
    if (list.empty()) {
        return nullptr;
    }
    // The pointer goes into the caller's vector, so it is valid only while that vector lives and
    // is not resized.
    return &list[std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(list.size()) - 1)];
}

/// The entry at the index wrapped into the list, a negative one counting back from the end; none for an empty list.
template <class T>
const T* Wrapped(const std::vector<T>& list, std::int32_t index) {
    if (list.empty()) {
        return nullptr;
    }
    const std::int64_t count = static_cast<std::int64_t>(list.size());
    // The first remainder can be negative, and adding the count mends that: -1 in a list of 3
    // becomes 2. The second remainder brings non-negative indexes back into range.
    return &list[((index % count) + count) % count];
}

}

ArcherComponent* ArcherComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    // The component belongs to the profile, so the pointer must not be kept beyond it; null
    // without a current profile.
    return profile ? &profile->Archer() : nullptr;
}

// --- State ----------------------------------------------------------------------------------------------------------

std::int32_t ArcherComponent::SlotsCount() const {
    // The price list also defines how many slots exist.
    return Config() ? static_cast<std::int32_t>(Config()->SlotPrices.size()) : 0;
}

std::int32_t ArcherComponent::RollCount() const {
    return Config() ? Config()->RollCount : 0;
}

const ArcherConfig::StagesVariant* ArcherComponent::CurrentVariant() const {
    // Launches rotate through the variants: activation number 6 with 4 variants uses index 2.
    return Config() ? Wrapped(Config()->StagesVariants, ActivatedNum()) : nullptr;
}

const ArcherConfig::StageData* ArcherComponent::CurrentStageData() const {
    const ArcherConfig::StagesVariant* variant = CurrentVariant();
    // Clamping keeps a saved stage usable when the configured list is shorter; it then plays the
    // last stage.
    return variant ? Clamped(variant->Stages, Data().Stage) : nullptr;
}

RewardList ArcherComponent::GetStageRewards(std::int32_t stage) const {
    const Ref<RewardsList>* entry = Config() ? Clamped(Config()->RewardsByStages, stage) : nullptr;
    if (!entry || !*entry) {
        return {};
    }
    // A copy, so that putting in the main reward below leaves the shared configuration untouched.
    RewardList rewards = (*entry)->Rewards;
    if (IsLastStage(stage) && !rewards.empty()) {
        // The last configured entry of the last stage only holds a place for the player's chosen
        // main reward. The list keeps its length, so completed and collected counts still match
        // it; the entry is empty when there is no main reward to choose.
        rewards.back() = GetMainReward();
    }
    return rewards;
}

bool ArcherComponent::IsLastStage(std::int32_t stage) const {
    const ArcherConfig::StagesVariant* variant = CurrentVariant();
    const std::int32_t count = variant ? static_cast<std::int32_t>(variant->Stages.size()) : 0;
    // With 3 stages, stage 2 and anything beyond is last. Without a variant the count is 0, so
    // stage 0 already counts as last.
    return stage >= count - 1;
}

bool ArcherComponent::IsStageRewardCompleted(std::int32_t stage, std::int32_t rewardIndex) const {
    if (stage == Data().Stage) {
        // Rewards are completed in order, so one count marks the border: a count of 2 covers
        // indexes 0 and 1. Earlier stages are wholly done, later ones not at all.
        return rewardIndex < Data().CompletedCount;
    }
    return stage < Data().Stage;
}

bool ArcherComponent::IsStageRewardCollected(std::int32_t stage, std::int32_t rewardIndex) const {
    if (stage == Data().Stage) {
        return rewardIndex < Data().CollectedCount;
    }
    return stage < Data().Stage;
}

RewardList ArcherComponent::GetRewardsToCollect(const RewardList& stageRewards, std::int32_t completed,
                                                std::int32_t collected) {
    RewardList rewards;
    // The range excludes the completed count itself, so 1 collected and 3 completed give indexes 1
    // and 2.
    for (std::int32_t index = std::max(collected, 0); index < completed; ++index) {
        // Counts may exceed a list that is now shorter; the surplus is dropped instead of read out
        // of range.
        if (index < static_cast<std::int32_t>(stageRewards.size())) {
            rewards.push_back(stageRewards[index]);
        }
    }
    return rewards;
}

std::int32_t ArcherComponent::GetMainRewardPackIndex() const {
    const std::int32_t count = Config() ? static_cast<std::int32_t>(Config()->MainRewardPacks.size()) : 0;
    if (count < 1) {
        return 0;
    }
    // The remainder is taken before abs, so abs never meets the smallest integer, whose absolute
    // value does not fit.
    return std::abs(ActivatedNum() % count);
}

RewardList ArcherComponent::GetMainRewardsList() const {
    const Ref<RewardsList>* pack = Config() ? Clamped(Config()->MainRewardPacks, GetMainRewardPackIndex()) : nullptr;
    return pack && *pack ? (*pack)->Rewards : RewardList{};
}

Ref<IReward> ArcherComponent::GetMainReward() const {
    // The index is clamped on reading, so one saved for a longer pack still yields a reward.
    return MainRewardChoice::Get(GetMainRewardsList(), Data().MainRewardIndex);
}

bool ArcherComponent::IsMainRewardCollected() const {
    // Works because CollectCompletedRewards leaves the counts of the last stage standing instead
    // of resetting them. A last stage without rewards counts as collected.
    return IsLastStage(Data().Stage) &&
           Data().CollectedCount >= static_cast<std::int32_t>(GetStageRewards(Data().Stage).size());
}

// --- Power ----------------------------------------------------------------------------------------------------------

std::int32_t ArcherComponent::BasePowerCoins() const {
    // Guards the division below. It drops the fraction: a start of 105 at 10 per coin is worth 10
    // coins.
    if (!Config() || Config()->PowerDisplay.PerCoin < 1) {
        return 0;
    }
    return Config()->PowerDisplay.PowerStart / Config()->PowerDisplay.PerCoin;
}

std::int32_t ArcherComponent::SkillsCoins() const {
    std::int32_t coins = 0;
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(Data().Slots.size()); ++slot) {
        // Adds the prices of the skills now in the slots, not the saved ConsumedCoins, so coins
        // spent on anything else do not raise the power.
        if (const Ref<ArcherMetaSkillConfig> skill = GetSlotSkill(slot)) {
            coins += skill->Price;
        }
    }
    return coins;
}

std::int32_t ArcherComponent::PlayerPower() const {
    if (!Config()) {
        return 0;
    }
    // A start of 100, 10 per coin and skills worth 30 coins show 400.
    return Config()->PowerDisplay.PowerStart + Config()->PowerDisplay.PerCoin * SkillsCoins();
}

std::int32_t ArcherComponent::StageRequiredCoins() const {
    const ArcherConfig::StageData* stage = CurrentStageData();
    // The designed number as it stands, without the continued steps that
    // PowerAssistConfig::ResolveExpected applies where a stage has none.
    return stage ? stage->ExpectedSpentCoin : 0;
}

std::int32_t ArcherComponent::EnemyPower() const {
    return Config() ? Config()->PowerDisplay.PerCoin * StageRequiredCoins() : 0;
}

ArcherComponent::PowerBalance ArcherComponent::GetPowerBalance() const {
    const std::int32_t threshold = Config() ? Config()->PowerDisplay.ColorThreshold : 0;
    // Compared in coins, not in displayed power, so the threshold is in coins too. With a
    // threshold of 5, base 10 and skills 30, a stage that requires 35 is still Even, while one
    // that requires 34 gives PlayerAdvantage.
    const std::int32_t difference = BasePowerCoins() + SkillsCoins() - StageRequiredCoins();
    if (difference > threshold) {
        return PowerBalance::PlayerAdvantage;
    }
    if (difference < -threshold) {
        return PowerBalance::EnemyAdvantage;
    }
    return PowerBalance::Even;
}

Color ArcherComponent::GetPowerColor(PowerBalance balance) const {
    // Without a configuration the default colours of the struct are used.
    const ArcherConfig::PowerDisplayConfig display =
        Config() ? Config()->PowerDisplay : ArcherConfig::PowerDisplayConfig{};
    switch (balance) {
    case PowerBalance::EnemyAdvantage:
        return display.DisadvantageColor;
    case PowerBalance::PlayerAdvantage:
        return display.AdvantageColor;
    case PowerBalance::Even:
        break;
    }
    return display.NormalColor;
}

int ArcherComponent::LevelCount() const {
    const ArcherConfig::StagesVariant* variant = CurrentVariant();
    // Together with ExpectedSpentCoinAt and SpentCoins, this feeds PowerAssistConfig::GetPower,
    // which treats stages at or past this count as undesigned.
    return variant ? static_cast<int>(variant->Stages.size()) : 0;
}

int ArcherComponent::ExpectedSpentCoinAt(int index) const {
    const ArcherConfig::StagesVariant* variant = CurrentVariant();
    const ArcherConfig::StageData* stage = variant ? Clamped(variant->Stages, index) : nullptr;
    return stage ? stage->ExpectedSpentCoin : 0;
}

int ArcherComponent::SpentCoins() const {
    // Includes the coins that the starting power is worth, so the designed expectation of a stage
    // has to include them as well.
    return BasePowerCoins() + SkillsCoins();
}

// --- Battles --------------------------------------------------------------------------------------------------------

void ArcherComponent::StartLevelByAttempts() {
    // The attempt is taken before anything is set up, and a refusal stops here with no battle
    // started. During an infinity period this succeeds without taking one.
    if (!Attempts.Consume(1)) {
        return;
    }
    if (Battle::Config && Battle::Config->Meta) {
        // Called before the arena configuration is built below; keep that order.
        Battle::Config->Meta->OnBeforeArenaMakeConfig(BattleType::Archer);
    }
    BattleLauncher::SetBattleSettings(GetArenaConfig());
    Game::StartBattle(true);
}

Ref<ArenaConfig> ArcherComponent::GetArenaConfig() {
    const ArcherConfig::StageData* stage = CurrentStageData();
    // Without stage data the arena gets no levels and both stage scales fall back to 1.
    std::vector<ArenaInfo> arenas = stage ? stage->Level.GetData() : std::vector<ArenaInfo>{};
    // The saved stage goes in unclamped, so past the last designed stage the expected coins keep
    // growing while the stage data stays that of the last one.
    const float power = Config() ? Config()->PowerAssist.GetPower(*this, Data().Stage) : 1.0f;
    // The assist multiplies the designed scale: 2 with a power of 0.8 gives 1.6. Bosses below get
    // the same two factors as ordinary enemies.
    const float hp = (stage ? stage->HPScale : 1.0f) * power;
    const float damage = (stage ? stage->DamageScale : 1.0f) * power;
    ArenaConfig::ScaleConfig scale;
    scale.Amount = -1.0f;
    scale.SpawnIntervalScale = 1.0f;
    scale.KeepProcessDuration = false;
    scale.Hp = hp;
    scale.Damage = damage;
    scale.BossHp = hp;
    scale.BossDamage = damage;
    scale.Power = 0.0f;
    scale.PowerUI = 0.0f;
    // The callback holds a Handle and tests it when the level ends; if it is empty, no progress is
    // recorded and no drops are returned.
    const Ref<ArenaConfig> arena = Owner().ArenaGenerator().CreateArena(
        BattleType::Archer, std::move(arenas), scale, [archer = Handle<ArcherComponent>(this)](Battle& battle) {
            return archer ? archer->OnEndLevel(battle) : std::vector<Ref<IDroppedReward>>{};
        });
    FillWaveRewards(*arena);
    return arena;
}

/// Hangs the stage's rewards on the waves, spread evenly, the last reward always on the last wave.
void ArcherComponent::FillWaveRewards(ArenaConfig& arena) const {
    const RewardList rewards = GetStageRewards(Data().Stage);
    const Ref<SpawnConfig> spawn = arena.Infos.empty() ? nullptr : arena.Infos.front().LoadSpawn();
    // The spawn itself counts as one wave, and the waves of its extra spawns are added only in
    // multi-wave mode. Only the first arena is looked at.
    std::int32_t waves = 1;
    if (spawn && spawn->MultiWaves) {
        for (const Ref<ExtraSpawnConfig>& extra : spawn->ExtraSpawns) {
            waves += extra ? static_cast<std::int32_t>(extra->Waves.size()) : 0;
        }
    }
    arena.WaveRewards = SpreadWaveRewards(rewards, waves, Data().CollectedCount);
}

std::vector<ArenaConfig::WaveReward> ArcherComponent::SpreadWaveRewards(const RewardList& rewards, std::int32_t waves,
                                                                        std::int32_t collected) {
    std::vector<ArenaConfig::WaveReward> spread(std::max(waves, 0));
    const std::int32_t count = static_cast<std::int32_t>(rewards.size());
    if (count < 1 || spread.empty()) {
        return spread;
    }
    // Single precision throughout: a wave that a reward would reach in double can differ (25 waves, 22 rewards).
    const float step = static_cast<float>(waves) / static_cast<float>(count);
    // With 10 waves and 4 rewards the step is 2.5; the points 2.5, 5, 7.5 and 10 round to 2, 5, 8
    // and 10, which are the wave indexes 1, 4, 7 and 9.
    for (std::int32_t index = 0; index < count; ++index) {
        const float at = step * static_cast<float>(index + 1);
        const std::int32_t wave = static_cast<std::int32_t>(engine::Math::RoundToEven(at)) - 1;
        // With more rewards than waves, early points can round to 0 and are skipped, and when two
        // share a wave the later one replaces the earlier.
        if (wave >= 0 && wave < waves) {
            spread[wave] = {rewards[index], index < collected};
        }
    }
    // Set outright so that rounding cannot move the stage's final reward off the final wave.
    spread.back() = {rewards.back(), count - 1 < collected};
    return spread;
}

std::vector<Ref<IDroppedReward>> ArcherComponent::OnEndLevel(Battle& battle) {
    const std::int32_t completedWaves =
        battle.Hero && battle.Hero->BattleStats ? battle.Hero->BattleStats->CompletedWavesCount : 0;
    const std::int32_t earned = CountEarnedRewards(battle, completedWaves);
    // The maximum keeps the best result so far: after 3 earned, a retry that earns 1 leaves 3.
    Data().CompletedCount = std::max(Data().CompletedCount, earned);
    SendStageEndEvent(earned, completedWaves);
    // Nothing drops from the battle itself; the earned rewards wait in the model for
    // CollectCompletedRewards.
    return {};
}

/// The completed waves that carried a reward, collected before or not.
std::int32_t ArcherComponent::CountEarnedRewards(Battle& battle, std::int32_t completedWaves) {
    if (!battle.Arena || !battle.Arena->Config) {
        return 0;
    }
    const std::vector<ArenaConfig::WaveReward>& waveRewards = battle.Arena->Config->WaveRewards;
    // Limits the loop to the waves that have an entry, whatever the battle counted.
    const std::int32_t waves = std::min(completedWaves, static_cast<std::int32_t>(waveRewards.size()));
    std::int32_t earned = 0;
    for (std::int32_t wave = 0; wave < waves; ++wave) {
        if (waveRewards[wave].Reward) {
            earned += 1;
        }
    }
    return earned;
}

void ArcherComponent::SendStageEndEvent(std::int32_t earned, std::int32_t completedWaves) const {
    const Model& model = Data();
    // Judged by this battle alone, not by the saved best, so a weaker retry is reported as failed.
    if (earned < static_cast<std::int32_t>(GetStageRewards(model.Stage).size())) {
        Analytics::SendEvent("ArcherStageFailed", Json::MakeObject({{"Stage", model.Stage},
                                                                    {"Wave", completedWaves},
                                                                    {"WaterConsumed", model.ConsumedCoins},
                                                                    {"WaterBought", model.InAppCoins}}));
        return;
    }
    Analytics::SendEvent("ArcherStageFinished", Json::MakeObject({{"Stage", model.Stage},
                                                                  {"WaterConsumed", model.ConsumedCoins},
                                                                  {"WaterBought", model.InAppCoins}}));
}

void ArcherComponent::ApplyToHero(Hero& hero) {
    if (hero.Transform) {
        if (const Handle<HeroView> view = Cast<HeroView>(hero.Transform->View.Get())) {
            if (const Ref<PublicHeroInfo> look = Owner().Heroes().GetPublicHeroInfo()) {
                look->InitView(view, {}, 2, false);
            }
        }
    }
    const ArcherConfig::StagesVariant* variant = CurrentVariant();
    // A variant exists only with a configuration, which is why Config() is used below without a
    // check.
    if (variant && variant->Weapon) {
        const Ref<Weapon> weapon = hero.AddWeapon(*variant->Weapon, -1, true);
        // The camera is fitted to the new weapon's range only when a battle with a camera is
        // active; the weapon stays on the hero either way.
        if (Battle::Active && Battle::Active->BattleCamera && weapon) {
            BattleCamera::FieldOfViewToWeaponRange framing;
            framing.CornerOffset = Config()->CameraCornerOffset;
            framing.AttachWeapon(Handle<Weapon>(weapon.Get()));
            Battle::Active->BattleCamera->ApplyCameraConfig(framing);
        }
    }
    // Last, so that the skills' actions run on a hero who already carries the variant's weapon.
    ApplyMetaSkills(hero);
}

void ArcherComponent::ApplyMetaSkills(Hero& hero) const {
    for (std::int32_t slot = 0; slot < SlotsCount(); ++slot) {
        // A skill stored in a locked slot gives no effect.
        if (!IsSlotUnlocked(slot)) {
            continue;
        }
        const Ref<ArcherMetaSkillConfig> skill = GetSlotSkill(slot);
        if (skill && skill->OnAddAction) {
            UnitActionContext context;
            context.Owner = Handle<Unit>(&hero);
            skill->OnAddAction->Apply(hero, context);
        }
    }
}

Ref<ReceivedRewards> ArcherComponent::CollectCompletedRewards() {
    Model& model = Data();
    // Null tells the caller that there was nothing to collect.
    if (model.CollectedCount >= model.CompletedCount) {
        return nullptr;
    }
    // Read before the model changes, because the step to the next stage below resets the very
    // counts that select the rewards.
    const RewardList stageRewards = GetStageRewards(model.Stage);
    const RewardList rewards = GetRewardsToCollect(stageRewards, model.CompletedCount, model.CollectedCount);
    model.CollectedCount = model.CompletedCount;
    // Moves on only when the whole stage is collected: with 4 rewards, 4 completed and 2
    // collected, entries 2 and 3 are paid and the next stage starts at 0 and 0. The last stage
    // keeps its counts, which IsMainRewardCollected relies on.
    if (!IsLastStage(model.Stage) && model.CollectedCount >= static_cast<std::int32_t>(stageRewards.size())) {
        model.Stage += 1;
        model.CompletedCount = 0;
        model.CollectedCount = 0;
    }
    return Owner().Resources().CollectRewards(rewards, "Archer", true);
}

void ArcherComponent::AddCoins(std::int32_t amount) {
    Data().Coins += amount;
    // A second counter, outside the saved balance, of what came in since the popup was last closed
    // or a launch was activated.
    NotSeenCoins += amount;
}

void ArcherComponent::SelectMainReward(std::int32_t rewardIndex) {
    // An index outside the current launch's pack leaves the choice unchanged.
    MainRewardChoice::Select(GetMainRewardsList(), rewardIndex, Data().MainRewardIndex);
}

void ArcherComponent::OnPopupOpened() {
    IsVisible = true;
}

void ArcherComponent::OnPopupClosed() {
    IsVisible = false;
    NotSeenCoins = 0;
}

void ArcherComponent::CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& received) {
    // Only adds to the tally that analytics reports; the balance in Coins is not touched here.
    Data().InAppCoins += InAppEventCoins::Count<ArcherCoinsReward>(consumeType, received);
}

// --- Lifecycle ------------------------------------------------------------------------------------------------------

void ArcherComponent::GameStart() {
    // Cleared first so that a repeated start leaves no skills of an earlier configuration. If two
    // skills share an Id, the later one in the list wins.
    AllMetaSkillsById.clear();
    if (Config()) {
        for (const Ref<ArcherMetaSkillConfig>& skill : Config()->AllMetaSkills) {
            if (skill) {
                AllMetaSkillsById[skill->Id] = skill;
            }
        }
    }
    const Handle<ArcherComponent> self(this);
    // The getters look up the model and configuration at each call, so later changes to either
    // apply without rebuilding Attempts. A missing configuration gives a maximum and a period of
    // 0.
    Attempts = ReplenishingResource([self]() -> ReplenishingResourceData& { return self->Data().Attempts; },
                                    [self] { return self->Config() ? self->Config()->MaxAttempts : 0; },
                                    [self] { return self->Config() ? self->Config()->AttemptReplenishTime : 0; },
                                    [] { return TimeComponent::Timestamp(); });
    // Removing before adding keeps a single subscription when GameStart runs again; a double one
    // would count purchased coins twice.
    Owner().Resources().OnCompleteShopItemPurchase.Remove(this, &ArcherComponent::CountInAppCoins);
    Owner().Resources().OnCompleteShopItemPurchase.Add(this, &ArcherComponent::CountInAppCoins);
}

void ArcherComponent::OnActivated() {
    Model& model = Data();
    model.Coins = Config() ? Config()->StartCoins : 0;
    model.RFM = Owner().Purchases().RFMSegment();
    // Both lists are sized from the configuration before the first roll below, with -1 in each
    // place.
    model.Slots.assign(SlotsCount(), -1);
    model.Rolled.assign(RollCount(), -1);
    model.UnlockedSlots = 0;
    if (Config()) {
        // Opens the leading free slots only: prices 0, 0, 50, 0 unlock 2, since the first paid
        // slot ends the count.
        for (const std::int32_t price : Config()->SlotPrices) {
            if (price >= 1) {
                break;
            }
            model.UnlockedSlots += 1;
        }
    }
    // The roll clock starts at the launch's own start, not at the moment of activation, and must
    // be set before ActualizeRollTime runs.
    model.RollTime = model.StartTimestamp;
    ActualizeRollTime();
    RerollMetaSkills();
    NotSeenCoins = 0;
}

void ArcherComponent::OnBeforeDeactivated() {
    SendCompensation();
}

}

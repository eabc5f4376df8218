#include "meta/events/survival/SurvivalComponent.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "battle/units/unit/HeroView.h"
#include "core/random/ProbabilityByRange.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/events/MainRewardChoice.h"
#include "meta/events/TraderCoins.h"
#include "meta/events/survival/SurvivalCompensationProvider.h"
#include "meta/events/survival/SurvivalEquipConfig.h"
#include "meta/events/survival/WaveDynamicPower.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentItemExtensions.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroStatsExtensions.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/InAppEventCoins.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/shop/PriceConsumeType.h"

#include <algorithm>

namespace game {

DESCRIBE(SurvivalComponent::Model, EventActiveByTimeModel) {
    FIELD(Coins);
    FIELD(Attempts);
    FIELD(MainRewardIndex);
    FIELD(CompletedCount);
    FIELD(CollectedCount);
    FIELD(Slots);
    FIELD(Rolled);
    FIELD(RollNum);
    FIELD(RollTime);
    FIELD(RerollCoins);
    FIELD(ConsumedCoins);
    FIELD(InAppCoins);
}

PROFILE_COMPONENT_WITH_MODEL(Survival, SurvivalComponent, "Survival");

SurvivalComponent* SurvivalComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->Survival() : nullptr;
}

// --- Lifecycle ------------------------------------------------------------------------------------------------------

void SurvivalComponent::GameStart() {
    AllEquipById.clear();
    if (Config()) {
        for (const Ref<SurvivalEquipConfig>& entry : Config()->AllEquip) {
            if (entry) {
                AllEquipById[entry->Id] = entry;
            }
        }
    }
    MakeAttempts();
    Owner().Resources().OnCompleteShopItemPurchase.Remove(this, &SurvivalComponent::CountInAppCoins);
    Owner().Resources().OnCompleteShopItemPurchase.Add(this, &SurvivalComponent::CountInAppCoins);
}

ReplenishingResource& SurvivalComponent::Attempts() {
    if (!_attemptsMade) {
        MakeAttempts();
    }
    return _attempts;
}

void SurvivalComponent::MakeAttempts() {
    // The getters read the model of the moment: activation replaces it with a fresh one.
    const Handle<SurvivalComponent> self(this);
    _attempts = ReplenishingResource([self]() -> ReplenishingResourceData& { return self->Data().Attempts; },
                                     [self] { return self->Config() ? self->Config()->MaxAttempts : 0; },
                                     [self] { return self->Config() ? self->Config()->AttemptReplenishTime : 0; },
                                     [] { return TimeComponent::Timestamp(); });
    _attemptsMade = true;
}

void SurvivalComponent::OnActivated() {
    Model& model = Data();
    model.Coins = Config() ? Config()->StartCoins : 0;
    model.Slots.assign(7, -1);
    if (Config()) {
        for (const Ref<SurvivalEquipConfig>& entry : Config()->StartEquip.Equip) {
            const std::int32_t slot = entry ? entry->Slot() : -1;
            if (slot >= 0 && slot < SlotsCount()) {
                model.Slots[static_cast<size_t>(slot)] = entry->Id;
            }
        }
    }
    model.Rolled.assign(static_cast<size_t>(std::max(RollCount(), 0)), -1);
    model.RollTime = StartTimestamp();
    ActualizeRollTime();
    RerollEquip();
    NotSeenCoins = 0;
}

void SurvivalComponent::OnBeforeDeactivated() {
    SendCompensation();
}

void SurvivalComponent::SendCompensation() {
    Model& model = Data();
    const std::int32_t perCoin = Config() ? Config()->GemsPerCoinCompensation : 0;
    std::int32_t gems = 0;
    if (perCoin >= 1 && model.Coins >= 1) {
        // A product past the range of the payload is paid as the most it can carry rather than lost to a wrap.
        const std::int64_t product = static_cast<std::int64_t>(model.Coins) * perCoin;
        gems = static_cast<std::int32_t>(std::min<std::int64_t>(product, INT32_MAX));
    }
    const bool nothingToCollect = model.CollectedCount >= model.CompletedCount || IsMainRewardCollected();
    if (gems <= 0 && nothingToCollect) {
        return;
    }
    MailboxComponent& mailbox = Owner().Mailbox();
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = "survival.mail.header";
    mail->Text = "survival.mail.text";
    mail->Reciever = "survival.mail.receiver";
    mail->Rewards.push_back(
        {.Id = SurvivalCompensationProvider::Id,
         .Payload = SurvivalCompensationProvider::Data::ToJsonFrom(gems, model.CompletedCount, model.CollectedCount)});
    mailbox.AddMail(mail);
    model.Coins = 0;
    model.CompletedCount = 0;
    model.CollectedCount = 0;
}

// --- Coins ----------------------------------------------------------------------------------------------------------

void SurvivalComponent::AddCoins(std::int32_t amount) {
    Data().Coins += amount;
    NotSeenCoins += amount;
}

void SurvivalComponent::OnPopupClosed() {
    IsVisible = false;
    NotSeenCoins = 0;
}

void SurvivalComponent::CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& received) {
    Data().InAppCoins += InAppEventCoins::Count<SurvivalCoinsReward>(consumeType, received);
}

// --- Runs -----------------------------------------------------------------------------------------------------------

void SurvivalComponent::StartLevelByAttempts() {
    if (!Attempts().Consume(1)) {
        return;
    }
    BattleLauncher::SetBattleSettings(GetArenaConfig());
    Game::StartBattle(true);
}

Ref<ArenaConfig> SurvivalComponent::GetArenaConfig() {
    std::vector<ArenaInfo> levels;
    const std::vector<LevelPreset>& presets = Config() ? Config()->Stage.Levels : std::vector<LevelPreset>{};
    if (!presets.empty()) {
        const int count = static_cast<int>(presets.size());
        const int index = ((ActivatedNum() % count) + count) % count;
        levels = presets[static_cast<size_t>(index)].GetData();
    }
    ArenaConfig::ScaleConfig scale;
    scale.Amount = -1.0f;
    scale.SpawnIntervalScale = 1.0f;
    scale.KeepProcessDuration = false;
    scale.Hp = Config() ? Config()->Stage.HPScale : 1.0f;
    scale.Damage = Config() ? Config()->Stage.DamageScale : 1.0f;
    scale.BossHp = scale.Hp;
    scale.BossDamage = scale.Damage;
    scale.Power = 0.0f;
    scale.PowerUI = 0.0f;
    Ref<WaveDynamicPower> power = New<WaveDynamicPower>();
    if (Config()) {
        power->Assist = Config()->PowerAssist;
    }
    if (!levels.empty()) {
        if (const Ref<SpawnConfig> spawn = levels.front().LoadSpawn()) {
            power->Waves = spawn->GetAllWaves();
        }
    }
    power->SpentCoin = Data().ConsumedCoins;
    Ref<ArenaConfig> arena = Owner().ArenaGenerator().CreateArena(
        BattleType::Survival, std::move(levels), scale, [survival = Handle<SurvivalComponent>(this)](Battle& battle) {
            return survival ? survival->OnEndLevel(battle) : std::vector<Ref<IDroppedReward>>{};
        });
    arena->DynamicPower = power;
    return arena;
}

void SurvivalComponent::ApplyToHero(Hero& hero, Battle& battle) {
    const std::vector<Ref<EquipmentItem>> items = Items();
    if (Config() && Config()->Ultimates && hero.Ultimate) {
        hero.Ultimate->Config = Config()->Ultimates;
    }
    if (Config() && Config()->Ultimates) {
        const Ref<IUltimateDropCreator>& creator = Config()->Ultimates->UltimateDropCreator;
        battle.UltimateDrop = creator ? creator->Create() : nullptr;
    }
    const Ref<EquipmentsConfig>& catalogue = Owner().Equip().Config();
    Ref<HeroStatsFromMeta> stats =
        Config() && Config()->HeroStats ? Config()->HeroStats->Clone() : New<HeroStatsFromMeta>();
    if (catalogue) {
        HeroStatsExtensions::ApplyEquip(*stats, *catalogue, items, [this](EquipmentClass equipmentClass) {
            const Ref<SurvivalEquipConfig> entry = GetEquipBySlot(static_cast<std::int32_t>(equipmentClass));
            return entry ? entry->Level : 0;
        });
    }
    const Ref<SurvivalEquipConfig> petEntry = GetEquipBySlot(PetSlotIndex);
    Ref<PetItem> pet;
    if (petEntry && petEntry->Pet) {
        pet = New<PetItem>(petEntry->Pet, 0);
        const Ref<PetsConfig>& pets = Owner().Pets().Config();
        if (pets) {
            HeroStatsExtensions::ApplyPets(*stats, {pet}, pet.Get(),
                                           [&pets](HeroStatType type, Rarity rarity, int32_t level) {
                                               return pets->GetStat(static_cast<int32_t>(type), rarity, level);
                                           });
        }
    }
    hero.Init(*stats, nullptr);
    if (pet) {
        pet->ApplyToHero(hero);
    }
    const Ref<HeroItem> selected = Owner().Heroes().Selected();
    if (hero.Transform) {
        if (const Handle<HeroView> view = Cast<HeroView>(hero.Transform->View.Get())) {
            EquipmentItemExtensions::ApplyTo(items, selected.Get(), view.Get(), nullptr, 2, false);
        }
    }
    if (!catalogue) {
        return;
    }
    std::int32_t applied = 0;
    Ref<SurvivalEquipConfig> last;
    for (std::int32_t slot = 0; slot < SlotsCount(); ++slot) {
        const Ref<SurvivalEquipConfig> entry = GetEquipBySlot(slot);
        if (!entry || !entry->Item) {
            continue;
        }
        entry->Item->ApplyToHero(*catalogue, hero, nullptr, entry->Rank, entry->Level, 0, true);
        applied += 1;
        last = entry;
    }
    if (applied == 1 && catalogue->DuplicateIfOne && last->Item == catalogue->DuplicateIfOne) {
        last->Item->ApplyToHero(*catalogue, hero, nullptr, last->Rank, last->Level, 0, true);
    }
}

std::vector<Ref<IDroppedReward>> SurvivalComponent::OnEndLevel(Battle& battle) {
    const std::int32_t waves =
        battle.Hero && battle.Hero->BattleStats ? battle.Hero->BattleStats->CompletedWavesCount : 0;
    RecordCompletedWaves(waves);
    return {};
}

void SurvivalComponent::RecordCompletedWaves(std::int32_t waves) {
    Model& model = Data();
    if (model.CompletedCount < waves) {
        model.CompletedCount = waves;
        Owner().League().SetValue(LeaderboardType::Survival, waves);
    }
    Analytics::SendEvent("SurvivalLevelFinished", Json::MakeObject({{"Wave", model.CompletedCount},
                                                                    {"CoinsConsumed", model.ConsumedCoins},
                                                                    {"CoinsBought", model.InAppCoins}}));
}

// --- Stage rewards --------------------------------------------------------------------------------------------------

const RewardList& SurvivalComponent::GetRewards() const {
    static const RewardList none;
    return Config() ? Config()->Stage.Rewards : none;
}

std::int32_t SurvivalComponent::GetMainRewardPackIndex() const {
    const std::int32_t packs = Config() ? static_cast<std::int32_t>(Config()->MainRewardPacks.size()) : 0;
    if (packs < 1) {
        return 0;
    }
    const std::int32_t num = std::abs(ActivatedNum());
    return num % packs;
}

RewardList SurvivalComponent::GetMainRewardsList() const {
    if (!Config() || Config()->MainRewardPacks.empty()) {
        return {};
    }
    const Ref<RewardsList>& pack = Config()->MainRewardPacks[static_cast<size_t>(GetMainRewardPackIndex())];
    return pack ? pack->Rewards : RewardList{};
}

Ref<IReward> SurvivalComponent::GetMainReward() const {
    return MainRewardChoice::Get(GetMainRewardsList(), Data().MainRewardIndex);
}

void SurvivalComponent::SelectMainReward(std::int32_t index) {
    MainRewardChoice::Select(GetMainRewardsList(), index, Data().MainRewardIndex);
}

bool SurvivalComponent::IsMainRewardCollected() const {
    return Data().CollectedCount >= static_cast<std::int32_t>(GetRewards().size());
}

bool SurvivalComponent::HasRewardsToCollect() const {
    return Data().CollectedCount < Data().CompletedCount && !IsMainRewardCollected();
}

bool SurvivalComponent::CanCollectMainReward() const {
    return Data().CompletedCount >= static_cast<std::int32_t>(GetRewards().size()) && HasRewardsToCollect();
}

RewardList SurvivalComponent::GetRewards(std::int32_t completed, std::int32_t collected) const {
    const RewardList& strip = GetRewards();
    const auto count = static_cast<std::int32_t>(strip.size());
    if (collected >= completed || collected >= count) {
        return {};
    }
    RewardList rewards;
    for (std::int32_t index = std::max(collected, 0); index < completed && index < count; ++index) {
        const bool mainPlace = completed >= count && index == count - 1;
        const Ref<IReward> reward = mainPlace ? GetMainReward() : strip[static_cast<size_t>(index)];
        if (reward) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

Ref<ReceivedRewards> SurvivalComponent::CollectCompletedRewards() {
    if (!HasRewardsToCollect()) {
        return nullptr;
    }
    const RewardList rewards = GetRewards(Data().CompletedCount, Data().CollectedCount);
    Data().CollectedCount = Data().CompletedCount;
    return Owner().Resources().CollectRewards(rewards, "Survival", true);
}

// --- The loadout ----------------------------------------------------------------------------------------------------

std::int32_t SurvivalComponent::RollCount() const {
    return Config() ? Config()->RollCount : 0;
}

Ref<SurvivalEquipConfig> SurvivalComponent::GetEquipById(std::int32_t id) const {
    if (id < 1) {
        return nullptr;
    }
    const auto found = AllEquipById.find(id);
    return found != AllEquipById.end() ? found->second : nullptr;
}

std::int32_t SurvivalComponent::SlotId(std::int32_t slot) const {
    const std::vector<std::int32_t>& slots = Data().Slots;
    if (slot < 0 || slot >= static_cast<std::int32_t>(slots.size())) {
        return -1;
    }
    return slots[static_cast<size_t>(slot)];
}

Ref<SurvivalEquipConfig> SurvivalComponent::GetEquipBySlot(std::int32_t slot) const {
    return GetEquipById(SlotId(slot));
}

bool SurvivalComponent::IsEmptySlot(const SurvivalEquipConfig& entry) const {
    return SlotId(entry.Slot()) < 1;
}

std::vector<Ref<EquipmentItem>> SurvivalComponent::Items() const {
    std::vector<Ref<EquipmentItem>> items;
    for (std::int32_t slot = 0; slot < SlotsCount(); ++slot) {
        const Ref<SurvivalEquipConfig> entry = GetEquipBySlot(slot);
        if (!entry || !entry->Item || entry->Pet) {
            continue;
        }
        Ref<EquipmentItem> item = EquipmentItem::Make(entry->Item);
        item->Rank = entry->Rank;
        item->Slot = static_cast<int32_t>(entry->Item->Class);
        items.push_back(item);
    }
    return items;
}

Ref<PetItem> SurvivalComponent::Pet() const {
    const Ref<SurvivalEquipConfig> entry = GetEquipBySlot(PetSlotIndex);
    if (!entry || !entry->Pet) {
        return nullptr;
    }
    Ref<PetItem> pet = New<PetItem>(entry->Pet, 0);
    pet->Level = entry->Level;
    return pet;
}

// --- The trader -----------------------------------------------------------------------------------------------------

Ref<SurvivalEquipConfig> SurvivalComponent::GetRolledEquip(std::int32_t index) {
    RerollMetaEquipByTimeIfNeeded();
    const std::vector<std::int32_t>& rolled = Data().Rolled;
    if (index < 0 || index >= static_cast<std::int32_t>(rolled.size())) {
        return nullptr;
    }
    return GetEquipById(rolled[static_cast<size_t>(index)]);
}

std::int32_t SurvivalComponent::GetRerollRemainTime() const {
    return std::max(0, Data().RollTime - TimeComponent::Timestamp());
}

void SurvivalComponent::RerollMetaEquipByTimeIfNeeded() {
    if (GetRerollRemainTime() < 1) {
        ActualizeRollTime();
        RerollEquip();
    }
}

void SurvivalComponent::RerollEquipByTime() {
    ActualizeRollTime();
    RerollEquip();
}

void SurvivalComponent::ActualizeRollTime() {
    const std::int32_t step = Config() ? Config()->RerollTime : 0;
    const std::int32_t now = TimeComponent::Timestamp();
    if (step <= 0) {
        // Without an interval there is no timed re-roll: the next one never comes due.
        Data().RollTime = std::max(Data().RollTime, now + 1);
        return;
    }
    if (Data().RollTime <= now) {
        const std::int32_t missed = (now - Data().RollTime) / step + 1;
        Data().RollTime += missed * step;
    }
}

void SurvivalComponent::RerollEquip() {
    const std::int32_t presets = Config() ? static_cast<std::int32_t>(Config()->PresetRolls.size()) : 0;
    if (Data().RollNum < presets) {
        RerollEquipFromPreset(Data().RollNum);
    } else {
        RerollEquipRandomly();
    }
    Data().RollNum += 1;
}

void SurvivalComponent::RerollEquipFromPreset(std::int32_t index) {
    const std::vector<SurvivalConfig::PresetRoll>& presets = Config()->PresetRolls;
    const std::int32_t clamped = std::clamp(index, 0, static_cast<std::int32_t>(presets.size()) - 1);
    const SurvivalConfig::PresetRoll& preset = presets[static_cast<size_t>(clamped)];
    std::vector<std::int32_t>& rolled = Data().Rolled;
    rolled.assign(static_cast<size_t>(std::max(RollCount(), 0)), -1);
    for (size_t i = 0; i < rolled.size() && i < preset.Equip.size(); ++i) {
        rolled[i] = preset.Equip[i] ? preset.Equip[i]->Id : -1;
    }
}

void SurvivalComponent::RerollEquipRandomly() {
    std::vector<std::int32_t> equipped;
    for (std::int32_t slot = 0; slot < SlotsCount(); ++slot) {
        equipped.push_back(SlotId(slot));
    }
    std::vector<std::int32_t> previous;
    for (std::int32_t id : Data().Rolled) {
        if (GetEquipById(id)) {
            previous.push_back(id);
        }
    }
    const auto contains = [](const std::vector<std::int32_t>& ids, std::int32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    const std::int32_t waves = Data().CompletedCount;
    ProbabilityByRange<std::int32_t> table;
    const std::vector<Ref<SurvivalEquipConfig>> all =
        Config() ? Config()->AllEquip : std::vector<Ref<SurvivalEquipConfig>>{};
    for (const Ref<SurvivalEquipConfig>& entry : all) {
        if (entry && !contains(equipped, entry->Id) && !contains(previous, entry->Id)) {
            table.Add(entry->Id, entry->WeightAt(waves));
        }
    }
    std::vector<std::int32_t>& rolled = Data().Rolled;
    rolled.clear();
    const std::int32_t count = RollCount();
    while (static_cast<std::int32_t>(rolled.size()) < count && table.Count() > 0) {
        rolled.push_back(table.GetAndRemove());
    }
    if (static_cast<std::int32_t>(rolled.size()) < count) {
        // The previous offer comes back only when nothing else is left.
        for (std::int32_t id : previous) {
            const Ref<SurvivalEquipConfig> entry = GetEquipById(id);
            if (entry && !contains(equipped, id)) {
                table.Add(id, entry->WeightAt(waves));
            }
        }
        while (static_cast<std::int32_t>(rolled.size()) < count && table.Count() > 0) {
            rolled.push_back(table.GetAndRemove());
        }
    }
}

bool SurvivalComponent::EnoughCoinsToBuyEquip(std::int32_t index) {
    const Ref<SurvivalEquipConfig> entry = GetRolledEquip(index);
    return entry && Data().Coins >= entry->Price;
}

void SurvivalComponent::BuyEquip(std::int32_t index) {
    const Ref<SurvivalEquipConfig> entry = GetRolledEquip(index);
    if (!entry || !EnoughCoinsToBuyEquip(index) || !IsEmptySlot(*entry)) {
        return;
    }
    const std::int32_t slot = entry->Slot();
    if (slot < 0 || slot >= static_cast<std::int32_t>(Data().Slots.size())) {
        return;
    }
    Data().Coins -= entry->Price;
    Data().ConsumedCoins += entry->Price;
    Data().Slots[static_cast<size_t>(slot)] = entry->Id;
    Data().Rolled[static_cast<size_t>(index)] = -1;
}

Ref<ReceivedRewards> SurvivalComponent::SellSlotEquip(std::int32_t slot) {
    const Ref<SurvivalEquipConfig> entry = GetEquipBySlot(slot);
    if (!entry) {
        return nullptr;
    }
    const Ref<IReward> refund = SurvivalCoinsReward().WithAmount(entry->Price);
    Data().Slots[static_cast<size_t>(slot)] = -1;
    Data().ConsumedCoins -= entry->Price;
    Analytics::SendEvent("SurvivalTraderSell", Json::MakeObject({}));
    return Owner().Resources().CollectRewards(refund, "SurvivalSellEquip");
}

bool SurvivalComponent::EnoughCoinsToRerollEquip() const {
    return Config() && Data().Coins >= Config()->RerollPrice;
}

void SurvivalComponent::RerollEquipByCoins() {
    if (!EnoughCoinsToRerollEquip()) {
        return;
    }
    TraderCoins::PayReroll(Data(), Config()->RerollPrice);
    RerollEquip();
}

bool SurvivalComponent::CanBuyAnyRolledEquipBetterThanExisted() {
    for (std::int32_t slot = 0; slot < SlotsCount(); ++slot) {
        const Ref<SurvivalEquipConfig> current = GetEquipBySlot(slot);
        for (std::int32_t index = 0; index < RollCount(); ++index) {
            const Ref<SurvivalEquipConfig> offered = GetRolledEquip(index);
            if (!offered || offered->Slot() != slot || Data().Coins < offered->Price) {
                continue;
            }
            if (!current || current->Rarity < offered->Rarity) {
                return true;
            }
        }
    }
    return false;
}

}

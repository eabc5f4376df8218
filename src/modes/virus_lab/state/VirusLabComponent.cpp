/*
 * Keeps the saved state of the lab event and the rules for changing it: coins, cash, flags, the
 * map, the hero's last position and the battle pass. Data() is the model, whose working sets and
 * maps are packed into plain lists for writing and rebuilt after reading. A run begins in
 * OnActivated, which picks the map and the starting coins, and ends in OnBeforeDeactivated, which
 * mails compensation for what is left. In between, LockSave can store a copy of the model inside
 * itself, and GameStart returns to that copy if UnlockSave was not reached.
 */
#include "modes/virus_lab/state/VirusLabComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics/Analytics.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/PriceConsumeType.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePassInAppConfig.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"
#include "modes/virus_lab/menu/VirusLabCompensationProvider.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"

#include <algorithm>
#include <cstdlib>

namespace game {

DESCRIBE(VirusLabComponent::BattlePassModel) {
    FIELD(Unlocked);
    FIELD(Genes);
    FIELD(Level);
    FIELD(MarkedEnemies);
    FIELD(NextMarkTime);
    FIELD(GeneTimes);
    FIELD(HasPass);
    FIELD(HasPass2);
    FIELD(Free);
    FIELD(Prem);
    FIELD(Prem2);
    FIELD(ExtraCollectedCount);
    FIELD(SaleViewed);
    FIELD(Sale);
}

DESCRIBE(VirusLabComponent::Model::SkillLevelEntry) {
    FIELD(Id);
    FIELD(Level);
}

DESCRIBE(VirusLabComponent::Model::SpawnPointKillsEntry) {
    FIELD(Id);
    FIELD(Count);
}

DESCRIBE(VirusLabComponent::Model::QuestItemsEntry) {
    FIELD(Id);
    FIELD(Count);
}

DESCRIBE(VirusLabComponent::Model::SavedPositionEntry) {
    FIELD(Id);
    FIELD(Position);
}

DESCRIBE(VirusLabComponent::Model::DroppedQuestItem) {
    FIELD(ItemId);
}

DESCRIBE(VirusLabComponent::Model::FarmModel) {
    FIELD(Id);
    FIELD(Level);
    FIELD(IncomeLevel);
    FIELD(CapacityLevel);
    FIELD(Accumulated);
    FIELD(Timestamp);
    FIELD(FullTime);
}

DESCRIBE(VirusLabComponent::Model::QuestModel) {
    FIELD(Id);
    FIELD(TakenTime);
    FIELD(ObjectiveIndex);
    FIELD(ProgressSlots);
}

DESCRIBE(VirusLabComponent::Model::RandomQuestsModel) {
    FIELD(TagId);
    FIELD(QuestId);
    FIELD(LastQuestId);
    FIELD(Timestamp);
    FIELD(Count);
}

DESCRIBE(VirusLabComponent::Model::SpawnPointRespawn) {
    FIELD(PointId);
    FIELD(Count);
    FIELD(Timestamp);
}

DESCRIBE(VirusLabComponent::Model::ProducedQuestItem) {
    FIELD(PointId);
    FIELD(ItemId);
    FIELD(Count);
    FIELD(Ready);
    FIELD(Timestamp);
}

// Sets and maps appear here only as their Serialized lists. A new one needs its list here, a line
// in BeforeWrite to fill it and a line in AfterRead to unpack it, or its contents do not survive a
// save.
DESCRIBE(VirusLabComponent::Model, EventActiveByTimeModel) {
    FIELD(BattlePass);
    FIELD(Started);
    FIELD(LandscapeName);
    FIELD(Coins);
    FIELD(FloorCoins);
    FIELD(InAppCoins);
    FIELD(SpentCoins);
    FIELD(Cash);
    FIELD(SpentCash);
    FIELD(InventoryCash);
    FIELD(InventoryWeight);
    FIELD(HasHeroPosition);
    FIELD(HeroPosition);
    FIELD(HeroPositionTimestamp);
    FIELD(HasHeroHealth);
    FIELD(HeroHealth);
    FIELD(CashStar);
    FIELD(CoinsStar);
    FIELD(CashUpgrades);
    FIELD(CoinsUpgrades);
    FIELD(SkillLevelsSerialized);
    FIELD(FarmsSerialized);
    FIELD(OpenedChestsSerialized);
    FIELD(FlagsSerialized);
    FIELD(DoneOnceActionsSerialized);
    FIELD(PendingCutscenes);
    FIELD(FlyingKillTimes);
    FIELD(SaveSnapshot);
    FIELD(QuestsSerialized);
    FIELD(SpawnPointKillsSerialized);
    FIELD(SavedPositionsSerialized);
    FIELD(RandomQuestsSerialized);
    FIELD(SpawnedChestsSerialized);
    FIELD(SpawnPointRespawnsSerialized);
    FIELD(QuestItemsSerialized);
    FIELD(CollectedQuestItemsSerialized);
    FIELD(CollectedQuestItemPointsSerialized);
    FIELD(DroppedQuestItems);
    FIELD(ProducedQuestItemsSerialized);
}

PROFILE_COMPONENT_WITH_MODEL(VirusLab, VirusLabComponent, "VirusLab");

// --- Saved form -----------------------------------------------------------------------------------------------------

namespace {

using Model = VirusLabComponent::Model;

// A set is ordered, so equal sets give equal lists, in ascending order whatever the order of
// insertion.
std::vector<std::int32_t> IdsOf(const std::set<std::int32_t>& ids) {
    return {ids.begin(), ids.end()};
}

std::set<std::int32_t> SetOf(const std::vector<std::int32_t>& ids) {
    return {ids.begin(), ids.end()};
}

/// The records of a map of records, in the map's order.
template <class Record>
std::vector<Ref<Record>> RecordsOf(const OrderedMap<std::int32_t, Ref<Record>>& map) {
    std::vector<Ref<Record>> records;
    for (const auto& [id, record] : map) {
        records.push_back(record);
    }
    return records;
}

/// A map of the very records of a list, by the key each one carries; a later record of a key wins.
template <class Record, class KeyOf>
OrderedMap<std::int32_t, Ref<Record>> MapOf(const std::vector<Ref<Record>>& records, KeyOf keyOf) {
    OrderedMap<std::int32_t, Ref<Record>> map;
    for (const Ref<Record>& record : records) {
        // An empty record has no key to file it under, so it is dropped here and will be absent
        // from the next save.
        if (record) {
            map[keyOf(*record)] = record;
        }
    }
    return map;
}

std::vector<Model::QuestItemsEntry> CountsOf(const OrderedMap<std::int32_t, std::int32_t>& map) {
    std::vector<Model::QuestItemsEntry> entries;
    for (const auto& [id, count] : map) {
        entries.push_back({.Id = id, .Count = count});
    }
    return entries;
}

// If an id occurs twice, the later count replaces the earlier one; the counts are not added up.
OrderedMap<std::int32_t, std::int32_t> CountsFrom(const std::vector<Model::QuestItemsEntry>& entries) {
    OrderedMap<std::int32_t, std::int32_t> map;
    for (const Model::QuestItemsEntry& entry : entries) {
        map[entry.Id] = entry.Count;
    }
    return map;
}

std::vector<Model::SavedPositionEntry> PositionsOf(const OrderedMap<std::int32_t, Vector2>& map) {
    std::vector<Model::SavedPositionEntry> entries;
    for (const auto& [id, position] : map) {
        entries.push_back({.Id = id, .Position = position});
    }
    return entries;
}

OrderedMap<std::int32_t, Vector2> PositionsFrom(const std::vector<Model::SavedPositionEntry>& entries) {
    OrderedMap<std::int32_t, Vector2> map;
    for (const Model::SavedPositionEntry& entry : entries) {
        map[entry.Id] = entry.Position;
    }
    return map;
}

}

// Rebuilds each saved list from its working container. Lists filled by push_back are cleared
// first, because the model lives on after a save and a second one would otherwise append the same
// entries again.
void VirusLabComponent::Model::BeforeWrite() {
    SkillLevelsSerialized.clear();
    for (const auto& [id, level] : SkillLevels) {
        SkillLevelsSerialized.push_back({.Id = id, .Level = level});
    }
    FarmsSerialized = RecordsOf(Farms);
    OpenedChestsSerialized = IdsOf(OpenedChests);
    FlagsSerialized = IdsOf(Flags);
    DoneOnceActionsSerialized = IdsOf(DoneOnceActions);
    QuestsSerialized = RecordsOf(Quests);
    SpawnPointKillsSerialized.clear();
    for (const auto& [id, count] : SpawnPointKills) {
        SpawnPointKillsSerialized.push_back({.Id = id, .Count = count});
    }
    SavedPositionsSerialized = PositionsOf(SavedPositions);
    RandomQuestsSerialized = RecordsOf(RandomQuests);
    SpawnedChestsSerialized = PositionsOf(SpawnedChests);
    SpawnPointRespawnsSerialized = RecordsOf(SpawnPointRespawns);
    QuestItemsSerialized = CountsOf(QuestItems);
    CollectedQuestItemsSerialized = CountsOf(CollectedQuestItems);
    CollectedQuestItemPointsSerialized = IdsOf(CollectedQuestItemPoints);
    // The map's key is not written out: each record carries its own point and item ids, from which
    // AfterRead builds the key again.
    ProducedQuestItemsSerialized.clear();
    for (const auto& [key, record] : ProducedQuestItems) {
        ProducedQuestItemsSerialized.push_back(record);
    }
}

// The reverse of BeforeWrite. Every working container is replaced, not merged, so reading over a
// model already in use, as RollbackSave does, leaves nothing behind from its earlier contents.
void VirusLabComponent::Model::AfterRead() {
    SkillLevels.clear();
    for (const SkillLevelEntry& entry : SkillLevelsSerialized) {
        SkillLevels[entry.Id] = entry.Level;
    }
    Farms = MapOf(FarmsSerialized, [](const FarmModel& farm) { return farm.Id; });
    OpenedChests = SetOf(OpenedChestsSerialized);
    Flags = SetOf(FlagsSerialized);
    DoneOnceActions = SetOf(DoneOnceActionsSerialized);
    Quests = MapOf(QuestsSerialized, [](const QuestModel& quest) { return quest.Id; });
    SpawnPointKills.clear();
    for (const SpawnPointKillsEntry& entry : SpawnPointKillsSerialized) {
        SpawnPointKills[entry.Id] = entry.Count;
    }
    SavedPositions = PositionsFrom(SavedPositionsSerialized);
    RandomQuests = MapOf(RandomQuestsSerialized, [](const RandomQuestsModel& group) { return group.TagId; });
    SpawnedChests = PositionsFrom(SpawnedChestsSerialized);
    SpawnPointRespawns =
        MapOf(SpawnPointRespawnsSerialized, [](const SpawnPointRespawn& point) { return point.PointId; });
    QuestItems = CountsFrom(QuestItemsSerialized);
    CollectedQuestItems = CountsFrom(CollectedQuestItemsSerialized);
    CollectedQuestItemPoints = SetOf(CollectedQuestItemPointsSerialized);
    ProducedQuestItems.clear();
    for (const Ref<ProducedQuestItem>& record : ProducedQuestItemsSerialized) {
        if (record) {
            // Keyed by point and item together, so that one point can hold separate records for
            // different items.
            ProducedQuestItems[{record->PointId, record->ItemId}] = record;
        }
    }
}

VirusLabComponent::VirusLabComponent() = default;

VirusLabComponent::~VirusLabComponent() = default;

// None without a current profile. The component belongs to the profile, so callers ask again each
// time instead of keeping the pointer.
VirusLabComponent* VirusLabComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->VirusLab() : nullptr;
}

// --- Profile hooks --------------------------------------------------------------------------------------------------

void VirusLabComponent::GameStart() {
    // Only the handler is set up here, which the model cannot carry across a restart. OnActivated
    // subscribes too, and the two do not add up.
    SubscribeInAppCoins();
    // A snapshot still present at start means the game ended between LockSave and UnlockSave, so
    // the progress made after the lock is undone.
    RollbackSave();
}

void VirusLabComponent::BeforeMainMenuLoaded() {
    if (!Config()) {
        return;
    }
    IsVisible = false;
    NotSeenCoins = 0;
    // The captured pass is kept outside the model, so after a restart it has to be taken again
    // while the event is inactive. It comes before the base call, so that it describes the run
    // that has ended whatever that call does to the model.
    if (!HasSavedPrevBattlePass && !Data().IsActive) {
        CapturePrevBattlePass();
    }
    EventActiveByTimeComponent::BeforeMainMenuLoaded();
}

std::vector<Ref<IPurchaseProduct>> VirusLabComponent::GetPurchaseProducts() {
    std::vector<Ref<IPurchaseProduct>> products;
    // The battle pass comes first and is left out if not configured; the pack products are added
    // in either case.
    if (Config() && Config()->BattlePassInApp) {
        products.push_back(Config()->BattlePassInApp);
    }
    for (const Ref<IPurchaseProduct>& product : GetPackPurchaseProducts()) {
        products.push_back(product);
    }
    return products;
}

void VirusLabComponent::UpdateActiveDay() {
    if (Config() && Config()->BattlePass) {
        BattlePass().ResetSaleViewed();
    }
}

void VirusLabComponent::SubscribeInAppCoins() {
    // Removing first makes repeated calls harmless. With the handler added twice, CountInAppCoins
    // would count each bought coin twice.
    UnsubscribeInAppCoins();
    Owner().Resources().OnCompleteShopItemPurchase.Add(this, &VirusLabComponent::CountInAppCoins);
}

void VirusLabComponent::UnsubscribeInAppCoins() {
    Owner().Resources().OnCompleteShopItemPurchase.Remove(this, &VirusLabComponent::CountInAppCoins);
}

// Sets up a new run. The battle pass logic is dropped because it was built on the previous run's
// data; the next call of BattlePass() builds it anew. The starting coins are written directly, so
// they raise no event and do not count as unseen.
void VirusLabComponent::OnActivated() {
    SubscribeInAppCoins();
    BattlePassLogic = {};
    RestorePrevBattlePass();
    ChooseMap();
    NotSeenCoins = 0;
    Data().Coins = Config() ? Config()->StartCoins : 0;
}

void VirusLabComponent::RestorePrevBattlePass() {
    // Only a pass from the run immediately before counts: bought in run 4, it disables the sale in
    // run 5 but not in run 6. The captured copy is discarded below in both cases, so it is used at
    // most once.
    const bool boughtLastRun = HasSavedPrevBattlePass && SavedPrevBattlePass.HasPass &&
                               Data().ActivatedNum == SavedPrevBattlePass.ActivatedNum + 1;
    if (boughtLastRun) {
        Data().BattlePass.Sale = BattlePassComponent::SaleStatus::Disabled;
    }
    HasSavedPrevBattlePass = false;
}

void VirusLabComponent::CapturePrevBattlePass() {
    SavedPrevBattlePass.ActivatedNum = Data().ActivatedNum;
    // Either of the two passes counts as bought.
    SavedPrevBattlePass.HasPass = Data().BattlePass.HasPass || Data().BattlePass.HasPass2;
    HasSavedPrevBattlePass = true;
}

void VirusLabComponent::ChooseMap() {
    if (!Config() || Config()->Maps.empty()) {
        Data().LandscapeName.clear();
        return;
    }
    // The magnitude in 64 bits: the lowest activation number has none in 32.
    const std::int64_t number = std::llabs(static_cast<std::int64_t>(Data().ActivatedNum));
    // The maps take turns by activation number: with 3 maps, run 7 gets index 1 and run 8 gets
    // index 2. The remainder keeps the index within the list.
    const std::int64_t index = number % static_cast<std::int64_t>(Config()->Maps.size());
    Data().LandscapeName = Config()->Maps[static_cast<size_t>(index)].LandscapeName;
}

// The order matters. The compensation is worked out from the coins, so they are set to 0 last.
// Clearing the snapshot keeps a later RollbackSave from bringing back coins that have already been
// compensated.
void VirusLabComponent::OnBeforeDeactivated() {
    UnsubscribeInAppCoins();
    CapturePrevBattlePass();
    SendCompensation();
    Data().SaveSnapshot.clear();
    Data().Coins = 0;
}

// Pays for unspent coins in gems and hands over what the battle pass still owes, in one mail. With
// 120 coins at 2 gems each the mail carries 240 gems. A rate or a balance below 1 gives no gems,
// but a non-empty drain is still sent.
void VirusLabComponent::SendCompensation() {
    const std::int32_t perCoin = Config() ? Config()->GemsPerCoinCompensation : 0;
    std::int32_t gems = 0;
    if (perCoin >= 1 && Data().Coins >= 1) {
        // A product past the range of the payload is paid as the most it can carry rather than lost to a wrap.
        const std::int64_t product = static_cast<std::int64_t>(Data().Coins) * perCoin;
        // For example, 1500000000 coins at 2 gems make 3000000000, which is paid as 2147483647.
        gems = static_cast<std::int32_t>(std::min<std::int64_t>(product, INT32_MAX));
    }
    VirusLabPartBattlePass::Drain drain;
    if (Config() && Config()->BattlePass) {
        drain = BattlePass().DrainUncollected();
    }
    // Nothing owed from either source means no mail, so the player does not receive an empty one.
    if (gems <= 0 && drain.IsEmpty()) {
        return;
    }
    MailboxComponent& mailbox = Owner().Mailbox();
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Date = Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = "viruslab.mail.header";
    mail->Text = "viruslab.mail.text";
    mail->Reciever = "viruslab.mail.receiver";
    // The mail stores the amounts as data under the provider's id, not as finished reward objects.
    mail->Rewards.push_back({.Id = VirusLabCompensationProvider::Id,
                             .Payload = VirusLabCompensationProvider::Data::ToJsonFrom(gems, drain)});
    mailbox.AddMail(mail);
}

// --- Opening and closing --------------------------------------------------------------------------------------------

void VirusLabComponent::OnPopupOpened() {
    IsVisible = true;
    TrySendStartAnalytics();
}

void VirusLabComponent::OnPopupClosed() {
    IsVisible = false;
    // The count is reset on closing, not on opening. While the popup is open AddCoins leaves it
    // alone, so until then it still tells how many coins arrived unseen.
    NotSeenCoins = 0;
}

void VirusLabComponent::TrySendStartAnalytics() {
    // The mark is part of the saved model, so reopening the popup or restarting the game does not
    // send the event again.
    if (Data().Started) {
        return;
    }
    Data().Started = true;
    Analytics::SendEvent("VirusLabStart");
}

// --- Coins ----------------------------------------------------------------------------------------------------------

void VirusLabComponent::AddCoins(std::int32_t amount) {
    Data().Coins += amount;
    // Coins gained while the popup is open are taken as seen.
    if (!IsVisible) {
        NotSeenCoins += amount;
    }
    // Raised after the balance and the unseen count are both updated, so handlers such as a shop's
    // refresh read the new values.
    OnCoinsChanged.Raise();
}

// Replaces the balance without touching the unseen or spent counts, so a correction made this way
// does not look like income or spending.
void VirusLabComponent::SetCoins(std::int32_t amount) {
    Data().Coins = amount;
    OnCoinsChanged.Raise();
}

bool VirusLabComponent::SpendCoins(std::int32_t amount) {
    // A price of 0 is refused as well, so false does not always mean too few coins. With 50 coins,
    // 50 can be spent and 51 cannot; a refusal changes nothing and raises no event.
    if (amount <= 0 || Data().Coins < amount) {
        return false;
    }
    Data().Coins -= amount;
    Data().SpentCoins += amount;
    OnCoinsChanged.Raise();
    return true;
}

void VirusLabComponent::AddFloorCoins(std::int32_t amount) {
    // Floor coins are counted apart from the balance: they cannot be spent until collected, and no
    // coin event is raised for them.
    Data().FloorCoins += amount;
}

void VirusLabComponent::CollectFloorCoins(std::int32_t amount) {
    // With 10 on the floor, collecting 4 leaves 6 and adds 4 to the balance. The count stops at 0.
    Data().FloorCoins = std::max(0, Data().FloorCoins - amount);
    AddCoins(amount);
}

void VirusLabComponent::CollectAllFloorCoins() {
    const std::int32_t floorCoins = Data().FloorCoins;
    if (floorCoins <= 0) {
        return;
    }
    // Emptied before AddCoins raises its event, so a handler that looks at the floor, or collects
    // again, finds nothing left to pay a second time.
    Data().FloorCoins = 0;
    AddCoins(floorCoins);
}

// Adds up the coins bought with real money, for analytics only; the balance is not changed here.
// Purchases paid in another way are skipped, as are rewards of other kinds in the same purchase.
void VirusLabComponent::CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& receivedRewards) {
    if (consumeType != PriceConsumeType::InApp) {
        return;
    }
    for (const Ref<IReward>& reward : receivedRewards.GetList()) {
        if (const auto* coins = Cast<VirusLabCoinsReward>(reward.Get())) {
            Data().InAppCoins += coins->Amount();
        }
    }
}

// --- Cash and inventory ---------------------------------------------------------------------------------------------

void VirusLabComponent::AddCash(std::int32_t amount) {
    // Ignored amounts raise no event either, so listeners are not made to redraw for nothing.
    if (amount < 1) {
        return;
    }
    Data().Cash += amount;
    OnCashChanged.Raise();
}

bool VirusLabComponent::SpendCash(std::int32_t amount) {
    // Follows the rule of SpendCoins: all or nothing, with a price of 0 or less refused.
    if (amount <= 0 || Data().Cash < amount) {
        return false;
    }
    Data().Cash -= amount;
    Data().SpentCash += amount;
    OnCashChanged.Raise();
    return true;
}

void VirusLabComponent::SetInventory(std::int32_t cash, std::int32_t weight) {
    // Both values replace the old ones, so the caller passes the full contents, not the change.
    Data().InventoryCash = cash;
    Data().InventoryWeight = weight;
}

// --- Hero position and health ---------------------------------------------------------------------------------------

void VirusLabComponent::SaveHeroPosition(Vector2 position) {
    Data().HeroPosition = position;
    // A separate mark is needed because any position, the origin included, can be a real one.
    Data().HasHeroPosition = true;
    Data().HeroPositionTimestamp = Timestamp();
}

void VirusLabComponent::SaveHeroHealth(float health) {
    Data().HeroHealth = health;
    Data().HasHeroHealth = true;
}

// With no saved position nothing can expire. The limit itself counts as expired: at the fallback
// of 20 minutes, an age of 1199 seconds is still valid and 1200 is not. A clock set back gives a
// negative age, which does not expire.
bool VirusLabComponent::IsHeroPositionExpired() const {
    if (!Data().HasHeroPosition) {
        return false;
    }
    const std::int64_t minutes = Config() ? Config()->ReturnToBaseMinutes : 20;
    const std::int64_t age = static_cast<std::int64_t>(Timestamp()) - Data().HeroPositionTimestamp;
    return age >= minutes * 60;
}

std::int32_t VirusLabComponent::Timestamp() const {
    return TimeComponent::Timestamp();
}

// --- Map, prologue and flags ----------------------------------------------------------------------------------------

const VirusLabConfig::Map* VirusLabComponent::GetMap() const {
    if (!Config()) {
        return nullptr;
    }
    for (const VirusLabConfig::Map& map : Config()->Maps) {
        // The run remembers its map by name, not by index, so reordering the configured maps does
        // not move a running event to another one. A name no longer in the list gives none, and
        // the getters below then return empty values.
        if (map.LandscapeName == Data().LandscapeName) {
            return &map;
        }
    }
    return nullptr;
}

Ref<Sprite> VirusLabComponent::GetBanner() const {
    const VirusLabConfig::Map* map = GetMap();
    return map ? map->Banner : Ref<Sprite>{};
}

Ref<Sprite> VirusLabComponent::GetCashIcon() const {
    const VirusLabConfig::Map* map = GetMap();
    return map ? map->CashIcon : Ref<Sprite>{};
}

std::string VirusLabComponent::GetFarmTitle() const {
    const VirusLabConfig::Map* map = GetMap();
    return map ? map->FarmTitle : std::string{};
}

Ref<Sprite> VirusLabComponent::GetFarmIcon(std::int32_t farmLevel) const {
    const VirusLabConfig::Map* map = GetMap();
    if (!map || map->FarmIconsByLevel.empty()) {
        return {};
    }
    const std::int32_t last = static_cast<std::int32_t>(map->FarmIconsByLevel.size()) - 1;
    // Levels outside the list use the nearest icon: with 3 icons, level 5 takes index 2 and level
    // -1 takes index 0.
    return map->FarmIconsByLevel[static_cast<size_t>(std::clamp(farmLevel, 0, last))];
}

bool VirusLabComponent::HasPrologue() const {
    const VirusLabConfig::Map* map = GetMap();
    // Both parts are needed: without a flag there would be no way to record that the prologue is
    // over.
    return map && !map->PrologueLandscapeName.empty() && map->PrologueFinishedFlag;
}

bool VirusLabComponent::IsPrologueFinished() const {
    const VirusLabConfig::Map* map = GetMap();
    // Without a map or a flag the prologue counts as finished, so a player is not held in one that
    // cannot end.
    if (!map || !map->PrologueFinishedFlag) {
        return true;
    }
    return HasFlag(*map->PrologueFinishedFlag);
}

bool VirusLabComponent::IsPrologue() const {
    return HasPrologue() && !IsPrologueFinished();
}

std::string VirusLabComponent::GetLandscapeToLoad() const {
    if (IsPrologue()) {
        // GetMap() cannot be none here, because IsPrologue has just required a map with a prologue
        // landscape.
        return GetMap()->PrologueLandscapeName;
    }
    return Data().LandscapeName;
}

void VirusLabComponent::FinishPrologue() {
    // The saved position and health come from the prologue's landscape and would be wrong on the
    // main one. They are dropped before the flag is set, so handlers of OnFlagsChanged already see
    // them gone.
    Data().HasHeroPosition = false;
    Data().HasHeroHealth = false;
    const VirusLabConfig::Map* map = GetMap();
    if (map && map->PrologueFinishedFlag) {
        SetFlag(*map->PrologueFinishedFlag);
    }
}

bool VirusLabComponent::HasFlag(const VirusLabFlagConfig& flag) const {
    return Data().Flags.contains(flag.FlagId);
}

void VirusLabComponent::SetFlag(const VirusLabFlagConfig& flag) {
    // The insertion reports whether the flag is new, so setting it again raises no event.
    if (Data().Flags.insert(flag.FlagId).second) {
        OnFlagsChanged.Raise();
    }
}

// --- Save snapshot --------------------------------------------------------------------------------------------------

void VirusLabComponent::LockSave() {
    // A second lock keeps the first snapshot, so a rollback returns to the earliest point, not the
    // latest.
    if (!Data().SaveSnapshot.empty()) {
        return;
    }
    // The snapshot field is empty at this moment, as just checked, so the copy does not contain an
    // older copy of itself.
    Data().SaveSnapshot = engine::Serializer::WriteObject(Data()).Dump();
}

void VirusLabComponent::UnlockSave() {
    // Dropping the snapshot accepts the progress made since the lock, as RollbackSave then has
    // nothing to return to.
    Data().SaveSnapshot.clear();
}

void VirusLabComponent::RollbackSave() {
    Model& model = Data();
    if (model.SaveSnapshot.empty()) {
        return;
    }
    // Pending cutscenes are carried over the rollback: those queued after the lock stay queued,
    // while the rest of the saved fields return to their old values.
    const std::vector<std::int32_t> pendingCutscenes = model.PendingCutscenes;
    // Copied out of the model, because the next lines clear the field and then overwrite the model
    // it belongs to.
    const std::string snapshot = model.SaveSnapshot;
    model.SaveSnapshot.clear();
    engine::Serializer::ReadObject(model, engine::Json::Parse(snapshot));
    // Cleared again after reading, so that whatever the stored copy held in this field, the same
    // rollback cannot run twice.
    model.SaveSnapshot.clear();
    model.PendingCutscenes = pendingCutscenes;
}

// --- Battle pass ----------------------------------------------------------------------------------------------------

VirusLabPartBattlePass& VirusLabComponent::BattlePass() {
    if (!BattlePassLogic) {
        // Built at the first use and bound to the model's own battle pass data, so changes made
        // through it land in the save. OnActivated discards it for each new run.
        BattlePassLogic = New<VirusLabPartBattlePass>(*this, Data().BattlePass);
    }
    return *BattlePassLogic;
}

void VirusLabComponent::NotifyBattlePassChanged() {
    OnBattlePassChanged.Raise();
}

void VirusLabComponent::OnModeOpened() {
    // Entering the mode counts as opening the popup: coins gained from then on are seen, and the
    // start event is sent if it has not been yet.
    OnPopupOpened();
}

}

/*
 * Keeps the maze event's saved state and answers the scene's and the quests' questions about it.
 * Activation fills the model with coins, arena records and default equipment, play then changes it
 * in place, and deactivation turns the remaining coins into a mail. Sets and maps are the working
 * form; BeforeWrite copies them into flat lists for saving and AfterRead rebuilds them. Quest
 * configurations are not saved but indexed by id at game start, so lookups by id need GameStart to
 * have run. Most reads of a missing record give a default instead of failing.
 */
#include "modes/maze/state/MazeComponent.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/mail/CompensationMail.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/InAppEventCoins.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/shop/PriceConsumeType.h"
#include "modes/maze/quests/MazeAllQuestsConfig.h"
#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/state/MazeCompensationProvider.h"

#include <algorithm>
#include <cstdlib>

namespace game {

// VisitedCells, RevealedStashCells and ChainProgress are left out on purpose of the saved fields:
// they travel through the Serialized lists. A new set or map needs its own lists here and a line
// in both BeforeWrite and AfterRead, or it is lost on saving.
DESCRIBE(MazeComponent::Model::ArenaData) {
    FIELD(Initialized);
    FIELD(HeroPosition);
    FIELD(HeroFacing);
    FIELD(VisitedCellsSerialized);
    FIELD(RevealedStashCellsSerialized);
    FIELD(ChainProgressKeysSerialized);
    FIELD(ChainProgressValuesSerialized);
}

DESCRIBE(MazeComponent::Model::QuestData) {
    FIELD(ObjectiveIndex);
    FIELD(ProgressValue);
    FIELD(GiverArenaIndex);
    FIELD(GiverCell);
    FIELD(CompleteWithoutReturn);
}

DESCRIBE(MazeComponent::Model::EquipData) {
    FIELD(Item).Optional();
    FIELD(Level);
}

// HeroEquip, Quests and CollectedEntities are saved as pairs of key and value lists, so both lists
// of a pair must stay described together.
DESCRIBE(MazeComponent::Model, EventActiveByTimeModel) {
    FIELD(Coins);
    FIELD(ArenaIndex);
    FIELD(HeroLevel);
    FIELD(Arenas);
    FIELD(InAppCoins);
    FIELD(HeroEquipKeys);
    FIELD(HeroEquipValues);
    FIELD(QuestsKeysSerialized);
    FIELD(QuestsValuesSerialized);
    FIELD(CollectedEntitiesKeysSerialized);
    FIELD(CollectedEntitiesValuesSerialized);
}

DESCRIBE_ENUM(MazeCollectEntityType, QuestItem, Treasure, Arena, Titan, Door, Survivor);

PROFILE_COMPONENT_WITH_MODEL(Maze, MazeComponent, "Maze");

// --- Saved form -----------------------------------------------------------------------------------------------------

namespace {

std::vector<MazeCell> CellsOf(const std::set<Vector2Int>& cells) {
    return {cells.begin(), cells.end()};
}

// A cell saved twice ends up in the set once.
std::set<Vector2Int> SetOf(const std::vector<MazeCell>& cells) {
    std::set<Vector2Int> set;
    for (const MazeCell& cell : cells) {
        set.insert(cell);
    }
    return set;
}

/// The pairs of two parallel lists; a longer list's extra entries are dropped.
template <class Key, class Value, class SavedKey, class SavedValue>
void ReadPairs(OrderedMap<Key, Value>& map, const std::vector<SavedKey>& keys, const std::vector<SavedValue>& values) {
    // Entries from before the read must not survive next to the loaded ones.
    map.clear();
    // Keys 5, 9, 7 with only two values give entries for 5 and 9; stopping at the shorter list
    // keeps the loop from reading past its end.
    const size_t count = std::min(keys.size(), values.size());
    for (size_t i = 0; i < count; ++i) {
        // If a key was saved twice, the later value wins.
        map[Key(keys[i])] = values[i];
    }
}

// Both lists are filled in one pass, so that the entries at the same position belong together,
// which is all ReadPairs has to go by. Writing in the map's order also lets the order in which
// quests were taken outlive a save.
template <class Key, class Value, class SavedKey, class SavedValue>
void WritePairs(const OrderedMap<Key, Value>& map, std::vector<SavedKey>& keys, std::vector<SavedValue>& values) {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : map) {
        keys.push_back(SavedKey(key));
        values.push_back(value);
    }
}

}

// Refreshes the lists from the working containers; whatever the lists held before is replaced, so
// changes belong in the containers.
void MazeComponent::Model::ArenaData::BeforeWrite() {
    VisitedCellsSerialized = CellsOf(VisitedCells);
    RevealedStashCellsSerialized = CellsOf(RevealedStashCells);
    WritePairs(ChainProgress, ChainProgressKeysSerialized, ChainProgressValuesSerialized);
}

void MazeComponent::Model::ArenaData::AfterRead() {
    VisitedCells = SetOf(VisitedCellsSerialized);
    RevealedStashCells = SetOf(RevealedStashCellsSerialized);
    ReadPairs(ChainProgress, ChainProgressKeysSerialized, ChainProgressValuesSerialized);
}

void MazeComponent::Model::BeforeWrite() {
    WritePairs(HeroEquip, HeroEquipKeys, HeroEquipValues);
    WritePairs(Quests, QuestsKeysSerialized, QuestsValuesSerialized);
    WritePairs(CollectedEntities, CollectedEntitiesKeysSerialized, CollectedEntitiesValuesSerialized);
    // The arenas hold containers of their own, which have to be flattened along with the model's.
    for (ArenaData& arena : Arenas) {
        arena.BeforeWrite();
    }
}

void MazeComponent::Model::AfterRead() {
    ReadPairs(HeroEquip, HeroEquipKeys, HeroEquipValues);
    ReadPairs(Quests, QuestsKeysSerialized, QuestsValuesSerialized);
    ReadPairs(CollectedEntities, CollectedEntitiesKeysSerialized, CollectedEntitiesValuesSerialized);
    // Runs on the arenas already loaded into the list and rebuilds each one's sets and chain
    // steps.
    for (ArenaData& arena : Arenas) {
        arena.AfterRead();
    }
}

MazeComponent* MazeComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->Maze() : nullptr;
}

// --- Lifecycle ------------------------------------------------------------------------------------------------------

void MazeComponent::GameStart() {
    RebuildQuestConfigs();
    // Removing the handler before adding it keeps a single subscription when the game starts again
    // on the same component; with two, each purchase would be counted twice.
    Owner().Resources().OnCompleteShopItemPurchase.Remove(this, &MazeComponent::CountInAppCoins);
    Owner().Resources().OnCompleteShopItemPurchase.Add(this, &MazeComponent::CountInAppCoins);
}

void MazeComponent::RebuildQuestConfigs() {
    QuestConfigsById.clear();
    // Without a configuration the index stays empty, and every quest id is then unknown.
    if (!Config() || !Config()->Quests) {
        return;
    }
    for (const Ref<MazeQuestConfig>& quest : Config()->Quests->AllQuests) {
        if (!quest) {
            continue;
        }
        // The first quest listed with an id keeps it; a later one is logged and left out.
        if (QuestConfigsById.Contains(quest->Id)) {
            Log::Error(engine::Format("[MazeComponent] Two maze quests have the id {0}", quest->Id));
            continue;
        }
        QuestConfigsById[quest->Id] = quest;
    }
}

void MazeComponent::BeforeMainMenuLoaded() {
    // From here on AddCoins counts new coins as not seen again.
    IsVisible = false;
    NotSeenCoins = 0;
}

std::vector<Ref<IPurchaseProduct>> MazeComponent::GetPurchaseProducts() {
    return GetPackPurchaseProducts();
}

void MazeComponent::OnMazeOpened() {
    IsVisible = true;
}

void MazeComponent::OnActivated() {
    Model& model = Data();
    model.Coins = Config() ? Config()->StartCoins : 0;
    // Assigning replaces the whole list, so no record of an earlier launch remains: a group of
    // three names gets three blank records.
    model.Arenas.assign(static_cast<size_t>(ArenasCount()), Model::ArenaData{});
    if (Config()) {
        for (const Ref<EquipmentItemConfig>& item : Config()->DefaultEquipment) {
            // Level 0 lets IsBetterEquipment prefer any item of the same class that brings at
            // least one level.
            EquipItem(item, 0);
        }
    }
    NotSeenCoins = 0;
}

void MazeComponent::OnBeforeDeactivated() {
    SendCompensation();
}

void MazeComponent::SendCompensation() {
    const std::int32_t perCoin = Config() ? Config()->GemsPerCoinCompensation : 0;
    const std::int32_t gems = CompensationMail::GemsForCoins(Data().Coins, perCoin);
    // When the coins are not worth a single gem, no mail goes out and the coins are left as they
    // are.
    if (gems < 1) {
        return;
    }
    const CompensationMail mail{.Header = "maze.mail.header",
                                .Text = "maze.mail.text",
                                .Reciever = "maze.mail.receiver",
                                .ProviderId = MazeCompensationProvider::Id};
    mail.Send(Owner().Mailbox(), MazeCompensationProvider::Data::ToJsonFrom(gems));
    // Clearing the coins once the mail is sent keeps a second call from paying for them again.
    Data().Coins = 0;
}

// --- Coins and level-ups --------------------------------------------------------------------------------------------

void MazeComponent::AddCoins(std::int32_t amount) {
    Data().Coins += amount;
    // Coins gained while the scene is open are seen as they come in, so only the others are added
    // to the unseen count.
    if (!IsVisible) {
        NotSeenCoins += amount;
    }
}

// With a limit of 10, 25 coins allow 10 levels and 4 coins allow 4. The limit is also 10 when
// there is no configuration.
std::int32_t MazeComponent::GetMaxLevelUpsForCoins() const {
    const std::int32_t perUse = Config() ? Config()->MaxLevelUpsPerUse : 10;
    return std::min(Data().Coins, perUse);
}

// Takes the coins but leaves the hero's level alone; the caller has to apply the returned number
// of levels.
std::int32_t MazeComponent::SpendLevelUps() {
    const std::int32_t levels = GetMaxLevelUpsForCoins();
    if (levels < 1) {
        return 0;
    }
    Data().Coins -= levels;
    return levels;
}

// Called for each completed shop purchase; the counter works out how many maze coins count for
// this kind of payment, and the sum is kept apart from the spendable coins.
void MazeComponent::CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& receivedRewards) {
    Data().InAppCoins += InAppEventCoins::Count<MazeCoinsReward>(consumeType, receivedRewards);
}

// --- Arena group and arena ------------------------------------------------------------------------------------------

std::int32_t MazeComponent::ArenasGroupIndex() const {
    const std::int32_t groups = Config() ? static_cast<std::int32_t>(Config()->ArenasGroups.size()) : 0;
    // Returning early keeps the modulo below from dividing by zero.
    if (groups == 0) {
        return 0;
    }
    // With 3 groups, launch number 7 gives group 1, and so does -7. The number is widened before
    // its absolute value is taken, because the lowest 32-bit value has no positive counterpart in
    // 32 bits.
    return static_cast<std::int32_t>(std::llabs(static_cast<long long>(ActivatedNum())) % groups);
}

const MazeConfig::ArenasGroup* MazeComponent::ArenasGroup() const {
    if (!Config() || Config()->ArenasGroups.empty()) {
        return nullptr;
    }
    // The list is not empty here, so the modulo in ArenasGroupIndex keeps the index inside it.
    return &Config()->ArenasGroups[static_cast<size_t>(ArenasGroupIndex())];
}

std::int32_t MazeComponent::ArenasCount() const {
    const MazeConfig::ArenasGroup* group = ArenasGroup();
    return group ? static_cast<std::int32_t>(group->ArenaNames.size()) : 0;
}

std::string MazeComponent::ArenaTemplateName() const {
    const MazeConfig::ArenasGroup* group = ArenasGroup();
    if (!group || group->ArenaNames.empty()) {
        return {};
    }
    const std::int32_t last = static_cast<std::int32_t>(group->ArenaNames.size()) - 1;
    // The saved index can lie beyond the group if the configuration has since lost arenas: index 4
    // in a group of three names gives the name at 2.
    return group->ArenaNames[static_cast<size_t>(std::clamp(Data().ArenaIndex, 0, last))];
}

void MazeComponent::SetArenaIndex(std::int32_t index) {
    // Without arenas the count less one is -1; raising it to 0 keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    Data().ArenaIndex = std::clamp(index, 0, std::max(ArenasCount() - 1, 0));
}

bool MazeComponent::HasNextArena() const {
    // Compares with the configured group and not with the saved records, so an arena added to the
    // group counts even before it has a record.
    return Data().ArenaIndex + 1 < ArenasCount();
}

bool MazeComponent::HasPrevArena() const {
    return Data().ArenaIndex - 1 >= 0;
}

// --- Arena records --------------------------------------------------------------------------------------------------

const MazeComponent::Model::ArenaData* MazeComponent::ArenaAt(std::int32_t arenaIndex) const {
    const std::vector<Model::ArenaData>& arenas = Data().Arenas;
    // The bounds are those of the saved records, which may be fewer than the group's names.
    if (arenaIndex < 0 || arenaIndex >= static_cast<std::int32_t>(arenas.size())) {
        return nullptr;
    }
    return &arenas[static_cast<size_t>(arenaIndex)];
}

MazeComponent::Model::ArenaData* MazeComponent::ArenaAt(std::int32_t arenaIndex) {
    // Going through as_const picks the const overload; without it this method would call itself
    // forever. The cast only takes back the const added here.
    return const_cast<Model::ArenaData*>(std::as_const(*this).ArenaAt(arenaIndex));
}

// Unlike the overload for writing, this one never adds a record, so a reader may get null and has
// to fall back on a default.
const MazeComponent::Model::ArenaData* MazeComponent::CurrentArena() const {
    return ArenaAt(Data().ArenaIndex);
}

// The current arena's record is written as the scene plays; a launch whose group gained arenas after activation
// gets the missing records made, so that the scene never writes into nothing.
MazeComponent::Model::ArenaData* MazeComponent::CurrentArena() {
    std::vector<Model::ArenaData>& arenas = Data().Arenas;
    const std::int32_t index = Data().ArenaIndex;
    if (index < 0) {
        return nullptr;
    }
    if (index >= static_cast<std::int32_t>(arenas.size())) {
        // Two records and index 3 make four records, the new ones blank. Growing the list can move
        // the records, so a pointer taken earlier must not be used after this call.
        arenas.resize(static_cast<size_t>(index) + 1);
    }
    return &arenas[static_cast<size_t>(index)];
}

bool MazeComponent::IsArenaInitialized() const {
    const Model::ArenaData* arena = CurrentArena();
    return arena && arena->Initialized;
}

void MazeComponent::MarkArenaInitialized() {
    if (Model::ArenaData* arena = CurrentArena()) {
        arena->Initialized = true;
    }
}

Vector2Int MazeComponent::HeroPosition() const {
    const Model::ArenaData* arena = CurrentArena();
    // Without a record the position reads as the zero cell, so IsArenaInitialized is what tells a
    // placed hero from one not yet placed.
    return arena ? Vector2Int(arena->HeroPosition) : Vector2Int{};
}

void MazeComponent::SetHeroPosition(Vector2Int cell) {
    if (Model::ArenaData* arena = CurrentArena()) {
        arena->HeroPosition = cell;
    }
}

std::int32_t MazeComponent::HeroFacing() const {
    const Model::ArenaData* arena = CurrentArena();
    return arena ? arena->HeroFacing : 1;
}

void MazeComponent::SetHeroFacing(std::int32_t facing) {
    if (Model::ArenaData* arena = CurrentArena()) {
        arena->HeroFacing = facing < 0 ? -1 : 1;
    }
}

bool MazeComponent::IsCellVisited(Vector2Int cell) const {
    return IsCellVisited(Data().ArenaIndex, cell);
}

void MazeComponent::MarkCellVisited(Vector2Int cell) {
    if (Model::ArenaData* arena = CurrentArena()) {
        arena->VisitedCells.insert(cell);
    }
}

bool MazeComponent::IsStashRevealed(Vector2Int cell) const {
    return IsStashRevealed(Data().ArenaIndex, cell);
}

void MazeComponent::MarkStashRevealed(Vector2Int cell) {
    if (Model::ArenaData* arena = CurrentArena()) {
        arena->RevealedStashCells.insert(cell);
    }
}

std::int32_t MazeComponent::GetChainProgress(Vector2Int cell) const {
    const Model::ArenaData* arena = CurrentArena();
    const std::int32_t* step = arena ? arena->ChainProgress.Find(cell) : nullptr;
    // A step saved as 0 and a missing entry look the same to the caller.
    return step ? *step : 0;
}

void MazeComponent::SetChainProgress(Vector2Int cell, std::int32_t step) {
    if (Model::ArenaData* arena = CurrentArena()) {
        arena->ChainProgress[cell] = step;
    }
}

void MazeComponent::ClearChainProgress(Vector2Int cell) {
    if (Model::ArenaData* arena = CurrentArena()) {
        arena->ChainProgress.Remove(cell);
    }
}

bool MazeComponent::IsCellVisited(std::int32_t arenaIndex, Vector2Int cell) const {
    const Model::ArenaData* arena = ArenaAt(arenaIndex);
    return arena && arena->VisitedCells.contains(cell);
}

bool MazeComponent::IsStashRevealed(std::int32_t arenaIndex, Vector2Int cell) const {
    const Model::ArenaData* arena = ArenaAt(arenaIndex);
    return arena && arena->RevealedStashCells.contains(cell);
}

void MazeComponent::MarkStashRevealed(std::int32_t arenaIndex, Vector2Int cell) {
    // Uses ArenaAt, so marking a stash in another arena does not create its record.
    if (Model::ArenaData* arena = ArenaAt(arenaIndex)) {
        arena->RevealedStashCells.insert(cell);
    }
}

bool MazeComponent::IsArenaVisited(std::int32_t arenaIndex) const {
    const Model::ArenaData* arena = ArenaAt(arenaIndex);
    return arena && arena->Initialized;
}

// --- Hero -----------------------------------------------------------------------------------------------------------

void MazeComponent::SetHeroLevel(std::int32_t level) {
    Data().HeroLevel = level;
    Owner().League().SetValue(LeaderboardType::Maze, level);
}

bool MazeComponent::IsBetterEquipment(const EquipmentItemConfig& itemConfig, std::int32_t level) const {
    const Model::EquipData* worn = Data().HeroEquip.Find(itemConfig.Class);
    // The comparison is strict: against a worn item of level 5, another of level 5 is refused and
    // one of level 6 accepted.
    return !worn || worn->Level < level;
}

// Replaces the worn item without comparing levels, so a caller that wants to keep the better one
// has to ask IsBetterEquipment first.
void MazeComponent::EquipItem(const Ref<EquipmentItemConfig>& itemConfig, std::int32_t level) {
    if (!itemConfig) {
        return;
    }
    Ref<EquipmentItem> item = EquipmentItem::Make(itemConfig);
    item->Slot = Owner().Equip().GetPrefferedSlot(itemConfig->Class);
    Data().HeroEquip[itemConfig->Class] = {.Item = item, .Level = level};
}

// --- Rewards --------------------------------------------------------------------------------------------------------

Ref<ReceivedRewards> MazeComponent::CollectRewards(const Ref<IReward>& reward) {
    return CollectRewards(RewardList{reward});
}

Ref<ReceivedRewards> MazeComponent::CollectRewards(const RewardList& rewards) {
    return Owner().Resources().CollectRewards(rewards, "Maze", true);
}

// --- Quests ---------------------------------------------------------------------------------------------------------

bool MazeComponent::HasQuestConfig(std::int32_t questId) const {
    return QuestConfigsById.Contains(questId);
}

Ref<MazeQuestConfig> MazeComponent::GetQuestConfig(std::int32_t questId) const {
    const Ref<MazeQuestConfig>* config = QuestConfigsById.Find(questId);
    return config ? *config : nullptr;
}

std::vector<std::int32_t> MazeComponent::GetActiveQuests() const {
    std::vector<std::int32_t> ids;
    for (const auto& [id, quest] : Data().Quests) {
        ids.push_back(id);
    }
    return ids;
}

bool MazeComponent::IsQuestStarted(std::int32_t questId) const {
    return Data().Quests.Contains(questId);
}

// Starting a quest again puts it back to its first objective with no progress; check
// IsQuestStarted first where that is not wanted.
void MazeComponent::StartQuest(std::int32_t questId, std::int32_t giverArenaIndex, Vector2Int giverCell,
                               bool completeWithoutReturn) {
    Data().Quests[questId] = {.ObjectiveIndex = 0,
                              .ProgressValue = 0,
                              .GiverArenaIndex = giverArenaIndex,
                              .GiverCell = giverCell,
                              .CompleteWithoutReturn = completeWithoutReturn};
}

std::pair<std::int32_t, Vector2Int> MazeComponent::GetQuestGiver(std::int32_t questId) const {
    const Model::QuestData* quest = Data().Quests.Find(questId);
    // The lookup skips FindQuest, so asking for the giver of a quest not taken logs no error.
    if (!quest) {
        return {-1, {}};
    }
    return {quest->GiverArenaIndex, quest->GiverCell};
}

// The failure text is a format string whose {0} becomes the quest's id. A missing quest is logged
// and returned as null, and the callers then answer with a default or change nothing.
const MazeComponent::Model::QuestData* MazeComponent::FindQuest(std::int32_t questId, const char* failure) const {
    const Model::QuestData* quest = Data().Quests.Find(questId);
    if (!quest) {
        Log::Error(engine::Format(failure, questId));
    }
    return quest;
}

std::int32_t MazeComponent::GetQuestObjectiveIndex(std::int32_t questId) const {
    const Model::QuestData* quest = FindQuest(questId, "Get quest objective index = {0}, but no quest data");
    return quest ? quest->ObjectiveIndex : 0;
}

std::int32_t MazeComponent::GetQuestProgressValue(std::int32_t questId) const {
    const Model::QuestData* quest = FindQuest(questId, "Get quest progress value = {0}, but no quest data");
    return quest ? quest->ProgressValue : 0;
}

void MazeComponent::SetQuestProgressValue(std::int32_t questId, std::int32_t value) {
    // The check comes first so that At is reached only for a quest that has a record.
    if (FindQuest(questId, "Set quest progress value = {0}, but no quest data")) {
        Data().Quests.At(questId).ProgressValue = value;
    }
}

bool MazeComponent::IsQuestCompleteWithoutReturn(std::int32_t questId) const {
    const Model::QuestData* quest = FindQuest(questId, "Get quest complete without return = {0}, but no quest data");
    return quest && quest->CompleteWithoutReturn;
}

void MazeComponent::CompleteQuestObjective(std::int32_t questId) {
    if (!FindQuest(questId, "Complete quest = {0}, but no quest data")) {
        return;
    }
    Model::QuestData& quest = Data().Quests.At(questId);
    // The index is not compared with the quest's number of objectives and the record is not
    // removed, so it can move past the last objective and the quest still counts as started.
    quest.ObjectiveIndex += 1;
    // The value belonged to the objective just met; left in place, it would count towards the next
    // one.
    quest.ProgressValue = 0;
}

// --- Collected entities ---------------------------------------------------------------------------------------------

void MazeComponent::CollectEntity(MazeCollectEntityType entity) {
    // The first entity of a kind relies on the map creating its entry at 0, which makes the count
    // 1.
    Data().CollectedEntities[static_cast<std::int32_t>(entity)] += 1;
}

std::int32_t MazeComponent::GetCollectedCount(MazeCollectEntityType entity) const {
    // Find is used so that asking about a kind never collected adds no entry to the saved map.
    const std::int32_t* count = Data().CollectedEntities.Find(static_cast<std::int32_t>(entity));
    return count ? *count : 0;
}

void MazeComponent::OnModeOpened() {
    OnMazeOpened();
}

}

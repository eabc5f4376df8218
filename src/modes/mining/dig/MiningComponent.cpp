/*
 * Keeps the player's mining state in the saved model and joins it to the configuration. Load ties
 * the three tool stocks to the model's records and then builds the lookups by id through which
 * items and backgrounds are found. LoadMiningGame starts or restores a game from the model, and
 * SaveMiningGame copies the game back into it. An advertisement pack adds to a tool's stock and to
 * its used count, which lowers the packs left until a new active day clears the counts.
 */
#include "modes/mining/dig/MiningComponent.h"

#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/statistics/StatisticsComponent.h"
#include "meta/vip/VipComponent.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/MiningItemConfig.h"
#include "presentation/animation/OutOfRange.h"

#include <algorithm>

namespace game {

DESCRIBE(MiningComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Level);
    FIELD(DeepestLevel);
    FIELD(FirstChunkNum);
    FIELD(LastChunkNumFromPreset);
    FIELD(LastPresets);
    FIELD(Chunks);
    FIELD(ShovelsUsed);
    FIELD(CollectedLevelRewardsCount);
    FIELD(CollectedShovelRewardsCount);
    FIELD(ShovelResourceData);
    FIELD(DrillResourceData);
    FIELD(TntResourceData);
    FIELD(Mode);
    FIELD(QuickMiningTools);
    FIELD(AdsUsedAttemptsKeys);
    FIELD(AdsUsedAttemptsValues);
}

PROFILE_COMPONENT_WITH_MODEL(Mining, MiningComponent, "Mining");

namespace {

// A new cell type has to be added here as well; without it FillItemsCaches skips the type and
// IsItemAvailableForCell answers false for each item.
constexpr MiningCellType AllCellTypes[] = {MiningCellType::Empty, MiningCellType::Sand, MiningCellType::Stone,
                                           MiningCellType::Indestructible};

// The result has at least one part, and empty parts are kept: "a::b" gives "a", "" and "b", and an
// empty text gives one empty part.
std::vector<std::string> SplitAtColons(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        if (colon == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
}

std::optional<MiningToolType> ToolTypeOfName(const std::string& name) {
    for (const MiningToolType type : {MiningToolType::Shovel, MiningToolType::Drill, MiningToolType::Tnt}) {
        if (EnumName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

}

void MiningComponent::Model::BeforeWrite() {
    // The lists still hold the pairs of the last write or read, so appending without clearing
    // would repeat them.
    AdsUsedAttemptsKeys.clear();
    AdsUsedAttemptsValues.clear();
    for (const auto& [tool, count] : AdsUsedAttempts) {
        AdsUsedAttemptsKeys.push_back(tool);
        AdsUsedAttemptsValues.push_back(count);
    }
}

void MiningComponent::Model::AfterRead() {
    AdsUsedAttempts.clear();
    const std::size_t pairs = std::min(AdsUsedAttemptsKeys.size(), AdsUsedAttemptsValues.size());
    for (std::size_t index = 0; index < pairs; ++index) {
        // Assignment lets the later count win when a tool is listed twice.
        AdsUsedAttempts[AdsUsedAttemptsKeys[index]] = AdsUsedAttemptsValues[index];
    }
    if (QuickMiningTools.empty()) {
        QuickMiningTools.push_back(MiningToolType::Shovel);
    }
}

void MiningComponent::Load() {
    InitializeToolResources();
    FillItemsCaches();
    FillBackgroundsCache();
}

void MiningComponent::Reset() {
    // The base class resets first because InitializeToolResources reads Data(); the other way
    // round, the stocks would be tied to the records being given up. The item and background
    // caches depend on the configuration alone and stay.
    ProfileComponentWithModel::Reset();
    InitializeToolResources();
}

const MiningConfig& MiningComponent::RequireConfig() const {
    if (!Config()) {
        Throw("[MiningComponent] the profile has no mining configuration");
    }
    return *Config();
}

void MiningComponent::InitializeToolResources() {
    // Both values are passed as functions that read the configuration and the VIP bonus on each
    // call, so a changed bonus needs no new resource. A base of 20 with a bonus of 5 gives 25;
    // without a configuration the bonus alone remains.
    const auto maxShovels = [this] {
        const std::int32_t base = Config() ? Config()->Tools.Shovel.MaxAmountBase : 0;
        return base + Vip().GetMaxShovelsBonus();
    };
    const auto replenishTime = [this] { return Config() ? Config()->Tools.Shovel.ReplenishTime : 0; };
    // The shovel's record is looked up through Data() at each call, whereas the drill and TNT
    // stocks are handed the records of the current model, so a new model has to come through this
    // method again.
    _shovelResource = ReplenishingResource([this]() -> ReplenishingResourceData& { return Data().ShovelResourceData; },
                                           maxShovels, replenishTime, &GetCurrentTimestamp);
    _drillResource = CommonResource(Data().DrillResourceData, &GetCurrentTimestamp);
    _tntResource = CommonResource(Data().TntResourceData, &GetCurrentTimestamp);
}

void MiningComponent::FillItemsCaches() {
    _allItemsCache.clear();
    _itemsByCellTypeCache.clear();
    if (!Config()) {
        return;
    }
    for (const Ref<MiningItemConfig>& item : Config()->AllItems) {
        if (!item) {
            continue;
        }
        // The test is on the id alone, so one item listed twice is refused just like two items
        // that share an id.
        if (!_allItemsCache.emplace(item->Id, item).second) {
            Throw(Format("[MiningComponent] two mining items have the id {0}", item->Id));
        }
        for (const MiningCellType cellType : AllCellTypes) {
            // Indexing creates the set even when no item fits, so each listed cell type has an
            // entry once a configuration with an item is loaded. The sets hold bare pointers, kept
            // alive by the references in _allItemsCache.
            std::set<const MiningItemConfig*>& items = _itemsByCellTypeCache[cellType];
            if (item->Sprites.GetSpriteForCell(cellType)) {
                items.insert(item.Get());
            }
        }
    }
}

void MiningComponent::FillBackgroundsCache() {
    _allBackgroundsCache.clear();
    if (!Config()) {
        return;
    }
    for (const MiningBackgroundConfig& background : Config()->Sprites.Backgrounds.Backgrounds) {
        // The stored pointers lead into the configuration's own vector, which must not grow or
        // shrink while this cache is in use.
        if (!_allBackgroundsCache.emplace(background.Id, &background).second) {
            Throw(Format("[MiningComponent] two mining backgrounds have the id {0}", background.Id));
        }
    }
}

bool MiningComponent::Unlocked() const {
    return Config() && Config()->Feature && Config()->Feature->IsUnlocked();
}

std::unique_ptr<MiningGame> MiningComponent::LoadMiningGame() {
    auto mining = std::make_unique<MiningGame>(*this);
    // Saved chunks, not the level, decide whether there is a game to restore.
    if (Data().Chunks.empty()) {
        mining->LoadStartup();
        mining->SaveTo(Data());
    } else {
        mining->LoadFrom(Data());
    }
    return mining;
}

void MiningComponent::SaveMiningGame(MiningGame& mining) {
    // Read before SaveTo overwrites it. A step from 12 to 13 refreshes the statistics; a step back
    // from 13 to 11 does not.
    const std::int32_t levelBefore = Data().Level;
    mining.SaveTo(Data());
    if (Data().Level > levelBefore) {
        Statistics().UpdateValues();
    }
}

Ref<MiningItemConfig> MiningComponent::GetItemConfig(std::int32_t id) const {
    const auto found = _allItemsCache.find(id);
    return found == _allItemsCache.end() ? nullptr : found->second;
}

const MiningBackgroundConfig* MiningComponent::GetBackgroundConfig(const std::string& id) const {
    const auto found = _allBackgroundsCache.find(id);
    return found == _allBackgroundsCache.end() ? nullptr : found->second;
}

bool MiningComponent::IsItemAvailableForCell(const MiningItemConfig& itemConfig, MiningCellType cellType) const {
    const auto found = _itemsByCellTypeCache.find(cellType);
    // The set is searched by address, so only the very object listed in AllItems is found, not a
    // copy with the same id.
    return found != _itemsByCellTypeCache.end() && found->second.contains(&itemConfig);
}

IResource& MiningComponent::GetToolResource(MiningToolType toolType) {
    switch (toolType) {
    case MiningToolType::Shovel:
        return _shovelResource;
    case MiningToolType::Drill:
        return _drillResource;
    case MiningToolType::Tnt:
        return _tntResource;
    }
    ThrowOutOfRange("toolType");
}

void MiningComponent::AddToolResource(MiningToolType toolType, std::int32_t amount) {
    GetToolResource(toolType).Add(amount);
}

bool MiningComponent::IsMaxShovelsAmount() const {
    if (_shovelResource.IsInfinite()) {
        return true;
    }
    return !_shovelResource.IsReplenishing();
}

bool MiningComponent::NeedShowNotification(bool byAds) const {
    if (!Unlocked() || byAds) {
        return false;
    }
    return IsMaxShovelsAmount();
}

std::int32_t MiningComponent::GetCurrentTimestamp() {
    return TimeComponent::Timestamp();
}

MiningComponent::ToolAdsData MiningComponent::GetToolAdsData(MiningToolType toolType) const {
    const MiningConfig::ToolsSettings& tools = RequireConfig().Tools;
    // Skipping advertisements changes the daily limit but not the pack: with SkipAdsAttempts 5 and
    // RealAdsAttempts 3, the limit is 5 or 3 and ReceiveCount is the same.
    const bool skipAds = Ads::SkipAds();
    switch (toolType) {
    case MiningToolType::Shovel:
        return {skipAds ? tools.Shovel.SkipAdsAttempts : tools.Shovel.RealAdsAttempts, tools.Shovel.AdsReceiveCount};
    case MiningToolType::Drill:
        return {skipAds ? tools.Drill.SkipAdsAttempts : tools.Drill.RealAdsAttempts, tools.Drill.AdsReceiveCount};
    case MiningToolType::Tnt:
        return {skipAds ? tools.Tnt.SkipAdsAttempts : tools.Tnt.RealAdsAttempts, tools.Tnt.AdsReceiveCount};
    }
    ThrowOutOfRange("toolType");
}

std::int32_t MiningComponent::GetAdsLeftAttempts(MiningToolType toolType) const {
    const auto used = Data().AdsUsedAttempts.find(toolType);
    const std::int32_t taken = used == Data().AdsUsedAttempts.end() ? 0 : used->second;
    // The used count can exceed the limit when the limit drops during the day: 5 packs taken under
    // a limit that is now 3 give 0, not -2.
    return std::max(0, GetToolAdsData(toolType).MaxAttempts - taken);
}

bool MiningComponent::ShouldShowAdsButton(MiningToolType toolType) {
    if (GetToolResource(toolType).CanConsume(1) || GetAdsLeftAttempts(toolType) <= 0) {
        return false;
    }
    return Ads::CanShowAds(false);
}

void MiningComponent::CollectToolsByAds(MiningToolType toolType) {
    // The pack is looked up before anything changes, so a missing configuration throws with the
    // stock and the count untouched. The limit is not tested here; ShouldShowAdsButton applies it
    // beforehand.
    AddToolResource(toolType, GetToolAdsData(toolType).ReceiveCount);
    ++Data().AdsUsedAttempts[toolType];
}

void MiningComponent::ResetAdsAttempts() {
    Data().AdsUsedAttempts.clear();
}

bool MiningComponent::Restore(const std::string& id) {
    const std::vector<std::string> parts = SplitAtColons(id);
    // The size is tested first because parts[1] is read below. Parts after the second are ignored,
    // and each false return leaves stock and count as they were.
    if (parts.size() < 2 || !Config() || parts[0] != Config()->Analytics.ToolAdsId) {
        return false;
    }
    const std::optional<MiningToolType> toolType = ToolTypeOfName(parts[1]);
    if (!toolType) {
        return false;
    }
    CollectToolsByAds(*toolType);
    return true;
}

bool MiningComponent::IsQuickMiningUnlocked() const {
    return Vip().IsQuickMiningUnlocked();
}

void MiningComponent::SetQuickMiningMode(QuickMiningMode mode) {
    Data().Mode = mode;
}

std::set<MiningToolType> MiningComponent::GetQuickMiningEnabledTools() const {
    // The braces hold two iterators, so the set is built from that range, and a tool listed twice
    // appears once.
    return {Data().QuickMiningTools.begin(), Data().QuickMiningTools.end()};
}

bool MiningComponent::IsQuickMiningToolEnabled(MiningToolType toolType) const {
    return std::ranges::find(Data().QuickMiningTools, toolType) != Data().QuickMiningTools.end();
}

void MiningComponent::SetQuickMiningToolEnabled(MiningToolType toolType, bool enabled) {
    std::vector<MiningToolType>& tools = Data().QuickMiningTools;
    // The test keeps a tool from entering the list twice when it is enabled again.
    if (enabled && !IsQuickMiningToolEnabled(toolType)) {
        tools.push_back(toolType);
    }
    if (!enabled) {
        std::erase(tools, toolType);
    }
    // Switching off Drill when it stands alone leaves Shovel, and switching off Shovel when it
    // stands alone puts it straight back.
    if (tools.empty()) {
        tools.push_back(MiningToolType::Shovel);
    }
}

void MiningComponent::UpdateActiveDay() {
    ResetAdsAttempts();
}

std::optional<MiningToolLook> MiningComponent::ToolLook(MiningToolType toolType) const {
    if (!Config()) {
        return std::nullopt;
    }
    const MiningConfig::ToolResourcesSettings::ToolSettings* settings =
        Config()->ToolResources.GetToolSettings(toolType);
    if (!settings) {
        return std::nullopt;
    }
    return MiningToolLook{settings->Icon, settings->IconBack, settings->Caption, settings->Description};
}

}

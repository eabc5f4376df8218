#pragma once

#include "meta/ads/Ads.h"
#include "meta/events/CommonResource.h"
#include "meta/events/ReplenishingResource.h"
#include "meta/profile/IActiveDayComponent.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/rewards/cosmetic/IMiningTools.h"
#include "meta/rewards/cosmetic/MiningToolType.h"
#include "meta/statistics/IMiningLevel.h"
#include "modes/mining/dig/MiningCellData.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/QuickMiningMode.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game {

class IResource;
class MiningGame;
class MiningItemConfig;

/// The player's dig-down mine between two openings of its window: the saved chunks and level, the generator's preset
/// history, the progress toward level and shovel rewards, the three tool stocks, the quick-mining settings and the
/// tool packs taken for advertisements today. It builds the running game when the window opens, and the game writes
/// itself back after every move.
class MiningComponent final : public ProfileComponentWithModel<MiningComponent, MiningConfig>,
                              public Ads::IRestoreHandler,
                              public IActiveDayComponent,
                              public IMiningLevel,
                              public IMiningTools {
public:
    /// The advertisement packs of one tool.
    struct ToolAdsData {
        std::int32_t MaxAttempts = 0;   ///< Packs allowed a day.
        std::int32_t ReceiveCount = 0;  ///< Units one pack gives.
    };

    /// Saved under "Mining".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::int32_t Level = 0;         ///< The real field's target level.
        std::int32_t DeepestLevel = 0;  ///< The deepest target level reached; the level steps back when walled in.
        std::int32_t FirstChunkNum = 0;
        std::int32_t LastChunkNumFromPreset = 0;
        std::vector<std::string> LastPresets;  ///< Recent preset ids, oldest first.
        std::vector<MiningChunkData> Chunks;   ///< Consecutive from FirstChunkNum.
        std::int32_t ShovelsUsed = 0;          ///< Toward the next shovel reward.
        std::int32_t CollectedLevelRewardsCount = 0;
        std::int32_t CollectedShovelRewardsCount = 0;
        ReplenishingResourceData ShovelResourceData;
        CommonResourceData DrillResourceData;
        CommonResourceData TntResourceData;
        QuickMiningMode Mode = QuickMiningMode::Balance;
        std::vector<MiningToolType> QuickMiningTools{MiningToolType::Shovel};  ///< Never empty after a read.
        std::map<MiningToolType, std::int32_t> AdsUsedAttempts;                ///< Today's packs; saved as the lists.
        std::vector<MiningToolType> AdsUsedAttemptsKeys;
        std::vector<std::int32_t> AdsUsedAttemptsValues;

        void BeforeWrite();
        /// Pairs beyond the shorter of the two lists are dropped.
        void AfterRead();
    };

    void Load() override;
    /// A new model: the tool stocks move over to its records.
    void Reset() override;

    /// The feature gate is open.
    bool Unlocked() const override;
    std::int32_t Level() const override { return Data().Level; }
    Model& GetModel() const { return Data(); }
    ReplenishingResource& ShovelResource() { return _shovelResource; }
    CommonResource& DrillResource() { return _drillResource; }
    CommonResource& TntResource() { return _tntResource; }
    QuickMiningMode GetQuickMiningMode() const { return Data().Mode; }

    /// A new game: from scratch, written into the model at once, when no chunk is saved; else from the model.
    std::unique_ptr<MiningGame> LoadMiningGame();
    /// Writes the game into the model and refreshes the statistics when the level grew.
    void SaveMiningGame(MiningGame& mining);
    /// None for an unknown id.
    Ref<MiningItemConfig> GetItemConfig(std::int32_t id) const;
    const MiningBackgroundConfig* GetBackgroundConfig(const std::string& id) const;
    /// The item has a sprite for that cell type.
    bool IsItemAvailableForCell(const MiningItemConfig& itemConfig, MiningCellType cellType) const;

    /// Throws for a type outside the enumeration.
    IResource& GetToolResource(MiningToolType toolType);
    void AddToolResource(MiningToolType toolType, std::int32_t amount) override;
    /// How the configuration shows the tool; none without a configuration or an entry for the tool.
    std::optional<MiningToolLook> ToolLook(MiningToolType toolType) const override;
    /// During the shovels' infinity period, or when the stock no longer refills.
    bool IsMaxShovelsAmount() const;
    /// Marks a full shovel stock; never for advertisements nor while the feature is locked.
    bool NeedShowNotification(bool byAds) const;
    static std::int32_t GetCurrentTimestamp();

    /// Throws for a type outside the enumeration.
    ToolAdsData GetToolAdsData(MiningToolType toolType) const;
    std::int32_t GetAdsLeftAttempts(MiningToolType toolType) const;
    /// Only for a tool that cannot be used now, with packs left, when a rewarded advertisement can be shown.
    bool ShouldShowAdsButton(MiningToolType toolType);
    /// Grants one pack of the tool and counts it.
    void CollectToolsByAds(MiningToolType toolType);
    /// A new active day.
    void ResetAdsAttempts();
    /// A new active day: the tools' advertisement packs start again.
    void UpdateActiveDay() override;
    /// An interrupted tool advertisement: the configured placement id, a colon and the tool's name.
    bool Restore(const std::string& id) override;

    bool IsQuickMiningUnlocked() const;
    void SetQuickMiningMode(QuickMiningMode mode);
    std::set<MiningToolType> GetQuickMiningEnabledTools() const;
    bool IsQuickMiningToolEnabled(MiningToolType toolType) const;
    /// The shovel comes back whenever the list would be empty.
    void SetQuickMiningToolEnabled(MiningToolType toolType, bool enabled);

private:
    ReplenishingResource _shovelResource;
    CommonResource _drillResource;
    CommonResource _tntResource;
    std::map<std::int32_t, Ref<MiningItemConfig>> _allItemsCache;
    std::map<MiningCellType, std::set<const MiningItemConfig*>> _itemsByCellTypeCache;
    std::map<std::string, const MiningBackgroundConfig*> _allBackgroundsCache;

    void InitializeToolResources();
    void FillItemsCaches();
    void FillBackgroundsCache();
    const MiningConfig& RequireConfig() const;
};

}

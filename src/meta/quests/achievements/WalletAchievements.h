#pragma once

#include "meta/quests/achievements/IAchievementData.h"
#include "meta/quests/achievements/IAchievementType.h"
#include "meta/shop/PriceConsumeType.h"

#include <string>
#include <vector>

namespace game {

class ShopItemConfig;

namespace Achievements {

/// Gold added to the wallet.
class AddGoldData final : public IAchievementData {
public:
    int Amount = 0;
};

/// Gems added to the wallet.
class AddGemsData final : public IAchievementData {
public:
    int Amount = 0;
};

/// Gold spent.
class SubstractGoldData final : public IAchievementData {
public:
    int Amount = 0;
};

/// Gems spent.
class SubstractGemsData final : public IAchievementData {
public:
    int Gems = 0;
};

/// A resource added, or taken away with a negative count.
class CollectedResource final : public IAchievementData {
public:
    std::string ResourceId;
    int Count = 0;
};

/// A shop item bought, and how it was paid.
class BuyItemData final : public IAchievementData {
public:
    Ref<ShopItemConfig> Item;
    PriceConsumeType PriceConsumeType = game::PriceConsumeType::None;
};

class CollectGold final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

class CollectGems final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

class SpendGold final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

class SpendGems final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// Resources of the listed ids collected; what is taken away counts nothing.
class CollectResources final : public IAchievementType {
public:
    std::vector<std::string> Resources;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// The coins of whichever timed event runs, offered while one does.
class CollectActiveEventCoins final : public IAchievementType, public IAchievementCustomIcon {
public:
    bool IsVisible() const override;
    float GetChange(const IAchievementData& record) const override;
    Ref<engine::Sprite> GetIcon() const override;
};

/// Shop items bought, filtered by item and by how they were paid; empty filters count all.
class BuyItem final : public IAchievementType {
public:
    std::vector<Ref<ShopItemConfig>> ConcreteItems;
    std::vector<game::PriceConsumeType> PriceTypes;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Energy packs bought; also the record.
class EnergyBuy final : public IAchievementType, public IAchievementData {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// Energy spent; also the record.
class SpendEnergy final : public IAchievementType, public IAchievementData {
public:
    int Amount = 0;

    float GetChange(const IAchievementData& record) const override;
};

/// Real-money purchases completed; also the record.
class BuyInAppPurchase final : public IAchievementType, public IAchievementData {
public:
    float GetChange(const IAchievementData& record) const override;
};

}

}

#pragma once

#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/profile/ProfileComponentBase.h"

#include <functional>
#include <vector>

namespace game {

class PublicHeroInfo;
class ReceivedRewards;

/// The heroes the player collects as copies, unlocks and raises by stars with them, or buys; one is selected and
/// fights. Every owned hero's unlocked traits count in the hero's stats.
class HeroesComponent final : public ProfileComponentWithModel<HeroesComponent, HeroesConfig> {
public:
    /// Saved under "Heroes".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t Selected = 0;  ///< Index into Items.
        std::vector<Ref<HeroItem>> Items;
    };

    /// Gives the starting hero, unlocked.
    void GameStart() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

    const std::vector<Ref<HeroItem>>& Collection() const { return Data().Items; }
    /// None while the index is outside the list.
    Ref<HeroItem> Selected() const;
    Ref<HeroItem> GetItem(const HeroConfig* config) const;
    bool NeedShowNotification() const;
    bool CanUpgrade(const HeroItem& item) const;

    Ref<HeroItem> Add(const Ref<HeroConfig>& config, int32_t amount);
    /// Pays the hero's price; a completed payment grants it. onCompleted runs after the payment either way.
    void Buy(const Ref<HeroConfig>& hero, std::function<void()> onCompleted);
    using IProfileComponent::CompletePurchase;
    /// Grants a bought hero: its unlock price in copies, then the next rank.
    Ref<ReceivedRewards> CompletePurchase(const Ref<HeroConfig>& hero);
    bool UpgradeLevel(const Ref<HeroItem>& item, bool refreshStats);
    /// From the screens: upgrades when the copies suffice, else offers the missing copies.
    bool TryUpgradeLevel(const Ref<HeroConfig>& config);
    bool UpgradeAll();
    /// Only an unlocked hero can be selected; false for any other.
    bool Select(const Ref<HeroConfig>& config);
    void Delete(const Ref<HeroItem>& item);
    void ShowBuyCopiesOffer(const Ref<HeroConfig>& config, int32_t amount);
    Ref<PublicHeroInfo> GetPublicHeroInfo() const;
    void FillAnalyticsData(engine::OrderedMap<std::string, Json>& data) const;
    /// Replaces the held heroes of the given names by the given ones; the selection stays on the same hero.
    void ApplyServerChange(const std::vector<Ref<HeroItem>>& items);

private:
    void ResolveConfigs();
    void SelectIndex(int32_t index);
    void RecalculateStats(bool showPowerChangedFx);
};

}

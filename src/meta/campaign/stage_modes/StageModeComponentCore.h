#pragma once

#include "engine/reflect/Json.h"
#include "meta/ads/Ads.h"
#include "meta/campaign/stage_modes/IStageModeComponent.h"
#include "meta/campaign/stage_modes/StageModeBaseConfig.h"
#include "meta/campaign/stage_modes/StageModeModelBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class Battle;
class IDroppedReward;

class ProfileComponentList;

/// What every ticket-based mode does alike: free tickets that refill with time, a ticket resource spent first,
/// tickets for advertisements, starting the battle of the current stage, fast completion and the end of a level.
/// A mode reaches it through StageModeBaseComponent, which gives it the mode's model, configuration and siblings.
class StageModeComponentCore : public IStageModeComponent, public Ads::IRestoreHandler {
public:
    game::BattleType BattleType() const override;
    const FeatureConfig* Feature() const override;
    Handle<AlternativeModesStartUI> StartUI() const override;
    std::vector<Ref<IReward>> GetRewards() override;
    std::vector<Ref<IReward>> GetLastCompletedRewards() override;
    int FreeAttempts() const override;
    MetaResourceConfig* Ticket() const override;
    Ref<IPrice> TicketPrice() const override;
    /// The mode's name followed by "TicketsBuy".
    std::string TicketsBuySource() const override;
    std::string LevelCaption() const override;
    Ref<Sprite> StartUIImage() const override;
    int Stage() const override;
    bool Unlocked() const override;
    bool CanStart() override;
    bool CanGetTicketByAds(bool showGlobalMessageIfCant) override;
    void GetTicketByAds(std::function<void(bool)> onAdsShown) override;
    int GetRefillRemainTime() override;
    int GetTickets() override;
    void Start() override;
    void FastComplete() override;
    bool NeedShowNotification(bool byAds) override;
    ArenaConfig::ScaleConfig GetScaleConfig() override;
    Ref<ArenaConfig> GetArena() override { return GetArenaConfig(); }
    bool Restore(const std::string& adsId) override;

    /// The mode's name: the start of its analytics events, its advertisements' id and its grants' source.
    virtual std::string Name() const = 0;
    virtual Ref<ArenaConfig> GetArenaConfig();
    /// Called by the time component when the active day changes.
    void UpdateActiveDay();
    /// Advertisement tickets left today.
    int GetAdsCount() const;

    // The power figures that every mode's battle events report.
    /// The whole hundreds of the gap between the hero's power and the enemies' shown power.
    static int64_t PowerDiff(float heroPower, float enemyPower);
    /// The shown enemy power of the battle being played.
    static float ShownEnemyPower();
    static float HeroPower();

protected:
    virtual StageModeModelBase& Model() const = 0;
    virtual const StageModeBaseConfig& BaseConfig() const = 0;
    virtual const ProfileComponentList& Siblings() const = 0;

    /// Adds the mode's own parameters to its win event.
    virtual void FillAnalyticsOnWin(Battle& battle, Json& parameters);
    /// The end-of-level action of the mode's arenas: what the level pays.
    virtual std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle);

    bool IsRefilling() const;
    void ProcessRefill();
    /// A refill that filled the stock starts the next refill period now.
    virtual void OnRefillFilled();
    /// Time with a full stock never counts towards a refill.
    void StartRefillClockWhenFull();
    bool SpendTicket();
    /// What a fast completion of that stage pays: the stage's rewards, those kept for fast completion among them.
    virtual std::vector<Ref<IReward>> FastCompleteRewards(int stage) const;
    /// The scale of a power level with the mode's coefficient and the enemies' plain hp and damage. A stage's enemies
    /// keep their strength whatever the hero's power, unless the mode weighs it in.
    ArenaConfig::ScaleConfig ScaleAtPower(int powerLevel, bool adjustToHero = false) const;
    /// The arena of the level, the mode's features after the level's own, ending through OnEndLevel.
    Ref<ArenaConfig> MakeArena(ArenaInfo info, const ArenaConfig::ScaleConfig& scale);
    void ReportLevelCompleted(bool win) const;
    void GrowPowerCoeff();
    /// Sends the event, the mode's name followed by the suffix.
    void SendModeEvent(const std::string& suffix, const Json& parameters) const;

    static bool IsWin(const Battle& battle);
    /// The distinct ids of the level's own features followed by the mode's.
    static std::vector<std::string> DistinctUnion(const std::vector<std::string>& first,
                                                  const std::vector<std::string>& second);

private:
    void CompleteTicketByAds();
    int NextMidnight() const;
};

}

#pragma once

#include "meta/ads/Ads.h"
#include "meta/campaign/stage_modes/ChallengesConfig.h"
#include "meta/campaign/stage_modes/IStageModeComponent.h"
#include "meta/profile/ProfileComponentBase.h"

#include <vector>

namespace game {

class Battle;
class IDroppedReward;

/// The challenges: a battle a stage on the challenges in turn, paid with a ticket when it is won; tickets refill with
/// time, top up daily and come for advertisements, and a passed stage can be completed again at once.
class ChallengesComponent final : public ProfileComponentWithModel<ChallengesComponent, ChallengesConfig>,
                                  public IStageModeComponent,
                                  public Ads::IRestoreHandler {
public:
    /// Saved under "Challenges".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int Stage = 1;
        int Tickets = 0;               ///< Free tickets; advertisements may raise them past the refill's limit.
        int RefillStartTimestamp = 0;  ///< Unix seconds from which the next refilled ticket counts.
        int AdsDay = 0;                ///< Day key of the last ticket for an advertisement.
        int AdsShownCount = 0;         ///< Tickets for advertisements taken on AdsDay.
        int ThisDayAttempts = 0;       ///< Battles started today.
        float PowerCoeff = 0.0f;       ///< Below 1 counts as 1.
    };

    /// The identifier of its advertisements and the source of its grants and spendings.
    static constexpr const char* Name = "Challenges";

    game::BattleType BattleType() const override;
    const FeatureConfig* Feature() const override;
    Handle<AlternativeModesStartUI> StartUI() const override;
    std::vector<Ref<IReward>> GetRewards() override;
    int FreeAttempts() const override;
    MetaResourceConfig* Ticket() const override;
    std::string LevelCaption() const override;
    Ref<Sprite> StartUIImage() const override;
    int Stage() const override { return Data().Stage; }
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

    /// The challenge of the current stage; the list repeats. None with an empty list.
    const ChallengeConfig* Challenge() const;
    void StartChallenge();
    Ref<ArenaConfig> GetArenaConfig();
    /// Called by the time component when the active day changes.
    void UpdateActiveDay();
    /// Completes the ticket of an advertisement that the app lost; false for another advertisement.
    bool Restore(const std::string& adsId) override;
    /// Advertisement tickets left today.
    int GetAdsCount() const;

private:
    bool IsRefilling() const;
    void ProcessRefill();
    void StartRefillClockWhenFull();
    bool SpendTicket();
    void CompleteTicketByAds();
    int NextMidnight() const;
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle);
    void SendEndLevelEvent(bool win, int stage) const;
    void ReportLevelCompleted(bool win);
};

}

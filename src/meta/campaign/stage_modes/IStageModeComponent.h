#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/BattleType.h"
#include "engine/object/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class AlternativeModesStartUI;
class FeatureConfig;
class IPrice;
class IReward;
class MetaResourceConfig;

/// What every ticket-based mode offers to its panels, its start popup and the modes list: its stage, tickets, refill
/// time, rewards and enemy power, and the actions that start a battle, complete a stage fast or buy a ticket with an
/// advertisement.
class IStageModeComponent : public virtual Object {
public:
    virtual game::BattleType BattleType() const = 0;
    virtual const FeatureConfig* Feature() const = 0;
    virtual Handle<AlternativeModesStartUI> StartUI() const = 0;
    virtual std::vector<Ref<IReward>> GetRewards() { return {}; }
    virtual std::vector<Ref<IReward>> GetLastCompletedRewards() { return {}; }
    virtual int FreeAttempts() const = 0;
    virtual MetaResourceConfig* Ticket() const = 0;
    /// The price of one Ticket bought for the wallet; none when the mode sells no tickets.
    virtual Ref<IPrice> TicketPrice() const { return nullptr; }
    /// The source that a purchase of Tickets is recorded under.
    virtual std::string TicketsBuySource() const { return {}; }
    virtual std::string LevelCaption() const = 0;
    virtual Ref<Sprite> StartUIImage() const { return nullptr; }
    virtual int Stage() const = 0;
    virtual std::string StageText() const { return std::to_string(Stage()); }
    virtual int Place() const { return 0; }
    virtual bool Unlocked() const = 0;
    virtual bool CanStart() = 0;
    virtual bool CanGetTicketByAds(bool showGlobalMessageIfCant) = 0;
    virtual void GetTicketByAds(std::function<void(bool)> onAdsShown) = 0;
    virtual int GetRefillRemainTime() = 0;
    virtual int GetTickets() = 0;
    virtual void Start() = 0;
    virtual void FastComplete() = 0;
    virtual bool NeedShowNotification(bool byAds) = 0;
    virtual ArenaConfig::ScaleConfig GetScaleConfig() = 0;
    virtual Ref<ArenaConfig> GetArena() = 0;
};

}

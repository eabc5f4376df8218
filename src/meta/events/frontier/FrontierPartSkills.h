#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class FrontierComponent;
class FrontierSkillConfig;
class Hero;
class ReceivedRewards;

/// The frontier skills: levels bought one step at a time with upgrade coins and refunded a step at a time in full,
/// and the battle hero that the season and those levels make. The common skills come first, then the season's own.
class FrontierPartSkills final : public virtual Object {
public:
    explicit FrontierPartSkills(FrontierComponent& frontier) : _frontier(frontier) {}

    /// Raised when the balance or a level changes.
    Event<> OnCoinChanged;

    std::int32_t Coin() const;
    /// Upgrade coins received while the frontier screen was closed.
    std::int32_t NotSeenCoin() const { return _notSeenCoin; }
    void SetNotSeenCoin(std::int32_t amount) { _notSeenCoin = amount; }
    void MarkSeen() { _notSeenCoin = 0; }
    /// Credits coins; with the screen closed they also count as not seen.
    void AddCoin(std::int32_t amount);

    std::int32_t Count() const;
    std::int32_t CommonCount() const;
    /// None outside the skills.
    const FrontierSkillConfig* At(std::int32_t index) const;
    std::int32_t LevelOf(std::int32_t index) const;
    const std::vector<std::int32_t>& PricesOf(std::int32_t index) const;
    /// The price of the next step; 0 where the list has none.
    std::int32_t Cost(std::int32_t index) const;
    bool EnoughCoinsForUpgrade(std::int32_t index) const;
    bool CanUpgrade(std::int32_t index) const;
    void Upgrade(std::int32_t index);
    bool CanRefund(std::int32_t index) const { return LevelOf(index) > 0; }
    /// The price paid for the last step.
    std::int32_t RefundValue(std::int32_t index) const;
    /// Lowers the level a step and gives its price back; none at level 0.
    Ref<ReceivedRewards> Refund(std::int32_t index);

    /// The coins the current levels cost.
    std::int32_t CalcSpentCoin() const;
    /// The value of the first skill with that id at its level; 0 for none.
    float UltSkillValue(const std::string& skillId) const;
    /// The gems owed for the unspent coins, which are taken away.
    std::int32_t DrainCompensationGems();

    /// Builds the battle hero from the season and the levels.
    void ApplyToHero(Hero& hero);

private:
    FrontierComponent& _frontier;
    std::int32_t _notSeenCoin = 0;

    void DressHero(Hero& hero) const;
    void SetLevel(std::int32_t index, std::int32_t level);
};

}

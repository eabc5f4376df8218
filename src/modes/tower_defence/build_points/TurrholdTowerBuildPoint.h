#pragma once

#include "modes/tower_defence/build_points/TurrholdBuildPoint.h"

#include <vector>

namespace game {

class TurrholdTowerTypeConfig;

/// A build point that raises a tower and upgrades it, level by level, through its tower types in order. It never
/// runs out of levels: the last type keeps levelling.
class TurrholdTowerBuildPoint final : public TurrholdBuildPoint {
public:
    /// A tower type and a level within it.
    struct TypeAndLevel {
        Ref<TurrholdTowerTypeConfig> Type;  ///< None when the point has no types.
        std::int32_t Level = 0;
    };

    std::vector<Ref<TurrholdTowerTypeConfig>> TowerTypes;  ///< In build order.
    Handle<engine::SceneObject> EmptyPlace;                ///< Shown while nothing is built. Optional.
    Handle<engine::Transform> RangeCircle;                 ///< Scaled to the tower's range. Optional.
    std::int32_t UnlockedFromStage = 0;

    const std::vector<Ref<TurrholdTowerTypeConfig>>& TowerTypeConfigs() const { return TowerTypes; }

    bool IsUnlocked() const override;
    std::int32_t GetCurrentCost(const BuildPointState& state) const override;
    bool HasNextStep(const BuildPointState& state) const override;
    Ref<engine::Sprite> GetCurrentIcon(const BuildPointState& state) const override;
    Ref<engine::Sprite> GetPlaceIcon(const BuildPointState& state) const override;
    bool IsUpgrade(const BuildPointState& state) const override;
    TurrholdUpgradeInfo GetNextUpgradeInfo(const BuildPointState& state) const override;
    std::string GetCurrentName(const BuildPointState& state) const override;
    void OnStepCompleted() override;
    void OnHeroZoneEntered() override;
    void OnHeroZoneExited() override;
    void OnBattleStarted() override;
    void OnBattleEnded(Hero* hero) override;

    void UpdateEmptyPlace(std::int32_t level);
    /// The type and local level of a global level; a negative level counts as 0.
    TypeAndLevel GetTowerTypeAndLevel(std::int32_t globalLevel) const;
    void SetRangeCircleVisible(bool visible);

private:
    void ShowRangeCircle();
};

}

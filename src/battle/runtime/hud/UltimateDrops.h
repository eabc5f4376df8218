#pragma once

#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/effects/IUnitDrop.h"

namespace game {

/// Drops an ultimate from the drop pool, which takes effect when it is picked up.
class DropRandomUltimate final : public IUnitDrop {
public:
    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// A pickup that activates the ultimate; a collectable one is revealed and listed like those that the hero charges.
Ref<DropItemConfig> CreateUltimatePickup(UltimateBonus& bonus, bool collectable);

/// Spreads a random number of ultimates over the enemies of the arena.
class UltimateDropByEmemyIndex final : public IUltimateDropCreator {
public:
    struct CountWithWeight {
        int Count = 0;
        float Weight = 0.0f;
    };

    class Instance final : public IGetUltimateDrop {
    public:
        /// Gives each rule to another enemy of the active arena, as far as there are enough.
        explicit Instance(std::vector<Ref<IUnitDrop>> drops);

        std::vector<Ref<IUnitDrop>> Get() override;

    private:
        int _currentEnemyIndex = 0;
        std::vector<int> _ultimateEnemiesDropIndices;  ///< Ascending.
        std::vector<Ref<IUnitDrop>> _ultimatesForDropFromEnemies;
    };

    Ref<IGetUltimateDrop> Create() override;

    void CheckContent() const;

private:
    DESCRIBED;

    std::vector<CountWithWeight> _dropUltimatesCount;
};

/// Gives an ultimate to the first enemy that spawns after each interval.
class UltimateDropByTime final : public IUltimateDropCreator {
public:
    class Instance final : public IGetUltimateDrop {
    public:
        Instance(float startTimeOffset, MinMax interval);

        std::vector<Ref<IUnitDrop>> Get() override;

    private:
        MinMax _time;
        float _nextDropTime = 0.0f;  ///< Battle time.
    };

    Ref<IGetUltimateDrop> Create() override;

private:
    DESCRIBED;

    float _startTimeOffset = 0.0f;  ///< Seconds before the first interval begins.
    MinMax _interval;
};

}

#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "battle/units/UnitConfigRef.h"
#include "core/math/MinMax.h"

#include <optional>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class IUnitAction;

/// Creates a unit, at once or after a warning mark. It ends when the unit is there or the mark was cancelled.
class CreateUnitExecutor : public ExecutorBase {
public:
    /// How far a point outside the arena may be moved to bring it inside.
    static inline const MinMax SearchRange = {0.0f, 3.0f};

    Handle<Transform> SpawnMark;  ///< Optional.
    float SpawnTime = 0.0f;       ///< Seconds that the mark shows.
    UnitConfigRef Unit;
    Ref<IUnitAction> UnitAction;  ///< Optional: applied to the new unit.
    bool SkipCheckPointInsideArea = false;

    Routine Activate(Ref<IExecutorContext> context) override;
    /// Whether the field Unit is used.
    virtual bool UnitRefVisible() const { return true; }
    /// The reference itself, which keeps the loaded configuration for the next run.
    virtual const UnitConfigRef& GetUnit() const { return Unit; }
    void CheckContent() const;

private:
    std::optional<Vector2> FindPoint(Vector2 wanted) const;
    void TryCreateUnit(UnitConfig& config, Vector2 point, const IExecutorContext& context) const;
};

/// Creates one of several kinds, drawn anew for each run.
class CreateRandomUnitExecutor final : public CreateUnitExecutor {
public:
    std::vector<UnitConfigRef> Units;

    bool UnitRefVisible() const override { return false; }
    /// An empty reference when there are no Units.
    const UnitConfigRef& GetUnit() const override;
    void CheckContent() const;
};

}

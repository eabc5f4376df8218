#pragma once

#include "core/pools/PooledMemory.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <utility>

namespace game {

class EvaluationContext;
class Unit;
class WeaponConfig;

/// What an executor runs with. It does not change while the run lasts.
class IExecutorContext : public virtual Object {
public:
    /// May be none.
    virtual Handle<Unit> Owner() const = 0;
    virtual Vector2 Position() const = 0;
    /// May be none.
    virtual const Ref<EvaluationContext>& Context() const = 0;
    /// The weapon credited with the run. May be none.
    virtual const Ref<game::WeaponConfig>& WeaponConfig() const = 0;
    virtual const std::string& StatisticsName() const = 0;
};

/// The context that callers build, a fresh one for each run, in the memory of a finished one.
class ExecutorContext final : public IExecutorContext, public PooledMemory<ExecutorContext> {
public:
    explicit ExecutorContext(Handle<Unit> owner = {}, Vector2 position = {}, Ref<EvaluationContext> context = {},
                             Ref<game::WeaponConfig> weaponConfig = {}, std::string statisticsName = {})
        : _owner(owner),
          _position(position),
          _context(std::move(context)),
          _weaponConfig(std::move(weaponConfig)),
          _statisticsName(std::move(statisticsName)) {}

    Handle<Unit> Owner() const override { return _owner; }
    Vector2 Position() const override { return _position; }
    const Ref<EvaluationContext>& Context() const override { return _context; }
    const Ref<game::WeaponConfig>& WeaponConfig() const override { return _weaponConfig; }
    const std::string& StatisticsName() const override { return _statisticsName; }

private:
    Handle<Unit> _owner;
    Vector2 _position;
    Ref<EvaluationContext> _context;
    Ref<game::WeaponConfig> _weaponConfig;
    std::string _statisticsName;
};

}

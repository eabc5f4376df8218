#pragma once

#include "battle/behaviours/vocabulary/EvaluationContextLog.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "core/containers/ContainerKeyCache.h"
#include "core/logging/LogModule.h"
#include "core/values/FloatValue.h"
#include "core/values/IValueGetter.h"

namespace game {

class DropItemConfig;
class IFloatValue;
class VariablesTable;

namespace ValueGetters {

/// One of the arena's float features.
class ArenaFeatureVariable : public IValueGetter {
public:
    ActiveArenaFeatures::Variable Variable = {};

    float Get() override;
};

/// The same reading, under the name that pairs with the action AddBattleBonus.
class BattleBonusVariable final : public ArenaFeatureVariable {};

/// One of two numbers, by a switch of the arena's features.
class ByArenaFeatureBool final : public IValueGetter {
public:
    ActiveArenaFeatures::BoolVariable Variable = {};
    float TrueValue = 0.0f;
    float FalseValue = 0.0f;

    float Get() override;
};

/// One of two values, by whether the battle skips a drop.
class BySkipDrops final : public IValueGetter {
public:
    Ref<DropItemConfig> Drop;
    Ref<IFloatValue> TrueValue;
    Ref<IFloatValue> FalseValue;

    float Get() override;
};

/// A named number of the battle, as it is now.
class BattleVariable final : public IValueGetter {
public:
    std::string Name;

    float Get() override;
    static std::vector<std::string> GetBattleVariables();

private:
    ContainerKeyCache<FloatValue> _key;
};

/// A named number of the battle, as it was at the start.
class BattleVariableBase final : public IValueGetter {
public:
    std::string Name;

    float Get() override;
    static std::vector<std::string> GetBattleVariables();

private:
    ContainerKeyCache<FloatValue> _key;
};

/// Items have no variables: it logs an error and gives 0.
class ItemVariable final : public IValueGetter {
public:
    std::string Name;
    bool HeroHasItem = false;

    float Get() override;
};

/// A float of the current evaluation context; 0 when it is missing.
class ContextVariable final : public IValueGetter {
public:
    using Log = Logs::LogModule<Logs::EvaluationContext>;

    std::string Name;

    float Get() override;
};

/// A float of a shared table; 0 when it is missing.
class TableVariable final : public IValueGetter {
public:
    Ref<VariablesTable> Table;  ///< Optional.
    std::string Name;

    float Get() override;
    /// The names that Name may take.
    std::vector<std::string> GetTableVariables() const;
};

}

}

#pragma once

#include "core/interfaces/IStaticCondition.h"

#include <optional>
#include <vector>

namespace game {

/// A condition over the game state, without arguments, that scripted tutorial actions wait for or branch on.
class IGameCondition : public IStaticCondition {};

namespace GameConditionChecker {

/// A missing condition counts as met.
bool IsMetSafe(const Ref<IGameCondition>& condition);

}

namespace GameConditions {

/// Met when every entry is met (a missing entry counts as met), checked in order up to the first that is not; a
/// missing or empty list is met.
class All final : public IGameCondition {
public:
    All() = default;
    explicit All(std::vector<Ref<IGameCondition>> conditions);

    std::optional<std::vector<Ref<IGameCondition>>> Conditions;

    bool IsMet() override;
};

/// Met when some entry is met (a missing entry counts as met), checked in order up to the first that is; a missing
/// or empty list is not met.
class Any final : public IGameCondition {
public:
    Any() = default;
    explicit Any(std::vector<Ref<IGameCondition>> conditions);

    std::optional<std::vector<Ref<IGameCondition>>> Conditions;

    bool IsMet() override;
};

/// The negation of its condition; a missing condition is not met.
class Not final : public IGameCondition {
public:
    Not() = default;
    explicit Not(Ref<IGameCondition> condition);

    Ref<IGameCondition> Condition;

    bool IsMet() override;
};

class True final : public IGameCondition {
public:
    bool IsMet() override { return true; }
};

class False final : public IGameCondition {
public:
    bool IsMet() override { return false; }
};

}

}

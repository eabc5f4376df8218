#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string>

namespace game {

class VariablesScope;

/// The named variables that value getters read. Weapon and drop configurations own one each; the rest hand it on.
class EvaluationContext final : public virtual Object {
public:
    Ref<VariablesScope> Scope;

    /// Starts with an empty scope.
    EvaluationContext();

    /// One sticky slot, not a stack: it holds whatever was set last, which may be none.
    static const Ref<EvaluationContext>& Current();
    static void SetCurrent(const Ref<EvaluationContext>& context);

    std::string ToString() const;
};

}

/*
 * Keeps the current context in one file-wide reference, and gives each new context a scope of its
 * own.
 */
#include "battle/behaviours/vocabulary/EvaluationContext.h"

#include "core/values/VariablesScope.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

Ref<EvaluationContext> current;

}

// Empties the slot, which would otherwise keep the last context alive across a reset.
ON_RESET {
    current = {};
}

DESCRIBE(EvaluationContext) {
    FIELD(Scope);
    type.Shorthand("Scope");
}

EvaluationContext::EvaluationContext() : Scope(New<VariablesScope>()) {}

const Ref<EvaluationContext>& EvaluationContext::Current() {
    return current;
}

void EvaluationContext::SetCurrent(const Ref<EvaluationContext>& context) {
    current = context;
}

std::string EvaluationContext::ToString() const {
    return "Context variables: \n " + Scope->ToString();
}

}

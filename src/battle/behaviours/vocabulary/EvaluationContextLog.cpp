/*
 * Registers the log module's type for reflection; it adds no fields.
 */
#include "battle/behaviours/vocabulary/EvaluationContextLog.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Logs::EvaluationContext, Logs::LogConfig) {}

}

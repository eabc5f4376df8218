#pragma once

#include "core/logging/LogConfig.h"

namespace game::Logs {

/// The module under which reads of context variables are logged.
class EvaluationContext final : public LogConfigOf<EvaluationContext> {};

}

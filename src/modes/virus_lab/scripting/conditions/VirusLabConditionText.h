#pragma once

#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"

#include <vector>

namespace game {

/// The readable form of a list of conditions for the authoring tools.
class VirusLabConditionText final {
public:
    /// The entries' texts joined by the separator; a nested all or any condition is put in brackets.
    static std::string Join(const std::vector<Ref<IVirusLabCondition>>& conditions, std::string_view separator);
};

}

#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class VirusLabQuestConfig;
class VirusLabQuestValidation;

/// The content check shared by the conditions over a quest.
class VirusLabQuestCondition final {
public:
    /// False, with an error, for no quest or a quest that no character of the level offers.
    static bool Validate(VirusLabQuestValidation& validation, const Object& owner, const VirusLabQuestConfig* quest);
};

}

#pragma once

#include "engine/object/Object.h"

#include <string>

namespace game {

class VirusLabQuestValidation;

/// How the content checks of the lab's scripts report a finding about the asset or scene object that holds them.
namespace VirusLabContentNames {

/// Reports message with the owner as context; without an owner it is logged alone.
void Error(VirusLabQuestValidation& validation, const Object* owner, const std::string& message);

/// Reports "VirusLab: '" + the owner's name + tail.
void OwnerError(VirusLabQuestValidation& validation, const Object* owner, const std::string& tail);

/// The validator's check that the action stands inside a cutscene; nothing to check without an owner.
void RequireCutscene(VirusLabQuestValidation& validation, const std::string& actionName, const Object* owner);

}

}

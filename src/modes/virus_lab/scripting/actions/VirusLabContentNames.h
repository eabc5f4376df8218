#pragma once

#include "engine/object/Object.h"

#include <string>

namespace game {

/// The names by which the lab's content checks speak of the asset or the scene object that holds a piece of content.
namespace VirusLabContentNames {

/// An asset's name, a scene object's name (also for its components), or "?" for anything else.
std::string NameOf(const Object* owner);

/// Logs "VirusLab: '" + the owner's name + tail.
void OwnerError(const Object* owner, const std::string& tail);

}

}

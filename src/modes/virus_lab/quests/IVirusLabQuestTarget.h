#pragma once

#include "engine/object/Object.h"

namespace game {

/// Whom an objective wants the hero to talk to: one character point, or a tag that any character may carry.
class IVirusLabQuestTarget : public virtual Object {};

}

#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A small record of something the player did, which features report to the achievements: every achievement, task or
/// score that reacts to the record's kind changes its value. A record lives for one report.
class IAchievementData : public virtual Object {};

}

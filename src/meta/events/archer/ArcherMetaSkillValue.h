#pragma once

#include "core/values/IValueGetter.h"

namespace game {

class ArcherMetaSkillConfig;

/// A meta skill's bonus, so that the skill's own action can read the number its title shows; 0 without a skill.
class ArcherMetaSkillValue final : public IValueGetter {
public:
    Ref<ArcherMetaSkillConfig> Skill;

    float Get() override;
};

}

#pragma once

#include "core/values/IValueGetter.h"

namespace game {

class VirusLabSkillConfig;

/// The bonus of the level of a skill that is being applied to the lab's hero; 0 outside the lab.
class VirusLabSkillValue final : public IValueGetter {
public:
    Ref<VirusLabSkillConfig> Skill;

    float Get() override;
};

}

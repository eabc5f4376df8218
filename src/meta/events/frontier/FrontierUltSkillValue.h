#pragma once

#include "core/values/IValueGetter.h"
#include "core/values/Value.h"

#include <string>

namespace game {

/// The current level's value of a frontier skill, read by id inside battle configurations; 0 without a profile.
class FrontierUltSkillValue final : public IValueGetter {
public:
    std::string SkillId;

    float Get() override;
};

/// The same skill value as a leaf of the value graph.
class FrontierUltSkillFloatValue final : public ValueFloatWithoutInputs {
public:
    std::string SkillId;

    float Get() override;
};

}

#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabLevelCondition.h"

namespace game {

class VirusLabFarm;
class VirusLabTagConfig;

/// A level of a farm: the first farm of the tag, or the best farm of the level without one.
class VirusLabFarmCondition : public VirusLabLevelCondition {
public:
    Ref<VirusLabTagConfig> Tag;

    int CurrentLevel() const override;
    virtual int GetFarmLevel(const VirusLabFarm& farm) const = 0;
    virtual int GetLevelLimit() const = 0;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;

protected:
    std::string TagName() const;
};

}

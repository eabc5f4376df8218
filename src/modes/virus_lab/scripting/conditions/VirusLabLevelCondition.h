#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

#include <cstdint>

namespace game {

/// Met once some level of the event reaches Level; a level offset of 1 lets the designer count from 1 where the saved
/// level counts from 0.
class VirusLabLevelCondition : public VirusLabCondition {
public:
    int32_t Level = 1;

    bool IsMet() const override;
    virtual int CurrentLevel() const = 0;
    virtual int LevelOffset() const { return 0; }

protected:
    /// Reports a Level outside min..max, both counted as the saved level.
    void ValidateLevel(VirusLabQuestValidation& validation, const Object& owner, int min, int max) const;
};

}

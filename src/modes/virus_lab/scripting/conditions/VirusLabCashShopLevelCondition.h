#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabLevelCondition.h"

namespace game {

/// Met once the cash shop reaches Level, counted from 1 while its stars count from 0.
class VirusLabCashShopLevelCondition final : public VirusLabLevelCondition {
public:
    std::string GetEditorText() const override;
    int CurrentLevel() const override;
    int LevelOffset() const override { return 1; }
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}

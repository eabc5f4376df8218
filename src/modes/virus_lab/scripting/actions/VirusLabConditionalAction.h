#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/IVirusLabActionParent.h"

namespace game {

class IVirusLabCondition;

/// Applies its action only while its condition holds; an empty condition always holds.
class VirusLabConditionalAction final : public IVirusLabAction, public IVirusLabActionParent {
public:
    Ref<IVirusLabCondition> Condition;  ///< Optional.
    Ref<IVirusLabAction> Action;        ///< Optional.

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
    void CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const override;
};

}

#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/IVirusLabActionParent.h"

namespace game {

/// Shows the hero on the cutscene camera for a while or until a tap, without an arrow; then applies OnFinished.
class VirusLabFocusHeroAction final : public IVirusLabAction, public IVirusLabActionParent {
public:
    bool WaitInput = false;
    float HoldTime = 1.0f;            ///< Seconds.
    Ref<IVirusLabAction> OnFinished;  ///< Optional.

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
    void CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const override;
};

}

#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/IVirusLabActionParent.h"

#include <vector>

namespace game {

/// Applies every action of its list in order, in the same call and with the same context.
class VirusLabAllAction final : public IVirusLabAction, public IVirusLabActionParent {
public:
    std::vector<Ref<IVirusLabAction>> Actions;

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
    void CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const override;
};

}

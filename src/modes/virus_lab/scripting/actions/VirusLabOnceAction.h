#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/IVirusLabActionParent.h"

#include <cstdint>

namespace game {

/// Applies its action the first time only: its id is then kept as done in the saved state.
class VirusLabOnceAction final : public IVirusLabAction, public IVirusLabActionParent {
public:
    std::int32_t OnceId = 0;
    Ref<IVirusLabAction> Action;  ///< Optional.

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
    void CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const override;
};

}

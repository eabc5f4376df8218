#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

#include <string>

namespace game {

/// Shows the name of a place on the location title screen.
class VirusLabShowLocationTitleAction final : public IVirusLabAction {
public:
    std::string Text;  ///< Text key.

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
};

}

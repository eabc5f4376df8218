#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/IVirusLabActionParent.h"

#include <optional>

namespace engine {
class SceneObject;
}

namespace game {

class VirusLabFocusTarget;
class VirusLabTagConfig;

/// Shows a target on the cutscene camera, with an arrow over it, for a while or until a tap; then applies OnFinished
/// in the same cutscene. The target is a scene object, the nearest enemy of tagged spawn points, or the nearest tagged
/// focus source.
class VirusLabFocusAction final : public IVirusLabAction, public IVirusLabActionParent {
public:
    Handle<engine::SceneObject> Target;  ///< Optional: carries a focus source.
    Ref<VirusLabTagConfig> Tag;          ///< Optional.
    bool ShowArrow = true;
    bool WaitInput = false;
    float HoldTime = 3.0f;            ///< Seconds.
    Ref<IVirusLabAction> OnFinished;  ///< Optional.

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
    void CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const override;

private:
    std::optional<VirusLabFocusTarget> FindTarget() const;
};

}

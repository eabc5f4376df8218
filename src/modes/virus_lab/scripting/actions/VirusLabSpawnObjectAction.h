#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

namespace engine {
class SceneObject;
class Transform;
}

namespace game {

class VirusLabTagConfig;

/// Puts a copy of a template at a tagged place, or on every living enemy of tagged spawn points, for good or for a
/// while, attached or left in the landscape.
class VirusLabSpawnObjectAction final : public IVirusLabAction {
public:
    Handle<engine::SceneObject> Template;
    Ref<VirusLabTagConfig> Position;  ///< Optional: used without an enemy tag.
    Ref<VirusLabTagConfig> EnemyTag;  ///< Optional.
    Vector2 Offset;
    bool Attach = false;
    float Lifetime = 0.0f;  ///< Seconds; 0 is for ever.
    float SizeMultiplier = 1.0f;

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;

private:
    void SpawnAt(const engine::Transform& source) const;
};

}

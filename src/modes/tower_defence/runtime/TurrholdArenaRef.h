#pragma once

#include "engine/object/Object.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class TurrholdStage;

/// One arena of the tower-defence event: its landscape, its stages in play order and how the stages go on past the
/// last designed one.
class TurrholdArenaRef final : public virtual Object {
public:
    std::string LandscapeName;          ///< Under "Levels/".
    Handle<SceneObject> LoseHeroModel;  ///< Shown on the loss screen; may be none.
    std::vector<Ref<TurrholdStage>> Stages;
    bool LastStageUnlimited = true;
    float UnlimitedHpScaleStep = 0.5f;      ///< Added to the health scale per stage past the list.
    float UnlimitedDamageScaleStep = 0.3f;  ///< Added to the damage scale per stage past the list.

    int StageCount() const { return static_cast<int>(Stages.size()); }
    /// None without stages. Past the list of an unlimited arena, a new stage that cycles the spawns and grows harder.
    Ref<TurrholdStage> GetStage(int index) const;
    /// None without a stage.
    std::optional<std::string> GetSpawnConfigForStage(int index) const;

private:
    Ref<TurrholdStage> MakeUnlimitedStage(int index) const;
};

}

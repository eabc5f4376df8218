#pragma once

#include "engine/ui/RecyclingList.h"

#include <string>

namespace engine {
class Image;
class Slider;
}

namespace game {

class Button;
class IBattlePass;
class Text;

/// The last cell of the pass window: the extra reward for the points beyond the ladder, locked without a pass,
/// filling towards the next one, or all collected.
class BattlePassFinalRewardUI final : public engine::ListCell {
public:
    Handle<Button> CollectButton;
    Handle<Text> Description;
    Handle<SceneObject> FullBack;
    Handle<SceneObject> Lock;
    Handle<engine::Slider> Progress;
    Handle<Text> ProgressText;
    Handle<engine::Image> ProgressIcon;
    Handle<SceneObject> LockedSafe;
    Handle<SceneObject> AvailableSafe;
    Handle<SceneObject> CollectedSafe;
    std::string LockedTextKey = "battle_pass.season_extra_info_locked";
    std::string UnlockedTextKey = "battle_pass.season_extra_info_unlocked";
    std::string CollectedTextKey = "battle_pass.season_extra_info_collected_description";

    void Init(Handle<IBattlePass> pass);

private:
    void WhenCreated() override;
    /// The collect button asks the pass window around the cell.
    void CollectExtra();
};

}

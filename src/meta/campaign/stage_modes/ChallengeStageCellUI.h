#pragma once

#include "engine/ui/RecyclingList.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class ChallengeConfig;
class IReward;
class ItemListUI;
class Text;

/// One stage of the challenges list: the challenge it is fought on, its caption and what it pays, marked as passed,
/// current or still ahead.
class ChallengeStageCellUI final : public engine::ListCell {
public:
    /// Where a stage stands against the player's current stage.
    enum class State { Passed, Current, Ahead };

    Handle<engine::Image> Icon;     ///< Optional.
    Handle<Text> Caption;           ///< Optional.
    Handle<ItemListUI> Rewards;     ///< Optional.
    Handle<SceneObject> Passed;     ///< Optional: shown on a stage already won.
    Handle<SceneObject> Current;    ///< Optional: shown on the stage to play next.
    Handle<SceneObject> AheadFade;  ///< Optional: shown on the stages after it.

    void SetTo(int stage, const ChallengeConfig* challenge, const std::vector<Ref<IReward>>& rewards, State state);
};

}

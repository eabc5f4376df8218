#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}

namespace game {

/// One wave on the archer's track: its number, or its reward.
class WaveBattleProgressPointUI final : public Component {
public:
    Handle<SceneObject> Completed;
    Handle<SceneObject> RewardCollected;
    Handle<Label> WaveNumText;
    Handle<Image> RewardIcon;
    int WaveIndex = -1;
    bool IsRewardCollected = false;  ///< In an earlier battle.

    void SetTo(int waveIndex);

private:
    void WhenCreated() override;
    void EachFrame() override;

    void Refresh();
};

}

#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Slider;
}

namespace game {

class AnimationPlayer;
class Button;
class PlayerIconUI;
class Text;

/// One racer of a race's screen: a racer that glides up its track, its face, name and level, its medal, and at the
/// finish its chest. Each race's row adds what it shows of its own.
class RaceRacerUI : public Component {
public:
    static constexpr float MoveSpeed = 0.5f;  ///< Track lengths a second.

    Handle<engine::Slider> Progress;
    Handle<SceneObject> Medal;
    Handle<PlayerIconUI> PlayerIcon;
    Handle<Text> NameText;
    Handle<Text> LevelText;
    Handle<SceneObject> LevelBubble;
    Handle<SceneObject> FinishChest;
    Handle<SceneObject> CanTake;
    Handle<Button> ChestButton;
    float TargetProgress = 0.0f;
    bool HasTarget = false;
    Handle<AnimationPlayer> Sway;
    Handle<SceneObject> Racer;

    void SetProgress(float t);
    void SetMedal(bool has);
    void SetIcon(std::int32_t avatar);
    void SetName(const std::string& text);
    void SetLevel(int level, bool finished);
    void SetVisible(bool visible);
    void SetFinished(bool finished, bool canTake);
    void SetChestClick(std::function<void()> action);

protected:
    DESCRIBED;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void DesyncSway();

    std::function<void()> _chestClick;
};

}

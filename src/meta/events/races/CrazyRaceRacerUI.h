#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Slider;
class Sprite;
}

namespace game {

class AnimationPlayer;
class Button;
class PlayerIconUI;
class Text;

/// One racer of the crazy race's screen: a runner that glides up its track, its face, name and level, its medal,
/// and at the finish its chest.
class CrazyRaceRacerUI final : public Component {
public:
    static constexpr float MoveSpeed = 0.5f;  ///< Track lengths a second.

    Handle<engine::Slider> Progress;
    Handle<SceneObject> Medal;
    Handle<engine::Image> MedalImage;
    std::vector<Ref<engine::Sprite>> MedalByPlace;
    Handle<PlayerIconUI> PlayerIcon;
    Handle<Text> NameText;
    Handle<Text> LevelText;
    Handle<SceneObject> LevelBubble;
    Handle<SceneObject> FinishChest;
    Handle<SceneObject> CanTake;
    Handle<Button> ChestButton;
    Handle<engine::Image> ChestMedalImage;
    Handle<engine::Image> ChestImage;
    std::vector<Ref<engine::Sprite>> ChestByPlace;
    float TargetProgress = 0.0f;
    bool HasTarget = false;
    Handle<AnimationPlayer> Sway;
    Handle<SceneObject> Racer;

    void SetProgress(float t);
    void SetMedal(bool has, int place);
    void SetIcon(std::int32_t avatar);
    void SetName(const std::string& text);
    void SetLevel(int level, bool finished);
    void SetVisible(bool visible);
    void SetFinished(bool finished, bool canTake, int place);
    void SetChestClick(std::function<void()> action);

private:
    DESCRIBED;

    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void DesyncSway();

    std::function<void()> _chestClick;
};

}

#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Canvas;
class Image;
class Label;
}

namespace game {

/// The small label over an ore: its level, or a lock while no worker can start on it, and while it is mined a
/// progress bar that glides to its target and the time left. The label shows only what has something to show.
class IdleMinerElementUI final : public Component {
public:
    Handle<engine::Canvas> Canvas;
    Handle<SceneObject> LevelBackRoot;
    Handle<engine::Label> LevelText;
    Handle<SceneObject> LockIcon;
    Handle<SceneObject> ProgressBarRoot;
    Handle<engine::Image> ProgressBarFill;
    float ProgressLerpSpeed = 5.0f;  ///< Fill units a second.
    Handle<SceneObject> TimeRoot;
    Handle<engine::Label> TimeText;
    float CurrentProgressDisplay = 0.0f;
    float TargetProgress = 0.0f;

    void UpdateLabelBack();
    void UpdateCanvas();
    void RefreshAvailability(bool isAvailable, int level);
    void OnMiningStarted();
    void SetMiningProgress(float progress) { TargetProgress = progress; }
    void OnMiningCompleted();
    void OnMiningStopped();
    void SetTimeText(const std::string& text);
    void ShowRewardCollected();

private:
    void WhenCreated() override;
    void EachFrame() override;
};

}

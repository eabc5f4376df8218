#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class ItemIconUI;
class ProgressBar;
class Text;

/// The daily stage track of the order board: the stage reward, the orders collected towards it, and the time left
/// until the track restarts at midnight UTC.
class OrderBoardStageUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ItemIconUI> Reward;
    Handle<game::ProgressBar> Progress;
    Handle<Text> ProgressText;
    Handle<Text> TimerText;
    std::vector<Handle<SceneObject>> CompletedObjects;

    void Refresh();
    void RefreshTimer();
    void OnTap();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}

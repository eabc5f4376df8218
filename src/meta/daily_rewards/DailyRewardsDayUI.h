#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class ItemIconUI;
class Text;

/// One day of the calendar: its reward, whether it is open, collected or waiting, and a tap that collects it.
class DailyRewardsDayUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ItemIconUI> ItemIconUI;
    Handle<SceneObject> Collected;
    std::vector<Handle<SceneObject>> CanCollect;
    Handle<SceneObject> Locked;
    Handle<Text> DayText;
    int32_t DayIndex = 0;
    Callback OnRefreshAction;

    void SetTo(int32_t dayIndex, Callback onRefresh);
    /// Collects the day and flies what it gave from the icon.
    void Collect();
};

}

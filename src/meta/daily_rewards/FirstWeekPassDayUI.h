/*
 * Holds the scene links of one pass-day cell and the action it calls on a tap; the cell shows
 * state, and whoever supplies the action does the collecting.
 */
#pragma once

#include "engine/ui/RecyclingList.h"

#include <functional>
#include <vector>

namespace game {

class ItemIconUI;
class Text;

/// One day of the first-week pass: its free and its paid reward, each open, collected or locked.
class FirstWeekPassDayUI final : public engine::ListCell {
public:
    using CollectAction = std::function<void(int32_t dayIndex, bool paid, Handle<engine::Transform> fxParent)>;

    Handle<Text> DayText;
    Handle<ItemIconUI> FreeReward;
    std::vector<Handle<SceneObject>> DayUnlocked;
    std::vector<Handle<SceneObject>> FreeCollected;
    std::vector<Handle<SceneObject>> FreeCanCollect;
    std::vector<Handle<SceneObject>> FreeLocked;
    Handle<ItemIconUI> PaidReward;
    std::vector<Handle<SceneObject>> PaidCollected;
    std::vector<Handle<SceneObject>> PaidCanCollect;
    // Shown on a day not yet open, and on open days too while the paid track is not bought.
    std::vector<Handle<SceneObject>> PaidLocked;
    // Counted from zero; the label shows it plus one.
    int32_t DayIndex = 0;
    CollectAction OnCollectAction;

    void SetTo(int32_t dayIndex, CollectAction onCollect);
    void OnCollectFree();
    void OnCollectPaid();
};

}

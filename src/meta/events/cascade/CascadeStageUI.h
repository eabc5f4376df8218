#pragma once

#include "engine/ui/RecyclingList.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
class Transform;
}

namespace game {

class ItemIconUI;
class Text;

/// One stage cell of the cascade screen: the score that passes it on the line of progress, its free reward and its
/// paid reward, each faded, checked, locked or waiting to be taken.
class CascadeStageUI final : public engine::ListCell {
public:
    /// Stage index, paid track, and the tapped icon.
    using CollectAction = std::function<void(int, bool, Handle<engine::Transform>)>;

    Handle<engine::Image> Progress;
    Handle<engine::Image> ScoreIcon;
    Handle<Text> ScoreText;
    Handle<SceneObject> UnlockedBack;
    std::vector<Handle<SceneObject>> LockedEffects;
    Handle<ItemIconUI> FreeReward;
    Handle<SceneObject> FreeFade;
    Handle<SceneObject> FreeCollected;
    Handle<SceneObject> FreeLocked;
    Handle<SceneObject> FreeCanCollect;
    Handle<ItemIconUI> PaidReward;
    Handle<SceneObject> PaidFade;
    Handle<SceneObject> PaidCollected;
    Handle<SceneObject> PaidLocked;
    Handle<SceneObject> PaidCanCollect;
    int StageIndex = 0;
    CollectAction OnCollectAction;

    /// Shows the current variant's stage at the index.
    void SetTo(int stageIndex, CollectAction onCollect);

private:
    void ShowProgress(bool reached);
    void ShowFree(bool reached);
    void ShowPaid(bool reached);
    void BindTap(ItemIconUI& icon, bool canCollect, bool paid);
};

}

// The world controller's input: which mode steers the hero, who blocks input, and the walk along a tapped path.

#include "battle/behaviours/components/Navigation.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroInputController.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/state/VirusLabInputMode.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabLauncher.h"
#include "modes/virus_lab/world/camera/VirusLabCamera.h"
#include "modes/virus_lab/world/camera/VirusLabInput.h"

namespace game {

// Brings the input devices, the hero's avoidance radius and the camera in line with the current
// lock and mode. At most one device is active: the stick outside scrolling mode, taps within it,
// and neither while blocked.
void VirusLabBattle::ApplyInputMode() {
    const bool blocked = InputLocker.IsLocked();
    const bool scrolling = Config()->InputMode == VirusLabInputMode::Scrolling;
    if (Launcher && Launcher->HeroInput) {
        Launcher->HeroInput->SetInputActive(!blocked && !scrolling);
    }
    if (Launcher && Launcher->Input) {
        Launcher->Input->SetInputActive(scrolling && !blocked);
    }
    if (Hero && Hero->Move) {
        Hero->Move->SetAvoidObstaclesRadius(scrolling ? Config()->NavAvoidObstaclesRadius : 0.0f);
    }
    // Only free scrolling keeps the current view and path. Blocked input or stick mode returns to
    // the follow camera and drops the tapped walk.
    if (scrolling && !blocked) {
        return;
    }
    if (Launcher && Launcher->Camera) {
        Launcher->Camera->SetFollowCameraActive();
    }
    if (HeroPath) {
        HeroPath->ResetPath();
    }
}

void VirusLabBattle::SetInputBlocked(const LocksContainer::Requester& owner, bool blocked) {
    if (blocked) {
        InputLocker.Lock(owner);
    } else {
        InputLocker.Unlock(owner);
    }
    ApplyInputBlocked();
}

void VirusLabBattle::ApplyInputBlocked() {
    // Asks the container again instead of using the caller's flag, because another owner may still
    // hold a lock.
    const bool blocked = InputLocker.IsLocked();
    // Acts only on a change. A second lock while already blocked would otherwise save the follow
    // view over the player's saved one.
    if (blocked != InputBlocked) {
        InputBlocked = blocked;
        if (Launcher && Launcher->InputBlocker) {
            Launcher->InputBlocker->SetActive(blocked);
        }
        if (Launcher && Launcher->Camera) {
            if (blocked) {
                Launcher->Camera->SaveState();
            } else {
                Launcher->Camera->RestoreState();
            }
        }
    }
    // Must come after the save, since blocking switches to the follow camera in here. After a
    // restore, scrolling mode leaves the restored view alone, while stick mode goes back to
    // following.
    ApplyInputMode();
}

void VirusLabBattle::MoveHeroTo(Vector2 point) {
    if (!Hero || !Hero->Transform || !NavMap) {
        return;
    }
    // The search writes to a separate buffer, so a failed one leaves HeroPathPoints and the
    // current walk as they were.
    if (!NavMap->TryGetPath(Hero->Transform->Position, point, SearchedPath)) {
        return;
    }
    HeroPathPoints = SearchedPath;
    if (HeroPath) {
        HeroPath->SetPath(HeroPathPoints);
    }
    if (Launcher && Launcher->Camera) {
        Launcher->Camera->SetFollowCameraActive();
    }
}

void VirusLabBattle::StopHero() {
    if (HeroPath) {
        HeroPath->ResetPath();
    }
}

void VirusLabBattle::FillHeroPath(std::vector<Vector2>& points) const {
    points.clear();
    if (!HeroPath || !HeroPath->HasPath() || !Hero || !Hero->Transform) {
        return;
    }
    points.push_back(Hero->Transform->Position);
    const std::vector<Vector2>& path = HeroPath->Path();
    // The index is clamped before the cast because a negative value would become a huge size_t and
    // skip the path. With index 2 of 5 points, the result is the hero's position and points 2, 3
    // and 4.
    for (size_t i = static_cast<size_t>(std::max(HeroPath->PathIndex(), 0)); i < path.size(); ++i) {
        points.push_back(path[i]);
    }
}

}

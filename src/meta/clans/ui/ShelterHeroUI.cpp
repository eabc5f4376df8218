/*
 * Runs one hero's cycle of walking and resting: DoMove picks a target and starts a tween, the
 * tween's end calls OnStop, and OnStop schedules the next DoMove. While a tooltip action is set
 * OnStop schedules nothing, and clearing the action starts the cycle again through RestartMove.
 * Init binds the view to a hero's data, listens for its updates and stores the caller's test for
 * free targets.
 */
#include "meta/clans/ui/ShelterHeroUI.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/server_client/services/PublicHeroInfo.h"

#include <cmath>

namespace game {

DESCRIBE(ShelterHeroUI, BehaviourWithPlayerProfile) {
    FIELD(Tooltip);
    FIELD(HeroView);
    FIELD(MoveRange);
    FIELD(MoveSpeed);
    FIELD(FreeSpace);
    FIELD(FreeSpaceAttemps);
    FIELD(WaitRange);
    METHOD(OnTapTooltip);
}

std::string ShelterHeroUI::HeroId() const {
    return Hero ? Hero->PlayfabId : std::string();
}

void ShelterHeroUI::StopListening() {
    if (Hero) {
        Hero->OnUpdateCompleted.Remove(this, &ShelterHeroUI::Refresh);
    }
}

void ShelterHeroUI::Init(const Ref<PublicHeroInfo>& hero, FreeSpaceTest test) {
    // Views are reused for other heroes, so the former hero's event is dropped before Hero
    // changes; afterwards it could no longer be reached through this field. The new hero must not
    // be null.
    StopListening();
    Hero = hero;
    Hero->OnUpdateCompleted.Add(this, &ShelterHeroUI::Refresh);
    IsPositionAvialable = std::move(test);
    HeroView->Refresh(*Hero);
}

void ShelterHeroUI::Refresh(const Ref<PublicHeroInfo>& hero) {
    if (hero == Hero) {
        HeroView->Refresh(*Hero);
    }
}

void ShelterHeroUI::WhenDestroyed() {
    StopListening();
}

float ShelterHeroUI::X() const {
    return GetRectTransform().AnchoredPosition().X;
}

void ShelterHeroUI::SetX(float x) {
    GetRectTransform().SetAnchoredPosition({x, GetRectTransform().AnchoredPosition().Y});
}

void ShelterHeroUI::SetRandomPosition() {
    // The target is set along with the place because other heroes' spacing tests read
    // TargetPosition, not the current x.
    TargetPosition = MoveRange.GetRandom();
    SetX(TargetPosition);
}

void ShelterHeroUI::StopWalk() {
    if (Tweener) {
        Tweener->Kill(false);
    }
}

// An empty action hides the tooltip and restarts the walking; a real one ends the current walk
// where it stands.
void ShelterHeroUI::SetTooltipAction(std::function<void()> action) {
    TooltipAction = std::move(action);
    Tooltip->SetActive(static_cast<bool>(TooltipAction));
    if (!TooltipAction) {
        RestartMove();
        return;
    }
    StopWalk();
    OnStop();
}

void ShelterHeroUI::RestartMove() {
    // A DoMove still waiting from an earlier rest is cancelled first, or two chains of walks would
    // run on the same hero.
    CancelCall(&ShelterHeroUI::DoMove);
    StopWalk();
    // About half of the restarts begin with a rest, so heroes restarted together need not set off
    // at once.
    if (TooltipAction || engine::Random::Value() > 0.5f) {
        OnStop();
    } else {
        DoMove();
    }
}

void ShelterHeroUI::OnStop() {
    Tweener = nullptr;
    HeroView->StopMove();
    if (!TooltipAction) {
        CallAfter(WaitRange.GetRandom(), &ShelterHeroUI::DoMove);
    }
}

void ShelterHeroUI::DoMove() {
    if (!HeroView->CanMove()) {
        return;
    }
    HeroView->StartMove();
    const float from = X();
    float target = MoveRange.GetRandom();
    // With 5 attempts at most 6 targets are drawn, and the last is used even when it is crowded,
    // so the loop ends on a full floor too.
    for (int attempt = 0; IsPositionAvialable && !IsPositionAvialable(target, FreeSpace) && attempt < FreeSpaceAttemps;
         ++attempt) {
        target = MoveRange.GetRandom();
    }
    TargetPosition = target;
    // The figure turns, not the tooltip over it, whose text would read mirrored.
    Transform& transform = HeroView->GetTransform();
    const Vector3 scale = transform.LocalScale();
    // The sign of the x scale sets the facing and the absolute value keeps the size, so repeated
    // turns do not add up.
    transform.SetLocalScale({from < target ? std::abs(scale.X) : -std::abs(scale.X), scale.Y, scale.Z});
    const Handle<ShelterHeroUI> self(this);
    // The duration is distance over speed, which with linear easing keeps the pace equal for short
    // and long walks: 240 units at 120 a second take 2 seconds.
    Tweener = engine::Tweens::To([self] { return self ? self->X() : 0.0f; },
                                 [self](float x) {
                                     if (self) {
                                         self->SetX(x);
                                     }
                                 },
                                 target, std::abs(from - target) / MoveSpeed)
                  ->SetEase(engine::Ease::Linear)
                  ->OnComplete([self] {
                      if (self) {
                          self->OnStop();
                      }
                  });
}

void ShelterHeroUI::OnTapTooltip() {
    if (TooltipAction) {
        TooltipAction();
    }
    SetTooltipAction({});
}

}

/*
 * Decides on each fixed step whether the character may walk and, if so, hands its walker one
 * straight leg at a time. The trigger events set HeroInZone, the conditions gate the route and the
 * pause, and WalkRoute moves Index on as points are reached. A halted walk leaves Index alone, so
 * the same leg starts again from wherever the character stands. Once Index passes the last point
 * the route is over and the trigger stays off.
 */
#include "modes/virus_lab/navigation/VirusLabPathWalker.h"

#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/navigation/VirusLabPathPoint.h"
#include "modes/virus_lab/navigation/VirusLabWalker.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabPathWalker, Component) {
    FIELD(Walker);
    FIELD(TriggerHolder);
    FIELD(Trigger);
    FIELD(Points);
    FIELD(ActivateCondition).Optional();
    FIELD(PauseCondition).Optional();
    FIELD(MinPauseTime);
    FIELD(OnFinished).Optional();
}

// Raises the event on a real change alone, which lets the step code call this every time without
// flooding listeners.
void VirusLabPathWalker::SetPaused(bool value) {
    if (Paused == value) {
        return;
    }
    Paused = value;
    OnPausedChanged();
}

// Clears the timer too; otherwise the rest of an old pause would still count when the route
// resumes.
void VirusLabPathWalker::StopPause() {
    PauseTimeLeft = 0.0f;
    SetPaused(false);
}

void VirusLabPathWalker::CollectActions(std::vector<Ref<IVirusLabAction>>& actions) const {
    VirusLabActionTree::Collect(OnFinished, actions);
    for (const Handle<Transform>& point : Points) {
        if (!point) {
            continue;
        }
        if (const Handle<VirusLabPathPoint> pathPoint = point->GetComponent<VirusLabPathPoint>()) {
            pathPoint->CollectActions(actions);
        }
    }
}

void VirusLabPathWalker::Validate(VirusLabQuestValidation& validation) const {
    if (ActivateCondition) {
        ActivateCondition->Validate(validation, *this);
    }
    if (PauseCondition) {
        PauseCondition->Validate(validation, *this);
    }
    if (OnFinished) {
        OnFinished->Validate(validation, this);
    }
    const std::string name(GetSceneObject().Name());
    if (Points.empty()) {
        validation.Error("VirusLab: path walker '" + name + "' has no points", *this);
    }
    for (size_t index = 0; index < Points.size(); ++index) {
        const Handle<Transform>& point = Points[index];
        if (!point) {
            validation.Error(Format("VirusLab: path walker '{0}' has empty point at {1}", name, index), *this);
            continue;
        }
        // A child point moves along with the character, so the distance to it would not shrink and
        // the leg would have no end.
        if (point->IsChildOf(GetTransform())) {
            const std::string pointName(point->GetSceneObject().Name());
            validation.Error("VirusLab: path walker '" + name + "' has point '" + pointName +
                                 "' inside itself, it will move away",
                             *this);
        }
        if (const Handle<VirusLabPathPoint> pathPoint = point->GetComponent<VirusLabPathPoint>()) {
            pathPoint->Validate(validation);
        }
    }
}

void VirusLabPathWalker::WhenCreated() {
    if (Trigger) {
        Trigger->OnEnter.Add(this, &VirusLabPathWalker::OnHeroEnter);
        Trigger->OnExit.Add(this, &VirusLabPathWalker::OnHeroExit);
    }
}

void VirusLabPathWalker::WhenDestroyed() {
    if (Trigger) {
        Trigger->OnEnter.Remove(this, &VirusLabPathWalker::OnHeroEnter);
        Trigger->OnExit.Remove(this, &VirusLabPathWalker::OnHeroExit);
    }
}

// The trigger is refreshed first because that can clear HeroInZone, which is tested below. Losing
// the hero or the condition also lifts a pause, so on return the character waits only if
// PauseCondition holds again.
void VirusLabPathWalker::EachFixedStep() {
    RefreshTrigger();
    if (Index >= static_cast<int>(Points.size())) {
        StopPause();
        return;
    }
    if (!HeroInZone || !IsActive()) {
        StopPause();
        StopWalker();
        return;
    }
    RefreshPause();
    if (Paused) {
        StopWalker();
        return;
    }
    WalkRoute();
}

bool VirusLabPathWalker::IsActive() const {
    return VirusLabBattle::Active && (!ActivateCondition || ActivateCondition->IsMet());
}

void VirusLabPathWalker::RefreshTrigger() {
    const bool active = Index < static_cast<int>(Points.size()) && IsActive();
    if (TriggerHolder) {
        TriggerHolder->SetActive(active);
    }
    // A trigger that is switched off may not report the hero leaving, so the flag is cleared by
    // hand. The hero then has to be seen entering again before the walk goes on.
    if (!active) {
        HeroInZone = false;
    }
}

// While the condition holds the timer is refilled, so the countdown begins when it stops holding.
// With MinPauseTime 2 and a step of 0.02, the pause lifts about 100 steps later. Unpaused, the
// timer just sinks below zero, which is harmless because the next pause assigns it instead of
// adding to it.
void VirusLabPathWalker::RefreshPause() {
    if (PauseCondition && PauseCondition->IsMet()) {
        PauseTimeLeft = MinPauseTime;
        SetPaused(true);
        return;
    }
    PauseTimeLeft -= engine::Time::FixedStep;
    SetPaused(PauseTimeLeft > 0.0f);
}

void VirusLabPathWalker::StopWalker() {
    if (Walker && Walker->IsMoving()) {
        Walker->Stop();
    }
}

// Acts only while the walker stands, that is before the first leg, after a finished one or after a
// halt. At the start the character is normally far from point 0, so a leg to it begins; when the
// walker stops there, the next call finds it within ArriveDistance, runs the point's action and
// starts the leg to point 1.
void VirusLabPathWalker::WalkRoute() {
    if (!Walker || Walker->IsMoving()) {
        return;
    }
    const Handle<Transform>& point = Points[static_cast<size_t>(Index)];
    if (!point) {
        ++Index;
        return;
    }
    const Vector2 target = point->Position2D();
    if (Vector2::Distance(GetTransform().Position2D(), target) <= ArriveDistance) {
        if (const Handle<VirusLabPathPoint> pathPoint = point->GetComponent<VirusLabPathPoint>()) {
            // Index still names this point while its action runs.
            pathPoint->Reach();
        }
        ++Index;
        if (Index >= static_cast<int>(Points.size())) {
            Finish();
            return;
        }
        // An empty next point is left to the next step, where the check above passes over it.
        if (!Points[static_cast<size_t>(Index)]) {
            return;
        }
    }
    Path.assign(1, Points[static_cast<size_t>(Index)]->Position2D());
    Walker->SetPath(Path);
}

void VirusLabPathWalker::Finish() {
    StopWalker();
    if (OnFinished) {
        OnFinished->Apply(VirusLabActionContext{});
    }
}

void VirusLabPathWalker::OnHeroEnter() {
    HeroInZone = true;
}

void VirusLabPathWalker::OnHeroExit() {
    HeroInZone = false;
}

}

/*
 * Runs one shout as a small timer machine: each Tick checks the condition first, then counts down
 * either the time the line is shown or the pause before the next one. ShowTimeLeft above zero
 * means a line is up, and only then does DelayLeft stand still. Reset has to come before the first
 * Tick, or StartDelay has no effect.
 */
#include "modes/virus_lab/scripting/characters/VirusLabNpcShout.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/navigation/VirusLabPathWalker.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"

#include "engine/format/Format.h"

namespace game {

DESCRIBE(VirusLabNpcShout, Component) {
    FIELD(Phrases).Optional();
    FIELD(Delay);
    FIELD(StartDelay);
    FIELD(ShowTime);
    FIELD(OnlyWhenPaused);
    FIELD(Condition).Optional();
}

VirusLabNpcShout::VirusLabNpcShout() : Condition(New<VirusLabAllCondition>()) {}

bool VirusLabNpcShout::CheckCondition(bool paused) const {
    if (Phrases.empty()) {
        return false;
    }
    if (OnlyWhenPaused && !paused) {
        return false;
    }
    return !Condition || Condition->IsMet();
}

void VirusLabNpcShout::Reset(bool paused) {
    DelayLeft = StartDelay;
    Active = CheckCondition(paused);
}

bool VirusLabNpcShout::Tick(float deltaTime, bool paused) {
    const bool active = CheckCondition(paused);
    // A change of state drops the remaining wait, so a shout whose condition turns true later
    // speaks in that same tick. StartDelay therefore counts only if the condition already held at
    // Reset.
    if (active != Active) {
        Active = active;
        DelayLeft = 0.0f;
        if (!active) {
            const bool wasShowing = Text.has_value();
            Text.reset();
            ShowTimeLeft = 0.0f;
            return wasShowing;
        }
    } else if (!active) {
        return false;
    }
    if (ShowTimeLeft > 0.0f) {
        ShowTimeLeft -= deltaTime;
        if (ShowTimeLeft > 0.0f) {
            return false;
        }
        // The pause is drawn anew after each line: shown for 2.5 seconds with a pause of 2 to 3,
        // lines start about 4.5 to 5.5 seconds apart.
        DelayLeft = Delay.GetRandom();
        Text.reset();
        return true;
    }
    DelayLeft -= deltaTime;
    if (DelayLeft > 0.0f) {
        return false;
    }
    // CheckCondition has already turned away an empty list, so there is a phrase to draw; the same
    // one may come twice running.
    Text = Phrases[engine::Random::Range(0, static_cast<int>(Phrases.size()))];
    ShowTimeLeft = ShowTime;
    return true;
}

void VirusLabNpcShout::Validate(VirusLabQuestValidation& validation) const {
    const std::string& name = GetSceneObject().Name();
    if (Phrases.empty()) {
        validation.Error("VirusLab: shout on '" + name + "' has no phrases", *this);
    }
    if (ShowTime <= 0.0f) {
        validation.Error(Format("VirusLab: shout on '{0}' has show time {1}", name, ShowTime), *this);
    }
    if (OnlyWhenPaused && !GetComponentInParent<VirusLabPathWalker>()) {
        validation.Error("VirusLab: shout on '" + name + "' waits for pause, but npc has no path walker", *this);
    }
    if (Condition) {
        Condition->Validate(validation, *this);
    }
}

}

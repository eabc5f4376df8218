/*
 * Drives one row of a race screen: the screen sets targets and states through the setters, and
 * EachFrame glides the slider towards the last target. WhenCreated finds the swaying runner and
 * wires the chest button, and WhenStarted varies the sway so that rows don't move in step.
 */
#include "meta/events/races/RaceRacerUI.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "meta/avatars/PlayerIconUI.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSequence.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(RaceRacerUI, Component) {
    FIELD(Progress);
    FIELD(Medal);
    FIELD(PlayerIcon);
    FIELD(NameText);
    FIELD(LevelText);
    FIELD(LevelBubble);
    FIELD(FinishChest);
    FIELD(CanTake);
    FIELD(ChestButton);
}

void RaceRacerUI::WhenCreated() {
    const std::vector<Handle<AnimationPlayer>> players =
        GetSceneObject().GetComponentsInChildren<AnimationPlayer>(engine::Inactive::Include);
    // The first animation player among the children, inactive ones included, is taken as the
    // runner; SetFinished later hides its object. Without one, both handles stay empty and their
    // users check for that.
    if (!players.empty()) {
        Sway = players.front();
        Racer = Handle<SceneObject>(&Sway->GetSceneObject());
    }
    // The button calls whatever action is stored at the time of the click, so SetChestClick may
    // come later or replace it. The handle is tested because the row may be gone by then.
    ChestButton->onClick().Add([self = Handle<RaceRacerUI>(this)] {
        if (self && self->_chestClick) {
            self->_chestClick();
        }
    });
}

void RaceRacerUI::WhenStarted() {
    DesyncSway();
}

void RaceRacerUI::DesyncSway() {
    if (!Sway) {
        return;
    }
    const Ref<AnimationSequence> idle = Sway->GetAnimation("Idle");
    if (!idle) {
        return;
    }
    idle->SetTimeScale(engine::Random::Range(0.85f, 1.15f));
    // Besides its own speed, each looping clip gets a random starting point; clips without a
    // length are skipped.
    for (const Ref<engine::Tween>& tween : idle->InfiniteClips()) {
        if (tween && tween->Duration() > 0.0f) {
            tween->GoTo(engine::Random::Range(0.0f, tween->Duration()), true);
        }
    }
}

void RaceRacerUI::EachFrame() {
    if (!HasTarget || Progress->Value() == TargetProgress) {
        return;
    }
    const float step = MoveSpeed * engine::Time::Delta();
    const float distance = TargetProgress - Progress->Value();
    // Snapping within one step prevents overshooting and jitter around the target. At 0.5 a
    // second, a frame of 0.1 seconds moves 0.05: from 0.30 to a target of 0.42 the slider goes
    // 0.35, 0.40, then straight to 0.42.
    if (std::abs(distance) <= step) {
        Progress->SetValueWithoutNotify(TargetProgress);
        return;
    }
    Progress->SetValueWithoutNotify(Progress->Value() + (distance > 0.0f ? step : -step));
}

void RaceRacerUI::SetProgress(float t) {
    TargetProgress = std::clamp(t, 0.0f, 1.0f);
    // The first target is set at once, so a newly opened screen shows racers where they stand;
    // later targets are glided to.
    if (!HasTarget) {
        Progress->SetValueWithoutNotify(TargetProgress);
    }
    HasTarget = true;
}

void RaceRacerUI::SetMedal(bool has) {
    Medal->SetActive(has);
}

void RaceRacerUI::SetIcon(std::int32_t avatar) {
    PlayerIcon->SetIcon(avatar);
}

void RaceRacerUI::SetName(const std::string& text) {
    NameText->SetText(text);
}

void RaceRacerUI::SetLevel(int level, bool finished) {
    LevelText->SetText(std::to_string(level));
    // The bubble is hidden at level 0 and at the finish, though the text is set regardless.
    LevelBubble->SetActive(!finished && level > 0);
}

void RaceRacerUI::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

void RaceRacerUI::SetFinished(bool finished, bool canTake) {
    if (Racer) {
        Racer->SetActive(!finished);
    }
    FinishChest->SetActive(finished);
    // Being takeable counts only together with being finished, so an unfinished row never offers
    // its chest.
    CanTake->SetActive(canTake && finished);
    ChestButton->SetInteractable(canTake && finished);
}

void RaceRacerUI::SetChestClick(std::function<void()> action) {
    _chestClick = std::move(action);
}

}

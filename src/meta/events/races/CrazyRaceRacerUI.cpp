#include "meta/events/races/CrazyRaceRacerUI.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/avatars/PlayerIconUI.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSequence.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(CrazyRaceRacerUI, Component) {
    FIELD(Progress);
    FIELD(Medal);
    FIELD(MedalImage).Optional();
    FIELD(MedalByPlace);
    FIELD(PlayerIcon);
    FIELD(NameText);
    FIELD(LevelText);
    FIELD(LevelBubble);
    FIELD(FinishChest);
    FIELD(CanTake);
    FIELD(ChestButton);
    FIELD(ChestMedalImage).Optional();
    FIELD(ChestImage).Optional();
    FIELD(ChestByPlace);
}

namespace {

/// The sprite of a place, clamped into the list; none for an empty list.
Ref<engine::Sprite> ByPlace(const std::vector<Ref<engine::Sprite>>& sprites, int place) {
    if (sprites.empty()) {
        return nullptr;
    }
    return sprites[static_cast<std::size_t>(std::clamp(place - 1, 0, static_cast<int>(sprites.size()) - 1))];
}

}

void CrazyRaceRacerUI::WhenCreated() {
    const std::vector<Handle<AnimationPlayer>> players =
        GetSceneObject().GetComponentsInChildren<AnimationPlayer>(engine::Inactive::Include);
    if (!players.empty()) {
        Sway = players.front();
        Racer = Handle<SceneObject>(&Sway->GetSceneObject());
    }
    ChestButton->onClick().Add([this] {
        if (_chestClick) {
            _chestClick();
        }
    });
}

void CrazyRaceRacerUI::WhenStarted() {
    DesyncSway();
}

void CrazyRaceRacerUI::DesyncSway() {
    if (!Sway) {
        return;
    }
    const Ref<AnimationSequence> idle = Sway->GetAnimation("Idle");
    if (!idle) {
        return;
    }
    idle->SetTimeScale(engine::Random::Range(0.85f, 1.15f));
    for (const Ref<engine::Tween>& tween : idle->InfiniteClips()) {
        if (tween && tween->Duration() > 0.0f) {
            tween->GoTo(engine::Random::Range(0.0f, tween->Duration()), true);
        }
    }
}

void CrazyRaceRacerUI::EachFrame() {
    if (!HasTarget || Progress->Value() == TargetProgress) {
        return;
    }
    const float step = MoveSpeed * engine::Time::Delta();
    const float distance = TargetProgress - Progress->Value();
    if (std::abs(distance) <= step) {
        Progress->SetValueWithoutNotify(TargetProgress);
        return;
    }
    Progress->SetValueWithoutNotify(Progress->Value() + (distance > 0.0f ? step : -step));
}

void CrazyRaceRacerUI::SetProgress(float t) {
    TargetProgress = std::clamp(t, 0.0f, 1.0f);
    if (!HasTarget) {
        Progress->SetValueWithoutNotify(TargetProgress);
    }
    HasTarget = true;
}

void CrazyRaceRacerUI::SetMedal(bool has, int place) {
    Medal->SetActive(has);
    if (MedalImage && !MedalByPlace.empty()) {
        MedalImage->SetSprite(ByPlace(MedalByPlace, place));
    }
}

void CrazyRaceRacerUI::SetIcon(std::int32_t avatar) {
    PlayerIcon->SetIcon(avatar);
}

void CrazyRaceRacerUI::SetName(const std::string& text) {
    NameText->SetText(text);
}

void CrazyRaceRacerUI::SetLevel(int level, bool finished) {
    LevelText->SetText(std::to_string(level));
    LevelBubble->SetActive(!finished && level > 0);
}

void CrazyRaceRacerUI::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

void CrazyRaceRacerUI::SetFinished(bool finished, bool canTake, int place) {
    if (Racer) {
        Racer->SetActive(!finished);
    }
    FinishChest->SetActive(finished);
    CanTake->SetActive(canTake && finished);
    ChestButton->SetInteractable(canTake && finished);
    if (!finished) {
        return;
    }
    if (ChestMedalImage && !MedalByPlace.empty()) {
        ChestMedalImage->SetSprite(ByPlace(MedalByPlace, place));
    }
    if (ChestImage && !ChestByPlace.empty()) {
        ChestImage->SetSprite(ByPlace(ChestByPlace, place));
    }
}

void CrazyRaceRacerUI::SetChestClick(std::function<void()> action) {
    _chestClick = std::move(action);
}

}

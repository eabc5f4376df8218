/*
 * Drives one worker figure: its position, pose animation, facing and level text. SetState is the
 * main entry; it first undoes the shift and negative scale of the previous pose, then applies the
 * new one. The left pose moves the figure itself, so _isLeftOffsetApplied records whether the
 * current position contains that shift. Code that sets the position must clear the shift first, as
 * TeleportTo does. Animator, sprite renderer and level text may be absent.
 */
#include "modes/mining/idle_miner/views/IdleMinerWorkerView.h"

#include "core/math/MathUtils.h"
#include "engine/animation/Animator.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "presentation/localisation/Text.h"

#include <cmath>
#include <exception>

namespace game {

DESCRIBE(IdleMinerWorkerView, Component) {
    FIELD(WorkerIndex);
    FIELD(Animator).Optional();
    FIELD(SpriteRenderer).Optional();
    FIELD(LeftFacingOffsetX);
    FIELD(LevelText).Optional();
}

void IdleMinerWorkerView::WhenStarted() {
    _targetPosition = GetTransform().Position();
}

void IdleMinerWorkerView::Initialize(int workerIndex) {
    // Stored before the checks, since IdleMinerWorkerAnimator finds the view by this index even
    // when there is no profile data to show.
    WorkerIndex = workerIndex;
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    const auto& workers = profile->IdleMiner().ModelData().Workers;
    if (workerIndex < 0 || workerIndex >= static_cast<int>(workers.size()) || !workers[workerIndex]) {
        return;
    }
    SetVisible(workers[workerIndex]->IsUnlocked);
    SetLevel(workers[workerIndex]->Level);
}

void IdleMinerWorkerView::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

void IdleMinerWorkerView::SetLevel(int level) {
    if (LevelText) {
        LevelText->SetText(std::to_string(level));
    }
}

void IdleMinerWorkerView::TeleportTo(Vector3 worldPosition) {
    // Clears the offset flag as well; otherwise the next SetState would subtract a shift that the
    // new position never contained.
    RemoveLeftOffset();
    GetTransform().SetPosition(worldPosition);
    _targetPosition = worldPosition;
}

void IdleMinerWorkerView::SetState(WorkDirection direction) {
    // Keeps repeated calls from adding up: at x = 2 with an offset of 0.5, Left gives 2.5, and a
    // second Left goes back to 2 before adding 0.5 again.
    RemoveLeftOffset();
    ResetScale();
    switch (direction) {
    case WorkDirection::Idle:
        _isWorking = false;
        PlayAnimation(AnimIdle);
        ResetLevelTextScale();
        break;
    case WorkDirection::Up:
        _isWorking = true;
        PlayAnimation(AnimWorkUp);
        ResetLevelTextScale();
        break;
    case WorkDirection::Down:
        _isWorking = true;
        PlayAnimation(AnimWorkDown);
        ResetLevelTextScale();
        break;
    case WorkDirection::Left:
        _isWorking = true;
        PlayAnimation(AnimWorkSide);
        FaceDirection(-1.0f, 0.0f);
        ApplyLeftOffset();
        CompensateLevelTextScale();
        break;
    case WorkDirection::Right:
        _isWorking = true;
        PlayAnimation(AnimWorkSide);
        FaceDirection(1.0f, 0.0f);
        ResetLevelTextScale();
        break;
    }
}

void IdleMinerWorkerView::PlayAnimation(const std::string& stateName) {
    if (!Animator) {
        return;
    }
    // A failure to play is logged and not passed on, so the rest of SetState still runs.
    try {
        Animator->Play(stateName);
    } catch (const std::exception& error) {
        Log::Warning("[IdleMinerWorkerView] Could not play animation '" + stateName + "': " + error.what());
    }
}

void IdleMinerWorkerView::FaceDirection(float x, float) {
    // No horizontal part means the facing stays as it was.
    if (MathUtils::IsZero(x)) {
        return;
    }
    if (SpriteRenderer) {
        SpriteRenderer->FlipX = x < 0.0f;
        return;
    }
    Vector3 scale = GetTransform().LocalScale();
    // Taking the absolute value first keeps the size and makes repeated calls agree: 0.8 and -0.8
    // both become -0.8 for left.
    scale.X = x < 0.0f ? -std::abs(scale.X) : std::abs(scale.X);
    GetTransform().SetLocalScale(scale);
}

void IdleMinerWorkerView::ApplyLeftOffset() {
    // The flag keeps the shift from being added twice; an offset of 0 leaves it unset.
    if (_isLeftOffsetApplied || LeftFacingOffsetX == 0.0f) {
        return;
    }
    Vector3 position = GetTransform().Position();
    position.X += LeftFacingOffsetX;
    GetTransform().SetPosition(position);
    _isLeftOffsetApplied = true;
}

void IdleMinerWorkerView::RemoveLeftOffset() {
    if (!_isLeftOffsetApplied || LeftFacingOffsetX == 0.0f) {
        return;
    }
    Vector3 position = GetTransform().Position();
    position.X -= LeftFacingOffsetX;
    GetTransform().SetPosition(position);
    _isLeftOffsetApplied = false;
}

void IdleMinerWorkerView::ResetScale() {
    Vector3 scale = GetTransform().LocalScale();
    scale.X = std::abs(scale.X);
    GetTransform().SetLocalScale(scale);
}

void IdleMinerWorkerView::ResetLevelTextScale() {
    if (LevelText) {
        LevelText->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void IdleMinerWorkerView::CompensateLevelTextScale() {
    if (LevelText) {
        LevelText->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
}

}

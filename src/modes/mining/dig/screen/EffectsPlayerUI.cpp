/*
 * Turns the game's requests for effects into copies of configured templates, placed at the world
 * position of a cell. The simple effects go through PlaySimpleFx and the drill through
 * PlayDrillBit; both end in InstantiateFx, which prepares the copy while it is inactive and then
 * wakes it. The speed multiplier of quick mining shortens the drill's times and speeds up the
 * animators and particles of each copy.
 */
#include "modes/mining/dig/screen/EffectsPlayerUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/screen/DrillEffect.h"
#include "modes/mining/dig/screen/LevelScrollerUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/MiningEffect.h"
#include "modes/mining/dig/screen/MiningQuickUI.h"

#include <cmath>

namespace game {

DESCRIBE(EffectsPlayerUI, Component) {
    FIELD(Dependencies);
    FIELD(EffectsLayer1);
    FIELD(EffectsLayer2);
}

MiningGame& EffectsPlayerUI::Mining() const {
    return Dependencies->Mining();
}

const MiningConfig& EffectsPlayerUI::Config() {
    return MiningDependenciesUI::Config();
}

// The holder sits beside the first effects layer and stays inactive, so copies made under it do
// not wake there. It must exist before InstantiateFx is called.
void EffectsPlayerUI::WhenCreated() {
    const Handle<engine::SceneObject> holder = engine::SceneObject::Create("Effects Instantiate Container");
    holder->UseRectTransform();
    holder->GetTransform().SetParent(EffectsLayer1->Parent(), engine::Keep::LocalPlacement);
    holder->SetActive(false);
    _effectsInstantiateParent = &holder->GetTransform();
}

// Registers with the game only at the start, when the holder for copies has already been made.
void EffectsPlayerUI::WhenStarted() {
    Mining().SetEffectsPlayer(this);
}

// A tile type without sprite data gives an empty template, which PlaySimpleFx ignores.
void EffectsPlayerUI::PlayDamageCell(std::int32_t x, std::int32_t y) {
    const MiningConfig::TilesSpritesData* tile = Config().Sprites.GetTileSprites(Mining().GetCell(x, y).Type());
    PlaySimpleFx(tile ? tile->Effects.DamageFx : Handle<MiningEffect>(), x, y, EffectsLayer1);
}

// The effect is chosen by the type the cell has at the moment of the call, so call this while the
// cell still reports the tile being destroyed.
void EffectsPlayerUI::PlayDestroyCell(std::int32_t x, std::int32_t y) {
    const MiningConfig::TilesSpritesData* tile = Config().Sprites.GetTileSprites(Mining().GetCell(x, y).Type());
    PlaySimpleFx(tile ? tile->Effects.DestroyFx : Handle<MiningEffect>(), x, y, EffectsLayer1);
}

void EffectsPlayerUI::PlayDynamiteBox(std::int32_t x, std::int32_t y) {
    PlaySimpleFx(Config().Tools.DynamiteBox.ApplyFx, x, y, EffectsLayer2);
}

void EffectsPlayerUI::PlayShovel(std::int32_t x, std::int32_t y) {
    PlaySimpleFx(Config().Tools.Shovel.ApplyFx, x, y, EffectsLayer2);
}

void EffectsPlayerUI::PlayTnt(std::int32_t x, std::int32_t y) {
    PlaySimpleFx(Config().Tools.Tnt.ApplyFx, x, y, EffectsLayer2);
}

// Sends one bit to each side that has cells to drill; an end equal to the start means that side
// has none.
void EffectsPlayerUI::PlayDrill(Vector2Int start, Vector2Int leftEnd, Vector2Int rightEnd) {
    const MiningConfig::DrillSettings& drill = Config().Tools.Drill;
    bool left = leftEnd != start;
    bool right = rightEnd != start;
    // With nowhere to go on either side, a single bit still plays on the start cell, the right one
    // if configured, otherwise the left. Its distance is 0, so it goes from appearing directly to
    // disappearing.
    if (!left && !right) {
        right = static_cast<bool>(drill.ApplyFxRight);
        left = !right && static_cast<bool>(drill.ApplyFxLeft);
    }
    const Vector3 position = Dependencies->LevelScrollerUI->GetCellUIWorldPosition(start);
    const float multiplier = Dependencies->MiningQuickUI->AnimationsSpeedMultiplier();
    // The bit waits on its start cell for the sum of the three delays: 0.2 + 0.1 + 0.1 at double
    // speed gives 0.2.
    const float appearTime = (drill.DestroyFirstDelay + drill.AfterFirstDelay + drill.SpeedDelay) / multiplier;
    if (left && drill.ApplyFxLeft) {
        PlayDrillBit(drill.ApplyFxLeft, start, leftEnd, position, appearTime);
    }
    if (right && drill.ApplyFxRight) {
        PlayDrillBit(drill.ApplyFxRight, start, rightEnd, position, appearTime);
    }
}

void EffectsPlayerUI::PlayDrillBit(const Handle<MiningEffect>& fxTemplate, Vector2Int start, Vector2Int end,
                                   Vector3 position, float appearTime) {
    const float multiplier = Dependencies->MiningQuickUI->AnimationsSpeedMultiplier();
    const Vector2 distance = {static_cast<float>(end.X - start.X), static_cast<float>(end.Y - start.Y)};
    // SpeedDelay is the time per cell: 4 cells at 0.1 each, at double speed, take 0.2.
    const float moveTime = std::hypot(distance.X, distance.Y) * Config().Tools.Drill.SpeedDelay / multiplier;
    InstantiateFx(fxTemplate, start, position, EffectsLayer2, [&](MiningEffect& effect) {
        // Runs while the copy is still inactive, so the bit has its times and end cell before its
        // first frame. The lambda captures locals by reference, which holds because InstantiateFx
        // calls it before returning.
        if (const Handle<DrillEffect> bit = effect.GetComponent<DrillEffect>()) {
            bit->Initialize(&effect, end, moveTime, appearTime, 0.0f);
        }
    });
}

void EffectsPlayerUI::PlaySimpleFx(const Handle<MiningEffect>& fxTemplate, std::int32_t x, std::int32_t y,
                                   const Handle<engine::Transform>& parent) {
    if (!fxTemplate) {
        return;
    }
    const Vector3 position = Dependencies->LevelScrollerUI->GetCellUIWorldPosition(x, y);
    InstantiateFx(fxTemplate, {x, y}, position, parent, {});
}

Handle<MiningEffect> EffectsPlayerUI::InstantiateFx(const Handle<MiningEffect>& fxTemplate, Vector2Int cellPosition,
                                                    Vector3 position, const Handle<engine::Transform>& parent,
                                                    const std::function<void(MiningEffect&)>& initAction) {
    // The order matters: the copy is made under the inactive holder, then switched off itself, and
    // only then moved to its layer. Moved while still active, it would wake before its cell and
    // dependencies are set.
    const Handle<MiningEffect> effect =
        Instantiate(fxTemplate, position, Quaternion::Identity, _effectsInstantiateParent);
    engine::SceneObject& object = effect->GetSceneObject();
    const bool wasActive = object.IsActiveSelf();
    object.SetActive(false);
    object.GetTransform().SetParent(parent, engine::Keep::WorldPlacement);
    effect->Initialize(cellPosition, Dependencies);
    const float multiplier = Dependencies->MiningQuickUI->AnimationsSpeedMultiplier();
    // Multiplies the speeds the template came with, so an animator at 1.5 runs at 3 when the
    // multiplier is 2. Inactive children are included, as the whole copy is inactive here.
    if (multiplier != 1.0f) {
        for (const Handle<engine::Animator>& animator :
             object.GetComponentsInChildren<engine::Animator>(engine::Inactive::Include)) {
            animator->Speed *= multiplier;
        }
        for (const Handle<engine::ParticleSystem>& particles :
             object.GetComponentsInChildren<engine::ParticleSystem>(engine::Inactive::Include)) {
            particles->SimulationSpeed *= multiplier;
        }
    }
    if (initAction) {
        initAction(*effect);
    }
    // Restores the template's own setting, so a template saved inactive gives an inactive copy.
    object.SetActive(wasActive);
    return effect;
}

}

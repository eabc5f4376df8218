/*
 * Drives the dissolve shader on a set of sprite renderers. Play sets the offset and position once,
 * then raises the dissolve amount frame by frame until it reaches 1.
 */
#include "modes/maze/objects/MazeDissolve.h"

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

namespace game::MazeDissolve {

namespace {

const engine::ShaderProperty UnitWorldPositionId("_UnitWorldPosition");
const engine::ShaderProperty DissolveAmountId("_DissolveAmount");
const engine::ShaderProperty DissolveOffsetId("_DissolveOffset");

void Prepare(const std::vector<Handle<engine::SpriteRenderer>>& renderers, Vector3 position) {
    for (const Handle<engine::SpriteRenderer>& renderer : renderers) {
        if (renderer) {
            engine::Material& material = renderer->OwnMaterial();
            material.SetVector(DissolveOffsetId, {engine::Random::Value(), engine::Random::Value(), 0.0f, 0.0f});
            material.SetVector(UnitWorldPositionId, {position.X, position.Y, position.Z, 0.0f});
        }
    }
}

void SetAmount(const std::vector<Handle<engine::SpriteRenderer>>& renderers, float amount) {
    for (const Handle<engine::SpriteRenderer>& renderer : renderers) {
        // Tested again at each step, because a renderer can be destroyed between two frames.
        if (renderer) {
            renderer->OwnMaterial().SetFloat(DissolveAmountId, amount);
        }
    }
}

}

// The list is taken by value because the routine goes on running after the caller's argument is
// gone.
Routine Play(std::vector<Handle<engine::SpriteRenderer>> renderers, Vector3 position, float seconds) {
    Prepare(renderers, position);
    float elapsed = 0.0f;
    // With 0.5 seconds and frames of 0.2, the amounts are 0, 0.4 and 0.8. A duration of zero skips
    // the loop, and with it the division.
    while (elapsed < seconds) {
        SetAmount(renderers, elapsed / seconds);
        co_yield NextFrame;
        elapsed += Time::Delta();
    }
    // The loop stops short of the full amount, so the last step sets exactly 1.
    SetAmount(renderers, 1.0f);
}

}

#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "modes/mining/dig/IEffectsPlayer.h"

#include <functional>

namespace game {

class MiningConfig;
class MiningDependenciesUI;
class MiningEffect;
class MiningGame;

/// Plays the animated field's effects in the mining window: cell damage and destruction, the shovel, TNT, dynamite
/// boxes and drill bits, each at its cell, sped up while quick mining runs.
class EffectsPlayerUI final : public Component, public IEffectsPlayer {
public:
    Handle<MiningDependenciesUI> Dependencies;
    Handle<engine::Transform> EffectsLayer1;  ///< Cell damage and destruction.
    Handle<engine::Transform> EffectsLayer2;  ///< Tools.

    /// An inactive holder in which copies are made before they wake.
    const Handle<engine::Transform>& EffectsInstantiateParent() const { return _effectsInstantiateParent; }
    MiningGame& Mining() const;
    static const MiningConfig& Config();

    void PlayDamageCell(std::int32_t x, std::int32_t y) override;
    void PlayDestroyCell(std::int32_t x, std::int32_t y) override;
    void PlayDynamiteBox(std::int32_t x, std::int32_t y) override;
    void PlayShovel(std::int32_t x, std::int32_t y) override;
    void PlayDrill(Vector2Int start, Vector2Int leftEnd, Vector2Int rightEnd) override;
    void PlayTnt(std::int32_t x, std::int32_t y) override;

    void PlaySimpleFx(const Handle<MiningEffect>& fxTemplate, std::int32_t x, std::int32_t y,
                      const Handle<engine::Transform>& parent);
    /// Made inactive and woken only once its cell, its dependencies and the init action are set.
    Handle<MiningEffect> InstantiateFx(const Handle<MiningEffect>& fxTemplate, Vector2Int cellPosition,
                                       Vector3 position, const Handle<engine::Transform>& parent,
                                       const std::function<void(MiningEffect&)>& initAction);

private:
    Handle<engine::Transform> _effectsInstantiateParent;

    void WhenCreated() override;
    void WhenStarted() override;
    void PlayDrillBit(const Handle<MiningEffect>& fxTemplate, Vector2Int start, Vector2Int end, Vector3 position,
                      float appearTime);
};

}

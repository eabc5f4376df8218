#pragma once

#include "modes/mining/dig/IEffectsPlayer.h"

namespace game {

/// Passes effects on to the player that the screen attached; silent while none is attached.
class EffectsPlayerProvider final : public IEffectsPlayer {
public:
    /// The player must outlive its attachment; none detaches.
    void SetPlayer(IEffectsPlayer* player) { _player = player; }

    void PlayDamageCell(std::int32_t x, std::int32_t y) override;
    void PlayDestroyCell(std::int32_t x, std::int32_t y) override;
    void PlayDynamiteBox(std::int32_t x, std::int32_t y) override;
    void PlayShovel(std::int32_t x, std::int32_t y) override;
    void PlayDrill(Vector2Int start, Vector2Int leftEnd, Vector2Int rightEnd) override;
    void PlayTnt(std::int32_t x, std::int32_t y) override;

private:
    IEffectsPlayer* _player = nullptr;
};

}

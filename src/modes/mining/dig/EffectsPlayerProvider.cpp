/*
 * Forwards each effect with its arguments unchanged to the attached player. Nothing is stored, so
 * an effect played while no player is attached is dropped and does not appear later.
 */
#include "modes/mining/dig/EffectsPlayerProvider.h"

namespace game {

void EffectsPlayerProvider::PlayDamageCell(std::int32_t x, std::int32_t y) {
    // The pointer is read anew on each call, so a player may be swapped or detached between two
    // effects.
    if (_player) {
        _player->PlayDamageCell(x, y);
    }
}

void EffectsPlayerProvider::PlayDestroyCell(std::int32_t x, std::int32_t y) {
    if (_player) {
        _player->PlayDestroyCell(x, y);
    }
}

void EffectsPlayerProvider::PlayDynamiteBox(std::int32_t x, std::int32_t y) {
    if (_player) {
        _player->PlayDynamiteBox(x, y);
    }
}

void EffectsPlayerProvider::PlayShovel(std::int32_t x, std::int32_t y) {
    if (_player) {
        _player->PlayShovel(x, y);
    }
}

void EffectsPlayerProvider::PlayDrill(Vector2Int start, Vector2Int leftEnd, Vector2Int rightEnd) {
    if (_player) {
        _player->PlayDrill(start, leftEnd, rightEnd);
    }
}

void EffectsPlayerProvider::PlayTnt(std::int32_t x, std::int32_t y) {
    if (_player) {
        _player->PlayTnt(x, y);
    }
}

}

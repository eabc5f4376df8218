#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>

namespace game {

/// Shows what the tools and the field do; the screen implements it for the animated field.
class IEffectsPlayer {
public:
    virtual ~IEffectsPlayer() = default;

    virtual void PlayDamageCell(std::int32_t x, std::int32_t y) = 0;
    virtual void PlayDestroyCell(std::int32_t x, std::int32_t y) = 0;
    virtual void PlayDynamiteBox(std::int32_t x, std::int32_t y) = 0;
    virtual void PlayShovel(std::int32_t x, std::int32_t y) = 0;
    virtual void PlayDrill(Vector2Int start, Vector2Int leftEnd, Vector2Int rightEnd) = 0;
    virtual void PlayTnt(std::int32_t x, std::int32_t y) = 0;
};

}

#pragma once

#include <cstdint>

namespace engine {

/// Where a picture lies on the graphics card. Regions of the atlas last while Atlas::Generation is unchanged.
struct TextureRegion {
    uint32_t Texture = 0;  ///< 0: the atlas; otherwise the id of a render texture.
    uint8_t Page = 0;
    /// The corners at uv (0, 0), bottom left, and (1, 1), top right, in 65535ths of the page.
    uint16_t Left = 0;
    uint16_t Bottom = 0;
    uint16_t Right = 0;
    uint16_t Top = 0;

    bool operator==(const TextureRegion&) const = default;
};

}

#pragma once

#include "engine/ui/Image.h"

namespace game {

/// An image that is drawn only where the masks around it do not cover: a dimmed screen with a hole in it.
class CutoutMaskImage final : public Image {
public:
    static constexpr bool Inverse = true;

    bool InvertsMask() const override;
};

}

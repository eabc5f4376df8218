#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

class Sprite;

enum class ImageType {
    Auto,     ///< Sliced when the sprite has borders, otherwise Fit.
    Fit,      ///< As large as fits, undistorted.
    Cover,    ///< As small as covers the rectangle, undistorted and cropped.
    Stretch,  ///< Distorted to the rectangle.
    Sliced,
    Tiled,
};

/// The way in which an image appears as its fill amount grows. The radial ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Shows a sprite in its rectangle, or a plain colour when it has none.
class Image : public Graphic, public ILayoutSource {
public:
    ImageType Type = ImageType::Auto;
    FillDirection Fill = FillDirection::Right;
    float PixelScale = 1;  ///< Units that a pixel of the sprite takes in borders, tiles and the native size.
    bool FillCenter = true;

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// Shown in place of the sprite until it is cleared.
    const Ref<Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(Ref<Sprite> sprite);
    const Ref<Sprite>& ShownSprite() const;

    /// The part that is drawn, 0..1. A sliced image shrinks along Fill and keeps its ends; any other is cut.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Gives the rectangle the size of the sprite.
    void SetNativeSize();

    std::optional<LayoutSize> Measure(Axis axis) override;
    int LayoutPriority() const override { return 0; }
    void Paint(Painter& painter, Color tint) override;

private:
    DESCRIBED;

    ImageType ShownType() const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    float _fillAmount = 1;
};

}

#pragma once

#include "battle/units/projectiles/IBeamView.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class LineRenderer;
class Material;
class Sprite;

}

namespace game {

/// Draws a beam as a textured line that may play a sprite sheet, scroll, flicker and jitter.
class LineRendererBeamView final : public Component, public IBeamView {
public:
    Handle<LineRenderer> Line;       ///< By default the one on the same object.
    Ref<engine::Material> Material;  ///< Optional, as is the sprite.
    Ref<engine::Sprite> Sprite;
    float Width = 1.0f;
    bool AnimateSheet = false;  ///< Frames run from left to right, rows from the top.
    int Columns = 1;
    int Rows = 1;
    float Fps = 12.0f;
    bool Scroll = false;
    float ScrollSpeed = 1.0f;  ///< Texture widths a second.
    bool Flicker = false;
    float FlickerSpeed = 15.0f;
    float WidthFlicker = 0.3f;  ///< The largest share of the width that is lost; likewise the next.
    float AlphaFlicker = 0.4f;
    bool Jitter = false;
    int JitterPoints = 8;  ///< Inside each segment.
    float JitterAmplitude = 0.3f;
    float JitterFrequency = 3.0f;
    float JitterSpeed = 8.0f;

    void Init() override;
    void SetBeam(Vector3 start, Vector3 end) override;
    void SetBeamChain(std::span<const Vector3> points) override;
    void Hide() override;

private:
    void EachFrame() override;
    void Rebuild();
    void AppendJitteredSegment(size_t segment);
    void AnimateTexture(float time);
    void ApplyFlicker();

    float _sheetTime = 0.0f;
    float _scrollOffset = 0.0f;
    float _jitterPhase = 0.0f;
    float _noiseSeed = 0.0f;
    std::vector<Vector3> _chain;  ///< Empty until a beam is set.
    Color _baseStartColor;
    Color _baseEndColor;
};

}

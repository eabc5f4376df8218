/*
 * Draws a beam by writing a chain of points into a line renderer, then animates its texture, width
 * and alpha frame by frame. SetBeam and SetBeamChain store the chain and rebuild the positions at
 * once, while EachFrame rebuilds them only under jitter, whose phase moves with time. Init has to
 * run first, since it resolves Line and records the colours that the flicker scales.
 */
#include "battle/units/projectiles/LineRendererBeamView.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

void SetTextureWindow(LineRenderer& line, Vector2 scale, Vector2 offset) {
    static const ShaderProperty mainTexST("_MainTex_ST");
    line.OwnMaterial().SetVector(mainTexST, {scale.X, scale.Y, offset.X, offset.Y});
}

}

DESCRIBE(LineRendererBeamView, Component, IBeamView) {
    FIELD(Line);
    FIELD(Material).Optional();
    FIELD(Sprite).Optional();
    FIELD(Width);
    FIELD(AnimateSheet);
    FIELD(Columns);
    FIELD(Rows);
    FIELD(Fps);
    FIELD(Scroll);
    FIELD(ScrollSpeed);
    FIELD(Flicker);
    FIELD(FlickerSpeed);
    FIELD(WidthFlicker);
    FIELD(AlphaFlicker);
    FIELD(Jitter);
    FIELD(JitterPoints);
    FIELD(JitterAmplitude);
    FIELD(JitterFrequency);
    FIELD(JitterSpeed);
}

void LineRendererBeamView::Init() {
    if (!Line) {
        Line = GetComponent<LineRenderer>();
    }
    Line->UseWorldSpace = true;
    Line->StartWidth = Width;
    Line->EndWidth = Width;
    Line->WidthMultiplier = 1.0f;
    // Tiling is kept for a scroll without a sheet. With a sheet the window covers one cell, and
    // repeating it along the line would run into the neighbouring cells.
    Line->TextureMode = Scroll && !AnimateSheet ? LineTextureMode::Tile : LineTextureMode::Stretch;
    if (Material) {
        Line->SharedMaterial = Material;
    }
    if (Sprite) {
        Line->OwnMaterial().SetMainTexture(Sprite);
    }
    SetTextureWindow(*Line, Vector2::One, Vector2::Zero);

    // The flicker overwrites the line's alpha, so it scales these stored values; otherwise each
    // frame's dimming would add to the last.
    _baseStartColor = Line->StartColor;
    _baseEndColor = Line->EndColor;
    _sheetTime = 0.0f;
    _scrollOffset = 0.0f;
    _jitterPhase = 0.0f;
    // Gives beams with different keys their own place in the noise, so they do not flicker in
    // step: key 2345 gives 345 * 0.123 = 42.435.
    _noiseSeed = static_cast<float>(Identity().Key() % 1000) * 0.123f;
}

void LineRendererBeamView::SetBeam(Vector3 start, Vector3 end) {
    SetBeamChain(std::array{start, end});
}

void LineRendererBeamView::SetBeamChain(std::span<const Vector3> points) {
    // A chain too short to form a segment leaves the previous beam as it was, shown or hidden.
    if (points.size() < 2) {
        return;
    }
    Line->SetEnabled(true);
    _chain.assign(points.begin(), points.end());
    Rebuild();
}

void LineRendererBeamView::Hide() {
    Line->SetEnabled(false);
}

void LineRendererBeamView::EachFrame() {
    if (!Line || _chain.empty()) {
        return;
    }
    if (AnimateSheet || Scroll) {
        AnimateTexture(Time::Delta());
    }
    if (Flicker) {
        ApplyFlicker();
    }
    if (Jitter) {
        _jitterPhase += Time::Delta() * JitterSpeed;
        Rebuild();
    }
}

void LineRendererBeamView::Rebuild() {
    if (!Jitter || JitterPoints <= 0) {
        Line->Positions = _chain;
        return;
    }
    // The first point is added once, and each segment then adds its inner points and its end, so
    // shared corners are not doubled. Three chain points with 8 jitter points give 1 + 2 * 9 = 19
    // positions.
    Line->Positions.assign(1, _chain.front());
    for (size_t segment = 0; segment + 1 < _chain.size(); ++segment) {
        AppendJitteredSegment(segment);
    }
}

void LineRendererBeamView::AppendJitteredSegment(size_t segment) {
    const Vector3 from = _chain[segment];
    const Vector3 delta = _chain[segment + 1] - from;
    const Vector3 side(delta.XY().Normalized().Perpendicular());
    for (int i = 1; i <= JitterPoints; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(JitterPoints + 1);
        // Adding the segment's index makes neighbouring segments sample different noise, so they
        // do not bend alike.
        const float along = share * JitterFrequency + _jitterPhase + _noiseSeed + static_cast<float>(segment);
        const float swing = 2.0f * Math::PerlinNoise(along, _noiseSeed) - 1.0f;
        // The sine is 0 at both ends of the segment and 1 in the middle, so the swing fades out
        // towards the fixed corners and peaks at about JitterAmplitude.
        Line->Positions.push_back(from + delta * share + side * (std::sin(share * Math::Pi) * swing * JitterAmplitude));
    }
    Line->Positions.push_back(_chain[segment + 1]);
}

void LineRendererBeamView::AnimateTexture(float time) {
    Vector2 scale = Vector2::One;
    Vector2 offset;
    if (AnimateSheet && Columns * Rows > 1) {
        _sheetTime += time;
        const int frame = Math::FloorToInt(_sheetTime * Fps) % (Columns * Rows);
        const Vector2Int cell{frame % Columns, frame / Columns};
        scale = Vector2::One / Vector2Int{Columns, Rows}.ToFloat();
        // Texture height counts from the bottom while rows count from the top, hence the flip.
        // With 4 columns, 2 rows and 12 frames a second, 0.5 seconds gives frame 6, cell (2, 1),
        // scale (0.25, 0.5) and offset (0.5, 0).
        offset = {scale.X * static_cast<float>(cell.X), 1.0f - scale.Y * static_cast<float>(cell.Y + 1)};
    }
    if (Scroll) {
        _scrollOffset = Math::Repeat(_scrollOffset + time * ScrollSpeed, 1.0f);
        offset.X += _scrollOffset;
    }
    SetTextureWindow(*Line, scale, offset);
}

void LineRendererBeamView::ApplyFlicker() {
    // One noise value drives both width and alpha, so the beam thins and fades together. At noise
    // 0.5, a WidthFlicker of 0.3 leaves 0.85 of the width and an AlphaFlicker of 0.4 leaves 0.8 of
    // the alpha.
    const float noise = Math::PerlinNoise(Time::Now() * FlickerSpeed, _noiseSeed);
    const float alpha = Math::Lerp(1.0f - AlphaFlicker, 1.0f, noise);
    Line->WidthMultiplier = Math::Lerp(1.0f - WidthFlicker, 1.0f, noise);
    Line->StartColor.A = _baseStartColor.A * alpha;
    Line->EndColor.A = _baseEndColor.A * alpha;
}

}

/*
 * Holds the settings of the preview fit together with its steps and its outcome. Fit is the entry
 * point; the other public methods are the stages it goes through, ending in ApplyTransform, which
 * alone writes the outcome. The measuring methods leave the fitter unchanged, but
 * SampleContentBounds plays the view's animations forward and restarts them.
 */
#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Object.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
}

namespace game {

class EnemyConfig;
class UnitView;

/// Scales and places an enemy's view so that what it draws, over a short stretch of its animation, fits the loading
/// screen's preview frame: by enemy class, with an upper limit, or at the enemy's own preview scale.
class EnemyViewFitter final : public virtual Object {
public:
    enum class EnemyScaleMode { FitToBounds, ByViewScale };
    enum class FitAlignment { ByPivot, Bottom, Center };

    static constexpr const char* EliteEyeName = "EliteEye";
    static constexpr int AnimationSampleCount = 8;
    static constexpr float AnimationSampleStep = 0.1f;

    EnemyScaleMode ScaleMode = EnemyScaleMode::FitToBounds;
    float FrameWidth = 6.4f;
    // FrameUp and FrameDown are both positive distances from the origin, so the frame is 4.9 + 0.6
    // = 5.5 high.
    float FrameUp = 4.9f;
    float FrameDown = 0.6f;
    // The three class scales are shares of the full fit, so that a basic enemy looks smaller than
    // a boss in the same frame.
    float FitBossScale = 1.0f;
    float FitEliteScale = 0.8f;
    float FitBasicScale = 0.6f;
    // Matched as parts of sprite and object names, so a longer name that contains an entry is
    // ignored as well.
    std::vector<std::string> IgnoredNames = {EliteEyeName};
    FitAlignment Alignment = FitAlignment::Center;
    // These two multiply the enemy's own view scale, and play no part when the content is fitted
    // to the frame.
    float ViewScaleBoss = 0.5f;
    float ViewScaleElite = 0.7f;
    float MaxScale = 8.0f;
    std::string ScaleSource;
    engine::Rect ContentFrame;

    engine::Rect Frame() const;
    void Fit(const EnemyConfig& config, UnitView& view);
    engine::Bounds SampleContentBounds(UnitView& view) const;
    engine::Bounds MeasureContent(UnitView& view) const;
    engine::Bounds CalculateContentBounds(UnitView& view,
                                          const std::vector<Handle<engine::SpriteRenderer>>& renderers) const;
    std::vector<Handle<engine::SpriteRenderer>> CollectRenderers(UnitView& view) const;
    float GetFitScale(const engine::Bounds& bounds) const;
    float GetFitClassScale(const EnemyConfig& config) const;
    float GetViewScale(const EnemyConfig& config) const;
    Vector3 GetAlignedPosition(const EnemyConfig& config, const engine::Bounds& bounds, float scale) const;
    Vector3 GetTemplatePosition(const EnemyConfig& config) const;
    void ApplyTransform(UnitView& view, Vector3 position, float scale, const engine::Bounds& bounds,
                        std::string source);

private:
    bool IsIgnored(const engine::SpriteRenderer& renderer, const engine::Transform& root) const;
    static void RestartAnimations(UnitView& view);
};

}

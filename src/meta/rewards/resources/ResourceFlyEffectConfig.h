#pragma once

#include "core/math/MinMax.h"
#include "engine/math/Curve.h"
#include "engine/reflect/Asset.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class ResourcesFlyEffectUI;

/// How the rewards of a grant fly from where they were shown to the counter that receives them.
class ResourceFlyEffectConfig : public Asset {
public:
    /// How the elements spread out before they fly.
    enum class AppearEffectMode { RandomAngle, Clockwise };

    /// The motion of one phase of an element.
    struct Curves {
        float StartDelay = 0.0f;
        float XBase = 0.0f;
        engine::Curve X;
        float YBase = 0.0f;
        engine::Curve Y;
        engine::Curve Scale;
        engine::Curve Speed;
        bool IsFixedFlyTime = false;
        float SpeedBase = 0.0f;
        float FlyTime = 0.0f;  ///< Seconds, when IsFixedFlyTime.
        engine::Curve Rotate;
    };

    /// Finds the counter that receives the elements.
    class IRecieverLocator : public virtual Object {
    public:
        virtual Handle<SceneObject> Locate(ResourcesFlyEffectUI& ui) = 0;
    };

    /// The effect view's target of that name.
    class ByName final : public IRecieverLocator {
    public:
        std::string Name;

        Handle<SceneObject> Locate(ResourcesFlyEffectUI& ui) override;
    };

    struct RandomAngleAppearModeSettings {
        struct AngleSettings {
            MinMax MoveAngle;  ///< Degrees.
            MinMax MoveRange;
            bool OverrideFlyTime = false;
            float FlyTime = 0.0f;
        };

        bool IsAdvanced = false;  ///< Off: Settings serves every count.
        AngleSettings Settings;
        AngleSettings OneElement;
        AngleSettings ManyElements;

        const AngleSettings& GetSettingsFor(int elementsCount) const;
    };

    struct ClockwiseAppearModeSettings {
        struct AngleSettings {
            float StartAngle = 0.0f;  ///< Degrees.
            MinMax MoveRange;
            float AngleOffsetInSteps = 0.0f;
            bool OverrideFlyTime = false;
            float FlyTime = 0.0f;
        };

        bool IsAdvanced = false;  ///< Off: Settings serves every count.
        AngleSettings Settings;
        AngleSettings OneElement;
        AngleSettings TwoElements;
        AngleSettings OddElements;
        AngleSettings EvenElements;

        const AngleSettings& GetSettingsFor(int elementsCount) const;
    };

    int SortOrder = 0;                   ///< Groups of a grant fly in this order.
    Handle<SceneObject> Template;        ///< Optional until the fly view has its element: one flying element.
    Handle<SceneObject> SimpleTemplate;  ///< Optional: an icon with a text, for the simple variant.
    Handle<SceneObject> AmountTemplate;  ///< Optional: "+" and the total at the start.
    Ref<IRecieverLocator> Reciever;
    bool DelayRandom = false;
    MinMax RandomDelayBetweenElements;       ///< Seconds, when DelayRandom.
    float FixedDelayBetweenElements = 0.0f;  ///< Seconds: element i starts after i times this.
    bool InvertOrder = false;                ///< Later elements are drawn beneath earlier ones.
    AppearEffectMode AppearMode = AppearEffectMode::RandomAngle;
    RandomAngleAppearModeSettings RandomAngleSettings;
    ClockwiseAppearModeSettings ClockwiseSettings;
    Curves Appear;
    Curves ToTaget;

    /// Seconds after the first element that element index starts.
    float DelayOfElement(int index) const;
};

}

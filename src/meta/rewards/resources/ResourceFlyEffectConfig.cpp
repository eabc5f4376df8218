/*
 * Describes the settings of the effect that flies resource icons to a receiver in the interface,
 * and answers the questions that depend on the number of elements. The appear modes each pick an
 * angle setting by element count, the receiver is located by name, and the start delay is worked
 * out per element.
 */
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/ResourcesFlyEffectUI.h"
#include "meta/menu/ResourcesFlyRecieverUI.h"

namespace game {

using Config = ResourceFlyEffectConfig;

DESCRIBE_ENUM(ResourceFlyEffectConfig::AppearEffectMode, RandomAngle, Clockwise);

DESCRIBE(ResourceFlyEffectConfig::Curves) {
    FIELD(StartDelay);
    FIELD(XBase);
    FIELD(X);
    FIELD(YBase);
    FIELD(Y);
    FIELD(Scale);
    FIELD(Speed);
    FIELD(IsFixedFlyTime);
    FIELD(SpeedBase);
    FIELD(FlyTime);
    FIELD(Rotate);
}

DESCRIBE(ResourceFlyEffectConfig::ByName, ResourceFlyEffectConfig::IRecieverLocator) {
    FIELD(Name);
    type.Shorthand("Name");
}

DESCRIBE(ResourceFlyEffectConfig::RandomAngleAppearModeSettings::AngleSettings) {
    FIELD(MoveAngle);
    FIELD(MoveRange);
    FIELD(OverrideFlyTime);
    FIELD(FlyTime);
}

DESCRIBE(ResourceFlyEffectConfig::RandomAngleAppearModeSettings) {
    FIELD(IsAdvanced);
    FIELD(Settings);
    FIELD(OneElement);
    FIELD(ManyElements);
}

DESCRIBE(ResourceFlyEffectConfig::ClockwiseAppearModeSettings::AngleSettings) {
    FIELD(StartAngle);
    FIELD(MoveRange);
    FIELD(AngleOffsetInSteps);
    FIELD(OverrideFlyTime);
    FIELD(FlyTime);
}

DESCRIBE(ResourceFlyEffectConfig::ClockwiseAppearModeSettings) {
    FIELD(IsAdvanced);
    FIELD(Settings);
    FIELD(OneElement);
    FIELD(TwoElements);
    FIELD(OddElements);
    FIELD(EvenElements);
}

DESCRIBE(ResourceFlyEffectConfig, Asset) {
    FIELD(SortOrder);
    FIELD(Template).Optional();
    FIELD(SimpleTemplate).Optional();
    FIELD(AmountTemplate).Optional();
    FIELD(Reciever);
    FIELD(DelayRandom);
    FIELD(RandomDelayBetweenElements);
    FIELD(FixedDelayBetweenElements);
    FIELD(InvertOrder);
    FIELD(AppearMode);
    FIELD(RandomAngleSettings);
    FIELD(ClockwiseSettings);
    FIELD(Appear);
    FIELD(ToTaget);
}

Handle<SceneObject> Config::ByName::Locate(ResourcesFlyEffectUI& ui) {
    const Handle<ResourcesFlyRecieverUI> reciever = ui.GetTarget(Name);
    // An unknown name gives a null handle, so the caller has to cope with an effect that has no
    // target.
    return reciever ? &reciever->GetSceneObject() : nullptr;
}

// Without IsAdvanced, one setting serves every count. With it, 0 and 1 use OneElement and 2 or
// more use ManyElements. The reference points into this configuration, so it must not outlive it.
const Config::RandomAngleAppearModeSettings::AngleSettings&
Config::RandomAngleAppearModeSettings::GetSettingsFor(int elementsCount) const {
    if (!IsAdvanced) {
        return Settings;
    }
    return elementsCount < 2 ? OneElement : ManyElements;
}

const Config::ClockwiseAppearModeSettings::AngleSettings&
Config::ClockwiseAppearModeSettings::GetSettingsFor(int elementsCount) const {
    if (!IsAdvanced) {
        return Settings;
    }
    // The small counts are tested before the parity, since 1 is odd and 2 is even and they would
    // otherwise take the general settings. So 1 gives OneElement, 2 TwoElements, 3 OddElements and
    // 4 EvenElements.
    if (elementsCount <= 1) {
        return OneElement;
    }
    if (elementsCount == 2) {
        return TwoElements;
    }
    return elementsCount % 2 == 1 ? OddElements : EvenElements;
}

float Config::DelayOfElement(int index) const {
    // The first element starts at once in both delay modes.
    if (index <= 0) {
        return 0.0f;
    }
    // The fixed delay grows with the position: at 0.1 the element with index 3 waits 0.3. The
    // random delay is a single draw that ignores the index and may differ between calls, so ask
    // once per element and keep the result.
    return DelayRandom ? RandomDelayBetweenElements.GetRandom() : FixedDelayBetweenElements * static_cast<float>(index);
}

}

/*
 * Moves one icon through two phases, each with its own curves in the config: appearing, from the
 * start to an offset place, and then the flight to the target. Init sets up the first phase and
 * must run before the first EachFrame, which needs Config. EachFrame counts down the delay,
 * advances the time and has Place put the icon on the curves; StartFlight switches to the second
 * phase, whose end destroys the object. Positions are in the parent's local space.
 */
#include "meta/menu/ResourcesFlyEffectElementUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "meta/menu/ResourcesFlyRecieverUI.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

#include <algorithm>

namespace game {

using Config = ResourceFlyEffectConfig;

DESCRIBE(ResourcesFlyEffectElementUI, Component) {
    FIELD(Icon).Optional();
}

void ResourcesFlyEffectElementUI::Init(Ref<Sprite> icon, Ref<ResourceFlyEffectConfig> config,
                                       Handle<ResourcesFlyRecieverUI> reciever, Vector3 targetPosition, int index,
                                       int count) {
    if (Icon) {
        Icon->SetSprite(std::move(icon));
    }
    Config = std::move(config);
    Reciever = reciever;
    // Config has to be set by now, and the offset has to come before the fly time, which may
    // depend on its length.
    const Vector3 offset = AppearOffset(index, count);
    TargetPosition = targetPosition;
    FlyTime = AppearTime(offset, count);
    // The start is wherever the object stands now, so the caller places it before calling Init.
    StartPosition = GetTransform().LocalPosition();
    AppearPosition = StartPosition + offset;
    Delay = Config->Appear.StartDelay;
}

Vector3 ResourcesFlyEffectElementUI::GetTargetPosition() {
    const Handle<engine::Transform> parent = GetTransform().Parent();
    if (Reciever && parent) {
        // The receiver's world position is brought into the parent's space, where the icon moves,
        // and kept for when the receiver is gone.
        TargetPosition = parent->InverseTransformPoint(Reciever->GetTarget().Position());
    }
    return TargetPosition;
}

/// Clockwise spreads the icons evenly round the start; RandomAngle throws each at a random angle.
Vector3 ResourcesFlyEffectElementUI::AppearOffset(int index, int count) const {
    float angle = 0.0f;
    float range = 0.0f;
    if (Config->AppearMode == Config::AppearEffectMode::Clockwise) {
        const auto& settings = Config->ClockwiseSettings.GetSettingsFor(count);
        // Four icons give a step of 90 degrees; with a StartAngle of 10 and an offset of half a
        // step, icon 1 stands at 90 + 10 + 45 = 145. The max keeps a count of 0 from dividing by
        // zero.
        const float step = 360.0f / static_cast<float>(std::max(count, 1));
        angle = step * static_cast<float>(index) + settings.StartAngle + step * settings.AngleOffsetInSteps;
        range = settings.MoveRange.GetRandom();
    } else {
        const auto& settings = Config->RandomAngleSettings.GetSettingsFor(count);
        angle = settings.MoveAngle.GetRandom();
        range = settings.MoveRange.GetRandom();
    }
    const Vector2 offset = Vector2::Up.Rotated(angle) * range;
    return {offset.X, offset.Y, 0.0f};
}

// The settings for this count come first, then the fixed time of the phase, then distance over
// speed: an offset 100 long at a SpeedBase of 200 takes 0.5 s.
float ResourcesFlyEffectElementUI::AppearTime(Vector3 offset, int count) const {
    const bool clockwise = Config->AppearMode == Config::AppearEffectMode::Clockwise;
    const bool overrides = clockwise ? Config->ClockwiseSettings.GetSettingsFor(count).OverrideFlyTime
                                     : Config->RandomAngleSettings.GetSettingsFor(count).OverrideFlyTime;
    if (overrides) {
        return clockwise ? Config->ClockwiseSettings.GetSettingsFor(count).FlyTime
                         : Config->RandomAngleSettings.GetSettingsFor(count).FlyTime;
    }
    if (Config->Appear.IsFixedFlyTime) {
        return Config->Appear.FlyTime;
    }
    return Vector3::Distance({}, offset) / Config->Appear.SpeedBase;
}

void ResourcesFlyEffectElementUI::StartFlight() {
    Appeared = true;
    ElapsedTime = 0.0f;
    // The flight starts from where the icon really is, which the X and Y curves may have moved
    // away from AppearPosition.
    StartPosition = GetTransform().LocalPosition();
    const Config::Curves& flight = Config->ToTaget;
    FlyTime = flight.IsFixedFlyTime ? flight.FlyTime
                                    : Vector3::Distance(StartPosition, GetTargetPosition()) / flight.SpeedBase;
    Delay = flight.StartDelay;
}

void ResourcesFlyEffectElementUI::Place(float progress) {
    const Config::Curves& phase = Appeared ? Config->ToTaget : Config->Appear;
    const Vector3 target = Appeared ? GetTargetPosition() : AppearPosition;
    // Speed gives the share of the straight way covered, held between 0 and 1; the X and Y curves
    // then bend the path and are not held to any range.
    const float along = std::clamp(phase.Speed.Evaluate(progress), 0.0f, 1.0f);
    const Vector3 straight = StartPosition + (target - StartPosition) * along;
    const float x = straight.X + phase.X.Evaluate(progress) * phase.XBase;
    const float y = straight.Y + phase.Y.Evaluate(progress) * phase.YBase;
    GetTransform().SetLocalPosition({x, y, straight.Z});
    // Without Rotate keys the rotation is left alone; otherwise a curve value of 0.25 turns the
    // icon to 90 degrees.
    if (!phase.Rotate.Keys.empty()) {
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, phase.Rotate.Evaluate(progress) * 360.0f});
    }
    const float scale = phase.Scale.Evaluate(progress);
    GetTransform().SetLocalScale({scale, scale, scale});
}

/// Landing tells the receiver, unless it went meanwhile.
void ResourcesFlyEffectElementUI::EachFrame() {
    const float step = Time::UnscaledDelta();
    // The frame that uses up the delay still returns, and its surplus time is not carried into the
    // phase.
    if (Delay > 0.0f) {
        Delay -= step;
        return;
    }
    ElapsedTime += step;
    bool startsFlight = false;
    if (ElapsedTime >= FlyTime) {
        if (Appeared) {
            if (Reciever) {
                Reciever->Recieve();
            }
            Destroy(GetSceneObject());
            return;
        }
        startsFlight = true;
    }
    // The appearing phase closes at exactly 1, so that StartFlight below measures from its final
    // place.
    const float progress = startsFlight || FlyTime <= 0.0f ? 1.0f : std::min(ElapsedTime / FlyTime, 1.0f);
    Place(progress);
    if (startsFlight) {
        StartFlight();
    }
}

}

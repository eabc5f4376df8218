#pragma once

#include "engine/math/Vector2.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include "modes/tower_defence/bases/ShuffleBag.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Collider;
}

namespace game {

class OnTriggerEnterExit2DDelegate;
class ScaleByCameraOrthographicSize;
class TurrholdBase;
class TurrholdBaseTooltipConfig;
class TurrholdUnitTextBubbleUI;

/// Lets a tower-defence base speak in a bubble: when it is hit, when the hero comes near in peace or in a fight, and
/// when it falls. Lines come from shuffled bags, each kind with a cooldown of its own in game time.
class TurrholdBaseTooltip final : public BehaviourWithPlayerProfile {
public:
    /// The tooltips that are enabled.
    static inline std::vector<Handle<TurrholdBaseTooltip>> Active;

    Handle<ScaleByCameraOrthographicSize> BubbleScaler;  ///< Found in the bubble.
    Handle<TurrholdBase> Base;                           ///< Optional: the base above it.
    Handle<OnTriggerEnterExit2DDelegate> ProximityTrigger;
    Handle<TurrholdUnitTextBubbleUI> BubbleTemplate;
    Vector2 BubbleOffset = Vector2(0.0f, 2.0f);

    float LastDamageTime = -std::numeric_limits<float>::infinity();
    float LastIdleTime = -std::numeric_limits<float>::infinity();
    float LastBattleTime = -std::numeric_limits<float>::infinity();
    std::optional<ShuffleBag<std::string>> DamageBag;
    std::optional<ShuffleBag<std::string>> IdleBag;
    std::optional<ShuffleBag<std::string>> BattleBag;
    std::optional<ShuffleBag<std::string>> DeathBag;
    float PrevHealthRatio = 1.0f;
    Handle<TurrholdUnitTextBubbleUI> Bubble;  ///< Made with the first line, then kept.

    /// The event's settings; none without a profile or configuration.
    Ref<TurrholdBaseTooltipConfig> Config() const;

    static void HideAll();
    /// Off while the camera closes up on a fallen base.
    static void SetBubbleScalerEnabled(bool enabled);
    static void ResetStatic();

    void HideBubble();
    void EnsureBubble();
    /// False when the bag is empty or the cooldown has not passed since lastTime.
    bool TryShow(std::optional<ShuffleBag<std::string>>& bag, float& lastTime, float cooldown);
    void OnBaseHealthChanged(float ratio);
    void OnBaseDestroyed(TurrholdBase& base);
    void OnHeroEnter(Collider& collider);

private:
    void MakeBags();
    void ShowLine(const std::string& key, float duration, Color color, bool immediately);

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}

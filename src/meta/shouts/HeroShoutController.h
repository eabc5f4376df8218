#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {

class RectTransform;

}

namespace game {

class HeroShoutBubbleView;
class HeroSingleShoutConfig;

/// The hero's speech bubble on the main screen's map: placed once by where the hero stands, it asks for a shout at
/// the configured intervals, grows in, and goes again after its time or as soon as a popup or a tutorial covers the
/// screen.
class HeroShoutController final : public BehaviourWithPlayerProfile {
public:
    /// Where the bubble and its arrow go for one part of the map.
    struct PositionSettings {
        bool IsBottomTooltip = false;  ///< The bubble lies below the hero.
        Vector2 HeroOffset;
        Vector2 SpeechAnchor = {0.5f, 0.5f};
        Vector2 SpeechPosition;
        Vector2 ArrowAnchor = {0.5f, 0.5f};
        Vector2 ArrowPosition;
    };

    Handle<HeroShoutBubbleView> Bubble;
    float ShowAnimationTime = 0.5f;
    float HideAnimationTime = 0.2f;
    PositionSettings LTSettings;
    PositionSettings MTSettings;
    PositionSettings RTSettings;
    PositionSettings LBSettings;
    PositionSettings MBSettings;
    PositionSettings RBSettings;
    float TopPosition = 0.0f;
    float LeftPosition = 0.0f;
    float RightPosition = 0.0f;
    Vector3 OriginalScale = Vector3::One;
    float RemainTime = 0.0f;
    int LastSeenTimestamp = 0;
    bool IsShown = false;

    void RefreshPosition();
    void TryShow();
    void ShowBubble(const HeroSingleShoutConfig& shout);
    void HideBubble();
    void HideBubbleImmediate();
    void SetArrowTransform(RectTransform& arrow, const PositionSettings& settings);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void EachFixedStep() override;
    const PositionSettings& SettingsAt(Vector3 position) const;
    static bool IsScreenCovered();
};

}

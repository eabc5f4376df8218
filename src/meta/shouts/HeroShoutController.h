#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {

class RectTransform;
class Transform;

}

namespace game {

class HeroShoutBubbleView;
class HeroSingleShoutConfig;

/// The hero's speech bubble on the main screen's map: placed once by where the hero stands, it asks for a shout at
/// the configured intervals, grows in, and goes again after its time or as soon as a popup or a tutorial covers the
/// screen. Each time it shows it keeps clear of the buttons: below the hero where it would meet those along the top,
/// and slid across between the side columns.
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

    /// Pixels between the speech box and the buttons or the screen's edges.
    static constexpr float ColumnMargin = 16.0f;
    /// How near the arrows may come to the speech box's ends, in its own units.
    static constexpr float ArrowInset = 60.0f;

    void RefreshPosition();
    void TryShow();
    void ShowBubble(const HeroSingleShoutConfig& shout);
    void HideBubble();
    void HideBubbleImmediate();
    void SetArrowTransform(RectTransform& arrow, const PositionSettings& settings);

    /// How far, in pixels, a speech box on the screen moves across to stand clear of the buttons beside it: between
    /// the nearest button on its left and the nearest on its right of those at its height, keeping `margin` from
    /// them and from the screen's edges. Where the room is narrower than the box, the box stands in its middle.
    static float ShiftBetween(const Rect& box, const std::vector<Rect>& buttons, float screenWidth, float margin);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void EachFixedStep() override;
    const PositionSettings& SettingsAt(Vector3 position) const;
    const PositionSettings& SettingsAboveHero(Vector3 position) const;
    const PositionSettings& SettingsBelowHero(Vector3 position) const;
    void ApplySettings(const PositionSettings& settings);
    static bool IsScreenCovered();
    /// Opens the bubble below the hero where above it would meet the buttons along the screen's top, then slides the
    /// speech box across, clear of the main screen's side columns, while its arrows keep pointing at the hero.
    void PlaceClearOfButtons();
    /// The place's settings, or those below the hero where the speech box over it would meet a marked ceiling.
    const PositionSettings& SettingsClearOfTheTop();
    /// Where the buttons of the main screen's side columns show on the screen.
    static std::vector<Rect> SideColumnButtons();
    /// The column's member is up and shows something of itself.
    static bool ShowsSomething(const engine::Transform& member);
};

}

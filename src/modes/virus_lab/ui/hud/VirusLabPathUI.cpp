/*
 * Redraws the hero's remaining path each late frame. The battle's path is reversed to run from the
 * destination to the hero, cut where the fade starts, and copied to the line with a gradient
 * matched to its length. The marker sits on the first point and shares that end's alpha. With
 * fewer than two points the gradient is left alone, and with none the marker is hidden.
 */
#include "modes/virus_lab/ui/hud/VirusLabPathUI.h"

#include "engine/math/Vector3.h"
#include "engine/reflect/Describe.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabPathUI, Component) {
    FIELD(Line);
    FIELD(TargetMarker).Optional();
    FIELD(ZOffset);
    FIELD(FadeDistance);
    FIELD(Alpha);
}

namespace {

float LengthOf(const std::vector<Vector2>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) {
        length += Vector2::Distance(points[i - 1], points[i]);
    }
    return length;
}

}

// For a hero path from (0,0) to (10,0) and a fade of 2, the result is (10,0), (2,0), (0,0). The
// added point gives the line a vertex where BuildAlphaKeys puts its middle key. A path shorter
// than the fade gets no extra point.
std::vector<Vector2> VirusLabPathUI::BuildLinePoints(const std::vector<Vector2>& heroPath, float fadeDistance) {
    std::vector<Vector2> points(heroPath.rbegin(), heroPath.rend());
    if (fadeDistance <= 0.0f || points.size() < 2) {
        return points;
    }
    // Walk from the hero's end toward the destination and mark where the fade ends.
    float remaining = fadeDistance;
    for (size_t i = points.size() - 1; i > 0; --i) {
        const Vector2 heroSide = points[i];
        const Vector2 destinationSide = points[i - 1];
        const float segment = Vector2::Distance(heroSide, destinationSide);
        if (segment >= remaining) {
            // The remaining distance is above zero here and the segment is at least as long, so
            // the division is sound even when the path repeats a point.
            const Vector2 cut = heroSide + (destinationSide - heroSide) * (remaining / segment);
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(i), cut);
            return points;
        }
        remaining -= segment;
    }
    return points;
}

// Time 0 is the destination and time 1 the hero. Length 10, fade 2 and alpha 1 give 1 at time 0, 1
// at 0.8 and 0 at 1. A line of length 1 lies wholly inside the fade, so it starts at 0.5 and falls
// to 0.
std::vector<VirusLabPathUI::AlphaKey> VirusLabPathUI::BuildAlphaKeys(float length, float fadeDistance, float alpha) {
    if (fadeDistance <= 0.0f) {
        return {{alpha, 0.0f}, {alpha, 0.0f}, {alpha, 1.0f}};
    }
    if (length > fadeDistance) {
        return {{alpha, 0.0f}, {alpha, (length - fadeDistance) / length}, {0.0f, 1.0f}};
    }
    const float faded = length / fadeDistance * alpha;
    return {{faded, 0.0f}, {faded, 0.0f}, {0.0f, 1.0f}};
}

void VirusLabPathUI::WhenCreated() {
    // The colours must be saved before ApplyGradient first overwrites them with three samples, or
    // the shades between those samples would be lost.
    if (Line) {
        ColorKeys = Line->Colors;
    }
}

void VirusLabPathUI::EachLateFrame() {
    Points.clear();
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->FillHeroPath(Points);
    }
    LinePoints = BuildLinePoints(Points, FadeDistance);
    std::vector<Vector3> positions;
    for (const Vector2& point : LinePoints) {
        positions.push_back({point.X, point.Y, ZOffset});
    }
    // Assigned even when empty, so the old line goes away once the hero has no path.
    Line->Positions = positions;
    if (LinePoints.size() >= 2) {
        AlphaKeys = BuildAlphaKeys(LengthOf(LinePoints), FadeDistance, Alpha);
        TargetAlpha = AlphaKeys.front().Alpha;
        ApplyGradient();
    }
    if (!TargetMarker) {
        return;
    }
    const bool hasPoints = !LinePoints.empty();
    TargetMarker->GetSceneObject().SetActive(hasPoints);
    if (hasPoints) {
        TargetMarker->GetTransform().SetPosition({LinePoints.front().X, LinePoints.front().Y, ZOffset});
        TargetMarker->Color = TargetMarker->Color.WithAlpha(TargetAlpha);
    }
}

void VirusLabPathUI::ApplyGradient() {
    Gradient gradient;
    for (const AlphaKey& key : AlphaKeys) {
        gradient.Keys.push_back({.Time = key.Time, .Color = ColorKeys.Evaluate(key.Time).WithAlpha(key.Alpha)});
    }
    Line->Colors = gradient;
}

}

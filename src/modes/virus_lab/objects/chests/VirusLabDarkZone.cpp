/*
 * Covers a room with dark sprites and fades them out once the room counts as opened. Init takes
 * stock of the sprites and listens for world changes only if the darkness is still needed. A world
 * change then starts the fade and EachFrame carries it through; at its end the zone unsubscribes
 * and switches its own object off.
 */
#include "modes/virus_lab/objects/chests/VirusLabDarkZone.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabDarkZone, Component) {
    FIELD(Tags).Optional();
    FIELD(VisibilityCondition).Optional();
    FIELD(FadeTime);
}

VirusLabDarkZone::VirusLabDarkZone() : VisibilityCondition(New<VirusLabAllCondition>()) {}

void VirusLabDarkZone::Init() {
    Sprites = GetComponentsInChildren<engine::SpriteRenderer>(Inactive::Include);
    Alphas.clear();
    for (const Handle<engine::SpriteRenderer>& sprite : Sprites) {
        Alphas.push_back(sprite->Color.A);
    }
    const bool shown = !IsRoomOpened();
    GetSceneObject().SetActive(shown);
    if (shown && VirusLabBattle::Active) {
        VirusLabBattle::Active->OnWorldChanged.Add(this, &VirusLabDarkZone::HandleWorldChanged);
    }
}

bool VirusLabDarkZone::IsVisible() const {
    return !VisibilityCondition || VisibilityCondition->IsMet();
}

// A zone whose condition is not met counts as opened, so Init hides it, or it fades at the next
// world change. Without a battle the room stays dark; otherwise one open door under one of the
// tags is enough.
bool VirusLabDarkZone::IsRoomOpened() const {
    if (!IsVisible()) {
        return true;
    }
    const VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!battle) {
        return false;
    }
    for (const Ref<VirusLabTagConfig>& tag : Tags) {
        for (const Handle<VirusLabDoor>& door : battle->GetDoors(tag)) {
            if (door && door->IsOpened()) {
                return true;
            }
        }
    }
    return false;
}

void VirusLabDarkZone::HandleWorldChanged() {
    // A further change during a fade must not start its timer again.
    if (Fading || !IsRoomOpened()) {
        return;
    }
    Fading = true;
    TimeLeft = FadeTime;
}

void VirusLabDarkZone::EachFrame() {
    if (!Fading) {
        return;
    }
    TimeLeft -= engine::Time::Delta();
    // The alpha recorded by Init is scaled, not the current one, so the steps do not compound:
    // with FadeTime 2 and 0.5 left the scale is 0.25, and an alpha of 0.8 becomes 0.2. A FadeTime
    // of zero avoids the division and ends the fade in its first frame.
    const float scale = FadeTime > 0.0f ? std::clamp(TimeLeft / FadeTime, 0.0f, 1.0f) : 0.0f;
    for (std::size_t i = 0; i < Sprites.size(); ++i) {
        if (Sprites[i]) {
            Sprites[i]->Color.A = Alphas[i] * scale;
        }
    }
    if (TimeLeft > 0.0f) {
        return;
    }
    Fading = false;
    Unsubscribe();
    GetSceneObject().SetActive(false);
}

void VirusLabDarkZone::WhenDestroyed() {
    Unsubscribe();
}

void VirusLabDarkZone::Unsubscribe() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnWorldChanged.Remove(this, &VirusLabDarkZone::HandleWorldChanged);
    }
}

}

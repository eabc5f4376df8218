// The views that show what the current map of the run looks like: its banner, its cash icon and its farms' name.
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/ui/hud/VirusLabBanner.h"
#include "modes/virus_lab/ui/hud/VirusLabCashIcon.h"
#include "modes/virus_lab/ui/hud/VirusLabFarmTitle.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

// These views describe no fields: each finds what it draws on among the components of its own
// object.
DESCRIBE(VirusLabBanner, Component) {}

DESCRIBE(VirusLabCashIcon, Component) {}

DESCRIBE(VirusLabFarmTitle, Component) {}

// The banner is read again on each enabling, so a map changed in the meantime shows the next time
// the object is enabled.
void VirusLabBanner::WhenEnabled() {
    const Handle<Image> image = GetComponent<Image>();
    if (image && HasProfile()) {
        image->SetSprite(Profile().VirusLab().GetBanner());
    }
}

void VirusLabCashIcon::WhenEnabled() {
    if (!Game::Inited() || !HasProfile()) {
        return;
    }
    const Ref<Sprite> icon = Profile().VirusLab().GetCashIcon();
    // The same view serves a UI image and a sprite in the world. The image is tried first, and the
    // renderer is used only when there is none.
    if (const Handle<Image> image = GetComponent<Image>()) {
        image->SetSprite(icon);
        return;
    }
    if (const Handle<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) {
        renderer->Sprite = icon;
    }
}

void VirusLabFarmTitle::WhenEnabled() {
    if (!Game::Inited() || !HasProfile()) {
        return;
    }
    if (const Handle<Text> text = GetComponent<Text>()) {
        // The farm title is passed through Localized, so what the component returns serves as a
        // text key.
        text->SetText(Localized(Profile().VirusLab().GetFarmTitle()));
    }
}

}

/*
 * Turns a combined avatar number into the two sprites of a player's portrait, looked up in the
 * profile's avatar configuration.
 */
#include "meta/avatars/PlayerIconUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(PlayerIconUI, BehaviourWithPlayerProfile) {
    FIELD(Icon);
    FIELD(Frame);
}

void PlayerIconUI::SetIcon(int32_t number) {
    if (!HasProfile()) {
        return;
    }
    const Ref<AvatarsConfig>& config = Profile().Avatar().Config();
    if (!config) {
        return;
    }
    // Either image may be unset; the other is still drawn.
    if (Icon) {
        Icon->SetSprite(config->GetIcon(number));
    }
    if (Frame) {
        Frame->SetSprite(config->GetFrame(number));
    }
}

}

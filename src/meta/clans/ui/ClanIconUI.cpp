/*
 * Turns a clan's icon number into three image layers, or into the no-clan picture when the number
 * is negative. The overloads for a clan record and a player card reduce their input to that number
 * and leave the drawing to the integer one.
 */
#include "meta/clans/ui/ClanIconUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/clans/ClanInfo.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanIconUI, BehaviourWithPlayerProfile) {
    FIELD(Background);
    FIELD(Frame);
    FIELD(Icon);
    FIELD(Selected).Optional();
}

namespace {

// A layer without a sprite is hidden and comes back once it gets one, so the same widget can
// switch between emblems with different layers.
void Show(const Handle<engine::Image>& image, const Ref<Sprite>& sprite) {
    image->SetSprite(sprite);
    image->GetSceneObject().SetActive(static_cast<bool>(sprite));
}

}

void ClanIconUI::Init(std::int32_t icon) {
    // The profile is tested first because the configuration is reached through it; without either,
    // the images stay unchanged.
    if (!HasProfile() || !Profile().Clan().Config()) {
        return;
    }
    const ClanConfig& config = *Profile().Clan().Config();
    if (icon < 0) {
        // The other two layers are left as they stand; the frame shows the no-clan picture alone.
        Frame->SetSprite(config.NoClanIcon);
        Frame->GetSceneObject().SetActive(true);
        return;
    }
    const ClanConfig::Emblem emblem = config.GetEmblem(icon);
    Show(Background, emblem.Background);
    Show(Frame, emblem.Frame);
    Show(Icon, emblem.Icon);
}

void ClanIconUI::Init(const ClanInfo* info) {
    Init(IconOf(info));
}

void ClanIconUI::Init(const PublicPlayerInfo& card) {
    // An empty clan id gives -1, while a clan with icon -5 gives 0 and so is not drawn as no clan.
    Init(card.Clan.Id.empty() ? -1 : std::max(card.Clan.Icon, 0));
}

std::int32_t ClanIconUI::IconOf(const ClanInfo* info) {
    return info ? std::max(info->Icon, 0) : -1;
}

}

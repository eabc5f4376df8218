#pragma once

#include "meta/clans/clan/ClanTestProfile.h"

#include "engine/scene/Templates.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/menu/UI.h"
#include "support/game/MenuInterface.h"

#include <vector>

namespace game {

/// The clan profile under the game's managers and an interface root, where the clan's views of the game's templates
/// open; ShowClanScreen opens the clan screen as a popup over Clan and Members.
class ClanInterfaceTest : public ClanTestProfile {
protected:
    ClanInterfaceTest() { SpawnMenuInterface(); }

    /// Shows the clan screen of the game's template, not the player's own clan, and lets it lay out.
    void ShowClanScreen() {
        Screen = UI::ShowPopup(Templates::Load<ClanUI>("Clans/ClanScreen"));
        Screen->Init(&Clan, &Members, false);
        RunFrames(3);
    }

    ClanInfo Clan;
    std::vector<ClanMember> Members;
    Handle<ClanUI> Screen;
};

}

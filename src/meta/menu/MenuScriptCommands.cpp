// What scenarios ask of the popups of the menus.
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/script/ScriptCommands.h"
#include "meta/menu/GamepadNavigation.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {

SCRIPT_COMMAND("popup", "TEMPLATE") {
    UI::ShowPopup(Templates::Require(arguments.TakeText()));
    play.RunFrames();
}

SCRIPT_COMMAND("queue-popup", "TEMPLATE") {
    const Handle<SceneObject> popupTemplate = Templates::Require(arguments.TakeText());
    UI::RegisterPopupAction([popupTemplate] { return UI::ShowPopup(popupTemplate); });
    play.RunFrames();
}

/// Grants the player gold and gems, and shows them as the game shows every grant.
SCRIPT_COMMAND("grant", "GOLD GEMS") {
    const int gold = arguments.TakeInteger();
    const int gems = arguments.TakeInteger();
    const std::vector<Ref<IReward>> rewards = {New<GoldReward>(gold), New<GemsReward>(gems)};
    const Ref<ReceivedRewards> received =
        IGetCurrentPlayer::Profile()->Resources().CollectRewards(rewards, "Script", true);
    UI::ShowRewards(received.Get());
    play.RunFrames();
}

SCRIPT_VALUE("popups") {
    return UI::PopupsCount();
}

SCRIPT_VALUE("popups-locked") {
    return UI::ShowPopupsLocked();
}

SCRIPT_VALUE("gamepad-focus") {
    const auto navigation = Scenes::FindComponent<GamepadNavigation>();
    return navigation && navigation->Focused ? navigation->Focused->Name() : std::string();
}

SCRIPT_VALUE("tab") {
    return TabSelector::GetLastIndex();
}

}

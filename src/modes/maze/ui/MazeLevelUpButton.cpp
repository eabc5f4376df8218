/*
 * Turns a click into hero levels and keeps the button's texts and badge in step with the player's
 * coins. LevelUp spends through the profile's MazeComponent, hands the levels it gets back to the
 * active maze's hero, reports the purchase and refreshes the button. The coin count lives in the
 * component, so the texts are read from there anew on each refresh.
 */
#include "modes/maze/ui/MazeLevelUpButton.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/Analytics.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(MazeLevelUpButton, Component) {
    FIELD(Button);
    FIELD(CoinsText);
    FIELD(LevelUpsText);
    FIELD(Notificator).Optional();
    METHOD(LevelUp);
}

void MazeLevelUpButton::WhenCreated() {
    Button->onClick().Add(this, &MazeLevelUpButton::LevelUp);
}

void MazeLevelUpButton::RefreshTexts() {
    const MazeComponent& maze = Profile().Maze();
    // The button offers at least one level: with 0 coins and no level-up to buy, the text reads
    // "0/1", not "0/0".
    const int levels = std::max(maze.GetMaxLevelUpsForCoins(), 1);
    CoinsText->SetText(engine::Format("{0}/{1}", maze.Coins(), levels));
    LevelUpsText->SetText(Localized("maze.level_up_button", levels));
}

void MazeLevelUpButton::Refresh() {
    if (!HasProfile()) {
        return;
    }
    RefreshTexts();
    if (Notificator) {
        Notificator->SetActive(Profile().Maze().Coins() > 0);
    }
}

void MazeLevelUpButton::LevelUp() {
    const Handle<MazeHero> hero = Maze::Active ? Maze::Active->Hero : nullptr;
    if (!hero || !hero->CanInteract()) {
        return;
    }
    if (Maze::Active->Camera) {
        Maze::Active->Camera->SetFollowCameraActive();
    }
    MazeComponent& maze = Profile().Maze();
    const int levels = maze.SpendLevelUps();
    // Nothing was bought, so the discount pack opens and the method returns before the hero, the
    // analytics or the texts are touched.
    if (levels < 1) {
        UI::OpenMazeDiscount();
        return;
    }
    hero->AddLevels(levels);
    // Sent after AddLevels, so that NewLevel is read from the hero once the levels are added.
    Analytics::SendEvent(
        "MazeLevelUp",
        Json::MakeObject({{"Amount", levels}, {"NewLevel", hero->Level()}, {"BoughtCookie", maze.InAppCoins()}}));
    Refresh();
}

}

#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Text;

/// The champions battle's button in the main menu: it offers a bracket, counts down the running stage, tells of a
/// loss or a win to claim, and removes itself when there is nothing more to show.
class ChampionsBattleButton final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Badge;
    Handle<Text> Caption;

    /// Opens the bracket, or offers a new one, once the game is online with a trusted server time.
    static void Open();
    void ShowUI() { Open(); }
    void Refresh();

private:
    void WhenStarted() override;
    void RemoveButton();
    static bool ShouldOfferOnItsOwn();
};

}

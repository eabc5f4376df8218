/*
 * Gives HUD tests a running battle with the HUD over it. The constructor loads the texts and
 * spawns the audio templates, StartWithHud then starts the battle and fills Hud, and Find and the
 * static helpers read what is shown. Find needs StartWithHud to have run, because it searches
 * below Hud.
 */
#pragma once

#include "battle/fixture/BattleTest.h"
#include "battle/runtime/hud/BattlePauseUI.h"
#include "battle/runtime/hud/BattleUI.h"
#include "battle/runtime/hud/BattleUnpauseTimerCountdownUI.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/localisation/Localization.h"

namespace game {

/// A battle with the game's own HUD over it.
class HudTest : public BattleTest {
protected:
    Handle<SceneObject> Hud;

    HudTest() {
        Localization::LoadAtOnce();
        Spawn(R"({"Children": [{"Template": "Audio/Sounds"}, {"Template": "Audio/Music"}]})");
    }

    void StartWithHud(BattleType type = BattleType::Main) {
        BattleConfig::UIs& ui = Battle::Config->UI;
        // The UI templates go into the config before StartBattle, so that the battle has them from
        // its start.
        ui.BattlePauseUI = Templates::Load<BattlePauseUI>("UI/Battle/Pause");
        ui.BattleUnpauseTimerUI = Templates::Load<BattleUnpauseTimerCountdownUI>("UI/Battle/UnpauseCountdown");
        ui.UltimateTutorialUI = Templates::Require("UI/Battle/UltimateTutorial");
        Settings->BattleType = type;
        StartBattle();
        Hud = Show("Hud");
        Step();
    }

    /// Instantiates a template of UI/Battle.
    static Handle<SceneObject> Show(const std::string& name) {
        return Spawn(R"({"Template": "UI/Battle/)" + name + R"("})");
    }

    template <class T>
    Handle<T> Find() const {
        // Inactive objects are searched too, so a panel that is hidden at the moment is still
        // found.
        return Hud->GetComponentInChildren<T>(Inactive::Include);
    }

    /// The visible texts at or below the item, joined by bars.
    static std::string Texts(const SceneItem& item) {
        std::string texts;
        for (const Handle<Label>& label : item.GetComponentsInChildren<Label>()) {
            texts += (texts.empty() ? "" : "|") + label->GetText();
        }
        return texts;
    }

    static bool IsShown(const Handle<SceneItem>& item) { return item->GetSceneObject().IsActiveInHierarchy(); }
};

}

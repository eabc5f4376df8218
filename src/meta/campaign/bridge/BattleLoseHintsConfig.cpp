/*
 * Decides which hint buttons a lost battle shows and carries out what each one does. GetButtons
 * filters the configured buttons through Fits and draws from the rest by weight. The pressed
 * button's action then gets the BattleCompletedUI: it either retries the battle, or closes the
 * screen and registers a popup action that opens something later. Because that work is deferred,
 * the lambdas keep no reference to the action or to the closing screen. The battle type comes from
 * the active battle, both in the filter and in the BattleTypeIs condition.
 */
#include "meta/campaign/bridge/BattleLoseHintsConfig.h"

#include "battle/runtime/core/Battle.h"
#include "core/random/ProbabilityByRange.h"
#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/campaign/result/BattleCompletedUI.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/screens/FrontierUI.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/menu/IIconUIData.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"

namespace game {

DESCRIBE(BattleLoseHintsConfig::IIconGetter) {}

DESCRIBE(BattleLoseHintsConfig::StaticIcon, BattleLoseHintsConfig::IIconGetter) {
    FIELD(Icon).Optional();
}

DESCRIBE(BattleLoseHintsConfig::EquipmentItem, BattleLoseHintsConfig::IIconGetter) {
    FIELD(Item);
}

DESCRIBE(BattleLoseHintsConfig::IAction) {}

DESCRIBE(BattleLoseHintsConfig::OpenWindow, BattleLoseHintsConfig::IAction) {
    FIELD(WindowType);
}

DESCRIBE(BattleLoseHintsConfig::Restart, BattleLoseHintsConfig::IAction) {}
DESCRIBE(BattleLoseHintsConfig::OpenFrontierUpgrade, BattleLoseHintsConfig::IAction) {}

DESCRIBE(BattleLoseHintsConfig::BattleTypeIs, IStaticCondition) {
    FIELD(Type);
}

DESCRIBE(BattleLoseHintsConfig::ButtonInfo) {
    FIELD(OnlyForBattleType).Optional();
    FIELD(Icon);
    FIELD(Caption);
    FIELD(Condition).Optional();
    FIELD(Action).Optional();
    FIELD(Weight);
}

DESCRIBE(BattleLoseHintsConfig, Asset) {
    FIELD(MaxButtons);
    FIELD(Buttons);
}

Ref<IIconUIData> BattleLoseHintsConfig::EquipmentItem::GetItem() const {
    if (!Item) {
        return nullptr;
    }
    return Item->Get();
}

/// The main menu is told that a window will open, so that it holds back what it would show by itself.
void BattleLoseHintsConfig::OpenFrontierUpgrade::Invoke(BattleCompletedUI& screen) {
    // Raised before the screen starts to close, so that it is already set whenever the popup
    // action below gets to show the frontier screen.
    FrontierUI::OpenUpgradeOnReopen = true;
    screen.Close([] {
        UI::RegisterPopupAction([] {
            // The frontier screen takes the flag when it starts; without one the flag must not outlive this menu.
            FrontierComponent* frontier = FrontierComponent::Current();
            Handle<SceneObject> shown;
            if (frontier && frontier->IsActiveInTime() && frontier->Config() && frontier->Config()->UI) {
                const Handle<FrontierUI> screen = UI::ShowPopup(frontier->Config()->UI);
                shown = screen ? Handle<SceneObject>(&screen->GetSceneObject()) : Handle<SceneObject>();
            } else {
                FrontierUI::OpenUpgradeOnReopen = false;
            }
            return shown;
        });
    });
}

void BattleLoseHintsConfig::OpenWindow::Invoke(BattleCompletedUI& screen) {
    // The inner lambda runs after this call has returned, so it takes a copy of the window type
    // and does not depend on the action still existing.
    const OpenWindowType type = WindowType;
    screen.Close([type] {
        UI::RegisterPopupAction([type] {
            UI::OpenWindow(type);
            return Handle<SceneObject>();
        });
    });
    if (const Ref<BattleResult>& result = Game::LastBattleResult()) {
        result->OpenWindow = true;
    }
}

void BattleLoseHintsConfig::Restart::Invoke(BattleCompletedUI& screen) {
    screen.Retry();
}

bool BattleLoseHintsConfig::BattleTypeIs::IsMet() {
    return Battle::Active && Battle::Active->Type() == Type;
}

std::vector<const BattleLoseHintsConfig::ButtonInfo*> BattleLoseHintsConfig::GetButtons() const {
    // Without an active battle the type is None, so only hints that name no battle type of their
    // own can pass Fits.
    const BattleType type = Battle::Active ? Battle::Active->Type() : BattleType::None;
    ProbabilityByRange<const ButtonInfo*> table;
    for (const ButtonInfo& button : Buttons) {
        if (Fits(button, type)) {
            table.Add(&button, button.Weight);
        }
    }
    // The pointers lead into Buttons, so they hold only as long as the config lives and that
    // vector is not changed.
    return table.Get(MaxButtons);
}

bool BattleLoseHintsConfig::Fits(const ButtonInfo& button, BattleType type) const {
    const bool forType = button.OnlyForBattleType == BattleType::None || button.OnlyForBattleType == type;
    return forType && StaticConditionChecker::IsMetSafe(button.Condition);
}

void BattleLoseHintsConfig::CheckContent() const {
    // Stops at the first button without an icon and names it by its index from zero: a gap in the
    // third button reports Buttons[2].
    for (size_t index = 0; index < Buttons.size(); ++index) {
        if (!Buttons[index].Icon) {
            Throw(Format("Buttons[{0}] needs an Icon", index));
        }
    }
}

}

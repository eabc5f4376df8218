/*
 * Connects a farm building in the scene with its farm logic. Entering or leaving the trigger tells
 * the running battle where the hero is and registers the building with the interactions, and being
 * selected shows its button. A check on each frame reads the farm to drive the bubble and the
 * button's caption. The button opens a popup for the battle's current farm. The handlers look the
 * battle up again on each call and cope with there being none.
 */
#include "modes/virus_lab/objects/farms/VirusLabFarmPoint.h"

#include "core/components/physics/Trigger2DDelegates.h"
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "meta/menu/UI.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/characters/VirusLabInteractions.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/ui/screens/VirusLabFarmUI.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(VirusLabFarmPoint, Component) {
    FIELD(FarmId);
    FIELD(Tags).Optional();
    FIELD(IncomeBonus);
    FIELD(IncomePrice);
    FIELD(BaseCapacity);
    FIELD(CapacityBonus);
    FIELD(CapacityPrice);
    FIELD(Trigger);
    FIELD(ButtonHolder);
    FIELD(Button);
    FIELD(ButtonText).Optional();
    FIELD(FarmTemplate);
    FIELD(BubbleHolder);
    FIELD(BubbleText);
    FIELD(FocusTarget).Optional();
    FIELD(ArrowTarget).Optional();
    METHOD(OpenFarm);
}

void VirusLabFarmPoint::WhenCreated() {
    Trigger->OnEnter.Add(this, &VirusLabFarmPoint::HandleEntered);
    Trigger->OnExit.Add(this, &VirusLabFarmPoint::HandleExited);
    Button->onClick().Add(this, &VirusLabFarmPoint::OpenFarm);
    // Both holders start hidden: SetSelected shows the button later, and EachFrame decides on the
    // bubble.
    ButtonHolder->SetActive(false);
    BubbleHolder->SetActive(false);
}

void VirusLabFarmPoint::WhenDestroyed() {
    // A building destroyed with the hero still inside gets no exit from its own code, so it leaves
    // the interactions here. The battle may already be gone by then.
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->Interactions->Exit(Handle<IVirusLabInteractionZone>(this));
    }
}

void VirusLabFarmPoint::HandleEntered() {
    // Set even without a battle, because the bubble depends on it once one is running.
    HeroInside = true;
    if (VirusLabBattle* battle = VirusLabBattle::Active.Get()) {
        battle->SetHeroInFarm(*this, true);
        battle->Interactions->Enter(Handle<IVirusLabInteractionZone>(this));
    }
}

void VirusLabFarmPoint::HandleExited() {
    HeroInside = false;
    if (VirusLabBattle* battle = VirusLabBattle::Active.Get()) {
        battle->SetHeroInFarm(*this, false);
        battle->Interactions->Exit(Handle<IVirusLabInteractionZone>(this));
    }
}

VirusLabFocusTarget VirusLabFarmPoint::GetFocusTarget() const {
    return VirusLabFocusTarget::ForObject(Handle<engine::Transform>(&GetTransform()), FocusTarget, ArrowTarget);
}

Vector2 VirusLabFarmPoint::InteractionPosition() const {
    return GetTransform().Position().XY();
}

void VirusLabFarmPoint::SetSelected(bool selected) {
    ButtonHolder->SetActive(selected);
}

void VirusLabFarmPoint::EachFrame() {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    const Ref<VirusLabFarm> farm = battle ? battle->GetFarm(*this) : nullptr;
    if (!farm) {
        return;
    }
    const bool canCollect = farm->CanCollect();
    // The bubble is a hint from afar, so it hides while the hero is in the zone, a cutscene runs
    // or the cutscene camera is captured. The battle is not null here, since a farm was found
    // through it.
    const bool bubble =
        canCollect && !HeroInside && !battle->Cutscenes->Current && !battle->Cutscenes->Camera->IsCaptured;
    // Switches the object just when the state differs, not on each frame.
    if (BubbleHolder->IsActiveSelf() != bubble) {
        BubbleHolder->SetActive(bubble);
    }
    if (bubble) {
        BubbleText->SetText(StringExtensions::ToCurrenyString(farm->Accumulated()));
    }
    // The caption is optional and is refreshed while its button is shown: it offers collecting
    // when the farm is full and otherwise shows the farm title.
    if (ButtonText && ButtonHolder->IsActiveSelf()) {
        ButtonText->SetText(canCollect
                                ? LocalizationExtensions::Localized("viruslab.farm.on_level.button.collect")
                                : LocalizationExtensions::Localized(VirusLabComponent::Current()->GetFarmTitle()));
    }
}

void VirusLabFarmPoint::OpenFarm() {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    // The window gets the battle's current farm, not one looked up from this point, so without a
    // current farm nothing opens.
    if (!battle || !battle->CurrentFarm) {
        return;
    }
    const Handle<VirusLabFarmUI> window = UI::ShowPopup(FarmTemplate);
    // The popup may not have opened, so the handle is checked before the farm is passed on.
    if (window) {
        window->SetTo(battle->CurrentFarm);
    }
}

}

/*
 * Passes requests on field cells to the game, asking its permission check before anything changes.
 * A refused request leaves the field alone and hands the reason filled in by the check to the
 * message code; an allowed one goes on to the game in the same call. A shown refusal is then moved
 * vertically to the place this window reserves for it.
 */
#include "modes/mining/dig/screen/ActionsUI.h"

#include "core/components/display/ViewHolders.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/ToolsSelectorUI.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(ActionsUI, Component) {
    FIELD(Dependencies);
    // A window may leave this unset; the message then stays where the global UI put it.
    FIELD(MessagePlace).Optional();
}

bool ActionsUI::CanCollectItem(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const {
    return Dependencies->Mining().CanCollectItem(x, y, reason);
}

bool ActionsUI::CanApplyTool(MiningToolType toolType, std::int32_t x, std::int32_t y,
                             NotAbleToApplyReason& reason) const {
    return Dependencies->Mining().CanApplyTool(toolType, x, y, reason);
}

void ActionsUI::TryCollectItem(std::int32_t x, std::int32_t y) {
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    if (!CanCollectItem(x, y, reason)) {
        ShowNotAbleApplyMessage(reason);
        return;
    }
    Dependencies->Mining().CollectItem(x, y);
}

ToolAffectedCells ActionsUI::GetSelectedToolAffectedCells(std::int32_t x, std::int32_t y) const {
    return Dependencies->Mining().GetToolAffectedCells(Dependencies->ToolsSelectorUI->SelectedToolType(), x, y);
}

void ActionsUI::TryApplySelectedTool(std::int32_t x, std::int32_t y) {
    TryApplyTool(Dependencies->ToolsSelectorUI->SelectedToolType(), x, y);
}

void ActionsUI::TryApplyTool(MiningToolType toolType, std::int32_t x, std::int32_t y) {
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    if (!CanApplyTool(toolType, x, y, reason)) {
        ShowNotAbleApplyMessage(reason);
        return;
    }
    Dependencies->Mining().ApplyTool(toolType, x, y);
    // Reached only after an apply, so a refused tool stays selected and the player can try another
    // cell with it.
    Dependencies->ToolsSelectorUI->SelectDefaultTool();
}

void ActionsUI::ShowNotAbleApplyMessage(NotAbleToApplyReason reason) const {
    if (reason != NotAbleToApplyReason::NotEnoughTool) {
        return;
    }
    const Handle<TextUI> message = UI::ShowGlobalMessage(Localized("mining_ui.not_able_to_apply.not_enough_tool"));
    if (message) {
        MoveToMessagePlace(message->GetSceneObject());
    }
}

void ActionsUI::MoveToMessagePlace(const Handle<SceneObject>& message) const {
    const Handle<engine::RectTransform> root = Cast<engine::RectTransform>(&message->GetTransform());
    const Handle<engine::Transform> found = message->GetTransform().Find("Panel");
    const Handle<engine::RectTransform> panel = found ? Cast<engine::RectTransform>(found.Get()) : nullptr;
    // A root of zero height has to stop here, because the height is the divisor in the next step.
    if (!MessagePlace || !root || !panel || root->Size().Y <= 0.0f) {
        return;
    }
    // Corners are bottom left, top left, top right, bottom right.
    const std::array<Vector3, 4> rootCorners = root->WorldCorners();
    // World length of one layout unit: a root 1920 units high that spans 9.6 in the world gives
    // 0.005.
    const float worldPerUnit = (rootCorners[1].Y - rootCorners[0].Y) / root->Size().Y;
    if (worldPerUnit <= 0.0f) {
        return;
    }
    // The gap between the two top edges, in world length. A gap of 1.0 at 0.005 per unit raises
    // the panel by 200 units; a negative gap lowers it.
    const float shift = MessagePlace->WorldCorners()[1].Y - panel->WorldCorners()[1].Y;
    const Vector2 position = panel->AnchoredPosition();
    panel->SetAnchoredPosition({position.X, position.Y + shift / worldPerUnit});
}

}

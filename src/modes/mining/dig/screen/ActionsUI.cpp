#include "modes/mining/dig/screen/ActionsUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/ToolsSelectorUI.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(ActionsUI, Component) {
    FIELD(Dependencies);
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
    Dependencies->ToolsSelectorUI->SelectDefaultTool();
}

void ActionsUI::ShowNotAbleApplyMessage(NotAbleToApplyReason reason) {
    if (reason == NotAbleToApplyReason::NotEnoughTool) {
        UI::ShowGlobalMessage(Localized("mining_ui.not_able_to_apply.not_enough_tool"));
    }
}

}

/*
 * Swaps a tower's renderers between two shared materials and, in the same call, turns the sorting
 * group and its RenderAs2D components on or off. Both directions first make sure that the one-time
 * search for those components has run. Only renderers that still carry the material of the look
 * being left are changed; one that was given some third material keeps it.
 */
#include "modes/tower_defence/towers/TurrholdTowerMaterialSwitch.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace game {

DESCRIBE(TurrholdTowerMaterialSwitch, Component) {
    FIELD(Renderers);
    FIELD(MaterialSRP).Optional();
    FIELD(MaterialUI).Optional();
    FIELD(Group).Optional();
}

void TurrholdTowerMaterialSwitch::WhenCreated() {
    FindRenderAs2Ds();
}

void TurrholdTowerMaterialSwitch::ToSRPFast() {
    FindRenderAs2Ds();
    Swap(MaterialUI, MaterialSRP);
    if (Group) {
        Group->SetEnabled(false);
    }
    SetRenderAs2DsEnabled(false);
}

void TurrholdTowerMaterialSwitch::ToUISupport() {
    FindRenderAs2Ds();
    Swap(MaterialSRP, MaterialUI);
    if (Group) {
        Group->SetEnabled(true);
    }
    SetRenderAs2DsEnabled(true);
}

void TurrholdTowerMaterialSwitch::FindRenderAs2Ds() {
    if (_renderAs2DsFound) {
        return;
    }
    // Set before the group is checked, so the search happens once even without a group; a Group
    // assigned later adds nothing to RenderAs2Ds.
    _renderAs2DsFound = true;
    if (!Group) {
        return;
    }
    for (const Handle<engine::Renderer>& renderer : Group->GetComponents<engine::Renderer>()) {
        if (renderer && TypeInfo::Of(*renderer).ShortName() == "RenderAs2D") {
            RenderAs2Ds.push_back(renderer);
        }
    }
}

void TurrholdTowerMaterialSwitch::Swap(const Ref<engine::Material>& from, const Ref<engine::Material>& to) {
    for (const Handle<engine::Renderer>& renderer : Renderers) {
        if (renderer && renderer->SharedMaterial.Get() == from.Get()) {
            renderer->SharedMaterial = to;
        }
    }
}

void TurrholdTowerMaterialSwitch::SetRenderAs2DsEnabled(bool enabled) {
    for (const Handle<engine::Renderer>& renderer : RenderAs2Ds) {
        if (renderer) {
            renderer->SetEnabled(enabled);
        }
    }
}

}

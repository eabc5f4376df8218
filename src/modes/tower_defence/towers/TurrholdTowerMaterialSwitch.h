#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Material;
class Renderer;
class SortingGroup;
}

namespace game {

/// Switches a tower's model between its batched look (one shared material, no grouping), for towers far from the
/// hero, and its normal look.
class TurrholdTowerMaterialSwitch final : public Component {
public:
    std::vector<Handle<engine::Renderer>> Renderers;
    Ref<engine::Material> MaterialSRP;                  ///< Of the batched look.
    Ref<engine::Material> MaterialUI;                   ///< Of the normal look.
    Handle<engine::SortingGroup> Group;                 ///< On in the normal look. Optional.
    std::vector<Handle<engine::Renderer>> RenderAs2Ds;  ///< Found once, on Group's object.

    void ToSRPFast();
    void ToUISupport();

protected:
    void WhenCreated() override;

private:
    void FindRenderAs2Ds();
    void Swap(const Ref<engine::Material>& from, const Ref<engine::Material>& to);
    void SetRenderAs2DsEnabled(bool enabled);

    bool _renderAs2DsFound = false;
};

}

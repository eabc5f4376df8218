#pragma once

#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIShine.h"
#include "presentation/animation/FloatTweenBase.h"

namespace game {

/// One property of one material.
struct MaterialProperty {
    Ref<engine::Material> Material;
    std::optional<ShaderProperty> Property;

    explicit operator bool() const { return Material && Property; }
};

/// Drives a property of the first renderer's own material, or else of the material of the first image.
class MaterialFloatPropertyTween final : public FloatTweenBase<MaterialProperty> {
public:
    std::string PropertyName;

    MaterialProperty ResolveContext(Component& target) override;
    void Do(const MaterialProperty& context, float value) override;
    float GetValue(const MaterialProperty& context) override;
};

/// Sweeps the target's shine.
class UIShineTween final : public FloatTweenBase<Handle<UIShine>> {
public:
    void Do(const Handle<UIShine>& shine, float value) override { shine->Factor = value; }
    float GetValue(const Handle<UIShine>& shine) override { return shine->Factor; }
};

/// Fades the target's canvas group.
class CanvasGroupAlphaTween final : public FloatTweenBase<Handle<CanvasGroup>> {
public:
    void Do(const Handle<CanvasGroup>& group, float value) override { group->SetAlpha(value); }
    float GetValue(const Handle<CanvasGroup>& group) override { return group->Alpha(); }
};

}

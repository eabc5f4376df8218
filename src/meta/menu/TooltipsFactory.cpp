#include "meta/menu/TooltipsFactory.h"

#include "engine/scene/RectTransform.h"
#include "presentation/widgets/tooltips/TextTooltip.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"
#include "presentation/widgets/tooltips/TooltipsManager.h"

namespace game {

namespace {

template <class Tooltip, class View>
Ref<Tooltip> Make(Handle<View> view, Handle<SceneObject> holder, Handle<RectTransform> rect) {
    const Ref<Tooltip> tooltip = New<Tooltip>(view, holder, rect);
    TooltipsManager::RegisterTooltip(tooltip);
    return tooltip;
}

}

Ref<TextTooltip> TooltipsFactory::CreateTextTooltip(Handle<TextTooltipView> view, Handle<RectTransform> rect) {
    return CreateTextTooltip(view, &rect->GetSceneObject(), rect);
}

Ref<TextTooltip> TooltipsFactory::CreateTextTooltip(Handle<TextTooltipView> view, Handle<SceneObject> holder,
                                                    Handle<RectTransform> rect) {
    return Make<TextTooltip>(view, holder, rect);
}

Ref<TextWithTitleTooltip> TooltipsFactory::CreateTextWithTitleTooltip(Handle<TitleWithDescriptionTooltipView> view,
                                                                      Handle<RectTransform> rect) {
    return CreateTextWithTitleTooltip(view, &rect->GetSceneObject(), rect);
}

Ref<TextWithTitleTooltip> TooltipsFactory::CreateTextWithTitleTooltip(Handle<TitleWithDescriptionTooltipView> view,
                                                                      Handle<SceneObject> holder,
                                                                      Handle<RectTransform> rect) {
    return Make<TextWithTitleTooltip>(view, holder, rect);
}

}

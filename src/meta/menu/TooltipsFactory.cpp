/*
 * Builds four kinds of tooltip in one way: each short overload takes the rectangle's own object as
 * holder and calls the long one, which names the tooltip type to a shared template. The template
 * constructs the tooltip, registers it and returns it, so whatever the caller receives has already
 * been passed to the manager.
 */
#include "meta/menu/TooltipsFactory.h"

#include "engine/scene/RectTransform.h"
#include "meta/menu/RewardsTooltip.h"
#include "presentation/widgets/tooltips/TextTooltip.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"
#include "presentation/widgets/tooltips/TooltipsManager.h"

namespace game {

namespace {

// Tooltip has to be named by the caller, as no argument gives it; View follows from the handle
// passed.
template <class Tooltip, class View>
Ref<Tooltip> Make(Handle<View> view, Handle<SceneObject> holder, Handle<RectTransform> rect) {
    const Ref<Tooltip> tooltip = New<Tooltip>(view, holder, rect);
    // Registration has this one place, so a kind added through the template cannot miss it.
    TooltipsManager::RegisterTooltip(tooltip);
    return tooltip;
}

}

Ref<RewardsTooltip> TooltipsFactory::CreateRewardsTooltip(Handle<RewardsTooltipView> view, Handle<RectTransform> rect) {
    // The rectangle is read here for its object, so it must not be null.
    return CreateRewardsTooltip(view, &rect->GetSceneObject(), rect);
}

Ref<RewardsTooltip> TooltipsFactory::CreateRewardsTooltip(Handle<RewardsTooltipView> view, Handle<SceneObject> holder,
                                                          Handle<RectTransform> rect) {
    return Make<RewardsTooltip>(view, holder, rect);
}

Ref<LevelRewardsTooltip> TooltipsFactory::CreateLevelRewardsTooltip(Handle<LevelRewardsTooltipView> view,
                                                                    Handle<RectTransform> rect) {
    return CreateLevelRewardsTooltip(view, &rect->GetSceneObject(), rect);
}

Ref<LevelRewardsTooltip> TooltipsFactory::CreateLevelRewardsTooltip(Handle<LevelRewardsTooltipView> view,
                                                                    Handle<SceneObject> holder,
                                                                    Handle<RectTransform> rect) {
    // Holder and rectangle may belong to different objects; both are passed on unchanged.
    return Make<LevelRewardsTooltip>(view, holder, rect);
}

Ref<TextTooltip> TooltipsFactory::CreateTextTooltip(Handle<TextTooltipView> view, Handle<RectTransform> rect) {
    // Both arguments come from the same rectangle: its object holds the tooltip, and the rectangle
    // itself is pointed at.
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

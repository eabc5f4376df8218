/*
 * Offers the creation of menu tooltips as static functions, so no factory object is needed. Each
 * kind comes with two overloads: one takes the object that holds the tooltip, the other uses the
 * rectangle's own. The caller gets a Ref to a tooltip that is already registered.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Declared only, as the signatures need no more than its name; code that uses its members includes
// its header.
class RectTransform;

}

namespace game {

class LevelRewardsTooltip;
class LevelRewardsTooltipView;
class RewardsTooltip;
class RewardsTooltipView;
class TextTooltip;
class TextTooltipView;
class TextWithTitleTooltip;
class TitleWithDescriptionTooltipView;

/// Makes the tooltips of the menus and registers them with the tooltips' manager, so that each can borrow a view.
class TooltipsFactory final {
public:
    /// Pointing at the rectangle, held by its object.
    static Ref<RewardsTooltip> CreateRewardsTooltip(Handle<RewardsTooltipView> view, Handle<RectTransform> rect);
    // For a tooltip held by another object than the one it points at.
    static Ref<RewardsTooltip> CreateRewardsTooltip(Handle<RewardsTooltipView> view, Handle<SceneObject> holder,
                                                    Handle<RectTransform> rect);
    static Ref<LevelRewardsTooltip> CreateLevelRewardsTooltip(Handle<LevelRewardsTooltipView> view,
                                                              Handle<RectTransform> rect);
    static Ref<LevelRewardsTooltip> CreateLevelRewardsTooltip(Handle<LevelRewardsTooltipView> view,
                                                              Handle<SceneObject> holder, Handle<RectTransform> rect);
    static Ref<TextTooltip> CreateTextTooltip(Handle<TextTooltipView> view, Handle<RectTransform> rect);
    static Ref<TextTooltip> CreateTextTooltip(Handle<TextTooltipView> view, Handle<SceneObject> holder,
                                              Handle<RectTransform> rect);
    // Its view is the title-with-description one, not one named after the tooltip as with the
    // other kinds.
    static Ref<TextWithTitleTooltip> CreateTextWithTitleTooltip(Handle<TitleWithDescriptionTooltipView> view,
                                                                Handle<RectTransform> rect);
    static Ref<TextWithTitleTooltip> CreateTextWithTitleTooltip(Handle<TitleWithDescriptionTooltipView> view,
                                                                Handle<SceneObject> holder, Handle<RectTransform> rect);
};

}

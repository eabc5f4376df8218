#pragma once

#include "presentation/widgets/tooltips/AbstractTooltipView.h"

#include <deque>
#include <unordered_map>

namespace game {

class AbstractTooltip;

/// Lends views to tooltips from a pool and drives the registered tooltips. It stands on a screen-filling rectangle
/// above the windows. Its static operations do nothing without an instance.
class TooltipsManager final : public Component {
public:
    Handle<game::TooltipBackTouchListener> TooltipBackTouchListener;  ///< The template that each view is put under.

    /// The one created last.
    static Handle<TooltipsManager> Instance();

    /// From now on the tooltip is driven each frame and hides with its holder. The manager keeps it until the holder's
    /// end.
    static void RegisterTooltip(const Ref<AbstractTooltip>& tooltip);
    static void ReturnTooltipView(Handle<AbstractTooltipView> view);

    template <class T>
    static Handle<T> GetTooltipView(Handle<T> viewTemplate) {
        return Instance() ? Cast<T>(Instance()->DoGetTooltipView(viewTemplate)) : nullptr;
    }

private:
    using View = Handle<AbstractTooltipView>;

    void WhenCreated() override;
    void EachFrame() override;

    void DoRegisterTooltip(const Ref<AbstractTooltip>& tooltip);
    View DoGetTooltipView(View viewTemplate);
    void DoReturnTooltipView(View view);
    View InstantiateTooltipView(View viewTemplate);
    void OnTooltipHolderDisabled(Handle<AbstractTooltip> tooltip);
    void OnTooltipHolderDestroyed(Handle<AbstractTooltip> tooltip);

    std::unordered_map<View, std::deque<View>> _tooltipViewsPool;  ///< The idle views of each template.
    std::unordered_map<View, View> _tooltipTemplateMap;            ///< The template of each view that is lent.
    std::vector<Ref<AbstractTooltip>> _tooltips;
};

}

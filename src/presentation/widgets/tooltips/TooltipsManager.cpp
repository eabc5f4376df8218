/*
 * Pools tooltip views per template and updates the registered tooltips each frame. A view moves
 * from its template's idle queue to the map of lent views and back, so it is in one of the two at
 * a time. Registration ties a tooltip to its holder's disable and destroy events, which hide it
 * and finally drop it from the list. The static calls go through one shared instance handle.
 */
#include "presentation/widgets/tooltips/TooltipsManager.h"

#include "core/components/OnDestroyEvent.h"
#include "core/components/OnDisableEvent.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "presentation/widgets/tooltips/AbstractTooltip.h"
#include "presentation/widgets/tooltips/TooltipBackTouchListener.h"

namespace game {

DESCRIBE(TooltipsManager, Component) {
    FIELD(TooltipBackTouchListener);
}

static Handle<TooltipsManager> instance;

ON_RESET {
    instance = {};
}

Handle<TooltipsManager> TooltipsManager::Instance() {
    return instance;
}

void TooltipsManager::RegisterTooltip(const Ref<AbstractTooltip>& tooltip) {
    if (instance) {
        instance->DoRegisterTooltip(tooltip);
    }
}

void TooltipsManager::ReturnTooltipView(Handle<AbstractTooltipView> view) {
    if (instance) {
        instance->DoReturnTooltipView(view);
    }
}

void TooltipsManager::WhenCreated() {
    instance = this;
}

void TooltipsManager::EachFrame() {
    // A holder that was never active ends without telling anyone.
    std::erase_if(_tooltips,
                  [](const Ref<AbstractTooltip>& tooltip) { return !tooltip->Holder() && !tooltip->View(); });
    // An Update may shorten the list, so the index is checked again. If three entries shrink to
    // one during index 2, index 1 is skipped and index 0 still runs.
    for (size_t index = _tooltips.size(); index-- > 0;) {
        if (index < _tooltips.size()) {
            _tooltips[index]->Update();
        }
    }
}

void TooltipsManager::DoRegisterTooltip(const Ref<AbstractTooltip>& tooltip) {
    // The holder is dereferenced unchecked, so a tooltip must be registered while its holder
    // exists.
    SceneObject& holder = *tooltip->Holder();
    const auto disabled = [self = Handle(this), tooltip = Handle(tooltip)] { self->OnTooltipHolderDisabled(tooltip); };
    const auto destroyed = [self = Handle(this), tooltip = Handle(tooltip)] {
        self->OnTooltipHolderDestroyed(tooltip);
    };
    SceneObjectExtensions::GetOrAddComponent<OnDisableEvent>(holder)->OnDisabled.Add(this, disabled);
    SceneObjectExtensions::GetOrAddComponent<OnDestroyEvent>(holder)->OnDestroyed.Add(this, destroyed);
    CollectionExtensions::AddIfNew(_tooltips, tooltip);
}

TooltipsManager::View TooltipsManager::DoGetTooltipView(View viewTemplate) {
    if (!viewTemplate) {
        return nullptr;
    }
    std::deque<View>& idle = _tooltipViewsPool[viewTemplate];
    // A new view is queued first, so that fresh and reused views are lent by the same steps.
    if (idle.empty()) {
        idle.push_back(InstantiateTooltipView(viewTemplate));
    }
    const View view = idle.front();
    idle.pop_front();
    _tooltipTemplateMap[view] = viewTemplate;
    return view;
}

void TooltipsManager::DoReturnTooltipView(View view) {
    const auto lent = _tooltipTemplateMap.find(view);
    // A view that is returned twice ends here, since its first return removed the entry; it can't
    // enter the pool twice.
    if (lent == _tooltipTemplateMap.end()) {
        Log::Error("The tooltip view's template is not recognised");
        return;
    }
    // The template is read through the iterator, so the entry may be erased only afterwards.
    _tooltipViewsPool[lent->second].push_back(view);
    _tooltipTemplateMap.erase(lent);
}

TooltipsManager::View TooltipsManager::InstantiateTooltipView(View viewTemplate) {
    // Each view gets a listener of its own as parent, and the pair stays together through the
    // pool.
    const auto listener = Instantiate(TooltipBackTouchListener, GetTransform());
    const View view = Instantiate(viewTemplate, listener->GetTransform());
    view->BackTouchListener = listener;
    return view;
}

void TooltipsManager::OnTooltipHolderDisabled(Handle<AbstractTooltip> tooltip) {
    if (tooltip) {
        tooltip->HideImmediate();
    }
}

void TooltipsManager::OnTooltipHolderDestroyed(Handle<AbstractTooltip> tooltip) {
    // Hiding comes before the erase, which may release the last reference to the tooltip.
    OnTooltipHolderDisabled(tooltip);
    std::erase(_tooltips, tooltip.Get());
}

}

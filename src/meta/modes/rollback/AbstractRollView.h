#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

/// A slot-machine roll over one view: two temporary copies of the view scroll down through a run of elements and
/// stop on the main element, then the main view shows again.
template <class TData, class TView>
class AbstractRollView : public Component {
public:
    /// One roll: where it starts, what passes by and where it lands.
    struct RollEffectData {
        TData MainData;
        bool HasStartData = false;
        TData StartData;
        std::vector<TData> ScrolledData;
        int ScrollCount = 50;
        float ScrollTime = 10.0f;
        engine::Ease ScrollEase = engine::Ease::Linear;
        float StartTimeOffset = 0.0f;  ///< Seconds of stillness first.
    };

    Handle<TView> MainView;
    Handle<engine::GridLayout> Grid;  ///< Optional: its cell size sizes the temporary views.
    float Space = 0.0f;
    std::vector<Handle<TView>> TempViews;

    void SetTo(const TData& data) { MainView->SetTo(data); }

    /// Resumed by the caller's routine; stops early when the view is gone.
    static Routine ShowRollEffectRoutine(Handle<AbstractRollView> view, RollEffectData effect, bool unscaledTime) {
        view->InitializedTempViewIfNeeded();
        view->SetTempViewsShown(true);
        float time = -effect.StartTimeOffset;
        const float duration = std::max(effect.ScrollTime, 0.0001f);
        while (view && time < duration) {
            const float progress = std::clamp(time / duration, 0.0f, 1.0f);
            const float value =
                engine::EasedValue(0.0f, static_cast<float>(effect.ScrollCount), progress, effect.ScrollEase);
            view->UpdateTempViewsFor(value, effect);
            co_yield engine::NextFrame;
            time += unscaledTime ? engine::Time::UnscaledDelta() : engine::Time::Delta();
        }
        if (view) {
            view->SetTempViewsShown(false);
        }
    }

    void InitializedTempViewIfNeeded() {
        while (TempViews.size() < 2) {
            const Handle<TView> copy = Instantiate(MainView, MainView->GetTransform().Parent());
            copy->SetActive(false);
            RectTransform& rect = copy->GetSceneObject().UseRectTransform();
            rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
            rect.SetPivot({0.5f, 0.0f});
            if (Grid) {
                rect.SetSizeDelta(Grid->CellSize);
            }
            TempViews.push_back(copy);
        }
    }

    /// Element n of the roll lies n slots above the first; v slots have passed.
    void UpdateTempViewsFor(float visibleElementNum, const RollEffectData& effect) {
        const float height = TempViews[0]->GetSceneObject().UseRectTransform().SizeDelta().Y;
        const float frac = std::fmod(visibleElementNum, 1.0f);
        const float shift = visibleElementNum >= 0.0f ? frac : 1.0f - std::fabs(frac);
        for (int index = 0; index < static_cast<int>(TempViews.size()); ++index) {
            const int n = static_cast<int>(std::floor(visibleElementNum)) + index;
            TempViews[index]->SetTo(ElementAt(n, effect));
            RectTransform& rect = TempViews[index]->GetSceneObject().UseRectTransform();
            const float y = (height + Space) * static_cast<float>(index) - shift * (height + Space);
            rect.SetAnchoredPosition({rect.AnchoredPosition().X, y});
        }
    }

private:
    void SetTempViewsShown(bool shown) {
        MainView->SetActive(!shown);
        for (const Handle<TView>& temp : TempViews) {
            temp->SetActive(shown);
        }
    }

    /// Without passing elements, the landing element stands in for them.
    static const TData& ElementAt(int n, const RollEffectData& effect) {
        if (n == 0 && effect.HasStartData) {
            return effect.StartData;
        }
        if (n == effect.ScrollCount || effect.ScrolledData.empty()) {
            return effect.MainData;
        }
        const int count = static_cast<int>(effect.ScrolledData.size());
        return effect.ScrolledData[((n % count) + count) % count];
    }
};

}

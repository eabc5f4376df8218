/*
 * Feeds a recycling scroller from a sorted copy of the achievements. SetTo stores the sorted list
 * and reloads, and the scroller calls back for the count, the row size and the rows it needs.
 * Derived lists supply the order and the cell's content.
 */
#pragma once

#include "engine/format/Format.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "meta/quests/achievements/Achievement.h"

#include <vector>

namespace game {

/// A scrolling list of achievements, each in a recycled copy of ViewTemplate. The concrete list sorts them and fills
/// a cell; refilling keeps the scroll offset.
template <class TCellView>
class AbstractAchievementsList : public Component, public IListSource {
public:
    Handle<TCellView> ViewTemplate;
    Handle<RecyclingList> Scroller;
    std::vector<Ref<Achievement>> Achievements;

    void SetTo(const std::vector<Ref<Achievement>>& achievements) {
        Achievements = GetSorted(achievements);
        Scroller->ReloadData(Scroller->NormalizedScrollPosition());
    }

    int GetNumberOfCells() override { return static_cast<int>(Achievements.size()); }

    float GetCellViewSize(int) override { return ViewTemplate->GetRectTransform().LocalRect().Height; }

    // A recycled view may still show its former achievement, so SetupView must write every part of
    // the cell that can differ.
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override {
        const Handle<TCellView> view = list.GetCellView(ViewTemplate);
        view->GetSceneObject().SetName(Format("Achievement {0}", dataIndex));
        SetupView(*view, *Achievements.at(static_cast<size_t>(dataIndex)));
        return view;
    }

protected:
    virtual std::vector<Ref<Achievement>> GetSorted(const std::vector<Ref<Achievement>>& achievements) = 0;
    virtual void SetupView(TCellView& view, Achievement& achievement) = 0;

    // A derived class that overrides this must call it, or the scroller does not get its source.
    void WhenCreated() override { Scroller->SetSource(Handle<IListSource>(this)); }
};

}

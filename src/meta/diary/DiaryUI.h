#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/diary/DiaryComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class DiaryGoalProgressUI;
class DiaryRecordPhotoUI;
class DiaryRecordUI;

/// The diary's popup: the unlocked pages as a scrolling album of alternating pages, opened at the first page still
/// to collect, and the current goal's progress. The album is only as tall as its pages, up to the height it is
/// authored with, so that a diary of one or two pages does not stand in a tall empty well.
class DiaryUI final : public BehaviourWithPlayerProfile, public IListSource {
public:
    Handle<DiaryRecordUI> RecordOddUI;
    Handle<DiaryRecordUI> RecordEvenUI;
    Handle<RecyclingList> Scroller;
    std::vector<Handle<DiaryRecordPhotoUI>> PhotoUis;
    Handle<DiaryGoalProgressUI> GlobalGoalProgress;  ///< Optional.
    std::vector<DiaryComponent::DiaryRecord> UnlockedRecords;

    void RefreshAll();
    void ScrollToDesiredRecord();
    void CollectRecord(const DiaryComponent::DiaryRecord& record, Handle<Transform> from);

    int GetNumberOfCells() override { return static_cast<int>(UnlockedRecords.size()); }
    float GetCellViewSize(int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void FitScrollerToPages();
    /// The length of all pages with the list's padding and spacing; one page's for an empty diary.
    float PagesLength();

    float _maxScrollerHeight = 0;
};

}

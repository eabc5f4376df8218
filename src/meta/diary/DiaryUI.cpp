/*
 * Runs the diary popup as the data source of its own recycling list. The unlocked pages are read
 * once at creation, and the list then asks for sizes and cells by index into them. A tap on a
 * photo's reward comes back through CollectRecord, which collects the page in the profile's diary
 * and refreshes the album and the goal panel.
 */
#include "meta/diary/DiaryUI.h"

#include "core/random/SystemRandom.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "meta/diary/DiaryGoalProgressUI.h"
#include "meta/diary/DiaryRecordPhotoUI.h"
#include "meta/diary/DiaryRecordUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"

#include <algorithm>

namespace game {

DESCRIBE(DiaryUI, Component) {
    FIELD(RecordOddUI);
    FIELD(RecordEvenUI);
    FIELD(Scroller);
    FIELD(PhotoUis);
    FIELD(GlobalGoalProgress).Optional();
}

void DiaryUI::WhenCreated() {
    if (HasProfile()) {
        UnlockedRecords = Profile().Diary().GetUnlockedRecords();
    }
    Scroller->SetSource(Handle<IListSource>(this));
    // The authored height must be taken before FitScrollerToPages first overwrites it, since it is
    // the upper limit for every later fit.
    _maxScrollerHeight = Scroller->GetRectTransform().SizeDelta().Y;
}

void DiaryUI::WhenStarted() {
    RefreshAll();
    ScrollToDesiredRecord();
}

void DiaryUI::RefreshAll() {
    FitScrollerToPages();
    // Reloading at the current position keeps the album from jumping when a page is collected.
    Scroller->ReloadData(Scroller->NormalizedScrollPosition());
    if (GlobalGoalProgress) {
        GlobalGoalProgress->Refresh();
    }
}

void DiaryUI::FitScrollerToPages() {
    RectTransform& rect = Scroller->GetRectTransform();
    const float height = std::min(PagesLength(), _maxScrollerHeight);
    rect.SetSizeDelta({rect.SizeDelta().X, height});
}

float DiaryUI::PagesLength() {
    // Counting at least one page keeps the album from collapsing when empty. Three pages take the
    // padding, two spacings and three cell heights.
    const int count = std::max(GetNumberOfCells(), 1);
    float length = Scroller->Padding.Total().Y + Scroller->Spacing * static_cast<float>(count - 1);
    for (int index = 0; index < count; ++index) {
        length += GetCellViewSize(index);
    }
    return length;
}

void DiaryUI::ScrollToDesiredRecord() {
    if (UnlockedRecords.empty() || !HasProfile()) {
        return;
    }
    const DiaryComponent& diary = Profile().Diary();
    const auto open = std::ranges::find_if(UnlockedRecords, [&diary](const DiaryComponent::DiaryRecord& record) {
        return !diary.IsRecordCollected(record);
    });
    // With everything collected, the album opens at the last page.
    const int index = open == UnlockedRecords.end() ? static_cast<int>(UnlockedRecords.size()) - 1
                                                    : static_cast<int>(open - UnlockedRecords.begin());
    Scroller->JumpToDataIndex(index);
}

float DiaryUI::GetCellViewSize(int dataIndex) {
    // Pages alternate as if numbered from one, so index 0 takes the odd template. GetCellView must
    // choose the same way, or the sizes would not match the cells.
    const Handle<DiaryRecordUI>& cellTemplate = dataIndex % 2 == 0 ? RecordOddUI : RecordEvenUI;
    return cellTemplate->GetRectTransform().LocalRect().Height;
}

Handle<ListCell> DiaryUI::GetCellView(RecyclingList& list, int dataIndex) {
    const bool even = dataIndex % 2 == 0;
    const Handle<DiaryRecordUI> cell = list.GetCellView(even ? RecordOddUI : RecordEvenUI);
    cell->Init(PhotoUis);
    const DiaryComponent::DiaryRecord& record = UnlockedRecords.at(static_cast<size_t>(dataIndex));
    // Seeding with the level gives a page the same template and tints each time its cell is
    // rebuilt while scrolling.
    SystemRandom random(record.Level);
    cell->SetTo(record, random, even,
                [view = Handle<DiaryUI>(this)](const DiaryComponent::DiaryRecord& collected, Handle<Transform> from) {
                    if (view) {
                        view->CollectRecord(collected, from);
                    }
                });
    return cell;
}

void DiaryUI::CollectRecord(const DiaryComponent::DiaryRecord& record, Handle<Transform> from) {
    const Ref<ReceivedRewards> received = Profile().Diary().CollectRecord(record);
    // The effect starts before the refresh, because rebuilding the cell destroys the photo that
    // the starting transform belongs to.
    UI::ShowFlyEffects(received.Get(), from, false, true, true);
    RefreshAll();
}

}

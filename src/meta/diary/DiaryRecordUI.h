#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/diary/DiaryRecordPhotoUI.h"

#include <vector>

namespace game {

class Text;

/// One dated page of the diary: its title and text, and a photo made from one of the photo templates.
class DiaryRecordUI final : public ListCell {
public:
    Handle<game::Text> Title;
    Handle<game::Text> Description;
    Handle<Transform> PhotoContainer;
    std::vector<Handle<DiaryRecordPhotoUI>> PhotoTemplates;

    void Init(const std::vector<Handle<DiaryRecordPhotoUI>>& photoTemplates) { PhotoTemplates = photoTemplates; }
    void SetTo(const DiaryComponent::DiaryRecord& record, IRandom& random, bool mirror,
               DiaryRecordPhotoUI::CollectAction onCollect);
};

}

/*
 * Fills one album cell from a diary record: the day title, the text and a newly created photo.
 * Init must supply the photo templates before SetTo, or the cell stays without a photo.
 */
#include "meta/diary/DiaryRecordUI.h"

#include "core/extensions/TransformExtensions.h"
#include "core/random/IRandom.h"
#include "engine/reflect/Describe.h"
#include "meta/diary/DiaryComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(DiaryRecordUI, ListCell) {
    FIELD(Title);
    FIELD(Description);
    FIELD(PhotoContainer);
}

void DiaryRecordUI::SetTo(const DiaryComponent::DiaryRecord& record, IRandom& random, bool mirror,
                          DiaryRecordPhotoUI::CollectAction onCollect) {
    const DiaryConfig& config = *IGetCurrentPlayer::Profile()->Diary().Config();
    // Five levels make a day, rounded up: levels 1 to 5 give day 1, and level 6 gives (6 + 4) / 5
    // = 2.
    const int day = (record.Level + 4) / 5;
    Title->SetText(Localized(config.DayTitle, day));
    Description->SetText(Localized(record.Data.Text));
    // The list reuses cells, so the previous page's photo has to go first.
    TransformExtensions::DestroyAllChilds(*PhotoContainer);
    if (PhotoTemplates.empty()) {
        return;
    }
    // This is the first draw from the generator and the photo's gradient is the second; swapping
    // them would change how existing pages look.
    const Handle<DiaryRecordPhotoUI>& photoTemplate =
        PhotoTemplates[static_cast<size_t>(random.NextInt(static_cast<int>(PhotoTemplates.size())))];
    const Handle<DiaryRecordPhotoUI> photo = Instantiate(photoTemplate, PhotoContainer);
    photo->SetTo(record, random, mirror, std::move(onCollect));
}

}

/*
 * Registers the fields of the records popup and of its row, and switches the row template off when
 * the popup is created.
 */
#include "meta/clans/raid/ClanRaidRecordsUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanRaidRecordUI, Component) {
    FIELD(Text);
    FIELD(Time);
    FIELD(Icon).Optional();
}

DESCRIBE(ClanRaidRecordsUI, Component) {
    FIELD(RecordRef);
}

void ClanRaidRecordsUI::WhenCreated() {
    RecordRef->GetSceneObject().SetActive(false);
}

}

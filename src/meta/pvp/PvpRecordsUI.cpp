/*
 * Builds the list of arena records once, on creation, by copying a hidden template row for each
 * record in the order the arena component holds them.
 */
#include "meta/pvp/PvpRecordsUI.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/pvp/PvpRecordsElementUI.h"

namespace game {

DESCRIBE(PvpRecordsUI, Component) {
    FIELD(ViewTemplate);
    FIELD(EmptyViewTemplate);
    FIELD(Scroller);
}

void PvpRecordsUI::WhenCreated() {
    const std::vector<PvpResponse::Record>& records = Profile().Pvp().Records();
    // The template is switched off before it is copied, which is why each copy is switched on
    // explicitly.
    ViewTemplate->GetSceneObject().SetActive(false);
    EmptyViewTemplate->SetActive(records.empty());
    for (const PvpResponse::Record& record : records) {
        const Handle<PvpRecordsElementUI> row = Instantiate(ViewTemplate, &Scroller->GetTransform());
        row->GetSceneObject().SetActive(true);
        row->Init(record);
    }
}

}

#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class PvpRecordsElementUI;

/// The arena's battle records, newest first.
class PvpRecordsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<PvpRecordsElementUI> ViewTemplate;
    Handle<SceneObject> EmptyViewTemplate;  ///< Shown while there are no records.
    Handle<SceneObject> Scroller;           ///< The parent of the rows.

private:
    void WhenCreated() override;
};

}

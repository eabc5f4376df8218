#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ClanInfoPanelUI;
class ClanWarRecordUI;
struct ClanWarRecordsResponse;

/// The war's attacks, newest first, each under the clan of its attacker; the cheap ones only, as the configuration
/// hides the records worth more.
class ClanWarRecordsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ClanWarRecordUI> ClanWarRecord;  ///< The row template.
    Handle<Transform> MyRecordsParent;
    Handle<Transform> OpponentRecordsParent;
    Handle<ClanInfoPanelUI> MyClanPanel;
    Handle<ClanInfoPanelUI> OpponentPanel;
    Handle<SceneObject> MyRecordsEmpty;        ///< Optional: shown while our clan has no listed attack.
    Handle<SceneObject> OpponentRecordsEmpty;  ///< Optional: shown while the rivals have no listed attack.

    void Init(const ClanWarRecordsResponse& answer);
};

}

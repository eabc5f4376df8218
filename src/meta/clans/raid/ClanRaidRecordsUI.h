#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Image;
}

namespace game {

class Text;

/// One row of the raid's records: a text, a time and an icon.
class ClanRaidRecordUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::Text> Text;
    Handle<game::Text> Time;
    Handle<engine::Image> Icon;  ///< Optional.
};

/// The raid's records. The raid keeps no record list of its own yet, so the popup shows its row template hidden and
/// its empty notice.
class ClanRaidRecordsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ClanRaidRecordUI> RecordRef;

private:
    void WhenCreated() override;
};

}

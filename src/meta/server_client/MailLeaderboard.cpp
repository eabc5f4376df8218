#include "meta/server_client/MailLeaderboard.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MailLeaderboard::Entry) {
    FIELD(Id);
    FIELD(Score);
    FIELD(Place);
}

}

/*
 * Keeps one counter and one flag for the whole process. Begin raises the counter, which cancels
 * older tokens by mere comparison; Complete lowers only the flag, so tokens taken since then stay
 * valid.
 */
#include "meta/profile/GameLoadingTransition.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"

namespace game {

static int loadingId = 0;
static bool isActive = false;

ON_RESET {
    loadingId = 0;
    isActive = false;
}

// A token taken at id 2 is cancelled once Begin makes it 3.
bool GameLoadingTransition::Token::IsCancelled() const {
    return CapturedLoadingId != loadingId;
}

GameLoadingTransition::Token GameLoadingTransition::Current() {
    return {loadingId};
}

int GameLoadingTransition::Begin(std::string_view reason) {
    ++loadingId;
    isActive = true;
    Log::Info(Format("[GameLoadingTransition] Begin LoadingId={0} reason={1}", loadingId, reason));
    return loadingId;
}

void GameLoadingTransition::Complete() {
    isActive = false;
    Log::Info(Format("[GameLoadingTransition] Complete LoadingId={0}", loadingId));
}

bool GameLoadingTransition::IsActive() {
    return isActive;
}

int GameLoadingTransition::LoadingId() {
    return loadingId;
}

}

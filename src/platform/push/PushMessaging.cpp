/*
 * Keeps one shared service and makes the desktop one on demand. Installing another drops this hold
 * on the old one, so fetch Current anew instead of keeping its reference.
 */
#include "platform/push/PushMessaging.h"

#include "engine/object/Statics.h"
#include "platform/push/DesktopPushMessaging.h"

namespace platform {

static engine::Ref<PushMessaging> installed;

ON_RESET {
    installed = {};
}

PushMessaging& PushMessaging::Current() {
    if (!installed) {
        installed = engine::New<DesktopPushMessaging>();
    }
    return *installed;
}

void PushMessaging::Install(engine::Ref<PushMessaging> service) {
    installed = std::move(service);
}

}

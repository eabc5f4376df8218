/*
 * Combines two independent flags, the platform's report and the forced offline switch. Neither
 * setter touches the other flag, so ending offline mode brings back the last reported state.
 */
#include "platform/network/InternetReachability.h"

#include "engine/object/Statics.h"

namespace game::InternetReachability {

namespace {

bool networkReachable = true;
bool forceOffline = false;

ON_RESET {
    networkReachable = true;
    forceOffline = false;
}

}

bool HasInternet() {
    return networkReachable && !forceOffline;
}

void SetNetworkReachable(bool reachable) {
    networkReachable = reachable;
}

bool IsNetworkReachable() {
    return networkReachable;
}

void SetForceOffline(bool force) {
    forceOffline = force;
}

bool ForceOffline() {
    return forceOffline;
}

}

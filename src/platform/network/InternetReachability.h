#pragma once

/// Whether the device can reach a network. The desktop always has one, unless a test or the player's switch says
/// otherwise; a server on loopback counts as reachable.
namespace game::InternetReachability {

/// The platform reports a network and offline mode is not forced.
bool HasInternet();
/// What the platform reports; a stand-in for the device's own network state.
void SetNetworkReachable(bool reachable);
bool IsNetworkReachable();
/// Offline mode: every request fails as if there were no network.
void SetForceOffline(bool forceOffline);
bool ForceOffline();

}

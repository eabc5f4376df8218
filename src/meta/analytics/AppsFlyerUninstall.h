#pragma once

namespace game::AppsFlyerUninstall {

/// Hands the device's push token to the attribution service, which measures uninstalls by it, once it is known.
void Register();

}

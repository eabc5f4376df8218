/*
 * Asks Firebase for the push token and, when one arrives, records that fact.
 */
#include "meta/analytics/AppsFlyerUninstall.h"

#include "engine/object/Log.h"
#include "engine/reflect/Json.h"
#include "meta/server_client/services/FirebaseInit.h"
#include "platform/analytics/AnalyticsRecorder.h"

namespace game::AppsFlyerUninstall {

void Register() {
    FirebaseInit::GetPushnotificationToken([](const std::string& token) {
        if (token.empty()) {
            engine::Log::Info("AppsFlyer uninstall: no FCM token");
            return;
        }
        // Only the fact that a token exists is recorded; its value stays out.
        AnalyticsRecorder::Record("AppsFlyer", "UninstallToken", engine::Json(true));
    });
}

}

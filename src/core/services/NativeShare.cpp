/*
 * Logs the subject with the message, but puts the message alone on the clipboard.
 */
#include "core/services/NativeShare.h"

#include "engine/object/Log.h"
#include "platform/clipboard/Clipboard.h"

namespace game::NativeShare {

void ShareText(const std::string& subject, const std::string& message) {
    Log::Info("[NativeShare] " + subject + ": " + message);
    Clipboard::SetText(message);
}

}

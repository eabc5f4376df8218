#pragma once

#include <string>

namespace game::NativeShare {

/// Hands a text to the system's share sheet. A desktop has none, so there the message goes
/// to the clipboard and the log.
void ShareText(const std::string& subject, const std::string& message);

}

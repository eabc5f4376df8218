#pragma once

#include <string>

namespace game::Guid {

/// A fresh random GUID in the 36-character hyphenated lower-case form. Keys that must stay put are authored in
/// content instead; this only fills a new object.
std::string NewText();

}

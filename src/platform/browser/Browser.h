#pragma once

#include <functional>
#include <string>

/// The system's web browser. The desktop hands the address to xdg-open; a phone opens its store or browser.
namespace game::Browser {

/// Opens an http, https or mailto address and returns whether the system took it. Other addresses are refused.
bool OpenUrl(const std::string& url);

/// Takes the place of the system's browser for allowed addresses, as a headless run does; none restores it.
void SetOpener(std::function<bool(const std::string& url)> opener);

}

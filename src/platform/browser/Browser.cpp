#include "platform/browser/Browser.h"

#include "engine/object/Log.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace game::Browser {

namespace {

bool IsWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("[Browser] Refused an address that is not http or https");
        return false;
    }
    engine::Log::Info("[Browser] Opening " + url);
    // The address goes as one argument, never through a shell.
    char program[] = "xdg-open";
    std::string argument = url;
    char* arguments[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) {
        engine::Log::Warning("[Browser] No browser could be started");
        return false;
    }
    return true;
}

}

/*
 * Filters an address by its scheme, logs it without the query, and hands it either to an installed
 * opener or to a newly spawned xdg-open. The filter comes first, so an opener is not called for a
 * refused address.
 */
#include "platform/browser/Browser.h"

#include "engine/object/Log.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace game::Browser {

namespace {

bool IsAllowedAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

/// The address without its query, which may carry a letter's body or a token.
std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find('?'));
}

}

bool OpenUrl(const std::string& url) {
    if (!IsAllowedAddress(url)) {
        engine::Log::Warning("[Browser] Refused an address that is not http, https or mailto");
        return false;
    }
    engine::Log::Info("[Browser] Opening " + WithoutQuery(url));
    if (Opener()) {
        return Opener()(url);
    }
    // The address goes as one argument, never through a shell.
    char program[] = "xdg-open";
    // The argument array needs writable characters, which a const string does not give, hence the
    // copy.
    std::string argument = url;
    char* arguments[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    // The program is looked up on PATH and inherits this process's environment. Success means that
    // it was started, not that a page opened.
    if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) {
        engine::Log::Warning("[Browser] No browser could be started");
        return false;
    }
    return true;
}

void SetOpener(std::function<bool(const std::string& url)> opener) {
    Opener() = std::move(opener);
}

}

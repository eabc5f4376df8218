#pragma once

#include "server/ServerContext.h"

namespace server {

/// "settings/...": the version check, the configuration overrides per build baseline, and GET "servers", the list
/// of game servers. Setting, listing and deleting overrides is open to this machine only.
class SettingsHandlers {
public:
    explicit SettingsHandlers(ServerContext context) : _context(context) {}
    void Register(Router& router);

private:
    ServerReply Version(ServerRequest& request);
    ServerReply GetOverride(ServerRequest& request);
    ServerReply ListOverrides(ServerRequest& request);
    ServerReply SetOverride(ServerRequest& request);
    ServerReply DeleteOverride(ServerRequest& request);
    ServerReply Servers(ServerRequest& request);
    /// The experiment service of product analytics, stood in for here: the variants of the settings' Experiments,
    /// for a caller that names its key.
    ServerReply Experiments(ServerRequest& request);

    ServerContext _context;
};

}

#pragma once

#include "server/Router.h"

namespace server {

/// A router handler that calls a member function of a handler group.
template <class Group>
Router::Handler Bind(Group* group, ServerReply (Group::*handler)(ServerRequest&)) {
    return [group, handler](ServerRequest& request) { return (group->*handler)(request); };
}

}

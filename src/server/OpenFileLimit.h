#pragma once

namespace server {

/// The number of files that the process may hold open. A server keeps a socket per connection, and the common
/// default of 1024 is less than a thousand players with their hub connections need.
class OpenFileLimit {
public:
    /// Raises the process's own limit to the highest that the system allows it; returns the limit now in force, or
    /// 0 when it cannot be read.
    static long Raise();
    static long Current();
};

}

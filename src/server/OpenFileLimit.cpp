/*
 * Lifts the process's soft limit on open descriptors to the hard limit, which needs no privilege,
 * then reads back what is in force.
 */
#include "server/OpenFileLimit.h"

#include <sys/resource.h>

namespace server {

long OpenFileLimit::Raise() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return 0;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) != 0) {
            // A refused raise changes nothing, so the old soft limit still holds.
            return static_cast<long>(limit.rlim_cur);
        }
    }
    return Current();
}

long OpenFileLimit::Current() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return 0;
    }
    return static_cast<long>(limit.rlim_cur);
}

}

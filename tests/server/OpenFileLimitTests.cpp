/*
 * Lowers the process's soft limit on open files to 64, has the server raise it again, and checks
 * the kernel's value and the returned one.
 */
#include "server/OpenFileLimit.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace server {

namespace {

TEST(OpenFileLimitTest, RaisesALowSoftLimitToTheHardOne) {
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    if (original.rlim_max <= 64) {
        GTEST_SKIP() << "the hard limit leaves nothing to raise";
    }
    rlimit lowered = original;
    lowered.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);

    long raised = OpenFileLimit::Raise();

    rlimit now{};
    getrlimit(RLIMIT_NOFILE, &now);
    // Restored before the expectations, so later tests get the old limit.
    setrlimit(RLIMIT_NOFILE, &original);
    EXPECT_EQ(now.rlim_cur, original.rlim_max);
    EXPECT_EQ(raised, static_cast<long>(original.rlim_max));
}

}

}

// Where /proc is not mounted (a chroot, a sandbox), the configuration file and
// a download over an earlier file are replaced as they are with /proc: their
// tests run again in a mount namespace in which /proc is empty.
#include "tests/support/WithoutProc.h"

#include <gtest/gtest.h>

TEST(WithoutProcTest, TheConfigurationAndDownloadsReplaceTheirFilesAsWithProc)
{
    const RunWithoutProc run = RerunWithoutProc({"ConfigurationTest", "HttpDownloadTest"});
    if (!run.ran)
        GTEST_SKIP() << run.why;
    EXPECT_TRUE(run.AllPassed());
}

/*
 * Checks RenameWithoutReplacing. A rename to a free name moves the file. A rename onto a taken
 * name or from a missing source returns false, and both existing files keep their contents.
 */
#include "platform/core/FileRename.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(FileRename, TakesAFreeNameAndNeverReplacesATakenOne)
{
    TempFolder dir;
    dir.WriteFile("new.bin", "new");
    ASSERT_TRUE(RenameWithoutReplacing(dir.File("new.bin"), dir.File("free.bin")));
    EXPECT_EQ(dir.ReadFile("free.bin"), "new");
    EXPECT_FALSE(dir.Exists("new.bin"));

    dir.WriteFile("taken.bin", "older");
    EXPECT_FALSE(RenameWithoutReplacing(dir.File("free.bin"), dir.File("taken.bin")));
    EXPECT_EQ(dir.ReadFile("taken.bin"), "older");
    EXPECT_EQ(dir.ReadFile("free.bin"), "new");
    EXPECT_FALSE(RenameWithoutReplacing(dir.File("missing.bin"), dir.File("other.bin")));
}

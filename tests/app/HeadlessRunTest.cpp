// Where a run without a display saves its picture of the main window.
#include "app/HeadlessRun.h"

#include "platform/core/ProgramFolder.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(HeadlessPicturePathTest, TheVariableThenAWritableProgramFolderThenTheCurrentFolder)
{
    TempFolder program;
    program.WriteFile("locked/devicemanager", "");
    ::chmod(program.File("locked"), 0555);
    // Only a user who may write to any folder (root) may write there.
    const bool lockedIsWritable = ::access(program.File("locked"), W_OK) == 0;
    {
        ScopedEnvironment unset("DEVICEMANAGER_PICTURE", nullptr);
        EXPECT_EQ(HeadlessPicturePath(program.Path()), AppendPath(program.Path(), "main-window.png"));
        EXPECT_EQ(HeadlessPicturePath(program.File("locked")),
                  lockedIsWritable ? AppendPath(program.File("locked"), "main-window.png")
                                   : "main-window.png");
        EXPECT_EQ(HeadlessPicturePath(program.File("not-there")), "main-window.png");
        ScopedEnvironment empty("DEVICEMANAGER_PICTURE", "");
        EXPECT_EQ(HeadlessPicturePath(program.File("not-there")), "main-window.png");
    }
    ScopedEnvironment named("DEVICEMANAGER_PICTURE", "/tmp/pictures/shot.png");
    EXPECT_EQ(HeadlessPicturePath(program.Path()), "/tmp/pictures/shot.png");
    ::chmod(program.File("locked"), 0755);
}

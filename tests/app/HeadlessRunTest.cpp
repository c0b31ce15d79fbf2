// Where a run without a display saves its picture of the main window.
#include "app/HeadlessRun.h"

#include "platform/core/ProgramFolder.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// The picture path is chosen in this order: the variable if it is set and not empty, then the
// given folder if it can be written, otherwise the bare name, which resolves in the current
// folder.
TEST(HeadlessPicturePathTest, TheVariableThenAWritableProgramFolderThenTheCurrentFolder)
{
    TempFolder program;
    // The file makes "locked" exist, so mode 0555 (no write bit for anyone) is what makes it
    // unwritable, not its absence.
    program.WriteFile("locked/devicemanager", "");
    ::chmod(program.File("locked"), 0555);
    // The tree belongs to ORDINARY_USER, so only the folder modes decide what that user may write.
    GiveTreeTo(program.Path(), ORDINARY_USER);
    {
        ScopedEnvironment unset("DEVICEMANAGER_PICTURE", nullptr);
        // With the variable unset, a writable folder receives the picture under the name
        // main-window.png.
        EXPECT_EQ(HeadlessPicturePath(program.Path()), AppendPath(program.Path(), "main-window.png"));
        // An ordinary user may not write there (root may write anywhere).
        EXPECT_EQ(RunWithoutRootRights(
                      [&] { return HeadlessPicturePath(program.File("locked")) == "main-window.png"; }),
                  1);
        // A folder that does not exist gets the same fallback as an unwritable one.
        EXPECT_EQ(HeadlessPicturePath(program.File("not-there")), "main-window.png");
        // An empty value counts as unset.
        ScopedEnvironment empty("DEVICEMANAGER_PICTURE", "");
        EXPECT_EQ(HeadlessPicturePath(program.File("not-there")), "main-window.png");
    }
    // Set after the inner scopes have restored the environment, the path overrides even a writable
    // folder and comes back unchanged.
    ScopedEnvironment named("DEVICEMANAGER_PICTURE", "/tmp/pictures/shot.png");
    EXPECT_EQ(HeadlessPicturePath(program.Path()), "/tmp/pictures/shot.png");
    ::chmod(program.File("locked"), 0755);
}

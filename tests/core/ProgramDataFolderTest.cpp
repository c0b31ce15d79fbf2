// The program folder on Linux: the user's data folder by the XDG base
// directory rules, made with its IMG folder at the program's start, and the
// test override above both.
#include "platform/core/ProgramFolder.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace
{
struct DataFolderCase
{
    const char* name;
    const char* dataHome; // nullptr: not set
    const char* home;
    const char* expected;
};

const DataFolderCase g_dataFolderCases[] = {
    {"absolute XDG_DATA_HOME", "/srv/data", "/home/ilse", "/srv/data/TarvoVelmixDeviceManager"},
    {"trailing slash", "/srv/data/", "/home/ilse", "/srv/data/TarvoVelmixDeviceManager"},
    {"unset", nullptr, "/home/ilse", "/home/ilse/.local/share/TarvoVelmixDeviceManager"},
    {"empty", "", "/home/ilse", "/home/ilse/.local/share/TarvoVelmixDeviceManager"},
    {"relative, so ignored", "data", "/home/ilse", "/home/ilse/.local/share/TarvoVelmixDeviceManager"},
};
} // namespace

TEST(ProgramDataFolderTest, FollowsTheBaseDirectoryRules)
{
    for (const DataFolderCase& row : g_dataFolderCases)
    {
        SCOPED_TRACE(row.name);
        ScopedEnvironment dataHome("XDG_DATA_HOME", row.dataHome);
        ScopedEnvironment home("HOME", row.home);
        EXPECT_EQ(GetProgramFolder(), row.expected);
    }
}

TEST(ProgramDataFolderTest, TheOverrideWinsAndItsEndRestoresTheDataFolder)
{
    ScopedEnvironment dataHome("XDG_DATA_HOME", "/srv/data");
    {
        TempProgramFolder folder;
        EXPECT_EQ(GetProgramFolder(), folder.Path());
    }
    EXPECT_EQ(GetProgramFolder(), "/srv/data/TarvoVelmixDeviceManager");
}

TEST(ProgramDataFolderTest, TheStartMakesTheFolderAndItsImgFolderOnceAndKeepsWhatTheyHold)
{
    TempFolder root;
    const CString dataHome = root.File("no/such/share");
    ScopedEnvironment variable("XDG_DATA_HOME", dataHome);
    const std::string img = AppendPath(GetProgramFolder(), "IMG").str();
    ASSERT_FALSE(std::filesystem::exists(img));

    ASSERT_TRUE(PrepareProgramFolder());
    ASSERT_TRUE(std::filesystem::is_directory(img));
    struct stat status;
    ASSERT_EQ(stat(GetProgramFolder(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u) << "the user's own folder";

    root.WriteFile("no/such/share/TarvoVelmixDeviceManager/IMG/kept.txt", "kept");
    EXPECT_TRUE(PrepareProgramFolder()) << "a second start";
    EXPECT_EQ(root.ReadFile("no/such/share/TarvoVelmixDeviceManager/IMG/kept.txt"), "kept");
}

TEST(ProgramDataFolderTest, AFileInTheWayIsReported)
{
    TempFolder root;
    root.WriteFile("TarvoVelmixDeviceManager", "a file, not a folder");
    {
        ScopedEnvironment variable("XDG_DATA_HOME", root.Path());
        EXPECT_FALSE(PrepareProgramFolder());
    }
    {
        ScopedEnvironment variable("XDG_DATA_HOME", root.File("TarvoVelmixDeviceManager/deeper"));
        EXPECT_FALSE(PrepareProgramFolder());
    }
}

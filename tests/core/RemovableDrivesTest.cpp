#include "platform/core/RemovableDrives.h"
#include "platform/core/CFileFind.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(RemovableDrives, SystemListHoldsMountedFoldersOnceInOrder)
{
    std::vector<CString> roots = GetRemovableDriveRoots();
    EXPECT_TRUE(std::is_sorted(roots.begin(), roots.end()));
    EXPECT_EQ(std::adjacent_find(roots.begin(), roots.end()), roots.end());
    for (const CString& root : roots)
    {
        CFileFind find;
        EXPECT_TRUE(find.FindFile(root)) << root.GetString();
    }
}

TEST(RemovableDrives, TestListReplacesTheSystemOne)
{
    const std::vector<CString> fixed = {"/media/card", "/media/stick"};
    SetRemovableDriveRootsForTesting(&fixed);
    EXPECT_EQ(GetRemovableDriveRoots(), fixed);
    SetRemovableDriveRootsForTesting(nullptr);
}

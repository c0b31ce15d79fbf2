#include "platform/core/CFileFind.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/FileReplacement.h"
#include "platform/core/ProgramFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(CStdioFileText, WritesCrLfAndReadsItBack)
{
    TempFolder dir;
    const CString path = dir.File("conf.txt");
    {
        CStdioFile out;
        ASSERT_TRUE(out.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        out.WriteString("keyA=1\n");
        out.WriteString("keyB=\xC3\xA4\xC3\xB6\n");
        out.WriteString("last");
    }
    EXPECT_EQ(dir.ReadFile("conf.txt"), "keyA=1\r\nkeyB=\xC3\xA4\xC3\xB6\r\nlast");

    CStdioFile in;
    ASSERT_TRUE(in.Open(path, CFile::modeRead | CFile::typeText));
    CString line;
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "keyA=1");
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "keyB=\xC3\xA4\xC3\xB6");
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(in.ReadString(line));
}

TEST(CStdioFileText, ReadsLfOnlyAndEmptyLines)
{
    TempFolder dir;
    dir.WriteFile("lf.txt", "a\n\nb\r\n");
    CStdioFile in(dir.File("lf.txt"), CFile::modeRead);
    CString line;
    std::vector<std::string> lines;
    while (in.ReadString(line))
        lines.push_back(line.str());
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b"}));
}

TEST(CFileBinary, ReadWriteSeekTruncateRenameRemove)
{
    TempFolder dir;
    CFile file;
    ASSERT_TRUE(file.Open(dir.File("bin"), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    const char data[] = {1, 2, 3, 4, 5};
    file.Write(data, sizeof data);
    EXPECT_EQ(file.GetLength(), 5);
    file.SeekToBegin();
    char back[10] = {};
    EXPECT_EQ(file.Read(back, sizeof back), 5u);
    EXPECT_EQ(back[4], 5);
    EXPECT_EQ(file.Read(back, sizeof back), 0u);
    file.SetLength(2);
    EXPECT_EQ(file.GetLength(), 2);
    file.Close();

    CFile::Rename(dir.File("bin"), dir.File("bin2"));
    EXPECT_TRUE(dir.Exists("bin2"));
    CFile::Remove(dir.File("bin2"));
    EXPECT_FALSE(dir.Exists("bin2"));
    EXPECT_THROW(CFile::Remove(dir.File("bin2")), CFileException);
}

TEST(CFileBinary, FailuresAreReportedNotThrownByOpen)
{
    TempFolder dir;
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(dir.File("missing"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(dir.Path(), CFile::modeRead, &error));
    EXPECT_FALSE(file.Open(dir.File("no/such/folder/x"), CFile::modeCreate | CFile::modeWrite));
    EXPECT_THROW(CFile(dir.File("missing"), CFile::modeRead), CFileException);
}

TEST(CFileFindTest, ListsMatchingEntries)
{
    TempFolder dir;
    dir.WriteFile("a.img", "1");
    dir.WriteFile("b.img", "22");
    dir.WriteFile("c.txt", "3");
    CFileFind find;
    std::vector<std::string> names;
    BOOL more = find.FindFile(dir.File("*.img"));
    while (more)
    {
        more = find.FindNextFile();
        names.push_back(find.GetFileName().str());
        EXPECT_FALSE(find.IsDirectory());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.img", "b.img"}));
    EXPECT_EQ(find.GetFilePath(), dir.File("b.img"));
    EXPECT_EQ(find.GetLength(), 2u);
    EXPECT_FALSE(find.FindFile(dir.File("*.bin")));
}

TEST(ProgramFolderTest, OverrideAndJoin)
{
    CString real = GetProgramFolder();
    EXPECT_FALSE(real.IsEmpty());
    {
        TempProgramFolder folder;
        EXPECT_EQ(GetProgramFolder(), folder.Path());
        EXPECT_TRUE(folder.Exists("IMG"));
    }
    EXPECT_EQ(GetProgramFolder(), real);
    EXPECT_EQ(AppendPath("/a/", "/b"), "/a/b");
    EXPECT_EQ(AppendPath("a", "b.txt"), "a/b.txt");
}

TEST(FileReplacementTest, TheNewVersionTakesThePlaceOnlyWhenCommitted)
{
    TempFolder dir;
    dir.WriteFile("kept.txt", "earlier");
    {
        FileReplacement dropped(dir.File("kept.txt"));
        CFile file;
        ASSERT_TRUE(file.Open(dropped.TemporaryPath(), CFile::modeCreate | CFile::modeWrite));
        file.Write("half", 4);
    } // never committed: the temporary file goes, the earlier file stays
    EXPECT_EQ(dir.ReadFile("kept.txt"), "earlier");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"kept.txt"});

    FileReplacement replacement(dir.File("kept.txt"));
    CFile file;
    ASSERT_TRUE(file.Open(replacement.TemporaryPath(), CFile::modeCreate | CFile::modeWrite));
    file.Write("newer", 5);
    EXPECT_EQ(dir.ReadFile("kept.txt"), "earlier") << "nothing changes before the commit";
    EXPECT_TRUE(replacement.Commit(file));
    EXPECT_EQ(dir.ReadFile("kept.txt"), "newer");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"kept.txt"});

    // A folder in the target's place cannot be replaced; it stays as it is.
    dir.WriteFile("folder/inside", "x");
    FileReplacement blocked(dir.File("folder"));
    CFile other;
    ASSERT_TRUE(other.Open(blocked.TemporaryPath(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_FALSE(blocked.Commit(other));
    EXPECT_TRUE(IsExistingFolder(dir.File("folder")));
}

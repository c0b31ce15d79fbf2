/*
 * Tests the program's file layer. CStdioFile is checked in text mode, CFile in binary use with its
 * error reporting, and CFileFind for wildcard listing. The program folder override and path
 * joining are checked, along with FileReplacement. FileReplacement writes a temporary file that
 * takes the target's place only on Commit. The tests check that the target keeps its mode and that
 * a link keeps leading to the replaced file. They also check that pipes, folders, self-links and
 * read-only folders are refused, and that nothing is left beside the target. The last test repeats
 * the replacement tests in a run without /proc.
 */
#include "platform/core/CFileFind.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/FileReplacement.h"
#include "platform/core/ProgramFolder.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WithoutProc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

TEST(CStdioFileText, WritesCrLfAndReadsItBack)
{
    TempFolder dir;
    const CString path = dir.File("conf.txt");
    {
        // out is destroyed at the end of this scope, before the file's bytes are checked.
        CStdioFile out;
        ASSERT_TRUE(out.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        out.WriteString("keyA=1\n");
        out.WriteString("keyB=\xC3\xA4\xC3\xB6\n");
        out.WriteString("last");
    }
    // Text mode writes each "\n" as "\r\n" and passes UTF-8 bytes unchanged. The last line,
    // written without "\n", gets no line end.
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
    // After the last line, which has no line end, ReadString reports the end with false.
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
    // The empty middle line is kept, CR is removed, and the final "\r\n" adds no empty line after
    // "b".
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
    // Read returns the number of bytes read, 5 into a 10-byte buffer. At the end it returns 0.
    EXPECT_EQ(file.Read(back, sizeof back), 5u);
    EXPECT_EQ(back[4], 5);
    EXPECT_EQ(file.Read(back, sizeof back), 0u);
    // SetLength cuts the 5-byte file down to its first 2 bytes.
    file.SetLength(2);
    EXPECT_EQ(file.GetLength(), 2);
    file.Close();

    CFile::Rename(dir.File("bin"), dir.File("bin2"));
    EXPECT_TRUE(dir.Exists("bin2"));
    CFile::Remove(dir.File("bin2"));
    EXPECT_FALSE(dir.Exists("bin2"));
    // Remove throws CFileException for a missing file, unlike Open with an error object, which
    // reports failure by its result.
    EXPECT_THROW(CFile::Remove(dir.File("bin2")), CFileException);
}

TEST(CFileBinary, FailuresAreReportedNotThrownByOpen)
{
    TempFolder dir;
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(dir.File("missing"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    // Opening a folder for reading fails as well. The cause is not checked here.
    EXPECT_FALSE(file.Open(dir.Path(), CFile::modeRead, &error));
    EXPECT_FALSE(file.Open(dir.File("no/such/folder/x"), CFile::modeCreate | CFile::modeWrite));
    // The constructor form has no result to return, so the same failure throws.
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
    // FindFile only starts the search. FindNextFile must load an entry before its name is read,
    // and it returns FALSE when the entry just loaded is the last, so the loop still records that
    // entry. After the loop, find still describes b.img, 2 bytes long.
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
    // A pattern with no match returns FALSE.
    EXPECT_FALSE(find.FindFile(dir.File("*.bin")));
}

TEST(ProgramFolderTest, OverrideAndJoin)
{
    CString real = GetProgramFolder();
    EXPECT_FALSE(real.IsEmpty());
    {
        // While folder lives, GetProgramFolder returns its path, which holds an IMG subfolder.
        // After the scope the real folder comes back.
        TempProgramFolder folder;
        EXPECT_EQ(GetProgramFolder(), folder.Path());
        EXPECT_TRUE(folder.Exists("IMG"));
    }
    EXPECT_EQ(GetProgramFolder(), real);
    // AppendPath joins the parts with a single slash, whether they bring none or two.
    EXPECT_EQ(AppendPath("/a/", "/b"), "/a/b");
    EXPECT_EQ(AppendPath("a", "b.txt"), "a/b.txt");
}

TEST(FileReplacementTest, TheNewVersionTakesThePlaceOnlyWhenCommitted)
{
    TempFolder dir;
    dir.WriteFile("kept.txt", "earlier");
    {
        // Opened and written but never committed.
        FileReplacement dropped(dir.File("kept.txt"));
        CFile file;
        ASSERT_TRUE(dropped.Open(file));
        file.Write("half", 4);
    } // never committed: the temporary file goes, the earlier file stays
    EXPECT_EQ(dir.ReadFile("kept.txt"), "earlier");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"kept.txt"});

    FileReplacement replacement(dir.File("kept.txt"));
    CFile file;
    ASSERT_TRUE(replacement.Open(file));
    file.Write("newer", 5);
    // Until Commit, the writes stay in the temporary file.
    EXPECT_EQ(dir.ReadFile("kept.txt"), "earlier") << "nothing changes before the commit";
    EXPECT_TRUE(replacement.Commit(file));
    EXPECT_EQ(dir.ReadFile("kept.txt"), "newer");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"kept.txt"});
}

namespace
{
// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadPath(const CString& path)
{
    std::ifstream in(path.str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives the permission bits with setuid, setgid and sticky bits, or 0 when stat fails. stat
// follows links, so a link gives the mode of the file it leads to.
mode_t ModeOf(const CString& path)
{
    struct stat info = {};
    return ::stat(path, &info) == 0 ? info.st_mode & 07777 : 0;
}

// An earlier file at folder/name with the given mode; its path.
CString EarlierFile(const CString& folder, const std::string& name, mode_t mode)
{
    // chmod sets the mode exactly, whatever the umask, after the file is written with "earlier".
    CString path = AppendPath(folder, name.c_str());
    std::ofstream(path.str()) << "earlier";
    ::chmod(path, mode);
    return path;
}

// A name of exactly 255 bytes, the longest a folder entry may have; accented
// letters put a character boundary where a cut-down temporary name would fall.
std::string LongestName()
{
    // With two-byte letters the loop stops at 250 bytes, so 255 - 4 - 250 = 1 "x" and ".img" bring
    // the name to 255 bytes.
    std::string name;
    while (name.size() < 250)
        name += "\xC3\xA4";
    return name + std::string(255 - 4 - name.size(), 'x') + ".img";
}
} // namespace

// A 0600 file stays 0600, a link stays a link to a replaced file, a pipe or a
// folder in the target's place is refused and left, the longest valid name
// works, and a read-only folder refuses an ordinary user.
// Nothing else is ever left in the folder.
TEST(FileReplacementTest, KeepsTheTargetsIdentityOrRefusesAndLeavesIt)
{
    TempFolder dir;
    const std::string longest = LongestName();
    ASSERT_EQ(longest.size(), 255u);
    // What a new file's mode is under this umask.
    const mode_t umaskMode = [&]
    {
        CFile file;
        EXPECT_TRUE(file.Open(dir.File("new-file"), CFile::modeCreate | CFile::modeWrite));
        return ModeOf(dir.File("new-file"));
    }();
    // A new file gets no execute bits, so the mode kept for replaced files cannot come from
    // execute bits.
    EXPECT_EQ(umaskMode & 0111, 0u);
    struct Row
    {
        const char* name;
        std::function<CString(const CString& folder)> arrange; // makes the target, returns the path to write
        bool replaced;
    };
    // The 0600 and 0664 rows check that a mode is kept. The link row checks that the write reaches
    // elsewhere/real.conf. The pipe, folder and self-link rows must be refused. The longest-name
    // row needs a temporary name that still fits.
    const Row rows[] = {
        {"a file only its owner may read",
         [](const CString& folder) { return EarlierFile(folder, "secret.conf", 0600); }, true},
        {"a group-writable file",
         [](const CString& folder) { return EarlierFile(folder, "shared.img", 0664); }, true},
        {"a new file", [](const CString& folder) { return AppendPath(folder, "new.img"); }, true},
        {"a link to a file elsewhere",
         [](const CString& folder)
         {
             std::filesystem::create_directory((folder + "/elsewhere").str());
             EarlierFile(folder + "/elsewhere", "real.conf", 0640);
             ::symlink("elsewhere/real.conf", folder + "/link.conf");
             return AppendPath(folder, "link.conf");
         },
         true},
        {"a pipe",
         [](const CString& folder)
         {
             CString path = AppendPath(folder, "pipe.img");
             ::mkfifo(path, 0600);
             return path;
         },
         false},
        {"a folder",
         [](const CString& folder)
         {
             std::filesystem::create_directories((folder + "/folder.img/inside").str());
             return AppendPath(folder, "folder.img");
         },
         false},
        {"a link that leads to itself",
         [](const CString& folder)
         {
             ::symlink("loop.img", folder + "/loop.img");
             return AppendPath(folder, "loop.img");
         },
         false},
        {"the longest valid name", [&](const CString& folder) { return EarlierFile(folder, longest, 0644); },
         true},
        {"a read-only folder",
         [](const CString& folder)
         {
             std::filesystem::create_directory((folder + "/locked").str());
             CString path = EarlierFile(folder + "/locked", "file.img", 0644);
             ::chmod(folder + "/locked", 0555);
             // The tree goes to the ordinary user because the write below runs without root
             // rights.
             GiveTreeTo(folder, ORDINARY_USER);
             return path;
         },
         false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        TempFolder place;
        const CString target = row.arrange(place.Path());
        // The read-only row is picked out by its name.
        const bool lockedForUs = std::string(row.name) == "a read-only folder";
        const bool replaced = row.replaced;
        auto listing = [&]
        {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(place.Path().str()))
                names.push_back(entry.path().string());
            std::sort(names.begin(), names.end());
            return names;
        };
        // The listing before the write is the expected listing after it. Only a new target that is
        // expected to be written adds its own path.
        std::vector<std::string> expectedNames = listing();
        struct stat was = {};
        const bool existed = ::lstat(target, &was) == 0;
        // An existing target keeps its mode, read through any link. A new one gets the mode that
        // the umask gives new files.
        const mode_t expectedMode = existed ? ModeOf(target) : umaskMode;
        if (!existed && replaced)
        {
            expectedNames.push_back(target.str());
            std::sort(expectedNames.begin(), expectedNames.end());
        }

        // The read-only folder is the ordinary user's: root may write anywhere.
        auto write = [&]
        {
            FileReplacement replacement(target);
            CFile file;
            // The lambda returns an int so that RunWithoutRootRights can pass it back; a failed
            // Open counts as refused.
            if (!replacement.Open(file))
                return 0;
            file.Write("newer", 5);
            return replacement.Commit(file) ? 1 : 0;
        };
        const BOOL committed = lockedForUs ? RunWithoutRootRights(write) : write();
        // The locked folder is made writable again after the write, whatever its outcome.
        if (lockedForUs)
            ::chmod(place.File("locked"), 0755);
        EXPECT_EQ(committed, replaced);
        struct stat now = {};
        ::lstat(target, &now);
        if (existed)
        {
            // Compared with lstat, so a link is compared as a link and not as its target.
            EXPECT_EQ(now.st_mode & S_IFMT, was.st_mode & S_IFMT) << "a link stays a link, a pipe a pipe";
        }
        if (replaced)
        {
            EXPECT_EQ(ReadPath(target), "newer");
            EXPECT_EQ(ModeOf(target), expectedMode);
        }
        else if (S_ISREG(was.st_mode))
        {
            // For refused rows only a regular earlier file has content to compare, and that
            // content must be unchanged.
            EXPECT_EQ(ReadPath(target), "earlier");
        }
        // For the link row, the file the link leads to holds the new content.
        if (S_ISLNK(was.st_mode) && replaced)
        {
            EXPECT_EQ(ReadPath(place.File("elsewhere/real.conf")), "newer");
        }
        // Every row, written or refused, leaves no temporary file in the tree.
        EXPECT_EQ(listing(), expectedNames) << "nothing left beside it";
    }
}

// Where /proc is not mounted (a chroot, a sandbox) the kernel cannot name the
// opened file: every replacement above still gives the same result.
TEST(WithoutProcTest, FileReplacementGivesTheSameResults)
{
    // Reruns the FileReplacementTest tests in a run without /proc. The test is skipped, with the
    // reason given, when that run cannot be arranged.
    const RunWithoutProc run = RerunWithoutProc({"FileReplacementTest"});
    if (!run.ran)
        GTEST_SKIP() << run.why;
    EXPECT_TRUE(run.AllPassed());
}

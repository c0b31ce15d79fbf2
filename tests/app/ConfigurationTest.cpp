// The configuration file in the IMG folder and the main window's start state:
// the exact bytes written, round trips, LF-only and malformed files, and the
// saves that are refused.
#include "app/CUpdaterDlg.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/WorkerRun.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/usb/HidHandle.h"
#include "res/LanguageDialogRows.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ModalHook.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "text/LanguageNames.h"
#include "text/StatusTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace std::string_literals;

namespace
{
// Relative to the temporary program folder: the start-up reads the file only from inside IMG, and
// a file of the same name at the folder's root is ignored.
const char kFileName[] = "IMG/TarvoVelmixDeviceManager.kolvuconf";

// The exact text a save writes for the start state. The version line says v1.2 even though a
// window that read no file reports v0.0. There is no keyCurrentPath line because the start state's
// path is empty.
const std::string kStartStateBytes = "keyManagerVersion=v1.2\r\n"
                                     "keyManagerLanguage=English\r\n"
                                     "keyApplyToFirmwareLanguage=1\r\n"
                                     "keyDeviceTarget=0\r\n"
                                     "keyFirmwareLanguage=English\r\n";

// The fields the file keeps.
struct Kept
{
    // What a window reports when no keyManagerVersion was read. A save writes v1.2 whatever this
    // holds.
    std::string managerVersion = "v0.0";
    int uiLanguage = UI_LANG_ENGLISH;
    BOOL applyToFirmwareLanguage = TRUE;
    int productId = 0;
    std::string firmwareLanguage = "English";
    // Empty means no path. A save then writes no keyCurrentPath line.
    std::string currentPath;

    // The defaulted comparison covers all six fields, so Kept{} stands for the whole start state
    // in the tests below.
    bool operator==(const Kept&) const = default;
};

// The braces fill the fields in declaration order, so this list must follow the order of the
// struct's members.
Kept KeptOf(const CUpdaterDlg& dlg)
{
    return {dlg.m_managerVersionText.str(),  dlg.UiLanguage(),
            dlg.AppliesToFirmwareLanguage(), dlg.Device().m_productId,
            dlg.FirmwareLanguage().str(),    dlg.CurrentPath().str()};
}

// Found by argument-dependent lookup, so googletest prints a Kept in failure messages instead of
// raw bytes.
void PrintTo(const Kept& kept, std::ostream* out)
{
    *out << "{" << kept.managerVersion << ", language " << kept.uiLanguage << ", apply "
         << kept.applyToFirmwareLanguage << ", product " << kept.productId << ", \"" << kept.firmwareLanguage
         << "\", \"" << kept.currentPath << "\"}";
}

// Whole UTF-8 characters only (a coarse check of the lead and continuation bytes).
bool IsUtf8(const std::string& bytes)
{
    // The index moves by the length of each whole sequence. A continuation byte can therefore only
    // be met as a lead when the text is broken.
    for (size_t at = 0; at < bytes.size();)
    {
        auto lead = static_cast<unsigned char>(bytes[at]);
        // Bytes 0x80 to 0xC1 are rejected as leads: they are continuation bytes or two-byte
        // overlong leads. For "é", bytes 0xC3 0xA9, the lead 0xC3 gives length 2, and 0xA9 & 0xC0
        // is 0x80.
        size_t length = lead < 0x80   ? 1
                        : lead < 0xC2 ? 0
                        : lead < 0xE0 ? 2
                        : lead < 0xF0 ? 3
                        : lead < 0xF5 ? 4
                                      : 0;
        // Also catches a sequence cut off at the end, such as a lone 0xE6 0x97.
        if (length == 0 || at + length > bytes.size())
            return false;
        // Each continuation byte must have its top bits set to 10.
        for (size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    // An empty string passes here. The caller rejects it separately.
    return true;
}

// UTF-8 without NUL, every line ended by CR LF and no CR or LF elsewhere.
bool IsValidConfigurationText(const std::string& bytes)
{
    // The search resumes after each pair, so "\r\n\r\n" counts two pairs. An isolated CR or LF is
    // not counted.
    size_t pairs = 0;
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++pairs;
    // Equal counts mean every CR starts a pair and every LF ends one. The last byte must be LF, so
    // the last line is terminated too. Example: "a\r\nb\n" has one pair but two LFs and fails.
    return IsUtf8(bytes) && bytes.find('\0') == std::string::npos && !bytes.empty() && bytes.back() == '\n' &&
           std::count(bytes.begin(), bytes.end(), '\r') == static_cast<std::ptrdiff_t>(pairs) &&
           std::count(bytes.begin(), bytes.end(), '\n') == static_cast<std::ptrdiff_t>(pairs);
}
} // namespace

class ConfigurationTest : public ::testing::Test
{
protected:
    // Resources are registered once for the whole suite, before any window is created.
    static void SetUpTestSuite() { RegisterProgramResources(); }
    // A session's end asks every later run to stop too; the next test starts clean.
    void TearDown() override { ResetDeviceRunsForTest(); }

    // A main window that has run its start-up with the IMG folder as it is now.
    std::unique_ptr<CUpdaterDlg> OpenWindow()
    {
        // Create runs the start-up, including reading the configuration. The window is not shown
        // unless the test shows it.
        auto dlg = std::make_unique<CUpdaterDlg>();
        EXPECT_TRUE(dlg->Create(IDD_UPDATER_DIALOG));
        return dlg;
    }
    // Writes the file, then reads back what a freshly started window took from it. That window is
    // destroyed at the end of the statement.
    Kept LoadedFrom(const std::string& bytes)
    {
        folder->WriteFile(kFileName, bytes);
        return KeptOf(*OpenWindow());
    }

    FakeClock clock;
    // Each test starts with an empty program folder. Tests that need a clean one mid-test replace
    // it, destroying the old folder first.
    std::unique_ptr<TempProgramFolder> folder = std::make_unique<TempProgramFolder>();
};

// Each row sets every kept field and compares the whole written file byte for byte.
TEST_F(ConfigurationTest, WritesTheKeysInOrderWithCrLf)
{
    struct Row
    {
        const char* name;
        int uiLanguage;
        BOOL apply;
        int productId;
        const char* firmwareLanguage;
        const char* currentPath;
        // Product ids are written in decimal: 0x4D10 is 19728 and 0x3020 is 12320. An empty
        // firmware language or path leaves its line out.
        std::string bytes;
    };
    // clang-format off
    const Row rows[] = {
        {"no current path", UI_LANG_GERMAN, FALSE, 0x4D10, "Finnish", "",
         "keyManagerVersion=v1.2\r\nkeyManagerLanguage=German\r\nkeyApplyToFirmwareLanguage=0\r\n"
         "keyDeviceTarget=19728\r\nkeyFirmwareLanguage=Finnish\r\n"},
        {"no firmware language", UI_LANG_POLISH, TRUE, 0, "", "/home/user/firmware/",
         "keyManagerVersion=v1.2\r\nkeyManagerLanguage=Polish\r\nkeyApplyToFirmwareLanguage=1\r\n"
         "keyDeviceTarget=0\r\nkeyCurrentPath=/home/user/firmware/\r\n"},
        {"both texts", UI_LANG_CHINESE, TRUE, 0x3020, "Brazilian Portuguese", "/mnt/käyttäjä/a=b/",
         "keyManagerVersion=v1.2\r\nkeyManagerLanguage=Chinese\r\nkeyApplyToFirmwareLanguage=1\r\n"
         "keyDeviceTarget=12320\r\nkeyFirmwareLanguage=Brazilian Portuguese\r\n"
         "keyCurrentPath=/mnt/käyttäjä/a=b/\r\n"},
        // A line break would split the line and could pass for another key on the next start.
        {"path with a line break", UI_LANG_ENGLISH, TRUE, 0, "English", "/tmp/x\nkeyDeviceTarget=1/",
         "keyManagerVersion=v1.2\r\nkeyManagerLanguage=English\r\nkeyApplyToFirmwareLanguage=1\r\n"
         "keyDeviceTarget=0\r\nkeyFirmwareLanguage=English\r\n"},
    };
    // clang-format on
    auto dlg = OpenWindow();
    // One window serves all rows. Each save must replace the whole file, or an earlier row's lines
    // would remain.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The written version stays v1.2, as every expected text shows.
        dlg->m_managerVersionText = "v9.9"; // the file names this manager's version, not the one read
        dlg->UiLanguageChosen(row.uiLanguage);
        dlg->ApplyToFirmwareLanguageChosen(row.apply);
        // Written directly into the device state, without a real device.
        DeviceEdit(*dlg)->m_productId = row.productId;
        dlg->FirmwareLanguageChosen(row.firmwareLanguage);
        dlg->FolderUsed(row.currentPath);
        // A return of 1 is the answer that lets the window close. The later tests show it is also
        // given when the write fails.
        EXPECT_EQ(dlg->SaveConfiguration(), 1);
        EXPECT_EQ(folder->ReadFile(kFileName), row.bytes);
    }
}

// Non-ASCII characters and '=' in the path must survive a write and a fresh read.
TEST_F(ConfigurationTest, RoundTripKeepsEveryField)
{
    auto first = OpenWindow();
    first->UiLanguageChosen(UI_LANG_KOREAN);
    first->ApplyToFirmwareLanguageChosen(FALSE);
    DeviceEdit(*first)->m_productId = 0x4D30;
    first->FirmwareLanguageChosen("European Portuguese");
    first->FolderUsed("/srv/ファームウェア/v=2/");
    ASSERT_EQ(first->SaveConfiguration(), 1);

    // The version comes back as v1.2 because the save wrote it, not because it was set.
    Kept expected{"v1.2", UI_LANG_KOREAN, FALSE, 0x4D30, "European Portuguese", "/srv/ファームウェア/v=2/"};
    // The second window starts up while the first still exists. It sees only what the file holds.
    EXPECT_EQ(KeptOf(*OpenWindow()), expected);
}

// Worked example: head is 24 + 16 = 40 bytes, so the filler is 983 'a'. "é" then starts at byte 24
// + 15 + 1 + 983 = 1023.
TEST_F(ConfigurationTest, ACharacterAcrossTheFirstKilobyteStaysWhole)
{
    // The two bytes of "é" lie on either side of byte 1024.
    std::string head = "keyManagerVersion=v1.2\r\nkeyCurrentPath=/";
    std::string path = "/" + std::string(1023 - head.size(), 'a') + "é/";
    std::string bytes = "keyManagerVersion=v1.2\r\nkeyCurrentPath=" + path + "\r\n";
    // Guards the arithmetic: if the head changes, the test fails here rather than testing nothing.
    ASSERT_EQ(bytes.substr(1023, 2), "é");
    // The path must come back byte for byte, so the character split across bytes 1023 and 1024 is
    // read whole.
    EXPECT_EQ(LoadedFrom(bytes).currentPath, path);
}

// The reader accepts LF-only lines and trims blanks and tabs around the key and the value. Fields
// the file does not mention keep their start values.
TEST_F(ConfigurationTest, ReadsLfOnlyAndLooseLines)
{
    struct Row
    {
        const char* name;
        std::string bytes;
        Kept kept;
    };
    // clang-format off
    const Row rows[] = {
        {"LF only, blanks around the parts",
         "keyManagerLanguage = German\nkeyDeviceTarget=19728\n",
         {"v0.0", UI_LANG_GERMAN, TRUE, 0x4D10, "English", ""}},
        {"tabs, empty lines, last line without a line end",
         "\n\n\tkeyApplyToFirmwareLanguage\t=\t0\t\r\n\r\n\nkeyFirmwareLanguage= Czech ",
         {"v0.0", UI_LANG_ENGLISH, FALSE, 0, "Czech", ""}},
        {"further = stay in the value",
         "keyCurrentPath=/data/a=b/==/\n",
         {"v0.0", UI_LANG_ENGLISH, TRUE, 0, "English", "/data/a=b/==/"}},
        {"a key twice takes its last value",
         "keyDeviceTarget=19728\nkeyManagerLanguage=french\nkeyDeviceTarget=12320\n",
         {"v0.0", UI_LANG_FRENCH, TRUE, 0x3020, "English", ""}},
        {"any non-zero number applies, the target is taken without range check",
         "keyApplyToFirmwareLanguage=-7\nkeyDeviceTarget=-5\nkeyManagerVersion=v3.4rc1\n",
         {"v3.4rc1", UI_LANG_ENGLISH, TRUE, -5, "English", ""}},
        {"digits before other characters count",
         "keyDeviceTarget=19728abc\nkeyApplyToFirmwareLanguage=0x1\n",
         {"v0.0", UI_LANG_ENGLISH, FALSE, 19728, "English", ""}},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        // The row's name labels any failure inside the loop.
        SCOPED_TRACE(row.name);
        // Rows show the reading rules. The key is split off at the first '='. A repeated key keeps
        // its last value. Language names match without regard to case. A number is read from its
        // leading digits ("19728abc" gives 19728, "0x1" gives 0). Any non-zero apply value counts
        // as TRUE.
        EXPECT_EQ(LoadedFrom(row.bytes), row.kept);
    }
}

// Every rejected input leaves the start state. Whatever was read, the next save must still write
// valid text that reads back the same.
TEST_F(ConfigurationTest, BadInputKeepsTheStartStateAndTheNextSaveIsValid)
{
    // A fixed seed gives the same 3000 bytes every run. That is longer than a kilobyte.
    std::mt19937 random(20261212);
    std::string randomBytes(3000, '\0');
    for (char& byte : randomBytes)
        byte = static_cast<char>(random() & 0xFF);

    struct Row
    {
        const char* name;
        bool fileExists;
        std::string bytes;
        Kept kept;
    };
    // clang-format off
    const Row rows[] = {
        {"missing file", false, "", {}},
        {"empty file", true, "", {}},
        {"unknown keys", true, "keyColour=red\nkeyDeviceTargets=19728\nmanagerLanguage=German\n", {}},
        {"keys in another case", true, "KeyManagerLanguage=German\nkeydevicetarget=19728\nKEYCURRENTPATH=/x/\n", {}},
        {"missing =", true, "keyManagerLanguage German\nkeyDeviceTarget\n=German\n = 19728\n", {}},
        {"non-numeric product id", true, "keyDeviceTarget=abc\n", {}},
        {"unknown language name", true, "keyManagerLanguage=Klingon\n", {}},
        {"a language that is no UI language", true, "keyManagerLanguage=Danish\n", {}},
        {"random bytes", true, randomBytes, {}},
        {"NUL bytes", true, "keyManagerLanguage=Ger\0man\nkey\0DeviceTarget=19728\n"s, {}},
        {"malformed UTF-8 in a value", true, "keyCurrentPath=/home/\xFF\xC3(/\nkeyFirmwareLanguage=\xE6\x97\n",
         {"v0.0", UI_LANG_ENGLISH, TRUE, 0, "\xEF\xBF\xBD\xEF\xBF\xBD", "/home/\xEF\xBF\xBD\xEF\xBF\xBD(/"}},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        // Unlike language names, keys are case-sensitive: "KeyManagerLanguage" is ignored. Lines
        // without '=' or with an empty key are ignored too.
        SCOPED_TRACE(row.name);
        // Destroying the old folder first keeps a row's file from reaching the next one.
        folder.reset(); // the old folder gives back the program folder when it goes
        folder = std::make_unique<TempProgramFolder>();
        if (row.fileExists)
            folder->WriteFile(kFileName, row.bytes);
        auto dlg = OpenWindow();
        EXPECT_EQ(KeptOf(*dlg), row.kept);

        // The save succeeds even after a rejected or partly replaced read.
        ASSERT_EQ(dlg->SaveConfiguration(), 1);
        std::string written = folder->ReadFile(kFileName);
        // Random, NUL and malformed input must never leak into the written text.
        EXPECT_TRUE(IsValidConfigurationText(written)) << written;
        // Only the start-state rows have a known exact text. The malformed-UTF-8 row is checked by
        // rereading instead.
        if (row.kept == Kept{})
        {
            EXPECT_EQ(written, kStartStateBytes);
        }
        // A third window rereads what the save wrote, replaced characters included.
        Kept reread = KeptOf(*OpenWindow());
        // The save writes v1.2 whatever was read.
        EXPECT_EQ(reread.managerVersion, "v1.2");
        // Copies the expected version in so the remaining fields are compared as one value.
        reread.managerVersion = row.kept.managerVersion;
        EXPECT_EQ(reread, row.kept);
    }
}

TEST_F(ConfigurationTest, WithoutTheImgFolderNothingIsReadOrCreated)
{
    folder.reset();
    // The false argument leaves the folder without IMG, as the last check confirms.
    folder = std::make_unique<TempProgramFolder>(false);
    // A file at the folder root is not the configuration. Its German must not appear.
    folder->WriteFile("TarvoVelmixDeviceManager.kolvuconf", "keyManagerLanguage=German\n");
    auto dlg = OpenWindow();
    EXPECT_EQ(KeptOf(*dlg), Kept{});
    // The save still lets the window close and does not create the IMG folder.
    EXPECT_EQ(dlg->SaveConfiguration(), 1);
    EXPECT_FALSE(folder->Exists("IMG"));
}

TEST_F(ConfigurationTest, AnUnwritableFileStillLetsTheWindowClose)
{
    // Writing below the file's name makes it a directory, so the read gives nothing and the write
    // cannot succeed.
    folder->WriteFile("IMG/TarvoVelmixDeviceManager.kolvuconf/inside", "a directory in the file's place");
    auto dlg = OpenWindow();
    EXPECT_EQ(KeptOf(*dlg), Kept{});
    // A failed write does not keep the window open.
    EXPECT_EQ(dlg->SaveConfiguration(), 1);
}

TEST_F(ConfigurationTest, AFailedWriteKeepsTheEarlierFile)
{
    // The earlier file that a failed save must leave untouched, neither truncated nor half
    // written.
    folder->WriteFile(kFileName, kStartStateBytes);
    auto dlg = OpenWindow();
    dlg->UiLanguageChosen(UI_LANG_GERMAN);
    dlg->FolderUsed("/home/user/a folder with a long name for a longer file/");
    {
        // The new text is longer because of the long path and the German language name.
        FullDisk disk(40); // the new text is longer than this
        ASSERT_TRUE(disk.Active());
        // The save still returns 1 with the disk full.
        EXPECT_EQ(dlg->SaveConfiguration(), 1);
    }
    EXPECT_EQ(folder->ReadFile(kFileName), kStartStateBytes);
    // Nothing else is left in the folder.
    EXPECT_EQ(folder->FileNames("IMG"), std::vector<std::string>{"TarvoVelmixDeviceManager.kolvuconf"});
}

// The configuration file keeps what makes it the user's: its mode, a link in
// its place (the linked file gets the text); a pipe in its place is left as it
// is, and a read-only IMG folder keeps the earlier file. Nothing is ever left
// beside it. The read-only folder belongs to an ordinary user, who saves in a
// child process: root may write where the user may not.
TEST_F(ConfigurationTest, TheFileKeepsItsModeAndLinkOrStaysAsItWas)
{
    // arrange runs after the window has started. written says whether the German setting must
    // reach the file. byOrdinaryUser moves the save into the non-root child.
    struct Row
    {
        const char* name;
        std::function<void(TempFolder& folder)> arrange;
        bool written;
        bool byOrdinaryUser = false;
    };
    const Row rows[] = {
        {"a file only its owner may read",
         [](TempFolder& folder)
         {
             // Mode 0600 must still be 0600 after the save.
             folder.WriteFile(kFileName, kStartStateBytes);
             ::chmod(folder.File(kFileName), 0600);
         },
         true},
        {"a link to the user's own copy",
         [](TempFolder& folder)
         {
             // The link in IMG points through "../mine", so the link's own name must stay a link
             // and its target must receive the text.
             folder.WriteFile("mine/settings.conf", kStartStateBytes);
             ::chmod(folder.File("mine/settings.conf"), 0640);
             ::symlink("../mine/settings.conf", folder.File(kFileName));
         },
         true},
        {"a pipe", [](TempFolder& folder) { ::mkfifo(folder.File(kFileName), 0600); }, false},
        {"a read-only IMG folder",
         [](TempFolder& folder)
         {
             // The earlier text must remain when the folder itself cannot be written.
             folder.WriteFile(kFileName, kStartStateBytes);
             ::chmod(folder.File("IMG"), 0555);
             // The whole tree goes to the ordinary user, whose child process then meets the 0555
             // folder as a real restriction.
             GiveTreeTo(folder.Path(), ORDINARY_USER);
         },
         false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh folder.
        folder.reset();
        folder = std::make_unique<TempProgramFolder>();
        auto dlg = OpenWindow(); // before the pipe: reading one would wait for a writer
        row.arrange(*folder);
        // Listed before the save. Any temporary file left beside the configuration would change
        // this list.
        const std::vector<std::string> names = folder->FileNames("IMG");
        // stat follows the link, so for the link row this records the target's mode.
        struct stat was = {};
        ::stat(folder->File(kFileName), &was);
        // lstat records the entry itself: link, pipe or regular file.
        struct stat link = {};
        ::lstat(folder->File(kFileName), &link);
        dlg->UiLanguageChosen(UI_LANG_GERMAN);

        // Every row, the pipe and the read-only folder included, must still let the window close.
        EXPECT_EQ(row.byOrdinaryUser ? RunWithoutRootRights([&] { return dlg->SaveConfiguration(); })
                                     : dlg->SaveConfiguration(),
                  1);

        ::chmod(folder->File("IMG"), 0755);
        // The IMG folder's mode was put back to 0755 just above, so it can be listed and removed.
        EXPECT_EQ(folder->FileNames("IMG"), names) << "nothing beside it";
        struct stat nowLink = {};
        ::lstat(folder->File(kFileName), &nowLink);
        // The file type alone is compared. Replacing the link with a file, or the pipe with a
        // file, fails here.
        EXPECT_EQ(nowLink.st_mode & S_IFMT, link.st_mode & S_IFMT) << "a link stays a link, a pipe a pipe";
        // Only the pipe row stops here. The link row goes on with its regular target.
        if (!S_ISREG(was.st_mode))
            continue;
        struct stat now = {};
        ::stat(folder->File(kFileName), &now);
        // All permission bits, including setuid, setgid and sticky, must be unchanged.
        EXPECT_EQ(now.st_mode & 07777, was.st_mode & 07777);
        // The read-only row must keep the earlier text without the German line.
        EXPECT_EQ(folder->ReadFile(kFileName).find("keyManagerLanguage=German") != std::string::npos,
                  row.written);
    }
}

// Every piece of window state is moved away from the start, then one load must bring all of it
// back.
TEST_F(ConfigurationTest, StartStateResetsTheWindow)
{
    auto dlg = OpenWindow();
    dlg->PageShown(PAGE_DEVICE_SETTING);
    DeviceEdit(*dlg)->m_deviceRecognized = TRUE;
    DeviceEdit(*dlg)->m_subPageCount = 2;
    DeviceEdit(*dlg)->m_subPageKinds[0] = 1;
    DeviceEdit(*dlg)->m_subPageKinds[1] = 2;
    DeviceEdit(*dlg)->m_subPageIndex = 1;
    dlg->SubPageListOpened();
    dlg->NextConfirmHeld();
    dlg->WorkerStartedWaitingForOk();
    DeviceEdit(*dlg)->m_deviceStatusWord = 0x55;
    dlg->RunStarted();
    dlg->StatusJudged(FALSE);
    dlg->ProgressMade(40);
    DeviceEdit(*dlg)->m_productId = 0x4D10;
    dlg->UiLanguageChosen(UI_LANG_DUTCH);
    for (CWnd* control : {static_cast<CWnd*>(&dlg->m_progressBar), static_cast<CWnd*>(&dlg->m_percentSign),
                          static_cast<CWnd*>(&dlg->m_percentValue)})
        control->ShowWindow(SW_SHOW);
    // A range and position other than the start ones, so the reset of the bar is visible.
    dlg->m_progressBar.SetRange(0, 300);
    dlg->m_progressBar.SetPos(250);

    // The folder holds no configuration file, so the load finds nothing and must leave the start
    // state.
    dlg->LoadConfiguration();

    EXPECT_EQ(dlg->Page(), PAGE_NONE);
    EXPECT_FALSE(dlg->Device().m_deviceRecognized);
    EXPECT_EQ(dlg->Device().m_subPageCount, 0);
    EXPECT_EQ(dlg->Device().m_subPageKinds[0] | dlg->Device().m_subPageKinds[1] |
                  dlg->Device().m_subPageKinds[2],
              0);
    EXPECT_EQ(dlg->Device().m_subPageIndex, 0);
    EXPECT_FALSE(dlg->SubPageListOpen());
    EXPECT_FALSE(dlg->HoldsNextConfirm());
    EXPECT_FALSE(dlg->WorkerWaitsForOk());
    EXPECT_EQ(dlg->Device().m_deviceStatusWord, 0);
    EXPECT_FALSE(dlg->IsBusy());
    EXPECT_TRUE(dlg->StatusIsNormal());
    // -1 here stands for no progress shown.
    EXPECT_EQ(dlg->ProgressPercent(), -1);
    EXPECT_EQ(KeptOf(*dlg), Kept{});
    EXPECT_FALSE(dlg->m_progressBar.IsWindowVisible());
    EXPECT_FALSE(dlg->m_percentSign.IsWindowVisible());
    EXPECT_FALSE(dlg->m_percentValue.IsWindowVisible());
    int lower = -1, upper = -1;
    dlg->m_progressBar.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 100);
    EXPECT_EQ(dlg->m_progressBar.GetPos(), 0);
}

TEST_F(ConfigurationTest, SaveIsRefusedWhileBusyOrWithTheSubPageListOpen)
{
    // A simulated headset gives the window a real HID handle, so the save's closing of it can be
    // observed.
    SimulatedHeadset headsets;
    SimulatedDeviceSetup setup;
    setup.productId = 0x4D10;
    setup.path = "/dev/hidraw-config-test";
    headsets.AddDevice(setup);
    const std::string earlier = "keyManagerLanguage=Italian\r\n";

    struct Row
    {
        const char* name;
        BOOL busy;
        BOOL listOpen;
    };
    const Row rows[] = {{"busy", TRUE, FALSE}, {"sub-page list open", FALSE, TRUE}, {"both", TRUE, TRUE}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        folder->WriteFile(kFileName, earlier);
        auto dlg = OpenWindow();
        // Opened by the test and handed to the window. The save, not the test, must close it.
        HANDLE handle = HidOpen(setup.path.c_str());
        ASSERT_NE(handle, nullptr);
        DeviceEdit(*dlg)->m_hidHandle = handle;
        dlg->UiLanguageChosen(UI_LANG_RUSSIAN);
        if (row.busy)
            dlg->RunStarted();
        // Opens or closes the sub-page list so each row sets exactly the flags it names.
        row.listOpen ? dlg->SubPageListOpened() : dlg->SubPageListClosed();

        // A refused save returns 0, writes nothing and keeps the device handle open.
        EXPECT_EQ(dlg->SaveConfiguration(), 0);
        EXPECT_EQ(folder->ReadFile(kFileName), earlier);
        EXPECT_EQ(dlg->Device().m_hidHandle, handle);

        // Clearing both conditions makes the same save succeed.
        if (row.busy)
            dlg->RunEnded();
        dlg->SubPageListClosed();
        EXPECT_EQ(dlg->SaveConfiguration(), 1);
        // A successful save closes the HID handle and clears it from the device state.
        EXPECT_EQ(dlg->Device().m_hidHandle, nullptr);
        EXPECT_FALSE(CloseHandle(handle)); // already closed by the save
        // The Russian choice made before the refusal is what gets written.
        EXPECT_NE(folder->ReadFile(kFileName).find("keyManagerLanguage=Russian\r\n"), std::string::npos);
    }
}

// The session's end (a logout's signal, turned into WM_ENDSESSION) is a close
// the busy rule does not refuse: the configuration is kept whatever the
// window is doing, and the window ends. A session that goes on changes nothing.
TEST_F(ConfigurationTest, TheSessionsEndKeepsTheConfigurationWhateverTheWindowIsDoing)
{
    const std::string earlier = "keyManagerLanguage=Italian\r\n";
    struct Row
    {
        const char* name;
        BOOL busy;
        BOOL listOpen;
    };
    // The busy and sub-page-list rows, which make SaveConfiguration refuse, must still save at the
    // session's end.
    const Row rows[] = {{"idle", FALSE, FALSE}, {"busy", TRUE, FALSE}, {"sub-page list open", FALSE, TRUE}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        folder->WriteFile(kFileName, earlier);
        auto dlg = OpenWindow();
        dlg->ShowWindow(SW_SHOW);
        dlg->UiLanguageChosen(UI_LANG_RUSSIAN);
        if (row.busy)
            dlg->RunStarted();
        row.listOpen ? dlg->SubPageListOpened() : dlg->SubPageListClosed();

        // A wParam of FALSE says the session goes on. Nothing is written and the window stays.
        dlg->SendMessage(WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
        EXPECT_EQ(folder->ReadFile(kFileName), earlier) << "the session goes on";
        EXPECT_TRUE(dlg->IsWindowVisible());

        // A wParam of TRUE ends the session. The Russian choice is written even while busy or with
        // the list open.
        dlg->SendMessage(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        EXPECT_NE(folder->ReadFile(kFileName).find("keyManagerLanguage=Russian\r\n"), std::string::npos);
        EXPECT_FALSE(dlg->IsWindowVisible()) << "the window has ended";
    }
}

namespace
{
// A worker run started on its own, that goes on until released and says
// when it was asked to stop.
std::atomic<bool> g_workerReleased{false};
// Set by the worker thread and polled by the test, hence atomic.
std::atomic<bool> g_workerStopAsked{false};

class WorkerUntilReleased : public WorkerRun
{
public:
    // Releasing before the join ends the loop, so the thread stops even if the test stopped early
    // on an assertion.
    ~WorkerUntilReleased() override
    {
        g_workerReleased = true;
        Join();
    }

private:
    // Polls every millisecond. A stop request is only recorded; the loop ends only when the test
    // releases it.
    void Run() override
    {
        while (!g_workerReleased)
        {
            if (StopRequested())
                g_workerStopAsked = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};
} // namespace

// The session's end during a worker's run: the worker is asked to stop at its
// safe point and waited for while the window stays up, answers and says that
// the headset is finishing; only once the worker has ended is the
// configuration kept and the window ended.
TEST_F(ConfigurationTest, TheSessionsEndWaitsForARunningWorkerWithTheWindowAnswering)
{
    const std::string earlier = "keyManagerLanguage=Italian\r\n";
    folder->WriteFile(kFileName, earlier);
    auto dlg = OpenWindow();
    dlg->ShowWindow(SW_SHOW);
    dlg->UiLanguageChosen(UI_LANG_RUSSIAN);
    // Marks the window busy, as during a device update.
    dlg->RunStarted();
    g_workerReleased = false;
    g_workerStopAsked = false;
    WorkerUntilReleased worker;
    ASSERT_TRUE(worker.Start());
    // The started worker counts as one device run in progress, which the session's end must wait
    // for.
    ASSERT_EQ(DeviceRunsInProgress(), 1);

    dlg->SendMessage(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    // Waits up to about ten seconds of real time for the worker to see the stop request.
    for (int wait = 0; wait < 10000 && !g_workerStopAsked; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(g_workerStopAsked) << "the worker is asked to stop at its safe point";
    // The fake clock moves on and queued messages run, so a window that closed early would show it
    // here.
    for (int look = 0; look < 5; ++look)
    {
        clock.Advance(100);
        PumpMessages();
        EXPECT_TRUE(dlg->IsWindowVisible()) << "the window waits for the worker";
    }
    EXPECT_EQ(folder->ReadFile(kFileName), earlier) << "nothing is kept before the worker has ended";
    CString status;
    dlg->m_statusText.GetWindowText(status);
    // While waiting, the status line tells the user, in the chosen language, that the headset is
    // finishing.
    EXPECT_EQ(status, GetTextHeadsetFinishingUpdate(UI_LANG_RUSSIAN));
    EXPECT_EQ(DeviceRunsInProgress(), 1);

    // Lets the worker's loop end, so its run is counted out.
    g_workerReleased = true;
    for (int wait = 0; wait < 10000 && DeviceRunsInProgress() > 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(DeviceRunsInProgress(), 0);
    // The window notices that the run has ended only when its timers and messages are processed.
    clock.Advance(100);
    PumpMessages();
    EXPECT_FALSE(dlg->IsWindowVisible()) << "the window ends once the worker has";
    EXPECT_NE(folder->ReadFile(kFileName).find("keyManagerLanguage=Russian\r\n"), std::string::npos);
}

// A language picked with OK is on disk at once, before any close: an end the
// user did not ask for (a lost display, a killed process) cannot take it.
// Cancel writes nothing.
TEST_F(ConfigurationTest, ALanguagePickedIsKeptAtOnce)
{
    auto dlg = OpenWindow();
    dlg->ShowWindow(SW_SHOW);
    // The file must not exist at the start, so the first Cancel is checked against no file.
    ASSERT_FALSE(folder->Exists(kFileName));
    // Cancel comes before OK for each language, so a Cancel must also leave the file the previous
    // OK wrote.
    for (const LanguageDialogRow& row : g_languageDialogRows)
        for (int answer : {IDCANCEL, IDOK})
        {
            SCOPED_TRACE(std::to_string(row.language) + (answer == IDOK ? " OK" : " Cancel"));
            const int before = dlg->UiLanguage();
            // An empty string stands for no file, so a Cancel that created one would fail the
            // comparison.
            const std::string kept = folder->Exists(kFileName) ? folder->ReadFile(kFileName) : std::string();
            // The hook answers the modal dialog: it picks the row's radio button, then presses the
            // answer.
            ScopedModalHook hook(
                [&](CDialog& shown)
                {
                    UiClick(*shown.GetDlgItem(row.radioId));
                    UiClick(*shown.GetDlgItem(answer));
                });
            dlg->OnManagerLanguage();
            // Exactly one dialog was shown per pick.
            ASSERT_EQ(hook.Count(), 1);
            if (answer == IDCANCEL)
            {
                EXPECT_EQ(dlg->UiLanguage(), before);
                EXPECT_EQ(folder->Exists(kFileName) ? folder->ReadFile(kFileName) : std::string(), kept);
                continue;
            }
            EXPECT_EQ(dlg->UiLanguage(), row.language);
            // The file names the language in English whatever the interface language, followed by
            // CR LF.
            EXPECT_NE(folder->ReadFile(kFileName).find(std::string("keyManagerLanguage=") +
                                                       GetEnglishLanguageName(row.language).str() + "\r\n"),
                      std::string::npos);
        }
}

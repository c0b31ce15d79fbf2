/*
 * Tests the worker frame shared by the flashing workers: the preamble that reads and checks the
 * package, archives the device settings on the update page and reports the transfer start; the
 * failure and success endings; and the paced device opening. Each test uses the fixture's job and
 * context, bound to the test's thread, and WorkerFrameTest sets the connected product to the model
 * code written into its packages. The archive-notice tests run the preamble on a second thread,
 * which binds itself to the same run. The test thread then watches the job's state and either
 * clears the wait flag or raises the stop flag.
 */
#include "flashing/WorkerFrame.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/FlashingUtilities.h"
#include "tests/flashing/WorkerFixture.h"
#include "text/TextFunctions.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
// Written both as the connected product and as the model code of the built packages, so a package
// only fails the model check when a row builds it with another code, as 0x6A02 below does.
constexpr int PRODUCT = 0x6A01;

class WorkerFrameTest : public WorkerFixture
{
protected:
    void SetUp() override
    {
        WorkerFixture::SetUp();
        SetProduct(PRODUCT);
    }
    // True once a preamble has written the settings archive under the program folder's IMG folder.
    bool ArchiveExists() const { return m_programFolder.Exists("IMG/ZELKA-T.kolvuarch"); }

    // Filled by WorkerPreamble; the good-package test reads its image count afterwards.
    FirmwarePackage m_package;
};

// Waits (in real time, bounded) until the job reaches the state.
bool AwaitState(const UpdateJob& job, int state)
{
    // Polls in real time and yields, because the state is moved by the worker thread and not by
    // the fake clock; the ten-second bound turns a worker that never gets there into a failed
    // ASSERT instead of a hung run.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (job.m_state != state)
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}
} // namespace

TEST_F(WorkerFrameTest, EveryBadPackageEndsAsFirmwareCorruptedWithoutTag)
{
    // One image of 100 pattern bytes: the good package that the next rows spoil in one place each.
    std::string good = BuildPackage(PRODUCT, {{0, 0, PatternBytes(100), {}}});
    std::string corrupted = good;
    // Flipping the lowest bit of the last byte keeps the length and the layout, so only the digest
    // check can catch it.
    corrupted.back() ^= 0x01;
    std::string outside = good;
    // With one image there is one short entry, so this dword sits 12 bytes into the entry after
    // it; the value 1000 is what the row relies on to put the image outside the file.
    PutDword(outside, FIRMWARE_PACKAGE_HEADER_SIZE + FIRMWARE_PACKAGE_ENTRY_A_SIZE + 12,
             1000); // beyond the end
    struct Row
    {
        const char* name;
        std::string bytes; // empty: no file at all
        PackageReadState readState;
        int stateAfter;
    };
    // The state column shows where the checking state is set. With STATE_AFTER_READING, a file
    // that cannot be read (missing, or only 35 bytes) leaves JOB_STARTING, while packages that are
    // read but fail a check end in JOB_CHECKING_PACKAGE; STATE_BEFORE_OPENING moves to checking
    // even for a missing file.
    const Row rows[] = {
        {"missing file", "", STATE_AFTER_READING, JOB_STARTING},
        {"missing file, state set before opening", "", STATE_BEFORE_OPENING, JOB_CHECKING_PACKAGE},
        {"35 bytes", std::string(35, '\0'), STATE_AFTER_READING, JOB_STARTING},
        {"other model code", BuildPackage(0x6A02, {{0, 0, PatternBytes(100), {}}}), STATE_AFTER_READING,
         JOB_CHECKING_PACKAGE},
        {"digest differs", corrupted, STATE_AFTER_READING, JOB_CHECKING_PACKAGE},
        {"image outside the file", outside, STATE_AFTER_READING, JOB_CHECKING_PACKAGE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // SetUp does not reset the messages, the done flag or the failure count, so they are
        // cleared between TearDown and SetUp; the pair also rebuilds the run binding for each row.
        TearDown();
        m_job.m_messages.Clear();
        m_job.m_done = FALSE;
        m_failureEnds = 0;
        SetUp();
        // An empty row names a path in the temp folder that is never written.
        if (row.bytes.empty())
            m_job.m_packagePath = m_folder.File("absent.img");
        else
            WritePackage(row.bytes);

        // Whatever check catches the package, every row ends with the same untagged corrupted text
        // and a failed flag of 1.
        EXPECT_FALSE(WorkerPreamble(m_package, row.readState));
        ExpectFailure(GetTextFirmwareCorrupted, "", 1);
        EXPECT_EQ(m_job.m_state, row.stateAfter);
        EXPECT_EQ(m_transferStarts, 0);
        EXPECT_FALSE(ArchiveExists());
    }
    // The fixture leaves the page as the update page, so the English text pairs the update
    // headline with the corrupted detail.
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "Failed to update firmware. Firmware corrupted");
}

TEST_F(WorkerFrameTest, GoodPackageOnTheUpdatePageIsArchivedAndFlashingStarts)
{
    // A known value in setting slot 0, so that the archive's contents can be checked for it below.
    m_connected.m_deviceSettings.m_settings[0] = 1234;
    WritePackage(PRODUCT, {{0, 0, PatternBytes(3000), {}}, {1, 1, PatternBytes(10), {}}});

    ASSERT_TRUE(WorkerPreamble(m_package));
    EXPECT_EQ(m_job.m_state, JOB_FLASHING);
    EXPECT_EQ(m_job.m_failed, 0);
    EXPECT_FALSE(m_job.m_done);
    EXPECT_EQ(m_transferStarts, 1);
    EXPECT_EQ(m_package.GetImageCount(), 2);
    EXPECT_TRUE(ArchiveExists());
    EXPECT_NE(m_programFolder.ReadFile("IMG/ZELKA-T.kolvuarch").find("keyBasicSettingKORVI01=1234"),
              std::string::npos);
    EXPECT_FALSE(m_workerWaitsForOk);
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "On updating firmware.");
}

TEST_F(WorkerFrameTest, PackageWithoutImagesIsCorruptedAndRestoreWritesNoArchive)
{
    m_context.page = PAGE_FIRMWARE_RESTORE;
    // With no images the package is exactly its header; the restore page gives the restore
    // headline in the failure text.
    WritePackage(PRODUCT, {});
    ASSERT_EQ(GetFileLength(m_job.m_packagePath), FIRMWARE_PACKAGE_HEADER_SIZE);

    EXPECT_FALSE(WorkerPreamble(m_package));
    ExpectFailure(GetTextFirmwareCorrupted, "", 1);
    EXPECT_EQ(m_transferStarts, 0);
    EXPECT_FALSE(ArchiveExists());
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "Failed to restore firmware. Firmware corrupted");
}

TEST_F(WorkerFrameTest, RestoreWritesNoArchive)
{
    m_context.page = PAGE_FIRMWARE_RESTORE;
    // A good package on the restore page still starts flashing, but no archive is written.
    WritePackage(PRODUCT, {{0, 0, PatternBytes(10), {}}});

    ASSERT_TRUE(WorkerPreamble(m_package));
    EXPECT_EQ(m_job.m_state, JOB_FLASHING);
    EXPECT_FALSE(ArchiveExists());
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "On restoring firmware.");
}

TEST_F(WorkerFrameTest, FailedArchiveWaitsForTheNoticeOkThenFlashes)
{
    // With this program folder in place the archive cannot be written, so the preamble takes the
    // notice path.
    TempProgramFolder noImgFolder(false);
    WritePackage(PRODUCT, {{0, 0, PatternBytes(10), {}}});

    BOOL result = FALSE;
    std::thread worker(
        [&]
        {
            // The worker thread binds itself with the job's run number, as a flashing run's thread
            // does, so its reports pass the fixture's run-number check.
            WorkerRunBinding bound(m_job, m_context, m_job.RunNumber());
            result = WorkerPreamble(m_package);
        });
    // While the state is JOB_ARCHIVE_FAILED the worker has raised the wait flag, shows the backup
    // notice text and has not yet reported a transfer start.
    ASSERT_TRUE(AwaitState(m_job, JOB_ARCHIVE_FAILED));
    EXPECT_TRUE(m_workerWaitsForOk);
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "On updating firmware. about to make backup firmware");
    EXPECT_EQ(m_transferStarts, 0);
    // Clearing the flag stands for the notice's OK and lets the worker go on to the transfer.
    m_workerWaitsForOk = FALSE;
    worker.join();

    EXPECT_TRUE(result);
    EXPECT_EQ(m_job.m_state, JOB_FLASHING);
    EXPECT_EQ(m_job.m_failed, 0);
    // After the OK, the notice part of the message is gone again.
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "On updating firmware.");
}

// The program ends while the worker waits for the archive notice's OK:
// the wait gives way, and the road ends before its transfer, unanswered.
TEST_F(WorkerFrameTest, StopWhileWaitingForTheNoticeOkEndsBeforeTheTransfer)
{
    TempProgramFolder noImgFolder(false);
    WritePackage(PRODUCT, {{0, 0, PatternBytes(10), {}}});
    std::atomic<bool> stop{false};
    // The worker's wait for the OK also watches this flag, so setting it ends the wait without an
    // answer.
    m_context.stopRequested = &stop;

    BOOL result = TRUE;
    std::thread worker(
        [&]
        {
            WorkerRunBinding bound(m_job, m_context, m_job.RunNumber());
            result = WorkerPreamble(m_package);
        });
    ASSERT_TRUE(AwaitState(m_job, JOB_ARCHIVE_FAILED));
    stop = true;
    worker.join();

    EXPECT_FALSE(result);
    EXPECT_TRUE(m_workerWaitsForOk) << "the notice was never answered";
    EXPECT_EQ(m_transferStarts, 0);
    EXPECT_EQ(m_failureEnds, 1);
    EXPECT_TRUE(m_job.m_done);
    // A stop ends with the cannot-update detail and no tag, not with the corrupted text of a bad
    // package.
    ExpectFailureTexts(GetTextCannotUpdateFirmware, "");
}

TEST_F(WorkerFrameTest, FailureTextsCarryTheTagAndItsNumberInEveryLanguage)
{
    m_context.page = PAGE_FIRMWARE_RESTORE;
    // The tag's %d receives 2; this report writes the texts in every language but does not mark
    // the job done.
    ReportFlashFailure(GetTextCannotGetStatus, "[20][ai][%d]", 2);
    ExpectFailureTexts(GetTextCannotGetStatus, "[20][ai][2]");
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH),
              "Failed to restore firmware. Cannot get status[20][ai][2]");
    EXPECT_FALSE(m_job.m_done);

    m_job.m_failed = 0;
    // The stalled report then ends the run with tag [26] and sets the failed flag to 1, although
    // it was 0 beforehand.
    ReportUpdateStalled();
    ExpectFailure(GetTextCannotGetStatus, "[26]", 1);
}

TEST_F(WorkerFrameTest, FinishLeavesTheEndToTheDeviceBackTimer)
{
    m_job.m_failed = 0;
    // Set by hand because ExpectSuccess wants exactly one transfer start, and no transfer ran
    // here.
    m_transferStarts = 1;
    SetProgressTexts(nullptr);
    // Finishing with TRUE arms the device-back timer and leaves the job waiting for the device and
    // not done.
    FinishWorker(TRUE);
    ExpectSuccess();
    EXPECT_TRUE(m_job.m_waitingForButton);
}

TEST_F(WorkerFrameTest, OpeningTriesOncePerSecondUpToTheLimit)
{
    SimulatedHidDevice& device = AddDevice(PRODUCT);
    // The first three opens fail and each failure costs one pause on the fake clock, so the fourth
    // attempt succeeds after exactly three pauses.
    device.Faults().failFirstOpens = 3;
    DWORD start = GetTickCount();
    HANDLE handle = OpenDeviceWithAttempts(PRODUCT, 5);
    EXPECT_NE(handle, nullptr);
    EXPECT_EQ(GetTickCount() - start, 3 * WORKER_OPEN_PAUSE_MS);
    // The handle is passed so that it can be cleared, as the next check shows.
    CloseWorkerHandle(handle);
    EXPECT_EQ(handle, nullptr);

    device.Unplug();
    start = GetTickCount();
    // An unplugged device fails all 100 attempts, each followed by a pause, so the result is null
    // after 100 pauses.
    EXPECT_EQ(OpenDeviceWithAttempts(PRODUCT, 100), nullptr);
    EXPECT_EQ(GetTickCount() - start, 100 * WORKER_OPEN_PAUSE_MS);
}

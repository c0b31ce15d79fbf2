// A restore run to the end: the backup downloaded by the page's thread,
// flashed on the chip vendor's DFU road through the update page, followed by
// the update page's progress timer.
#include "platform/dfu/DfuFile.h"
#include "tests/flows/RestorePageFixture.h"
#include "tests/support/ChipPlayback.h"
#include "tests/support/ModalHook.h"
#include "text/StatusTexts.h"

namespace
{
class RestorePageFlashingTest : public RestorePageFixture
{
protected:
    RestorePageFlashingTest() : m_notices([](CDialog& dialog) { dialog.EndDialog(IDOK); }) {}

    // An archive of 4.2 for the 0x4D10 headset at 4.3 and its backup on the
    // server, the page loaded and the notices answered. Returns the archive.
    std::string PrepareBackup(SimulatedChip& chip)
    {
        chip.HoldEvents(true);
        SetDevice(0x4D10, 4, 3);
        WriteArchive("YORSKE", 0x4D10, "4.2", "keyIntercomVOX=1\r\n");
        m_server.Serve(REVISIONS_LIST, "YORSKE:v4.2:English:YORSKE_v4.2.img\n");
        m_server.Serve(std::string(SERVER_FOLDER) + "YORSKE_v4.2.img",
                       DfuFile::Compose("YORSKE#4D10", "backup"));
        EnterAndLoad();
        EXPECT_TRUE(Job().m_backupAvailable);
        return m_programFolder.ReadFile("IMG/YORSKE.kolvuarch");
    }
    void RunToEnd(int maxTicks = 40)
    {
        for (int i = 0; i < maxTicks && (m_main.IsBusy() || Job().m_state != JOB_IDLE); ++i)
        {
            Tick(500);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ScopedModalHook m_notices;
};

TEST_F(RestorePageFlashingTest, ARestoreRunsThroughDownloadAndDfuRoadToSuccess)
{
    SimulatedChip& chip = AttachChip(0x4D10);
    const std::string archive = PrepareBackup(chip);
    m_main.m_updatePage.m_finishTicks = 10; // left at 98 percent by an earlier run

    Page().StartRestore();
    WaitForDownload();
    EXPECT_EQ(m_main.m_updatePage.m_finishTicks, 0) << "the wait at 98 percent starts afresh";
    EXPECT_TRUE(m_main.IsBusy());
    EXPECT_EQ(Job().m_state, JOB_DFU_PREPARING);
    PlayChip(chip, m_main.m_updatePage); // reconfigure, download, manifest
    EXPECT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    RunToEnd();

    EXPECT_EQ(chip.InstalledFirmware(), "YORSKE#4D10");
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_RESTORE) << "recognised again, back on page 4";
    EXPECT_TRUE(m_main.Device().m_deviceRecognized);
    EXPECT_FALSE(m_main.m_recognitionPage.m_recordNotWritten);
    EXPECT_EQ(StatusLine(), "Firmware restored successfully");
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_EQ(m_programFolder.ReadFile("IMG/YORSKE.kolvuarch"), archive) << "a restore keeps the archive";
    EXPECT_FALSE(m_main.m_updatePage.m_job.m_done) << "the update page's job took no part";
}

TEST_F(RestorePageFlashingTest, ABackupReplacesTheModelsBackupsInOtherLanguages)
{
    SimulatedChip& chip = AttachChip(0x4D10);
    chip.HoldEvents(true);
    SetDevice(0x4D10, 4, 3);
    WriteArchive("YORSKE", 0x4D10, "4.2");
    m_server.Serve(REVISIONS_LIST, "YORSKE:v4.2:German:YORSKE_v4.2_de.img\n");
    m_server.Serve(std::string(SERVER_FOLDER) + "YORSKE_v4.2_de.img",
                   DfuFile::Compose("YORSKE#4D10", "backup"));
    const char* earlier[] = {"IMG/YORSKE.img", "IMG/YORSKE_fr.img", "IMG/YORSKE_es.img"};
    // Other products' files and other names of this one stay.
    const char* others[] = {"IMG/YORSKE-M_fr.img", "IMG/YORSKE_HD.img", "IMG/YORSKE_fr.txt",
                            "IMG/YORSKE_fra.img"};
    for (const char* name : earlier)
        m_programFolder.WriteFile(name, "old");
    for (const char* name : others)
        m_programFolder.WriteFile(name, "other");
    EnterAndLoad();
    ASSERT_TRUE(Job().m_backupAvailable);

    Page().StartRestore();
    WaitForDownload();
    PlayChip(chip, m_main.m_updatePage);
    RunToEnd();

    EXPECT_EQ(StatusLine(), "Firmware restored successfully");
    EXPECT_TRUE(m_programFolder.Exists("IMG/YORSKE_de.img"));
    for (const char* name : earlier)
        EXPECT_FALSE(m_programFolder.Exists(name)) << name;
    for (const char* name : others)
        EXPECT_EQ(m_programFolder.ReadFile(name), "other") << name;
}

TEST_F(RestorePageFlashingTest, ADeviceThatRefusesTheArchivedSettingsIsNoSuccess)
{
    SimulatedChip& chip = AttachChip(0x4D10);
    PrepareBackup(chip);
    Page().StartRestore();
    WaitForDownload();
    PlayChip(chip, m_main.m_updatePage);
    chip.RefuseWrites(true); // the write-back after the firmware
    RunToEnd();

    EXPECT_EQ(chip.InstalledFirmware(), "YORSKE#4D10");
    EXPECT_TRUE(m_main.m_recognitionPage.m_recordNotWritten);
    EXPECT_EQ(StatusLine(), "Failed to restore firmware. The device did not take the backed-up settings");
    EXPECT_EQ(m_main.GetStatusText(UI_LANG_GERMAN),
              GetTextPageFailed(PAGE_FIRMWARE_RESTORE, m_main.Device().m_deviceStatusWord, UI_LANG_GERMAN) +
                  ". Das Gerät hat die gesicherten Einstellungen nicht übernommen");
}
} // namespace

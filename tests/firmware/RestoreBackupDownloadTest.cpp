// The backup download of the restore page when it fails after the server has
// answered, or answers with nothing: an earlier backup of the same name stays
// as it was.
#include "tests/firmware/RestorePageFixture.h"
#include "tests/support/FullDisk.h"

#include <memory>

namespace
{
class RestoreBackupDownloadTest : public RestorePageFixture
{
};
} // namespace

TEST_F(RestoreBackupDownloadTest, AFailedDownloadKeepsTheEarlierBackup)
{
    struct Row
    {
        const char* name;
        bool cut;         // the transfer breaks off
        rlim_t diskBytes; // above 0: writing beyond this many bytes fails as on a full disk
        const char* status;
        bool emptyAnswer = false; // the server answers with no bytes at all
    };
    const Row rows[] = {
        {"empty answer", false, 0, "Failed to download latest firmware. Cannot connect to the server", true},
        {"transfer broken off", true, 0, "Failed to download latest firmware. Cannot connect to the server"},
        {"full disk", false, 3, "Failed to download latest firmware. Cannot open file"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string file = std::string(SERVER_FOLDER) + "b_fr.img";
        m_server.Serve(REVISIONS_LIST, "YORSKE:v4.2:French:b_fr.img\n");
        if (row.cut)
            m_server.ServeCut(file, "0123456789", 3);
        else
            m_server.Serve(file, row.emptyAnswer ? "" : "0123456789");
        m_programFolder.WriteFile("IMG/YORSKE_fr.img", "the earlier backup");
        SetDevice(0x4D10, 4, 3);
        WriteArchive("YORSKE", 0x4D10, "4.2");
        EnterAndLoad();
        ASSERT_TRUE(Job().m_backupAvailable);

        {
            std::unique_ptr<FullDisk> disk(row.diskBytes > 0 ? new FullDisk(row.diskBytes) : nullptr);
            Page().StartRestore();
            WaitForDownload();
        }
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_FALSE(m_main.StatusIsNormal());
        EXPECT_EQ(StatusLine(), CString(row.status));
        EXPECT_EQ(m_programFolder.ReadFile("IMG/YORSKE_fr.img"), "the earlier backup");
    }
}

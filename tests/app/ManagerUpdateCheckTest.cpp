/*
 * Tests of the manager's self-update check. A local HTTP server serves the software list,
 * HttpDownloadList fetches it as the page's worker would, and JudgeManagerUpdate turns the result
 * code and body into a ManagerUpdateCheck. The fixture points the server origin at the local
 * server in SetUp and clears it in TearDown, so URLs built by ServerVersionList reach the test
 * server only while a test runs. Further tests cover the version comparison, the wording of the
 * offer, an unreachable server, the 1 MiB bound on the list, and the folder a file dialog starts
 * in.
 */
#include "app/ManagerUpdateCheck.h"
#include "appservices/FileDialogFolder.h"
#include "appservices/HttpDownload.h"
#include "appservices/ServerAccess.h"

#include "tests/support/WindowThreadWaitsAllowed.h"
#include "text/TextFunctions.h"

#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{
// Must match the path that GetSoftwareListUrl builds after the origin.
const char* const kSoftwareList = "/veskbluetoothmanager/x64/Software";

class ManagerUpdateCheckTest : public testing::Test
{
protected:
    void SetUp() override { SetServerOrigin(m_server.Origin()); }
    void TearDown() override { SetServerOrigin(CString()); }

    // The body with N standing for the manager's name in the list.
    static std::string SoftwareList(const char* body)
    {
        CString text(body);
        // Every capital N becomes the manager's name. The bodies in the table use no capital N for
        // anything else.
        text.Replace("N", ServerVersionList::SOFTWARE_NAME);
        return text.str();
    }

    // The list downloaded as the page's worker downloads it, then judged.
    static ManagerUpdateCheck CheckForManagerUpdate()
    {
        char* body = nullptr;
        // The result is -1 on any failure. The body comes back in memory the caller frees with
        // std::free, and freeing it is harmless when it is still null.
        const int result = HttpDownloadList(ServerVersionList::GetSoftwareListUrl(), &body);
        ManagerUpdateCheck check = JudgeManagerUpdate(result, body);
        std::free(body);
        return check;
    }

    // The test's thread stands in for the page's worker that downloads the list.
    WindowThreadWaitsAllowed m_downloadWaits;
    LocalHttpServer m_server;
};
} // namespace

// The rows put the running version at 1.2.0. 1.2.1 and 1.10.0 are newer, while 1.1.99 and 1.2 with
// build -1 are not. Minor is compared as a number, so 10 is greater than 2.
TEST(ManagerVersionTest, OnlyReleasesAfterThisOneAreNewer)
{
    struct Row
    {
        int major, minor, build;
        BOOL newer;
    };
    const Row rows[] = {
        {1, 2, 0, FALSE}, {1, 2, 1, TRUE},  {1, 3, 0, TRUE},   {2, 0, 0, TRUE},  {1, 1, 99, FALSE},
        {0, 9, 9, FALSE}, {0, 0, 0, FALSE}, {1, 2, -1, FALSE}, {2, -1, 0, TRUE}, {1, 10, 0, TRUE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.major << "." << row.minor << "." << row.build);
        EXPECT_EQ(IsNewerManagerVersion(row.major, row.minor, row.build), row.newer);
    }
}

// When no valid row for the manager is found, the release stays at 1.2.0 with no file. A version
// without a dot reads as 0.0 but keeps its build and file. A file name containing a path separator
// gives no file and no offer.
TEST_F(ManagerUpdateCheckTest, TheSoftwareListDecidesTheOffer)
{
    struct Row
    {
        const char* name;
        const char* body;
        int status;
        BOOL loaded;
        BOOL offer;
        int major, minor, build;
        const char* file;
    };
    // clang-format off
    const Row rows[] = {
        {"newer release with build",  "N : v1.3 : Setup.exe\r\nN : 7\r\n",  200, TRUE,  TRUE,  1, 3, 7, "Setup.exe"},
        {"this release",              "N:v1.2:Setup.exe\nN:0\n",             200, TRUE,  FALSE, 1, 2, 0, "Setup.exe"},
        {"this release, build 1",     "N:v1.2:Setup.exe\nN:1\n",             200, TRUE,  TRUE,  1, 2, 1, "Setup.exe"},
        {"next major",                "N:v2.0:Setup2.exe\n",                 200, TRUE,  TRUE,  2, 0, 0, "Setup2.exe"},
        {"older release",             "N:v1.1:Old.exe\nN:9\n",               200, TRUE,  FALSE, 1, 1, 9, "Old.exe"},
        {"other products only",       "Other:v9.0:Other.exe\n",              200, TRUE,  FALSE, 1, 2, 0, ""},
        {"malformed: no fields",      "<html><body>Moved</body></html>\n",   200, TRUE,  FALSE, 1, 2, 0, ""},
        {"malformed: binary bytes",   "\x01\x02\xff:\xfe\n\x7f",             200, TRUE,  FALSE, 1, 2, 0, ""},
        {"malformed: version no dot", "N:v13:Setup.exe\nN:4\n",              200, TRUE,  FALSE, 0, 0, 4, "Setup.exe"},
        {"file outside the folder",   "N:v9.9:../../bin/evil\n",             200, TRUE,  FALSE, 1, 2, 0, ""},
        {"file with a folder",        "N:v9.9:sub\\Setup.exe\n",             200, TRUE,  FALSE, 1, 2, 0, ""},
        {"empty list",                "",                                    200, FALSE, FALSE, 1, 2, 0, ""},
        {"not found",                 "N:v9.9:Setup.exe\n",                  404, FALSE, FALSE, 1, 2, 0, ""},
        {"server error",              "N:v9.9:Setup.exe\n",                  500, FALSE, FALSE, 1, 2, 0, ""},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_server.Serve(kSoftwareList, SoftwareList(row.body), row.status);
        ManagerUpdateCheck check = CheckForManagerUpdate();
        EXPECT_EQ(check.listLoaded, row.loaded);
        EXPECT_EQ(check.offerUpdate, row.offer);
        EXPECT_EQ(check.release.major, row.major);
        EXPECT_EQ(check.release.minor, row.minor);
        EXPECT_EQ(check.release.build, row.build);
        EXPECT_EQ(check.release.file, row.file);
        if (row.status != 200)
        {
            // Any status other than 200 gives a result of -1, whatever the body says.
            EXPECT_EQ(check.listResult, -1);
        }
    }
}

TEST_F(ManagerUpdateCheckTest, TheOfferNamesTheRelease)
{
    m_server.Serve(kSoftwareList, SoftwareList("N:v1.3:Setup.exe\nN:7\n"));
    ManagerUpdateCheck check = CheckForManagerUpdate();
    ASSERT_TRUE(check.offerUpdate);
    EXPECT_EQ(
        GetTextNewerManagerAvailable(check.release.major, check.release.minor, check.release.build, 0),
        "Newer version of Tarvo Velmix Device Manager is available. Would you like to update Tarvo Velmix "
        "Device Manager to v1.3.7?\n\nPressing the [YES] button will close this program, start "
        "downloading the update and guide to installation.\nPressing the [NO] button will start Tarvo "
        "Velmix Device Manager v1.2 without updating.");
}

TEST_F(ManagerUpdateCheckTest, AnUnreachableServerOffersNothingAndAllowsAnotherCheck)
{
    // The server is created only to get an origin and is then destroyed, so nothing listens there.
    auto gone = std::make_unique<LocalHttpServer>();
    CString origin = gone->Origin();
    gone.reset();
    SetServerOrigin(origin);
    ManagerUpdateCheck check = CheckForManagerUpdate();
    EXPECT_EQ(check.listResult, -1);
    EXPECT_FALSE(check.listLoaded);
    EXPECT_FALSE(check.offerUpdate);
}

TEST_F(ManagerUpdateCheckTest, ASoftwareListOverTheListBoundIsNotRead)
{
    // A newer release that only a list longer than 1 MiB offers.
    std::string list = SoftwareList("N:v1.3:Setup.exe\n");
    // Padding with newlines makes the list exactly 1 MiB plus one byte, one byte over the bound.
    list.resize(1024 * 1024 + 1, '\n');
    m_server.Serve(kSoftwareList, list);
    ManagerUpdateCheck check = CheckForManagerUpdate();
    EXPECT_EQ(check.listResult, -1);
    EXPECT_FALSE(check.listLoaded);
    EXPECT_FALSE(check.offerUpdate);

    // At exactly 1 MiB the list is read, and the result is its byte count.
    list.resize(1024 * 1024);
    m_server.Serve(kSoftwareList, list);
    check = CheckForManagerUpdate();
    EXPECT_EQ(check.listResult, 1024 * 1024);
    EXPECT_TRUE(check.offerUpdate);
}

TEST(FileDialogFolderTest, StartFolderAndRememberedFolder)
{
    TempProgramFolder program;
    // With no remembered folder, the start folder is the program's IMG folder with a trailing
    // slash.
    EXPECT_EQ(GetFileDialogFolder(""), program.ImgFolder() + "/");
    EXPECT_EQ(GetFileDialogFolder("/media/usb/installers/"), "/media/usb/installers/");

    struct Row
    {
        const char* path;
        const char* folder;
    };
    // The folder is everything up to and including the last slash; a path without a slash gives an
    // empty folder.
    const Row rows[] = {
        {"/home/user/Downloads/Setup.exe", "/home/user/Downloads/"},
        {"/Setup.exe", "/"},
        {"/home/user/Downloads/", "/home/user/Downloads/"},
        {"Setup.exe", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(GetFolderOfPath(row.path), row.folder);
    }
}

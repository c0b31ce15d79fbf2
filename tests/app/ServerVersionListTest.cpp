/*
 * Table tests of ServerVersionList's text handling. They cover how the software release is read
 * from a list body, how a line is split into trimmed colon fields, how a body is cut into lines,
 * how a version field is read, and which file names count as plain. A last test downloads the
 * software list from a local server with HttpDownloadList and parses the block. Whenever no usable
 * release line is found, the release reads 1.2, build 0, with an empty file name.
 */
#include "appservices/ServerVersionList.h"
#include "appservices/HttpDownload.h"
#include "appservices/ServerAccess.h"

#include "tests/support/LocalHttpServer.h"
#include "tests/support/WindowThreadWaitsAllowed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

// A release line is NAME:vX.Y:file and a build line is NAME:n. Among build lines before the
// release line, the last one counts. After the release line, only the very next line is examined,
// so "N:v1.4:S.exe\nOther:1\nN:8" leaves build 0.
TEST(ServerVersionListTest, SoftwareListReading)
{
    struct Row
    {
        const char* name;
        const char* body;
        int major, minor, build;
        const char* file;
    };
    // N stands for the manager's name in the bodies below.
    // clang-format off
    const Row rows[] = {
        {"release then build, blanks around the colons",
         " N : v1.3 : Setup.exe \n N : 7 \n",                     1, 3, 7, "Setup.exe"},
        {"build then release",
         "N:7\nN:v1.3:Setup.exe\n",                               1, 3, 7, "Setup.exe"},
        {"CR LF line ends",
         "N:v1.3:Setup.exe\r\nN:7\r\n",                           1, 3, 7, "Setup.exe"},
        {"a line of \\r only is the one more line examined",
         "N:v1.3:Setup.exe\r\n\r\nN:7\r\n",                       1, 3, 0, "Setup.exe"},
        {"empty lines are skipped, a last line without LF counts",
         "\n\nN:v1.3:Setup.exe\n\n\nN:7",                         1, 3, 7, "Setup.exe"},
        {"one colon makes a build line reading 0",
         "N:v1.3\n",                                              1, 2, 0, ""},
        {"no dot in the version",
         "N:v13:Setup.exe\nN:4\n",                                0, 0, 4, "Setup.exe"},
        {"two release lines: only the first counts",
         "N:v1.3:A.exe\nN:v2.0:B.exe\nN:9\n",                     1, 3, 0, "A.exe"},
        {"the last of several earlier build lines counts",
         "N:3\nN:5\nN:v1.4:S.exe\n",                              1, 4, 5, "S.exe"},
        {"other names and forms before the release are passed over",
         "Other:v9.9:x.exe\nOther:5\nN\nN:v1.4:S.exe\nN:2\n",     1, 4, 2, "S.exe"},
        {"reading stops after the line that follows the release",
         "N:v1.4:S.exe\nOther:1\nN:8\n",                          1, 4, 0, "S.exe"},
        {"names compare case-sensitively",
         "n:v1.3:Setup.exe\n",                                    1, 2, 0, ""},
        {"a line that starts with a colon has no fields",
         ":N:v1.3:Setup.exe\n",                                   1, 2, 0, ""},
        {"a further colon stays in the file, which is then no plain name",
         "N:v1.3:C:Setup.exe\n",                                  1, 2, 0, ""},
        {"a file outside the folder is not offered",
         "N:v1.3:../Setup.exe\nN:7\n",                            1, 2, 0, ""},
        {"an empty body",
         "",                                                      1, 2, 0, ""},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CString body(row.body);
        // Every capital N becomes the name, so the bodies use no other capital N.
        body.Replace("N", ServerVersionList::SOFTWARE_NAME);
        // A release whose file is not a plain name is dropped whole. "../Setup.exe" and
        // "C:Setup.exe" both leave version 1.2 and build 0.
        SoftwareRelease release = ServerVersionList(body).ReadSoftwareRelease();
        EXPECT_EQ(release.major, row.major);
        EXPECT_EQ(release.minor, row.minor);
        EXPECT_EQ(release.build, row.build);
        EXPECT_EQ(release.file, row.file);
    }
}

TEST(ServerVersionListTest, FieldsForTheFirmwareLists)
{
    struct Row
    {
        const char* line;
        int maxFields;
        std::vector<const char*> fields;
    };
    // Fields are trimmed of blanks and a trailing CR. At most maxFields-1 colons split the line,
    // so "fw:en.img" survives as the last field. An empty middle field is kept, a line without a
    // colon is one field, and a leading colon yields no fields at all.
    const Row rows[] = {
        {" key : v2.1 : English : fw_en.img\r", 4, {"key", "v2.1", "English", "fw_en.img"}},
        {"key:v2.1:English:fw:en.img", 4, {"key", "v2.1", "English", "fw:en.img"}},
        {"key:v2.1:fw.img", 4, {"key", "v2.1", "fw.img"}},
        {"key : 12", 4, {"key", "12"}},
        {"key::fw.img", 4, {"key", "", "fw.img"}},
        {"no colon", 4, {"no colon"}},
        {":key:v1.0:fw.img", 4, {}},
        {"\r", 4, {""}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.line);
        std::vector<CString> fields = ServerVersionList::SplitFields(row.line, row.maxFields);
        ASSERT_EQ(fields.size(), row.fields.size());
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i], row.fields[i]);
    }

    // Lines are cut at LF and empty lines are dropped. A CR stays on its line, so "\r\n\r\n" gives
    // "b:2\r" and a line of just "\r". A last line without LF is kept.
    ServerVersionList list("a:1\n\nb:2\r\n\r\nc:3");
    std::vector<CString> expected = {"a:1", "b:2\r", "\r", "c:3"};
    EXPECT_EQ(list.GetLines(), expected);

    int major = -1, minor = -1;
    ServerVersionList::ParseVersionField("v2.13", major, minor);
    EXPECT_EQ(major, 2);
    EXPECT_EQ(minor, 13);
    // After the dropped '2', ".13" is read and both outputs become 0. They are overwritten, not
    // left at the earlier 2 and 13.
    ServerVersionList::ParseVersionField("2.13", major, minor); // the first character is dropped unread
    EXPECT_EQ(major, 0);
    EXPECT_EQ(minor, 0);
}

TEST(ServerVersionListTest, OnlyPlainFileNamesServeAsLocalNames)
{
    // Spaces, dots and several dots inside a name are allowed.
    for (const char* plain : {"Setup.exe", "fw_1.2.img", "TarvoVelmix Setup v1.3.exe"})
    {
        SCOPED_TRACE(plain);
        EXPECT_TRUE(ServerVersionList::IsPlainFileName(plain));
    }
    // Rejected are an empty name, "..", any slash or backslash, and a drive-letter colon.
    for (const char* unsafe : {"", "..", "../fw.img", "sub/fw.img", "/etc/passwd", "..\\fw.img", "C:fw.img"})
    {
        SCOPED_TRACE(unsafe);
        EXPECT_FALSE(ServerVersionList::IsPlainFileName(unsafe));
    }
}

TEST(ServerVersionListTest, TheSoftwareListIsInTheSoftwareFolder)
{
    // The list is downloaded straight from the test's thread, which stands in
    // for the worker of a list download run.
    WindowThreadWaitsAllowed downloadWaits;
    LocalHttpServer server;
    SetServerOrigin(server.Origin());
    CString body = CString::Formatted("%s : v1.3 : Setup.exe\r\n%s : 7\r\n", ServerVersionList::SOFTWARE_NAME,
                                      ServerVersionList::SOFTWARE_NAME);
    server.Serve("/veskbluetoothmanager/x64/Software", body.str());
    // The software list sits in the software folder, named "Software".
    EXPECT_EQ(ServerVersionList::GetSoftwareListUrl(), GetSoftwareBaseUrl() + "Software");

    char* block = nullptr;
    // HttpDownloadList returns the body's length. The block it fills ends in a zero, so it can be
    // parsed as text, and the caller frees it with free.
    ASSERT_EQ(HttpDownloadList(ServerVersionList::GetSoftwareListUrl(), &block), body.GetLength());
    SoftwareRelease release = ServerVersionList(block).ReadSoftwareRelease();
    std::free(block);
    EXPECT_EQ(release.major, 1);
    EXPECT_EQ(release.minor, 3);
    EXPECT_EQ(release.build, 7);
    EXPECT_EQ(release.file, "Setup.exe");

    // The list in the firmware folder is not the one asked for; a 404 page is no list.
    server.Serve("/veskbluetoothmanager/x64/Software", "", 404);
    server.Serve("/veskbluetoothmanager/Software", body.str());
    block = nullptr;
    EXPECT_EQ(HttpDownloadList(ServerVersionList::GetSoftwareListUrl(), &block), -1);
    // On failure the pointer is left as it was, here null.
    EXPECT_EQ(block, nullptr);
    SetServerOrigin("");
}

// The readers of the "Firmware" and "Revisions" lists on their own.
#include "firmware/FirmwareVersionList.h"
#include "flashing/UpdateJob.h"
#include "model/DeviceSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Expected outcome of reading one "Firmware" list; selected is the index ReadFirmwareList returns,
// and it is -1 in rows without languages.
struct FirmwareRow
{
    const char* name;
    const char* list;
    const char* firmwareLanguage;
    FirmwareVersion version;
    const char* file;
    std::vector<const char*> languages;
    int selected;
};

// Each row reads a list for "YORSKE"; the first gives {3, 4, 0, 12}: v3.4 from the release line,
// 12 from the build line after it, and the later v9.9 line ignored.
TEST(UpdatePageVersionListTest, FirmwareListRules)
{
    // clang-format off
    const FirmwareRow rows[] = {
        {"build line after the release line sets the number",
         "YORSKE:v3.4:y.img\nYORSKE:12\nYORSKE:v9.9:later.img\n", "", {3, 4, 0, 12}, "y.img", {}, -1},
        {"a line of another name after the release line ends the list",
         "YORSKE:v3.4:y.img\nOTHER:7\n", "", {3, 4, 0, 0}, "y.img", {}, -1},
        {"the first release line wins",
         "YORSKE:v3.4:y.img\nYORSKE:v3.5:z.img\n", "", {3, 4, 0, 0}, "y.img", {}, -1},
        {"languages in list order, repeated ones once, the firmware language chosen",
         "X:v1.0:a.img\nYORSKE:v3.4:English:e.img\nYORSKE:v3.4:Spanish:s.img\nYORSKE:v3.4:ENGLISH:e2.img\n"
         "YORSKE:v3.4:Dutch:d.img\nYORSKE:v3.5:z.img\n",
         "spanish", {3, 4, 0, 0}, "s.img", {"English", "Spanish", "Dutch"}, 1},
        {"an OTA line of the model ends the languages",
         "YORSKE:v3.4:English:e.img\nYORSKE:v3.4:OTA:o.img\nYORSKE:v3.4:Dutch:d.img\n",
         "", {3, 4, 0, 0}, "e.img", {"English"}, 0},
        {"a line whose file is not a plain name counts as another model's",
         "YORSKE:v3.4:bad/y.img\nYORSKE:v3.3:y.img\n", "", {3, 3, 0, 0}, "y.img", {}, -1},
        {"an empty version ends the splitting: a build line, passed over before the model's lines",
         "YORSKE::v9.9:bad.img\nYORSKE:v3.4:y.img\n", "", {3, 4, 0, 0}, "y.img", {}, -1},
        {"an empty language ends the splitting: the file keeps the colon",
         "YORSKE:v3.4::e.img\nYORSKE:v3.3:y.img\n", "", {3, 3, 0, 0}, "y.img", {}, -1},
    };
    // clang-format on
    for (const FirmwareRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        UpdateJob job;
        // A freshly reset job for each row, so no row sees the previous row's version or
        // languages.
        job.Reset(UPDATE_JOB_KIND_UPDATE);
        // The third argument is FALSE here; only the four-part version test passes TRUE.
        int selected = ReadFirmwareList(row.list, "YORSKE", FALSE, row.firmwareLanguage, job);
        EXPECT_EQ(selected, row.selected);
        EXPECT_EQ(job.m_serverVersion.m_major, row.version.m_major);
        EXPECT_EQ(job.m_serverVersion.m_minor, row.version.m_minor);
        EXPECT_EQ(job.m_serverVersion.m_number, row.version.m_number);
        EXPECT_EQ(job.m_serverFile, row.file);
        // ASSERT before the loop, so the languages are not indexed past the count found.
        ASSERT_EQ(job.m_revisionCount, static_cast<int>(row.languages.size()));
        for (size_t i = 0; i < row.languages.size(); ++i)
            EXPECT_EQ(job.m_revisionLanguages[i], row.languages[i]);
    }
}

TEST(UpdatePageVersionListTest, FourPartVersionsOfTheCameraModel)
{
    UpdateJob job;
    ReadFirmwareList("TOLVA:v1.0.3.7:t.img\n", "TOLVA", TRUE, "", job);
    EXPECT_EQ(job.m_serverVersion.m_releaseType, 1);
    EXPECT_EQ(job.m_serverVersion.m_number, 0);
    EXPECT_EQ(job.m_serverVersion.m_major, 3);
    EXPECT_EQ(job.m_serverVersion.m_minor, 7);
}

// The archived settings ask for v3.2: the first row keeps English and German from the first run of
// v3.2 lines, drops the repeated English, stops at v3.3 and never reaches the later French line,
// so "german" gives index 1 and g.img.
TEST(UpdatePageVersionListTest, RevisionsListFindsTheArchivedVersion)
{
    struct Row
    {
        const char* name;
        const char* list;
        BOOL available;
        const char* file;
        int revisions;
        int selected;
    };
    // clang-format off
    const Row rows[] = {
        {"one run of language lines of the archived version",
         "YORSKE:v3.1:English:old.img\nYORSKE:v3.2:English:e.img\nYORSKE:v3.2:German:g.img\n"
         "YORSKE:v3.2:English:e2.img\nYORSKE:v3.3:English:new.img\nYORSKE:v3.2:French:late.img\n",
         TRUE, "g.img", 2, 1},
        {"a three-field line of the archived version",
         "YORSKE:v3.1:a.img\nYORSKE:v3.2:b.img\n", TRUE, "b.img", 0, -1},
        {"no line of the archived version",
         "YORSKE:v3.1:a.img\nYORSKE:v3.3:English:c.img\n", FALSE, "a.img", 0, -1},
        {"a file that is not a plain name",
         "YORSKE:v3.2:English:../e.img\n", FALSE, "", 0, -1},
        {"an empty language ends the splitting: the file keeps the colon",
         "YORSKE:v3.2::e.img\nYORSKE:v3.2:b.img\n", TRUE, "b.img", 0, -1},
    };
    // clang-format on
    DeviceSettings archived;
    archived.m_productId = 0x4D10;
    archived.m_firmwareVersion = {3, 2, 0, 0};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        UpdateJob job;
        // Cleared first, so a TRUE can only come from the reader.
        job.m_backupAvailable = FALSE;
        int selected = ReadRevisionsList(row.list, "YORSKE", FALSE, archived, "german", job);
        // Only rows with a usable v3.2 line make the backup available; the "../e.img" row also
        // leaves the server file empty.
        EXPECT_EQ(job.m_backupAvailable, row.available);
        EXPECT_EQ(job.m_serverFile, row.file);
        EXPECT_EQ(job.m_revisionCount, row.revisions);
        EXPECT_EQ(selected, row.selected);
    }
}
// A model with many voice-prompt languages: "Lang00000" ... each listed once
// with the file a<i>.img and then again in capitals with b<i>.img, after a
// line of another model.
std::string ManyLanguageLines(int count, const char* version)
{
    // The OTHER line comes first and must be passed over; for count 2 and "v3.4" the model's lines
    // are Lang00000:a0.img, Lang00001:a1.img, LANG00000:b0.img, LANG00001:b1.img.
    std::string lines = "OTHER:v9.9:English:other.img\n";
    char line[96];
    for (const char* form : {"YORSKE:%s:Lang%05d:a%d.img\n", "YORSKE:%s:LANG%05d:b%d.img\n"})
    {
        for (int i = 0; i < count; ++i)
        {
            std::snprintf(line, sizeof line, form, version, i, i);
            lines += line;
        }
    }
    return lines;
}

void ExpectManyLanguages(const UpdateJob& job, int count)
{
    ASSERT_EQ(job.m_revisionCount, count);
    // Mismatches are counted and checked once, so a failure gives one message instead of up to
    // 20000.
    int wrong = 0;
    for (int i = 0; i < count; ++i)
    {
        // Each kept entry must be the first, mixed-case spelling with its a-file; the capitalised
        // repeats with b-files must have been dropped.
        wrong += job.m_revisionLanguages[i] != CString::Formatted("Lang%05d", i) ||
                 job.m_revisionFiles[i] != CString::Formatted("a%d.img", i);
    }
    EXPECT_EQ(wrong, 0);
}

TEST(UpdatePageVersionListTest, ListsWithManyLanguagesKeepTheirOrderAndChoice)
{
    // 20000 languages, each given twice, make 40000 lines of the model per list.
    constexpr int kLanguages = 20000;
    {
        SCOPED_TRACE("Firmware");
        UpdateJob job;
        job.Reset(UPDATE_JOB_KIND_UPDATE);
        // The build line after all the language lines sets the number to 77.
        std::string list = ManyLanguageLines(kLanguages, "v3.4") + "YORSKE:77\n";
        // "lang12345" matches Lang12345 regardless of case, giving index 12345 and a12345.img.
        EXPECT_EQ(ReadFirmwareList(list.c_str(), "YORSKE", FALSE, "lang12345", job), 12345);
        ExpectManyLanguages(job, kLanguages);
        EXPECT_EQ(job.m_serverFile, "a12345.img");
        EXPECT_EQ(job.m_serverVersion.m_major, 3);
        EXPECT_EQ(job.m_serverVersion.m_minor, 4);
        EXPECT_EQ(job.m_serverVersion.m_number, 77);
    }
    {
        SCOPED_TRACE("Revisions");
        DeviceSettings archived;
        archived.m_productId = 0x4D10;
        archived.m_firmwareVersion = {3, 2, 0, 0};
        UpdateJob job;
        job.m_backupAvailable = FALSE;
        // The v3.3 line ends the run of archived v3.2 lines.
        std::string list = ManyLanguageLines(kLanguages, "v3.2") + "YORSKE:v3.3:English:new.img\n";
        // "LANG00042" matches Lang00042 regardless of case, giving index 42 and a42.img.
        EXPECT_EQ(ReadRevisionsList(list.c_str(), "YORSKE", FALSE, archived, "LANG00042", job), 42);
        ExpectManyLanguages(job, kLanguages);
        EXPECT_EQ(job.m_serverFile, "a42.img");
        EXPECT_TRUE(job.m_backupAvailable);
    }
}
} // namespace

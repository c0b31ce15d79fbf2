/*
 * Checks UpdateJob without any window: its starting values, how the revision lists grow and are
 * searched, how the two server-version formats are parsed, which fields each kind of Reset clears
 * or keeps, one-shot messages per language, and how the popup is destroyed. The popup test passes
 * RecordDestroy to SetPopup as the destroy callback. The job calls it back, and the two globals
 * record how many notices were destroyed and which one was last.
 */
#include "flashing/UpdateJob.h"

#include <gtest/gtest.h>

namespace
{
// Counts every destroy callback across the test run; only the popup test sets it back to zero
// before it counts.
int g_destroyed = 0;
CDialogMessageBox* g_lastDestroyed = nullptr;

// Recording the pointer as well as the count lets a test tell whether the old or the new notice
// was the one destroyed.
void RecordDestroy(CDialogMessageBox* popup)
{
    ++g_destroyed;
    g_lastDestroyed = popup;
}

// Stand-ins for notices: the job only keeps and hands back their addresses.
int g_noticeA;
int g_noticeB;
// Two distinct ints give two distinct non-null addresses, so the destroy records can tell the
// notices apart.
CDialogMessageBox* NoticeA()
{
    return reinterpret_cast<CDialogMessageBox*>(&g_noticeA);
}
CDialogMessageBox* NoticeB()
{
    return reinterpret_cast<CDialogMessageBox*>(&g_noticeB);
}
} // namespace

TEST(UpdateJobTest, NewJobIsIdle)
{
    UpdateJob job;
    EXPECT_EQ(job.m_state, JOB_IDLE);
    EXPECT_EQ(job.m_progress, -10);
    EXPECT_EQ(job.m_revisionCapacity, 50);
    EXPECT_EQ(job.m_revisionCount, 0);
    EXPECT_TRUE(job.m_backupAvailable);
    EXPECT_FALSE(job.m_done);
    EXPECT_EQ(job.m_popup, nullptr);
    // With no revisions added, the lookup finds nothing and returns -1.
    EXPECT_EQ(job.FindRevisionLanguage("English"), -1);
}

TEST(UpdateJobTest, RevisionsGrowByFiftyAndKeepTheirOrder)
{
    UpdateJob job;
    // Fifty-one entries are one more than the starting capacity of 50, so exactly one growth step
    // to 100 takes place.
    for (int i = 0; i < 51; ++i)
        job.AddRevision(CString::Formatted("file%d.img", i), CString::Formatted("Language%d", i));
    EXPECT_EQ(job.m_revisionCount, 51);
    EXPECT_EQ(job.m_revisionCapacity, 100);
    // Both vectors are sized to the capacity rather than the count, so slots 51 to 99 exist but
    // lie past m_revisionCount.
    ASSERT_EQ(job.m_revisionFiles.size(), 100u);
    ASSERT_EQ(job.m_revisionLanguages.size(), 100u);
    for (int i = 0; i < 51; ++i)
    {
        EXPECT_EQ(job.m_revisionFiles[i], CString::Formatted("file%d.img", i));
        EXPECT_EQ(job.m_revisionLanguages[i], CString::Formatted("Language%d", i));
    }
    // The lookup ignores case: "language50" matches "Language50" at index 50.
    EXPECT_EQ(job.FindRevisionLanguage("language50"), 50);
    EXPECT_EQ(job.FindRevisionLanguage("LANGUAGE0"), 0);
    EXPECT_EQ(job.FindRevisionLanguage("Language51"), -1);
    // A language added again (the caller did not ask first) still finds its first entry.
    job.AddRevision("again.img", "LANGUAGE3");
    // The duplicate sits at index 51, but the search runs from the start and returns the lower
    // index, 3.
    EXPECT_EQ(job.FindRevisionLanguage("Language3"), 3);

    // Reset empties the list but does not shrink it: the capacity stays at 100.
    job.Reset(UPDATE_JOB_KIND_RESTORE);
    EXPECT_EQ(job.m_revisionCount, 0);
    EXPECT_EQ(job.m_revisionCapacity, 100);
    EXPECT_EQ(job.FindRevisionLanguage("Language0"), -1);
}

TEST(UpdateJobTest, ServerVersions)
{
    UpdateJob job;
    // All four parts are filled first, so each call shows which parts it overwrites.
    job.m_serverVersion = {9, 9, 2, 5};
    // "1.2" sets major 1 and minor 2 and returns 1; release type and number stay 2 and 5.
    EXPECT_EQ(job.SetServerVersion("1.2"), 1);
    EXPECT_EQ(job.m_serverVersion.m_major, 1);
    EXPECT_EQ(job.m_serverVersion.m_minor, 2);
    EXPECT_EQ(job.m_serverVersion.m_releaseType, 2);
    EXPECT_EQ(job.m_serverVersion.m_number, 5);
    // "12" has no dot, so the call returns 0, and major and minor are zeroed anyway.
    EXPECT_EQ(job.SetServerVersion("12"), 0);
    EXPECT_EQ(job.m_serverVersion.m_major, 0);
    EXPECT_EQ(job.m_serverVersion.m_minor, 0);

    EXPECT_EQ(job.SetServerVersion4("1.0.0.25"), 1);
    EXPECT_EQ(job.m_serverVersion.m_releaseType, 1);
    EXPECT_EQ(job.m_serverVersion.m_number, 0);
    EXPECT_EQ(job.m_serverVersion.m_major, 0);
    EXPECT_EQ(job.m_serverVersion.m_minor, 25);
    EXPECT_EQ(job.SetServerVersion4("1.0"), 0);
}

TEST(UpdateJobTest, ResetByKind)
{
    UpdateJob job;
    // Every field starts away from its default, so each check after a Reset shows whether that
    // kind clears or keeps the field.
    job.m_state = JOB_FLASHING;
    job.m_serverVersion = {4, 2, 0, 1};
    job.m_serverFile = "fw.img";
    job.m_packagePath = "/tmp/fw.img";
    job.m_failed = 2;
    job.m_done = TRUE;
    job.m_progress = 100;
    job.m_backupAvailable = FALSE;
    job.m_waitingForButton = TRUE;
    job.m_progressTicks = 7;
    job.m_messages.Set(UI_LANG_FINNISH, "viesti");

    job.Reset(UPDATE_JOB_KIND_RESTORE);
    EXPECT_EQ(job.m_state, JOB_IDLE);
    EXPECT_EQ(job.m_serverVersion.m_major, 4);
    EXPECT_TRUE(job.m_backupAvailable);
    EXPECT_TRUE(job.m_serverFile.IsEmpty());
    EXPECT_EQ(job.m_messages.Get(UI_LANG_FINNISH), "");
    EXPECT_EQ(job.m_progress, -10);
    EXPECT_FALSE(job.m_done);
    EXPECT_EQ(job.m_failed, 2);
    EXPECT_EQ(job.m_packagePath, "/tmp/fw.img");
    EXPECT_TRUE(job.m_waitingForButton);
    EXPECT_EQ(job.m_progressTicks, 7);

    job.m_backupAvailable = FALSE;
    // The update kind enters JOB_PAGE_ENTERED and zeroes the server version, but leaves the backup
    // flag FALSE, unlike the restore kind.
    job.Reset(UPDATE_JOB_KIND_UPDATE);
    EXPECT_EQ(job.m_state, JOB_PAGE_ENTERED);
    EXPECT_EQ(job.m_serverVersion.m_major, 0);
    EXPECT_EQ(job.m_serverVersion.m_minor, 0);
    EXPECT_FALSE(job.m_backupAvailable);
    EXPECT_EQ(job.m_failed, 2);
    EXPECT_EQ(job.m_packagePath, "/tmp/fw.img");
}

TEST(UpdateJobTest, MessagesAreTakenOnce)
{
    UpdateJob job;
    job.m_messages.Set(UI_LANG_ENGLISH, "Failed to update firmware. Cannot get status[9][1]");
    // UI_LANG_COUNT and -1 are outside the language range, so Set drops them and a later Take
    // there gives "".
    job.m_messages.Set(UI_LANG_COUNT, "ignored");
    job.m_messages.Set(-1, "ignored");
    EXPECT_EQ(job.m_messages.Take(UI_LANG_ENGLISH), "Failed to update firmware. Cannot get status[9][1]");
    // Take empties the slot, so a second Take returns "".
    EXPECT_EQ(job.m_messages.Take(UI_LANG_ENGLISH), "");
    EXPECT_EQ(job.m_messages.Take(UI_LANG_COUNT), "");
}

TEST(UpdateJobTest, NoticeIsDestroyedOnceWhenClosedReplacedOrWithTheJob)
{
    g_destroyed = 0;
    {
        UpdateJob job;
        // With no popup held, ClosePopup makes no callback.
        job.ClosePopup();
        EXPECT_EQ(g_destroyed, 0);

        job.SetPopup(NoticeA(), RecordDestroy);
        EXPECT_EQ(job.m_popup, NoticeA());
        // Replacing a popup destroys the old one first, before the new one is kept.
        job.SetPopup(NoticeB(), RecordDestroy);
        EXPECT_EQ(g_destroyed, 1);
        EXPECT_EQ(g_lastDestroyed, NoticeA());
        job.ClosePopup();
        // The second close finds m_popup already null, so the count stays at 2.
        job.ClosePopup();
        EXPECT_EQ(g_destroyed, 2);
        EXPECT_EQ(g_lastDestroyed, NoticeB());
        EXPECT_EQ(job.m_popup, nullptr);

        job.SetPopup(NoticeA(), RecordDestroy);
        // Reset also closes the held popup.
        job.Reset(UPDATE_JOB_KIND_UPDATE);
        EXPECT_EQ(g_destroyed, 3);
        job.SetPopup(NoticeB(), RecordDestroy);
    }
    // The job's destructor destroys the notice it still held, NoticeB, which brings the count to
    // 4.
    EXPECT_EQ(g_destroyed, 4);
    EXPECT_EQ(g_lastDestroyed, NoticeB());
}

/*
 * Checks archived rows for 0x5510, whose list has audio rows followed by camera rows and whose row
 * set and video mode encoding change with the archived firmware. Settings words 10 and 12 pack
 * several camera values as bit fields, built in the two constants below. The first test words a
 * 3.0 list in English and spot checks Italian. The second follows the video mode row and the row
 * count through versions 1.9 to 3.0, and the third compares the captions of the 2.2 and 1.0 lists.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
// Photo burst, 720p/60, 10 s time-lapse, date caption, camera sleep, recording of music and intercom.
constexpr int kWord10 = 0x001 | 0x004 | 0x010 | 0x020 | 0x080 | 0x100 | 0x400;
// Tagging 3 min, loop bits both set (1 min), microphone gain High, video mode 2.
constexpr int kWord12 = 0x01 | 0x0C | 0x20 | 0x80;
} // namespace

TEST(ArchivedSettingsRows5510, WordsAudioAndCameraRowsFromFirmware3_0)
{
    ArchivedListCase c{.productId = 0x5510, .major = 3, .minor = 0};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[10] = kWord10;
    s.m_settings[12] = kWord12;
    s.m_settings[23] = 0;
    s.m_settings[21] = 1;
    s.m_highQualityA2dp = 1; // no longer shown
    // 25 rows: 11 audio rows, then 14 camera rows beginning at Photo Mode in row 11.
    const ExpectedArchivedRows expected = {
        {"Audio Boost", "Enabled"},
        {"VOX Phone", "Disabled"},
        {"VOX Intercom", "Disabled"},
        {"Rirurivu™", "Disabled"},
        {"Audio Source Priority", "Intercom"},
        {"HD Voice", "Disabled"},
        {"HD Intercom", "Disabled"},
        {"Voice Prompt", "Enabled"},
        {"FM Station Guide", "Enabled"},
        {"Sidetone", "Disabled"},
        {"Zarerozo™", "Enabled"},
        {"Photo Mode", "Burst Shot"},
        {"Video Mode", "Loop Recording Mode"},
        {"Video Resolution", "720p/60fps"},
        {"Timelapse Interval", "10 secs"},
        {"Video Tagging Interval", "3 mins"},
        {"Loop Recording Interval", "1 min"},
        {"Video Microphone Gain", "High"},
        {"Date Caption", "Enabled"},
        {"Speaker Sound Recording", "Disabled"},
        {"▶ Music", "Enabled"},
        {"▶ FM Radio", "Disabled"},
        {"▶ Intercom", "Enabled"},
        {"▶ Phone", "Disabled"},
        {"Auto Camera Sleep", "Enabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));

    c.language = UI_LANG_ITALIAN;
    RecordingArchivedList list = FillArchivedList(c, s);
    // The Italian list keeps the English row positions, so only the text changes.
    ASSERT_EQ(list.rows.size(), 25u);
    EXPECT_EQ(list.rows[11][2], g_textBurstShotOption[UI_LANG_ITALIAN].GetString());
    EXPECT_EQ(list.rows[12][0], g_textVideoModeCaption[UI_LANG_ITALIAN].GetString());
    EXPECT_EQ(list.rows[12][2], g_textLoopRecordingModeOption[UI_LANG_ITALIAN].GetString());
    // Microphone gain High is item 2 of the three options per language, at Italian * 3 + 2.
    EXPECT_EQ(list.rows[17][2], g_textLowMediumHighOptions[UI_LANG_ITALIAN * 3 + 2].GetString());
    EXPECT_EQ(list.rows[20][0], g_textMusicSubCaption[UI_LANG_ITALIAN].GetString());
}

TEST(ArchivedSettingsRows5510, VideoModeAndTheFirmwareGenerations)
{
    struct Case
    {
        int major;
        int minor;
        int word10;
        int word12;
        // rows is the expected list size at this version, and videoModeRow is where Video Mode
        // sits in it.
        size_t rows;
        size_t videoModeRow;
        const char* videoMode;
    };
    // Row count and video mode position are given per version because rows are added both before
    // and after Video Mode: 18 rows with the mode at 8, then 22 at 9, 23 at 10 and 25 at 12.
    const Case cases[] = {
        // Before 2.0 the mode is word 10 bit 1 and never shows loop recording.
        {1, 9, 0x002, 0x00, 18, 8, "Timelapse Mode"},
        {1, 9, 0x000, 0x80, 18, 8, "Video Mode"},
        // From 2.0 word 12 bits 6..7 choose among three modes.
        {2, 0, 0x002, 0x00, 22, 9, "Video Mode"},
        {2, 1, 0x000, 0x40, 22, 9, "Timelapse Mode"},
        {2, 2, 0x000, 0x80, 23, 10, "Loop Recording Mode"},
        {2, 10, 0x000, 0xC0, 23, 10, "Video Mode"},
        {3, 0, 0x000, 0x40, 25, 12, "Timelapse Mode"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << " word 12 " << std::hex << c.word12);
        ArchivedListCase fill{.productId = 0x5510, .major = c.major, .minor = c.minor};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[10] = c.word10;
        // Each case sets the word the version ignores to a value that would pick another mode: at
        // 1.9 word 12 = 0x80 still reads Video Mode, and at 2.0 word 10 bit 1 no longer gives
        // Timelapse, while 0x40, 0x80 and 0xC0 read as 1, 2 and 3 for Timelapse, Loop Recording
        // and Video Mode.
        s.m_settings[12] = c.word12;
        RecordingArchivedList list = FillArchivedList(fill, s);
        ASSERT_EQ(list.rows.size(), c.rows);
        EXPECT_EQ(list.rows[c.videoModeRow][0], "Video Mode");
        EXPECT_EQ(list.rows[c.videoModeRow][2], c.videoMode);
    }
}

TEST(ArchivedSettingsRows5510, OlderListsKeepHighQualityA2dpAndLackTheLaterRows)
{
    ArchivedListCase c{.productId = 0x5510, .major = 2, .minor = 2};
    // 23 captions: High Quality A2DP is still present, and Rirurivu, Audio Source Priority and HD
    // Voice are absent, unlike the 3.0 list.
    const std::vector<std::string> listC = {"Audio Boost",
                                            "VOX Phone",
                                            "VOX Intercom",
                                            "HD Intercom",
                                            "Voice Prompt",
                                            "FM Station Guide",
                                            "High Quality A2DP",
                                            "Sidetone",
                                            "Zarerozo™",
                                            "Photo Mode",
                                            "Video Mode",
                                            "Video Resolution",
                                            "Timelapse Interval",
                                            "Video Tagging Interval",
                                            "Loop Recording Interval",
                                            "Video Microphone Gain",
                                            "Date Caption",
                                            "Speaker Sound Recording",
                                            "▶ Music",
                                            "▶ FM Radio",
                                            "▶ Intercom",
                                            "▶ Phone",
                                            "Auto Camera Sleep"};
    EXPECT_EQ(FillArchivedList(c, ArchivedRecord(c)).Captions(), listC);

    // c is reused with only the version changed.
    c.major = 1;
    c.minor = 0;
    // 18 captions, lacking HD Intercom, FM Station Guide, Video Tagging Interval, Loop Recording
    // Interval and Video Microphone Gain.
    const std::vector<std::string> listA = {"Audio Boost",
                                            "VOX Phone",
                                            "VOX Intercom",
                                            "Voice Prompt",
                                            "High Quality A2DP",
                                            "Sidetone",
                                            "Zarerozo™",
                                            "Photo Mode",
                                            "Video Mode",
                                            "Video Resolution",
                                            "Timelapse Interval",
                                            "Date Caption",
                                            "Speaker Sound Recording",
                                            "▶ Music",
                                            "▶ FM Radio",
                                            "▶ Intercom",
                                            "▶ Phone",
                                            "Auto Camera Sleep"};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[10] = 0x008; // resolution bit 3 alone
    RecordingArchivedList list = FillArchivedList(c, s);
    EXPECT_EQ(list.Captions(), listA);
    ASSERT_EQ(list.rows.size(), 18u);
    // With only resolution bit 3 set, photo mode and time-lapse, whose bits are clear, read Single
    // Shot and 1 sec, while the resolution reads 720p/30fps.
    EXPECT_EQ(list.rows[7][2], "Single Shot");
    EXPECT_EQ(list.rows[9][2], "720p/30fps");
    EXPECT_EQ(list.rows[10][2], "1 sec");
}

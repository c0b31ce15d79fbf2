/*
 * Tests the per-product settings archive: WriteSettingsArchive writes a record as key=value lines
 * into the IMG folder of a temporary program folder, and ReadSettingsArchive reads such a file
 * back into a record and a SettingsArchiveKeys that knows which setting words the archive held.
 * SampleRecord gives each archived value a distinct number, so a value in the wrong key shows up
 * at once. CompleteArchive is the LF-ended baseline holding every key the writer writes, and tests
 * append the lines they are about. Lines splits a file at a given line end, which lets the
 * writer's CRLF output be compared line by line.
 */
#include "firmware/SettingsArchiveReader.h"
#include "flashing/SettingsArchiveKeys.h"
#include "flashing/SettingsArchiveWriter.h"
#include "model/ProductTables.h"
#include "platform/core/LocalTime.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <sstream>

namespace
{
// Its key name makes the archive file name. Its id is written in decimal as keyDeviceRecognized,
// 19728.
constexpr ProductId PRODUCT = 0x4D10;

// Archives live under IMG/ in the program folder, named by the product's key name.
CString ArchiveName(ProductId productId)
{
    CString key;
    GetProductName(key, productId, TRUE);
    return key + ".kolvuarch";
}

// A record in which every archived value differs from every other.
DeviceSettings SampleRecord()
{
    DeviceSettings record;
    record.m_managerVersionMajor = 1;
    record.m_managerVersionMinor = 2;
    record.m_productId = PRODUCT;
    record.m_modelName = "Model 10";
    record.m_firmwareVersion = {4, 3, 1, 7};
    // These fields get 100 to 111 in this order, so each key can be traced to its field:
    // keyHandsfreeVOX=100 is m_voxPhone.
    int* legacy[] = {&record.m_voxPhone,
                     &record.m_voxIntercom,
                     &record.m_edrOff,
                     &record.m_voicePrompt,
                     &record.m_plc,
                     &record.m_highQualityA2dp,
                     &record.m_micBoost,
                     &record.m_sidetone,
                     &record.m_zarerozoOff,
                     &record.m_autoGainControlOff,
                     &record.m_radioTransmitGain,
                     &record.m_audioChannelTimeout};
    for (int i = 0; i < static_cast<int>(std::size(legacy)); ++i)
        *legacy[i] = 100 + i;
    // Words get 1000 plus their index. Word 0 becomes -1 to test a negative value, and the FM
    // region becomes 4 so that the reader's region rule keeps it (7 and -1 would become 0).
    for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
        record.m_settings[i] = 1000 + i;
    record.m_settings[WORD_FM_REGION] = 4;
    record.m_settings[0] = -1;
    // Number 2 is left empty to check that an empty number is still written as "keySpeedDial02=".
    record.m_speedDialNumbers[0] = "+358401234567";
    record.m_speedDialNumbers[2] = "0401";
    return record;
}

// Every key the writer writes, with LF line ends, the product 0x4D10 at
// firmware 1.0 and an empty date; a test appends the lines it is about, which
// overwrite these.
std::string CompleteArchive()
{
    std::string text =
        "keyManagerVersion=1.2\nkeyDeviceRecognized=19728\nkeyDeviceName=M\nkeyDeviceVersion=1.0\n"
        "keyDeviceSecondaryVersionType=0\nkeyDeviceSecondaryVersion=0\nkeyDateArchived=\n";
    // Each of these keys is written as 0 so that a test's appended line is the only nonzero value.
    for (const char* key : {"keyIntercomVOX",
                            "keyHandsfreeVOX",
                            "keyEDR",
                            "keyVoicePrompt",
                            "keyPLC",
                            "keyBitpoolRate",
                            "keyMicrophoneBoost",
                            "keySidetone",
                            "keyZarerozo",
                            "keyAutoGainControl",
                            "keyRadioTransmitGain",
                            "keyAudioChannelTimeout",
                            "keyAudioBoost",
                            "keyAutoStartRecording",
                            "keyHDIntercom",
                            "keyFMStationGuide",
                            "keyHDVoice",
                            "keyFMRadioRegion",
                            "keyFMRadioMagicCode",
                            "keyFMRadioCurrentFrequency",
                            "keyFMRadioCurrentPreset",
                            "keyFMRadioRDS"})
        text += std::string(key) + "=0\n";
    // Numbered keys take two digits from 01, with as many numbers as the writer writes for each.
    const std::pair<const char*, int> numbered[] = {{"keyBasicSettingKORVI", 10},
                                                    {"keyBasicSettingPELLOVOXSensitivity", 2},
                                                    {"keyBasicSettingRUNDASmartVolumeControl", 2},
                                                    {"keyBasicSettingZANTOCamera", 2},
                                                    {"keyFMRadioPreset", 10},
                                                    {"keySpeedDial", 3}};
    for (const auto& [key, count] : numbered)
        for (int n = 1; n <= count; ++n)
            text += CString::Formatted("%s%02d=0\n", key, n).str();
    return text;
}

std::vector<std::string> Lines(const std::string& text, const char* end)
{
    std::vector<std::string> lines;
    size_t at = 0;
    // Each separator ends one line. The text after the last separator is kept only if it is not
    // empty, so a text ending in CRLF gives no empty last line.
    for (size_t found; (found = text.find(end, at)) != std::string::npos; at = found + strlen(end))
        lines.push_back(text.substr(at, found - at));
    if (at < text.size())
        lines.push_back(text.substr(at));
    return lines;
}
} // namespace

TEST(SettingsArchiveTest, WriterWritesTheExactLinesWithCrLf)
{
    TempProgramFolder folder;
    DeviceSettings record = SampleRecord();
    // The writer returns 1 on success and stamps m_archiveTime, which the date line below must
    // match.
    ASSERT_EQ(WriteSettingsArchive(PRODUCT, record), 1);
    EXPECT_NE(record.m_archiveTime, 0);
    std::string text = folder.ReadFile(("IMG/" + ArchiveName(PRODUCT)).GetString());
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::vector<std::string> lines = Lines(text, "\r\n");
    std::string date = FormatLocalTime("%m/%d/%Y %H:%M:%S", record.m_archiveTime).str();
    // keyIntercomVOX=101 comes before keyHandsfreeVOX=100, so the key order is the writer's own
    // and not the field order. The firmware version {4,3,1,7} splits into keyDeviceVersion=4.3,
    // type 1 and number 7.
    std::vector<std::string> expected = {"keyManagerVersion=1.2",
                                         "keyDeviceRecognized=19728",
                                         "keyDeviceName=Model 10",
                                         "keyDeviceVersion=4.3",
                                         "keyDeviceSecondaryVersionType=1",
                                         "keyDeviceSecondaryVersion=7",
                                         "keyDateArchived=" + date,
                                         "keyIntercomVOX=101",
                                         "keyHandsfreeVOX=100",
                                         "keyEDR=102",
                                         "keyVoicePrompt=103",
                                         "keyPLC=104",
                                         "keyBitpoolRate=105",
                                         "keyMicrophoneBoost=106",
                                         "keySidetone=107",
                                         "keyZarerozo=108",
                                         "keyAutoGainControl=109"};
    for (int i = 1; i <= 10; ++i)
        expected.push_back(CString::Formatted("keyBasicSettingKORVI%02d=%d", i, i == 1 ? -1 : 999 + i).str());
    // Each value names its word, for example ZANTOCamera01=1010 is word 10 and
    // FMRadioMagicCode=1042 is word 42. The FM region line shows word 41's 4.
    expected.insert(
        expected.end(),
        {"keyBasicSettingPELLOVOXSensitivity01=1014", "keyBasicSettingPELLOVOXSensitivity02=1015",
         "keyBasicSettingRUNDASmartVolumeControl01=1016", "keyBasicSettingRUNDASmartVolumeControl02=1017",
         "keyBasicSettingZANTOCamera01=1010", "keyBasicSettingZANTOCamera02=1011", "keyRadioTransmitGain=110",
         "keyAudioChannelTimeout=111", "keyAudioBoost=1018", "keyAutoStartRecording=1019",
         "keyHDIntercom=1020", "keyFMStationGuide=1021", "keyHDVoice=1022", "keyFMRadioRegion=4",
         "keyFMRadioMagicCode=1042", "keyFMRadioCurrentFrequency=1043", "keyFMRadioCurrentPreset=1044"});
    for (int i = 1; i <= 10; ++i)
        expected.push_back(CString::Formatted("keyFMRadioPreset%02d=%d", i, 1044 + i).str());
    expected.insert(expected.end(), {"keyFMRadioRDS=1055", "keySpeedDial01=+358401234567",
                                     "keySpeedDial02=", "keySpeedDial03=0401"});
    // 58 lines: the 57 expected above, checked by count and in order.
    EXPECT_EQ(lines.size(), 58u);
    EXPECT_EQ(lines, expected);
}

TEST(SettingsArchiveTest, RoundTripRestoresEveryArchivedField)
{
    TempProgramFolder folder;
    DeviceSettings written = SampleRecord();
    ASSERT_EQ(WriteSettingsArchive(PRODUCT, written), 1);

    DeviceSettings read;
    SettingsArchiveKeys keys;
    BOOL archiveRead = FALSE;
    ASSERT_EQ(ReadSettingsArchive(PRODUCT, read, keys, archiveRead), 1);
    EXPECT_TRUE(archiveRead);
    EXPECT_EQ(read.m_managerVersionMajor, 1);
    EXPECT_EQ(read.m_managerVersionMinor, 2);
    EXPECT_EQ(read.m_productId, PRODUCT);
    EXPECT_EQ(read.m_modelName, "Model 10");
    EXPECT_EQ(read.m_firmwareVersion.m_major, 4);
    EXPECT_EQ(read.m_firmwareVersion.m_minor, 3);
    EXPECT_EQ(read.m_firmwareVersion.m_releaseType, 1);
    EXPECT_EQ(read.m_firmwareVersion.m_number, 7);
    EXPECT_EQ(read.m_archiveTime, written.m_archiveTime);
    EXPECT_EQ(read.m_voxIntercom, written.m_voxIntercom);
    EXPECT_EQ(read.m_autoGainControlOff, written.m_autoGainControlOff);
    EXPECT_EQ(read.m_audioChannelTimeout, written.m_audioChannelTimeout);
    // Words the archive holds come back equal. Words 12, 13, 23, 30 and 56 are not written, so the
    // new record keeps 0 for them although 1012 and the like were set.
    const int archivedWords[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 14, 15, 16, 17, 18, 19,
                                 20, 21, 22, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55};
    for (int word : archivedWords)
        EXPECT_EQ(read.m_settings[word], written.m_settings[word]) << "word " << word;
    for (int word : {12, 13, 23, 30, 56})
        EXPECT_EQ(read.m_settings[word], 0) << "word " << word;
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        EXPECT_EQ(read.m_speedDialNumbers[i], written.m_speedDialNumbers[i]);
}

TEST(SettingsArchiveTest, WriterKeepsTextValuesOnTheirLineAndReplacesAnOlderArchive)
{
    TempProgramFolder folder;
    DeviceSettings record = SampleRecord();
    record.m_modelName = "Model\r\nkeyDeviceRecognized=1";
    // A CRLF inside the name must not make a second keyDeviceRecognized line. The 58-line count
    // after the second write shows the first file was replaced, not added to.
    ASSERT_EQ(WriteSettingsArchive(PRODUCT, record), 1);
    record.m_modelName = "Second";
    ASSERT_EQ(WriteSettingsArchive(PRODUCT, record), 1);
    std::string text = folder.ReadFile(("IMG/" + ArchiveName(PRODUCT)).GetString());
    EXPECT_EQ(Lines(text, "\r\n").size(), 58u);
    EXPECT_NE(text.find("keyDeviceName=Second\r\n"), std::string::npos);

    record.m_modelName = "Model\nkeyDeviceRecognized=1";
    ASSERT_EQ(WriteSettingsArchive(PRODUCT, record), 1);
    DeviceSettings read;
    SettingsArchiveKeys keys;
    BOOL archiveRead = FALSE;
    ASSERT_EQ(ReadSettingsArchive(PRODUCT, read, keys, archiveRead), 1);
    EXPECT_EQ(read.m_productId, PRODUCT);
    // A bare LF inside the name is read back as a space, and the product id is not changed by it.
    EXPECT_EQ(read.m_modelName, "Model keyDeviceRecognized=1");
}

TEST(SettingsArchiveTest, WriterFailsWithoutTheImgFolderAndKeepsAnOlderArchive)
{
    // With false the folder has no IMG folder, and the writer returns 0.
    TempProgramFolder noImg(false);
    DeviceSettings record = SampleRecord();
    EXPECT_EQ(WriteSettingsArchive(PRODUCT, record), 0);

    TempProgramFolder folder;
    folder.WriteFile(("IMG/" + ArchiveName(PRODUCT)).GetString(), "keyDeviceName=old\n");
    // A folder where the temporary file would go makes the write fail.
    folder.WriteFile(("IMG/" + ArchiveName(PRODUCT) + ".part/x").GetString(), "");
    EXPECT_EQ(WriteSettingsArchive(PRODUCT, record), 0);
    EXPECT_EQ(folder.ReadFile(("IMG/" + ArchiveName(PRODUCT)).GetString()), "keyDeviceName=old\n");
}

TEST(SettingsArchiveTest, ReaderAcceptsLfAndSkipsWhatItDoesNotKnow)
{
    TempProgramFolder folder;
    folder.WriteFile(("IMG/" + ArchiveName(PRODUCT)).GetString(),
                     CompleteArchive() + "\n\nkeyDeviceRecognized=19728\n"
                                         "KeyPLC=1\n"
                                         "  keySidetone  =  1  \r\n"
                                         "=5\n"
                                         "keyEDR 1\n"
                                         "\r\n"
                                         "keyBasicSettingKORVI10=77\n"
                                         "keyBasicSettingKORVI11=88\n"
                                         "keyBasicSettingKORVI00=99\n"
                                         "keyBasicSettingKORVI=66\n"
                                         "keyBasicSettingRUNDASmartVolumeControl01=16\n"
                                         "keyBasicSettingRUNDASmartVolumeControl02=17\n"
                                         "keyFMRadioPreset-1=3\n"
                                         "keySpeedDial03=  555 1234 \n"
                                         "keySpeedDial04=666\n"
                                         "keyVaroduv=24\n"
                                         "keyAutoOnOff=31\n"
                                         "keyUnknown=3\n"
                                         "keyDeviceVersion=4.2\n"
                                         "keyFMRadioRegion=5\n"
                                         "keyHDVoice=12abc");
    DeviceSettings read;
    // These preset values show that the reader clears the record first. m_plc and m_edrOff end as
    // the baseline's 0, because "KeyPLC" differs in case and "keyEDR 1" has no "=".
    read.m_plc = 9;
    read.m_edrOff = 8;
    read.m_settings[8] = 55;
    SettingsArchiveKeys keys;
    BOOL archiveRead = FALSE;
    // The last line has no line end: read, but the archive counts as cut short.
    ASSERT_EQ(ReadSettingsArchive(PRODUCT, read, keys, archiveRead), 0);
    EXPECT_EQ(read.m_productId, PRODUCT);
    EXPECT_EQ(read.m_plc, 0);
    EXPECT_EQ(read.m_edrOff, 0);
    // Spaces around key and value are trimmed, so "  keySidetone  =  1  " counts.
    EXPECT_EQ(read.m_sidetone, 1);
    // KORVI10 reaches word 9. KORVI11, KORVI00 and the unnumbered key are out of range and
    // skipped, so words 8 and 10 stay 0.
    EXPECT_EQ(read.m_settings[9], 77);
    EXPECT_EQ(read.m_settings[8], 0);
    EXPECT_EQ(read.m_settings[10], 0);
    EXPECT_EQ(read.m_settings[16], 16);
    EXPECT_EQ(read.m_settings[17], 17);
    // "keyFMRadioPreset-1" is not a valid number and is skipped, and word 44 keeps the baseline's
    // 0.
    EXPECT_EQ(read.m_settings[44], 0);
    // Outer spaces of a number are trimmed, inner ones kept. keySpeedDial04 is past the three
    // numbers and skipped.
    EXPECT_EQ(read.m_speedDialNumbers[2], "555 1234");
    // The reader knows keyVaroduv and keyAutoOnOff though the writer never writes them. They fill
    // words 24 and 31.
    EXPECT_EQ(read.m_settings[24], 24);
    EXPECT_EQ(read.m_settings[31], 31);
    EXPECT_EQ(read.m_settings[41], 5);
    // "12abc" is read up to the first non-digit, giving 12. The later keyDeviceVersion=4.2
    // overrides the baseline's 1.0.
    EXPECT_EQ(read.m_settings[22], 12);
    EXPECT_EQ(read.m_firmwareVersion.m_major, 4);
    EXPECT_EQ(read.m_firmwareVersion.m_minor, 2);
    // The baseline's date is empty, so no time is set.
    EXPECT_EQ(read.m_archiveTime, 0);
}

TEST(SettingsArchiveTest, ReaderRegionAndTooOldRules)
{
    struct Row
    {
        const char* name;
        const char* text;
        int result;
        int region;
    };
    // clang-format off
    const Row rows[] = {
        {"0x4D35 at 1.1 is too old", "keyDeviceRecognized=19765\nkeyDeviceVersion=1.1\n", 0, 0},
        {"0x4D35 at 1.2", "keyDeviceRecognized=19765\nkeyDeviceVersion=1.2\n", 1, 0},
        {"0x4D30 at 4.1 is too old", "keyDeviceRecognized=19760\nkeyDeviceVersion=4.1\n", 0, 0},
        {"0x4D30 at 4.2", "keyDeviceRecognized=19760\nkeyDeviceVersion=4.2\n", 1, 0},
        {"0x5080 at 3.9 is too old", "keyDeviceRecognized=20608\nkeyDeviceVersion=3.9\n", 0, 0},
        {"0x4D10 at 1.0", "keyDeviceRecognized=19728\nkeyDeviceVersion=1.0\n", 1, 0},
        {"region 7 becomes 0", "keyFMRadioRegion=7\n", 1, 0},
        {"region -1 becomes 0", "keyFMRadioRegion=-1\n", 1, 0},
        {"region 5 stays", "keyFMRadioRegion=5\n", 1, 5},
    };
    // clang-format on
    TempProgramFolder folder;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        folder.WriteFile(("IMG/" + ArchiveName(PRODUCT)).GetString(), CompleteArchive() + row.text);
        DeviceSettings read;
        SettingsArchiveKeys keys;
        BOOL archiveRead = FALSE;
        EXPECT_EQ(ReadSettingsArchive(PRODUCT, read, keys, archiveRead), row.result);
        EXPECT_EQ(read.m_settings[WORD_FM_REGION], row.region);
    }
}

TEST(SettingsArchiveTest, ReaderMissingFileAppliesTheRegionRuleAndKeepsTheRecord)
{
    TempProgramFolder folder;
    DeviceSettings read;
    read.m_settings[WORD_FM_REGION] = 9;
    read.m_modelName = "kept";
    SettingsArchiveKeys keys;
    BOOL archiveRead = FALSE;
    // Without a file the result is 0, yet archiveRead is set, the region rule still turns 9 into
    // 0, and the rest of the record, such as the model name, is left as it was.
    EXPECT_EQ(ReadSettingsArchive(PRODUCT, read, keys, archiveRead), 0);
    EXPECT_TRUE(archiveRead);
    EXPECT_EQ(read.m_settings[WORD_FM_REGION], 0);
    EXPECT_EQ(read.m_modelName, "kept");
}

TEST(SettingsArchiveTest, ReaderDatesByPosition)
{
    struct Row
    {
        const char* value;
        bool valid;
    };
    // Fields are taken by position, so "-", "T" and "." separators still give a valid time. An
    // impossible month, day, hour or year, or a short or empty value, gives 0.
    const Row rows[] = {
        {"12/21/2012 17:35:56", true},
        {"12-21-2012T17.35.56", true},
        {"13/21/2012 17:35:56", false},
        {"04/31/2012 10:00:00", false},
        {"12/21/1899 10:00:00", false},
        {"12/21/2012 24:00:00", false},
        {"12/21", false},
        {"", false},
    };
    TempProgramFolder folder;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.value);
        folder.WriteFile(("IMG/" + ArchiveName(PRODUCT)).GetString(),
                         CompleteArchive() + "keyDateArchived=" + row.value + "\n");
        DeviceSettings read;
        // 42 shows that an invalid date overwrites the time with 0 and does not leave the old one.
        read.m_archiveTime = 42;
        SettingsArchiveKeys keys;
        BOOL archiveRead = FALSE;
        EXPECT_EQ(ReadSettingsArchive(PRODUCT, read, keys, archiveRead), 1);
        if (!row.valid)
        {
            EXPECT_EQ(read.m_archiveTime, 0);
            continue;
        }
        std::time_t when = static_cast<std::time_t>(read.m_archiveTime);
        std::tm local{};
        localtime_r(&when, &local);
        // tm_year counts from 1900 and tm_mon from 0, so 112 and 11 are the year and month fields
        // of the two valid strings.
        EXPECT_EQ(local.tm_year, 112);
        EXPECT_EQ(local.tm_mon, 11);
        EXPECT_EQ(local.tm_mday, 21);
        EXPECT_EQ(local.tm_hour, 17);
        EXPECT_EQ(local.tm_min, 35);
        EXPECT_EQ(local.tm_sec, 56);
    }
}

TEST(SettingsArchiveTest, AnArchiveCutAfterAnyByteIsNotRestorable)
{
    TempProgramFolder folder;
    DeviceSettings written = SampleRecord();
    ASSERT_EQ(WriteSettingsArchive(PRODUCT, written), 1);
    const CString archive = "IMG/" + ArchiveName(PRODUCT);
    const char* path = archive.GetString();
    const std::string whole = folder.ReadFile(path);
    ASSERT_GT(whole.size(), 1000u);
    int restorable = 0;
    // Every prefix, from empty to one byte short of the whole file, must be refused, and only the
    // whole file is read as restorable.
    for (size_t length = 0; length < whole.size(); ++length)
    {
        folder.WriteFile(path, whole.substr(0, length));
        DeviceSettings read;
        SettingsArchiveKeys keys;
        BOOL archiveRead = FALSE;
        restorable += ReadSettingsArchive(PRODUCT, read, keys, archiveRead);
    }
    EXPECT_EQ(restorable, 0) << "of " << whole.size() << " cuts";

    folder.WriteFile(path, whole);
    DeviceSettings read;
    SettingsArchiveKeys keys;
    BOOL archiveRead = FALSE;
    EXPECT_EQ(ReadSettingsArchive(PRODUCT, read, keys, archiveRead), 1);
}

TEST(SettingsArchiveTest, ReaderKeepsNothingOfAnEarlierArchive)
{
    TempProgramFolder folder;
    const CString archive = "IMG/" + ArchiveName(PRODUCT);
    const char* path = archive.GetString();
    folder.WriteFile(path, CompleteArchive() +
                               "keyVaroduv=24\nkeySidetone=1\nkeyDateArchived=12/21/2012 17:35:56\n");
    DeviceSettings read;
    SettingsArchiveKeys keys;
    BOOL archiveRead = FALSE;
    ASSERT_EQ(ReadSettingsArchive(PRODUCT, read, keys, archiveRead), 1);
    ASSERT_EQ(read.m_settings[24], 24);
    ASSERT_TRUE(keys.HoldsWord(24));
    // Word 30 is set by hand to check that the second read clears it too.
    read.m_settings[30] = 30; // as if an older reader had left it

    // The second archive lacks the key of word 24 and holds another date.
    folder.WriteFile(path, CompleteArchive());
    ASSERT_EQ(ReadSettingsArchive(PRODUCT, read, keys, archiveRead), 1);
    // The second read starts from nothing: word 24, word 30, sidetone and date all go back to the
    // baseline's values. The keys forget word 24 as well.
    EXPECT_EQ(read.m_settings[24], 0);
    EXPECT_EQ(read.m_settings[30], 0);
    EXPECT_EQ(read.m_sidetone, 0);
    EXPECT_EQ(read.m_archiveTime, 0);
    EXPECT_FALSE(keys.HoldsWord(24));
}

TEST(SettingsArchiveTest, HeldValuesGoOverTheDeviceRecordAndTheRestKeepsTheDevices)
{
    TempProgramFolder folder;
    DeviceSettings written = SampleRecord();
    ASSERT_EQ(WriteSettingsArchive(PRODUCT, written), 1);
    DeviceSettings archived;
    SettingsArchiveKeys keys;
    BOOL archiveRead = FALSE;
    ASSERT_EQ(ReadSettingsArchive(PRODUCT, archived, keys, archiveRead), 1);

    DeviceSettings device;
    for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
        device.m_settings[i] = 7000 + i;
    device.m_bluetoothAddress = "0011223344AA";
    device.m_versionExtra[1] = 3;
    DeviceSettings merged = device;
    // CopyHeldValues writes the archive's values over the device's copy only for the words the
    // keys hold.
    keys.CopyHeldValues(archived, merged);

    const std::bitset<SETTINGS_WORD_COUNT> held = keys.HeldWords();
    // The words held after reading a written archive are the writer's word set.
    EXPECT_EQ(held, GetWrittenArchiveWords());
    for (int word = 0; word < SETTINGS_WORD_COUNT; ++word)
        EXPECT_EQ(merged.m_settings[word],
                  held.test(word) ? archived.m_settings[word] : device.m_settings[word])
            << "word " << word;
    // Words 24 and 31 are read by the reader but never written, so a written archive never holds
    // them. 12, 13, 23, 30, 39, 40 and 56 are not archived at all.
    for (int word : {12, 13, 23, 24, 30, 31, 39, 40, 56})
        EXPECT_FALSE(held.test(word)) << "word " << word;
    // Product, firmware version, legacy fields and speed dials come from the archive. The device's
    // address and versionExtra stay as they were.
    EXPECT_EQ(merged.m_productId, PRODUCT);
    EXPECT_EQ(merged.m_firmwareVersion.m_major, 4);
    EXPECT_EQ(merged.m_sidetone, written.m_sidetone);
    EXPECT_EQ(merged.m_speedDialNumbers[0], written.m_speedDialNumbers[0]);
    EXPECT_EQ(merged.m_bluetoothAddress, "0011223344AA");
    EXPECT_EQ(merged.m_versionExtra[1], 3);
}

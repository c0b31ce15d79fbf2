/*
 * Copies device settings records, compares fixed blocks of their settings words and firmware
 * versions, and derives packed values from single words. CopyFrom keeps words 26..29 of the target
 * and keeps its versions unless asked to copy them. Each block comparison reports only the first
 * differing word, so callers compare block by block.
 */
#include "model/DeviceSettings.h"

#include "model/SignedDifference.h"

namespace
{
// this word minus the other's at the first difference in first..last, else 0.
int CompareWordRange(const int* mine, const int* theirs, int first, int last)
{
    // The scan runs upward and stops at the first mismatch, so when words 3 and 7 of 0..9 differ
    // only word 3 decides; an equal block gives 0.
    for (int i = first; i <= last; ++i)
    {
        if (mine[i] != theirs[i])
            return SignedDifference(mine[i], theirs[i]);
    }
    return 0;
}

// The only product whose word 19 is the Auto-start Recording switch.
constexpr ProductId PRODUCT_AUTO_START_RECORDING = 0x5576;
} // namespace

void DeviceSettings::CopyFrom(const DeviceSettings& other, BOOL withVersion)
{
    m_managerVersionMajor = other.m_managerVersionMajor;
    m_managerVersionMinor = other.m_managerVersionMinor;
    m_productId = other.m_productId;
    m_modelName = other.m_modelName;
    // Without withVersion the target keeps its own firmware version and both unit versions.
    if (withVersion)
    {
        m_firmwareVersion = other.m_firmwareVersion;
        m_deviceVersion01 = other.m_deviceVersion01;
        m_deviceVersion02 = other.m_deviceVersion02;
    }
    // Starting at 1 keeps the target's m_versionExtra[0] while the language-list flag in element 1
    // is copied.
    for (int i = 1; i < 4; ++i)
        m_versionExtra[i] = other.m_versionExtra[i];
    m_buildNumber = other.m_buildNumber;
    m_archiveTime = other.m_archiveTime;

    m_voxPhone = other.m_voxPhone;
    m_voxIntercom = other.m_voxIntercom;
    m_edrOff = other.m_edrOff;
    m_voicePrompt = other.m_voicePrompt;
    m_plc = other.m_plc;
    m_highQualityA2dp = other.m_highQualityA2dp;
    m_micBoost = other.m_micBoost;
    m_sidetone = other.m_sidetone;
    m_zarerozoOff = other.m_zarerozoOff;
    m_autoGainControlOff = other.m_autoGainControlOff;
    m_radioTransmitGain = other.m_radioTransmitGain;
    m_audioChannelTimeout = other.m_audioChannelTimeout;

    // Words 26..29 belong to the target and are never copied.
    for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
    {
        if (i < 26 || i > 29)
            m_settings[i] = other.m_settings[i];
    }
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        m_speedDialNumbers[i] = other.m_speedDialNumbers[i];
}

int DeviceSettings::CompareFirmwareVersion(int major, int minor) const
{
    return CompareVersion(m_firmwareVersion.m_major, m_firmwareVersion.m_minor, major, minor);
}

int DeviceSettings::CompareFirmwareVersionWithNumber(int major, int minor, int number) const
{
    return CompareMajorMinorNumber(m_firmwareVersion.m_major, m_firmwareVersion.m_minor,
                                   m_firmwareVersion.m_number, major, minor, number);
}

int DeviceSettings::CompareFirmwareVersionFull(int major, int minor, int releaseType, int number) const
{
    const FirmwareVersion& own = m_firmwareVersion;
    // Whether this record's product is PRODUCT_FOUR_PART_VERSION is passed along, so the same
    // constants can compare differently from one product to another.
    return CompareFirmwareVersions(own.m_major, own.m_minor, own.m_releaseType, own.m_number, major, minor,
                                   releaseType, number, m_productId == PRODUCT_FOUR_PART_VERSION);
}

BOOL DeviceSettings::ParseFirmwareVersion(const CString& text)
{
    return ParseVersionMajorMinor(text, &m_firmwareVersion.m_major, &m_firmwareVersion.m_minor);
}

void DeviceSettings::ClearSpeedDialNumbers(ProductId, int, int)
{
    for (CString& number : m_speedDialNumbers)
        number.Empty();
}

// Each wrapper fixes its own bounds, so a difference in one block never shows in another.
int DeviceSettings::CompareWords0To9(const DeviceSettings& other) const
{
    return CompareWordRange(m_settings, other.m_settings, 0, 9);
}

int DeviceSettings::CompareWords10To13(const DeviceSettings& other) const
{
    return CompareWordRange(m_settings, other.m_settings, 10, 13);
}

int DeviceSettings::CompareWords14To15(const DeviceSettings& other) const
{
    return CompareWordRange(m_settings, other.m_settings, 14, 15);
}

int DeviceSettings::CompareWords16To17(const DeviceSettings& other) const
{
    return CompareWordRange(m_settings, other.m_settings, 16, 17);
}

// Any non-zero value counts as on: with word 39 = 1 and word 40 = 5 the result is 0x300, and with
// both 0 it is 0.
WORD DeviceSettings::GetFmRadioSmartphoneWord() const
{
    WORD word = 0;
    if (m_settings[WORD_FM_RADIO] != 0)
        word |= 0x100;
    if (m_settings[WORD_SMARTPHONE_CONNECTION] != 0)
        word |= 0x200;
    return word;
}

int DeviceSettings::IsAutoStartRecordingOn() const
{
    // Every other product gives 0 even when word 19 is non-zero.
    return m_productId == PRODUCT_AUTO_START_RECORDING && m_settings[WORD_AUTO_START_RECORDING] != 0 ? 1 : 0;
}

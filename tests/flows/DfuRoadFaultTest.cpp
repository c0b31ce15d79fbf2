// The chip vendor's DFU road where the device or the file is not as expected:
// a device whose persistent store tells no version, and DFU files that fail
// their checks, which must leave the device's settings keys as they were.
#include "flashing/DfuDeviceLoop.h"
#include "model/ProductTables.h"
#include "platform/dfu/DfuFile.h"
#include "tests/flows/DfuRoadFixture.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <string>

namespace
{
constexpr WORD KEY_VOX_INTERCOM = 0x0298;
constexpr WORD KEY_VOX_PHONE = 0x0299;

class DfuRoadFaultTest : public DfuRoadFixture
{
protected:
    // The recognition page of a build for productId, then NEXT: the update
    // page with the server's (empty) list loaded.
    void RecognizeAndEnterUpdatePage(WORD productId)
    {
        m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
        DeviceEdit(m_main)->m_productId = productId;
        m_main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
        Click(IDC_NEXT);
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
        Tick(500);
    }
    // The local file chosen with Browse, then ACTION, run to its end.
    void UpdateFromFile(const std::string& bytes)
    {
        m_downloads.WriteFile("update.img", bytes);
        SetFileDialogHook(
            [this](CFileDialog&, CString& path)
            {
                path = m_downloads.File("update.img");
                return TRUE;
            });
        ClickOn(m_main.m_updatePage, IDC_UPDATE_BROWSE);
        Click(IDC_ACTION);
        RunToEnd(m_main.m_updatePage.m_job);
    }
};

// A 0x5061 whose store has no version key is taken for 5.2 by the recognition;
// the writers and the update hold it against the record with the same 5.2.
TEST_F(DfuRoadFaultTest, DeviceWithoutAVersionKeySavesAndUpdatesAsRecognised)
{
    SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, 0x5061);
    chip.SetKey(0x02A3, {0x5061});
    chip.SetKeyBytes(0x0108, "VARDAL");
    chip.SetKey(0x028E, {0x0001, 0});
    RecognizeAndEnterUpdatePage(0x5061);
    EXPECT_EQ(HeaderVersion(), "v5.2");

    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    Click(IDC_ACTION);
    EXPECT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");

    Click(IDC_PAGE_UPDATE);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    Tick(500); // timer 201: the server's list
    CString key;
    GetProductName(key, 0x5061, TRUE);
    UpdateFromLocalFile(chip, key.str() + "#5061", 5, 3, 0x0001);
}

// A convertible 0x5060 given the other model's file becomes that model as
// its update starts, after the version keys of its update are cleared.
TEST_F(DfuRoadFaultTest, ConvertibleBuildIsConvertedAsItsUpdateStarts)
{
    SimulatedChip& chip = Attach(0x5060, "VARDAL", 4, 2);
    chip.SetKey(DFU_KEY_BUILD, {0x0033, 0x3010, 0, 0, 0, 0, 0, 0}); // build 333010: in the range
    RecognizeAndEnterUpdatePage(0x5060);
    const size_t writesBefore = chip.Writes().size();
    CString key;
    GetProductName(key, 0x5011, TRUE);
    UpdateFromLocalFile(chip, key.str() + "#5011", 4, 3, 0x0001);

    std::vector<WORD> written;
    for (size_t i = writesBefore; i < chip.Writes().size(); ++i)
        written.push_back(chip.Writes()[i].key);
    EXPECT_EQ(written,
              (std::vector<WORD>{KEY_VOX_INTERCOM, KEY_VOX_PHONE, DFU_KEY_PRODUCT_ID, DFU_KEY_RUN_PRODUCT_ID,
                                 DFU_KEY_DFU_PRODUCT_ID, DFU_KEY_MODEL_NAME}));
    EXPECT_EQ(chip.Key(DFU_KEY_PRODUCT_ID), std::vector<WORD>{0x5011});
}

// A DFU file refused by its checks leaves every key of the device as it was,
// the version keys that an update of 3.2 clears among them.
struct RefusedFileRow
{
    const char* name;
    std::string file;
    CString status;
};

class RefusedDfuFileTest : public DfuRoadFaultTest, public ::testing::WithParamInterface<RefusedFileRow>
{
};

TEST_P(RefusedDfuFileTest, LeavesTheDeviceKeysAsTheyWere)
{
    const RefusedFileRow& row = GetParam();
    SCOPED_TRACE(row.name);
    SimulatedChip& chip = Attach(0x4D10, "YORSKE", 3, 2);
    chip.SetKey(KEY_VOX_INTERCOM, {1});
    chip.SetKey(KEY_VOX_PHONE, {1});
    RecognizeAndEnterUpdatePage(0x4D10);
    const size_t writesBefore = chip.Writes().size();
    UpdateFromFile(row.file);

    EXPECT_EQ(StatusLine(), row.status);
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(chip.Writes().size(), writesBefore);
    EXPECT_EQ(chip.Key(KEY_VOX_INTERCOM), std::vector<WORD>{1});
    EXPECT_EQ(chip.Key(KEY_VOX_PHONE), std::vector<WORD>{1});
    EXPECT_EQ(chip.Key(DFU_KEY_VERSION), VersionKey(3, 2));
    EXPECT_TRUE(chip.StartedSteps().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedDfuFileTest,
    ::testing::Values(RefusedFileRow{"not a DFU file", std::string(2000, 'x'),
                                     "Failed to update firmware. Cannot get status[9][5]"},
                      RefusedFileRow{"a file for another model", DfuFile::Compose("OTHER#1234", "image"),
                                     CString("Failed to update firmware. ") +
                                         GetTextFirmwareNotForModel(0x4D10, UI_LANG_ENGLISH) + "[9][6]"}));
} // namespace

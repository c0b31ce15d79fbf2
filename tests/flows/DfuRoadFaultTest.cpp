// The chip vendor's DFU road where the device or the file is not as expected:
// a device whose persistent store tells no version, and DFU files that fail
// their checks, which must leave the device's settings keys as they were.
#include "firmware/DfuDeviceLoop.h"
#include "model/ProductTables.h"
#include "platform/dfu/DfuFile.h"
#include "tests/flows/DfuRoadFixture.h"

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
        m_main.m_productId = productId;
        m_main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_EQ(m_main.m_page, PAGE_RECOGNITION);
        Click(IDC_NEXT);
        ASSERT_EQ(m_main.m_page, PAGE_FIRMWARE_UPDATE) << StatusLine().str();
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
    ASSERT_EQ(m_main.m_page, PAGE_DEVICE_SETTING);
    Click(IDC_ACTION);
    EXPECT_EQ(m_main.m_page, PAGE_DEVICE_SETTING);
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");

    Click(IDC_PAGE_UPDATE);
    ASSERT_EQ(m_main.m_page, PAGE_FIRMWARE_UPDATE);
    Tick(500); // timer 201: the server's list
    CString key;
    GetProductName(key, 0x5061, TRUE);
    UpdateFromLocalFile(chip, key.str() + "#5061", 5, 3, 0x0001);
}
} // namespace

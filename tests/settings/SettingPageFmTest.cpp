// Page 6, FM radio presets, entered headless: presets checked against the
// region on entry, typed frequencies taken or refused, the spin wrapping and
// stepping on the region's grid, seeding a newly checked preset, the region
// change, DEFAULT, CANCEL and the change test, and the product rules; every
// edit of every FM product held against what its save sends.
#include "appservices/CDialogMessageBox.h"
#include "device/HidDeviceLookup.h"
#include "model/ProductTables.h"
#include "model/WizardPage.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "res/SettingPageIds.h"
#include "settings/CDialogDeviceSettingSecond.h"
#include "settings/FmPageWriter.h"
#include "settings/SettingPageTexts.h"
#include "tests/settings/SettingsWireCapture.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "tests/support/host/PageHostFake.h"
#include "text/TextArrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace
{
// Stored in WORD_FM_REGION and used as the region list's index, so each value is both a record
// value and a list line.
enum Region
{
    WORLDWIDE = 0,
    AMERICAS = 1,
};
} // namespace

class SettingPageFmTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        ASSERT_TRUE(main.Create());
        ASSERT_TRUE(fmPage.Create(IDD_DEVICE_SETTING_SECOND, &main.m_pageArea));
        main.ShowWindow(SW_SHOW);
    }
    // Writes the device record, not the page, so the presets show only after the next Enter.
    // Indexes count from the first preset word.
    void SetPresets(int region, std::initializer_list<std::pair<int, int>> presets)
    {
        DeviceEdit device(main);
        device->m_deviceSettings.m_settings[WORD_FM_REGION] = region;
        for (auto [index, value] : presets)
            device->m_deviceSettings.m_settings[WORD_FM_FIRST_PRESET + index] = value;
    }
    // The product id goes into both the device and its record, and the firmware into the record,
    // before the page is entered. PumpMessages lets messages posted on entry run before the test
    // checks. Firmware defaults to 1.0.
    void Enter(int productId, int major = 1, int minor = 0)
    {
        DeviceEdit(main)->m_productId = productId;
        DeviceEdit(main)->m_deviceSettings.m_productId = productId;
        DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_major = major;
        DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_minor = minor;
        main.PageShown(PAGE_DEVICE_SETTING_SECOND);
        page().ShowWindow(SW_SHOW);
        page().EnterPage();
        PumpMessages();
    }
    CDialogDeviceSettingSecond& page() { return fmPage; }
    CString EditText(int index)
    {
        CString text;
        page().m_presetEdits[index].GetWindowText(text);
        return text;
    }
    // The user types into the MHz edit and leaves it.
    BOOL Type(int index, const char* text)
    {
        page().m_presetEdits[index].SetWindowText(text);
        return page().CommitPresetText(index);
    }
    void ClickCheck(int index)
    {
        CButton& box = page().m_presetChecks[index];
        // The check is turned over before BN_CLICKED is sent, as a real click changes the box
        // before its parent is told.
        box.SetCheck(box.GetCheck() ? 0 : 1);
        page().SendMessage(WM_COMMAND, MAKEWPARAM(box.GetDlgCtrlID(), BN_CLICKED),
                           reinterpret_cast<LPARAM>(box.m_hWnd));
    }
    void Command(UINT id)
    {
        // The control must exist on the page, since its handle goes with the notification.
        page().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(page().GetDlgItem(static_cast<int>(id))->m_hWnd));
    }

    // The controls the page shows and enables, and the requests its save
    // makes of an empty record and of one with every word set.
    std::string PageAndSaveSignature()
    {
        // Starts with the record's RDS AF word, which the sweep sets per pass, so the pass without
        // presets and the pass with them never share a signature.
        std::string signature = std::to_string(main.Device().m_deviceSettings.m_settings[WORD_RDS_AF]) + ":";
        for (int i = 0; i < FM_PAGE_PRESET_COUNT; ++i)
            signature += std::to_string(page().m_presetChecks[i].IsWindowVisible()) +
                         std::to_string(page().m_presetChecks[i].IsWindowEnabled());
        signature += std::to_string(page().m_regionList.IsWindowVisible()) + ":";
        DeviceSettings everything = main.Device().m_deviceSettings;
        // Every word is set to 0xFFFF, so the request lists show every word the save can send for
        // this product.
        for (int& word : everything.m_settings)
            word = 0xFFFF;
        const DeviceSettings& device = main.Device().m_deviceSettings;
        // The save is asked twice, once for the device record and once for the full record. Every
        // route, key, follow-up, word and byte goes into the text.
        for (const DeviceSettings* record : {&device, static_cast<const DeviceSettings*>(&everything)})
            for (const SettingsRequest& request : GetFmPageRequests(main.Device(), *record))
            {
                signature += std::to_string(request.route) + "," + std::to_string(request.key) + "," +
                             std::to_string(request.followUp) + ":";
                for (WORD word : request.words)
                    signature += std::to_string(word) + ",";
                for (BYTE byte : request.bytes)
                    signature += std::to_string(byte) + ",";
            }
        return signature;
    }

    FakeClock clock;
    PageHostFake main;
    CDialogDeviceSettingSecond fmPage{main};
};

TEST_F(SettingPageFmTest, PresetsTheRegionDoesNotAllowAreClearedOnEntry)
{
    // The Americas grid starts at 87.5 MHz and moves in 0.2 MHz steps. 8750 fits it, 8800 and 9800
    // lie off it, and 10800 is past the top.
    SetPresets(AMERICAS, {{0, 8750}, {1, 8800}, {2, 10800}, {3, 9800}});
    Enter(0x3110);
    EXPECT_EQ(page().GetPreset(0), 8750);
    EXPECT_EQ(page().GetPreset(1), 0) << "off the 0.2 MHz grid";
    EXPECT_EQ(page().GetPreset(2), 0) << "above 107.9 MHz";
    EXPECT_EQ(page().GetPreset(3), 0) << "off the grid too";
    EXPECT_EQ(page().m_presetChecks[0].GetCheck(), 1);
    EXPECT_EQ(page().m_presetChecks[1].GetCheck(), 0);
    EXPECT_EQ(EditText(0), "87.5");
    // A cleared preset shows the empty option's text, and its edit is disabled.
    EXPECT_EQ(EditText(1), g_textEmptyOption[UI_LANG_ENGLISH]);
    EXPECT_TRUE(page().m_presetEdits[0].IsWindowEnabled());
    EXPECT_FALSE(page().m_presetEdits[1].IsWindowEnabled());
    EXPECT_EQ(page().m_regionList.GetCurSel(), AMERICAS);
    // Clearing presets on entry puts the page out of step with the device, so the page reports a
    // change at once.
    EXPECT_EQ(page().HasPendingChanges(), 1) << "the cleared presets differ from the device's";
}

TEST_F(SettingPageFmTest, TypedFrequenciesAreRoundedCheckedAndRefusedWithTheRegionLimits)
{
    SetPresets(WORLDWIDE, {{0, 9000}});
    Enter(0x3110);
    CString shown;
    ScopedModalHook hook(
        [&](CDialog& dialog)
        {
            shown = static_cast<CDialogMessageBox&>(dialog).m_text;
            dialog.EndDialog(IDOK);
        });
    // Worldwide, 108.04 rounds to 108.0 (10800) and 87.55 rounds to 87.6 (8760), both within 87.5
    // to 108.0.
    EXPECT_TRUE(Type(0, "108.04"));
    EXPECT_EQ(page().GetPreset(0), 10800);
    EXPECT_EQ(EditText(0), "108.0");
    EXPECT_TRUE(Type(0, "87.55"));
    EXPECT_EQ(page().GetPreset(0), 8760);
    EXPECT_EQ(hook.Count(), 0);

    // 108.05 rounds past the top and is refused with the out-of-range text, filled with 87.5 and
    // 108.0. The preset and its text keep 87.6.
    EXPECT_FALSE(Type(0, "108.05"));
    CString expected;
    expected.Format(GetTextPresetOutOfRange(UI_LANG_ENGLISH), 87.5, 108.0);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(page().GetPreset(0), 8760) << "a refused value changes nothing";
    EXPECT_EQ(EditText(0), "87.6");
    // Text that is not a number is refused as well, and it also opens a box.
    EXPECT_FALSE(Type(0, "garbage"));
    EXPECT_EQ(page().GetPreset(0), 8760);

    SetPresets(AMERICAS, {{0, 8750}});
    Enter(0x3110);
    // In the Americas, 88.0 is inside the range but off the grid, so it gets the invalid text;
    // 88.1 is on the grid.
    EXPECT_FALSE(Type(0, "88.0"));
    EXPECT_EQ(shown, GetTextPresetInvalid(UI_LANG_ENGLISH));
    EXPECT_TRUE(Type(0, "88.1"));
    EXPECT_EQ(page().GetPreset(0), 8810);
    // Three boxes in all: for 108.05, for "garbage" and for 88.0.
    EXPECT_EQ(hook.Count(), 3);
}

TEST_F(SettingPageFmTest, TheSpinStepsOnTheGridAndWrapsAtBothEnds)
{
    SetPresets(AMERICAS, {{0, 8750}, {1, 10790}});
    Enter(0x3110);
    // The spin is set one unit past the preset, and the page turns that into one 0.2 MHz grid
    // step, so 8750 becomes 8770.
    page().m_presetSpins[0].SetPos(8760); // one click up
    EXPECT_EQ(page().GetPreset(0), 8770);
    // Above the top the spin wraps to the bottom; below the bottom it wraps to the top, 107.9.
    page().m_presetSpins[1].SetPos(10800); // one click up from the top
    EXPECT_EQ(page().GetPreset(1), 8750);
    page().m_presetSpins[1].SetPos(8740); // one click down from the bottom
    EXPECT_EQ(page().GetPreset(1), 10790);
    EXPECT_EQ(EditText(1), "107.9");
}

TEST_F(SettingPageFmTest, CheckingAPresetSeedsItFromTheNearestCheckedOne)
{
    SetPresets(WORLDWIDE, {{1, 9810}, {6, 10110}});
    Enter(0x3110);
    // Box 4 takes 98.1 from preset 1, the checked one before it, rather than from preset 6.
    ClickCheck(4);
    EXPECT_EQ(page().GetPreset(4), 9810);
    EXPECT_EQ(EditText(4), "98.1");
    // Clearing the box sets the preset back to 0 and shows the empty text.
    ClickCheck(4);
    EXPECT_EQ(page().GetPreset(4), 0);
    EXPECT_EQ(EditText(4), g_textEmptyOption[UI_LANG_ENGLISH]);
    ClickCheck(0);
    EXPECT_EQ(page().GetPreset(0), 9810) << "without one before it, the first after it";

    SetPresets(WORLDWIDE, {{1, 0}, {6, 0}});
    Enter(0x3110);
    ClickCheck(4);
    // With no preset checked, the seed is the region's bottom, 87.5.
    EXPECT_EQ(page().GetPreset(4), 8750) << "without any, the region's minimum";
}

TEST_F(SettingPageFmTest, RegionDefaultCancelAndTheChangeTest)
{
    // Worldwide presets 88.0, 88.1 and 90.0 with RDS AF on, all matching the device, so there is
    // no change at first.
    SetPresets(WORLDWIDE, {{0, 8800}, {1, 8810}, {2, 9000}});
    DeviceEdit(main)->m_deviceSettings.m_settings[WORD_RDS_AF] = 1;
    Enter(0x3110);
    EXPECT_EQ(page().HasPendingChanges(), 0);

    // CBN_SELCHANGE is sent by hand because SetCurSel alone does not notify the page.
    page().m_regionList.SetCurSel(AMERICAS);
    page().SendMessage(WM_COMMAND, MAKEWPARAM(page().m_regionList.GetDlgCtrlID(), CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(page().m_regionList.m_hWnd));
    // Off the Americas grid, 88.0 and 90.0 are cleared while 88.1 stays.
    EXPECT_EQ(page().GetPreset(0), 0);
    EXPECT_EQ(page().GetPreset(1), 8810);
    EXPECT_EQ(page().GetPreset(2), 0);
    EXPECT_EQ(page().HasPendingChanges(), 1);

    // CANCEL brings back the device's presets and region, and the change goes away.
    Command(1083); // CANCEL
    EXPECT_EQ(page().GetPreset(0), 8800);
    EXPECT_EQ(page().m_regionList.GetCurSel(), WORLDWIDE);
    EXPECT_EQ(page().HasPendingChanges(), 0);

    // DEFAULT clears all ten presets and RDS AF and checks the disable button. This differs from
    // the device, so a change is pending.
    Command(1082); // DEFAULT
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(page().GetPreset(i), 0) << i;
    EXPECT_EQ(page().m_workingSettings.m_settings[WORD_RDS_AF], 0);
    EXPECT_EQ(page().m_rdsDisable.GetCheck(), 1);
    EXPECT_EQ(page().HasPendingChanges(), 1);

    // The enable command puts RDS AF back to 1.
    Command(1088); // RDS Enable
    EXPECT_EQ(page().m_workingSettings.m_settings[WORD_RDS_AF], 1);
}

TEST_F(SettingPageFmTest, ProductRules)
{
    // This product shows six presets; the seventh box and the last spin stay hidden.
    Enter(0x6010);
    EXPECT_TRUE(page().m_presetChecks[5].IsWindowVisible());
    EXPECT_FALSE(page().m_presetChecks[6].IsWindowVisible()) << "six presets only";
    EXPECT_FALSE(page().m_presetSpins[9].IsWindowVisible());

    // This product has no region list but shows all ten presets.
    Enter(0x3128);
    EXPECT_FALSE(page().m_regionList.IsWindowVisible());
    EXPECT_TRUE(page().m_presetChecks[9].IsWindowVisible());

    // At 1.2 with the FM radio word at 0, the page shows the inactive note and greys out the
    // presets and DEFAULT. With the word at 1, the note is empty and the presets are enabled.
    DeviceEdit(main)->m_deviceSettings.m_settings[WORD_FM_RADIO] = 0;
    Enter(0x3136, 1, 2);
    CString note;
    page().m_note.GetWindowText(note);
    EXPECT_EQ(note, g_textFmRadioSettingsInactiveNote[UI_LANG_ENGLISH]);
    EXPECT_FALSE(page().m_presetChecks[0].IsWindowEnabled());
    EXPECT_FALSE(page().m_defaultButton.IsWindowEnabled());
    DeviceEdit(main)->m_deviceSettings.m_settings[WORD_FM_RADIO] = 1;
    Enter(0x3136, 1, 2);
    page().m_note.GetWindowText(note);
    EXPECT_TRUE(note.IsEmpty());
    EXPECT_TRUE(page().m_presetChecks[0].IsWindowEnabled());
}

TEST_F(SettingPageFmTest, AProductWithoutPresetsGoesOnToTheMainSettingPage)
{
    // At 5.0 this product has no presets, so entering the page sends the main window on to the
    // main setting page, which is recorded as the call shown.
    Enter(0x4D10, 5, 0);
    EXPECT_EQ(main.m_pageChanges, std::vector<std::string>{"ShowDeviceSettingPage(1)"});
}

TEST_F(SettingPageFmTest, EveryEditThatChangesWhatIsSentLightsSave)
{
    // Every kind of FM product (the page's controls and what its save sends),
    // from a fresh headset and from one holding ten presets and RDS AF: each
    // preset's box checked and cleared, each region picked, RDS AF switched.
    // After each edit, its save against the device record's.
    std::set<int> products;
    // Products from both FM tables are gathered in a set, so an id found in both is swept once.
    for (std::span<const ProductRange> ranges : {GetGridAndFmProducts(), GetFmOnlyProducts()})
        for (const ProductRange& range : ranges)
            for (int id = range.first; id <= range.last; ++id)
                products.insert(id);
    int edits = 0, sending = 0;
    std::vector<std::string> silent, litForNothing, failed;
    std::set<int> unreachable;
    std::set<std::string> seen;
    for (int id : products)
        for (bool presets : {false, true})
        {
            {
                DeviceEdit device(main);
                DeviceSettings& record = device->m_deviceSettings;
                // Each pass starts from an empty record. The first pass has no presets and RDS AF
                // off; the second has presets from 88.0 MHz up in 1 MHz steps and RDS AF on.
                record = DeviceSettings();
                // From 1.2 (1.0.5) on, three headsets grey the page out while
                // the FM radio is off.
                record.m_settings[WORD_FM_RADIO] = 1;
                for (int i = 0; presets && i < FM_PAGE_PRESET_COUNT; ++i)
                    record.m_settings[WORD_FM_FIRST_PRESET + i] = 8800 + 100 * i;
                record.m_settings[WORD_RDS_AF] = presets ? 1 : 0;
            }
            // Every product is entered at firmware 2.0.
            Enter(id, 2, 0);
            // Products whose page shows the same controls and whose saves
            // send alike behave alike: one of them stands for the others.
            if (!seen.insert(PageAndSaveSignature()).second)
                continue;
            const FirmwareVersion version = main.Device().m_deviceSettings.m_firmwareVersion;
            // Captures what WriteFmPageSettings sends the simulated devices for this product and
            // version.
            const SettingsWireCapture wire(WriteFmPageSettings, id, version);
            BOOL written = FALSE;
            const DeviceSettings device = main.Device().m_deviceSettings;
            // The record saved against itself: what each edit's save is compared with.
            const SettingsWire unedited = wire.Save(device, device, written);
            char name[64];
            std::snprintf(name, sizeof name, "0x%04X%s", id, presets ? " with presets" : "");
            // The chip vendor's road reaches only the ids the USB scan knows.
            if (!written && !IsScanAcceptedProductId(id))
            {
                unreachable.insert(id);
                continue;
            }
            // A product the scan knows must still take the unedited save.
            if (!written)
                failed.push_back(std::string(name) + ", unedited");
            // Judges one edit. The page's whole working record, with every edit so far, is saved
            // against the device record and compared with the unedited save. SAVE counts as lit
            // only when the main window was told to refresh with busy 0 and the page reports both
            // a modification and a pending change.
            auto check = [&](const std::string& what)
            {
                ++edits;
                const SettingsWire sent = wire.Save(device, page().m_workingSettings, written);
                if (!written)
                    failed.push_back(what);
                const bool told = std::find(main.m_calls.begin(), main.m_calls.end(),
                                            "UpdateControls(busy 0)") != main.m_calls.end();
                const bool lit = told && page().IsModified() == 1 && page().HasPendingChanges() == 1;
                if (sent != unedited)
                    ++sending;
                if (sent != unedited && !lit)
                    silent.push_back(what);
                if (sent == unedited && page().HasPendingChanges() != 0)
                    litForNothing.push_back(what);
                // Cleared so that the next edit's check sees only its own refresh calls.
                main.m_calls.clear();
            };
            // Drops the calls made while entering the page, which would otherwise count as the
            // first edit's refresh.
            main.m_calls.clear();
            for (int i = 0; i < FM_PAGE_PRESET_COUNT; ++i)
            {
                // Hidden or greyed boxes are not edits a user can make.
                if (!page().m_presetChecks[i].IsWindowVisible() ||
                    !page().m_presetChecks[i].IsWindowEnabled())
                    continue;
                for (const char* click : {" box clicked", " box clicked again"})
                {
                    ClickCheck(i);
                    check(name + (", preset " + std::to_string(i + 1)) + click);
                }
            }
            if (page().m_regionList.IsWindowVisible() && page().m_regionList.IsWindowEnabled())
                for (int region = page().m_regionList.GetCount() - 1; region >= 0; --region)
                {
                    page().m_regionList.SetCurSel(region);
                    page().SendMessage(WM_COMMAND,
                                       MAKEWPARAM(page().m_regionList.GetDlgCtrlID(), CBN_SELCHANGE),
                                       reinterpret_cast<LPARAM>(page().m_regionList.m_hWnd));
                    check(name + (", region " + std::to_string(region)));
                }
            // RDS AF is switched on and then off, each as a separate edit.
            for (UINT rds : {IDC_FM_RDS_ENABLE, IDC_FM_RDS_DISABLE})
            {
                Command(rds);
                check(name + (", RDS AF " + std::to_string(rds)));
            }
        }
    std::printf("FM page: %zu products in %zu kinds (%zu the save cannot reach), %d edits, %d change what is "
                "sent, %zu silent, %zu light SAVE for nothing\n",
                products.size(), seen.size(), unreachable.size(), edits, sending, silent.size(),
                litForNothing.size());
    for (int id : unreachable)
        std::printf("  cannot reach 0x%04X\n", id);
    // Floors on the counts, so a sweep that finds few products, kinds or sending edits fails
    // instead of passing on nothing.
    EXPECT_GT(products.size(), 120u);
    EXPECT_GT(seen.size(), 10u);
    EXPECT_GT(sending, 300);
    // Each list's message gives its size and its first entry.
    EXPECT_TRUE(failed.empty()) << failed.size()
                                << " failed saves, the first: " << (failed.empty() ? "" : failed.front());
    EXPECT_TRUE(silent.empty()) << silent.size()
                                << " edits that change what is sent leave SAVE grey, the first: "
                                << (silent.empty() ? "" : silent.front());
    EXPECT_TRUE(litForNothing.empty())
        << litForNothing.size() << " edits that change nothing sent light SAVE, the first: "
        << (litForNothing.empty() ? "" : litForNothing.front());
}

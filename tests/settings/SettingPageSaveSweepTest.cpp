// Every edit page 5 offers, on every product, firmware band and device
// variant, held against what the save then sends: the page's writer runs
// against the simulated headset (both interfaces) and chip, and the requests
// they take are compared with those of the save of the device record. An edit
// that changes what reaches the device lights SAVE (the main window is told
// to refresh and the page reports a change) and makes leaving the page ask;
// an edit that changes nothing sent leaves SAVE grey. Each test prints a
// table per product series: products, layouts, rows, edits, the edits that
// change a sent word and the silent ones.
//
// Building the grid for every product, band and variant costs most under the
// sanitizers, so the grid's edits are swept once per distinct layout through
// the grid and its rules, with the page's change test; the page itself is
// driven with its own controls for a representative row of every product
// series and the rows of the field reports, and for every edit of every
// classic product. DEFAULT is held against the save from three headsets.
#include "device/HidDeviceLookup.h"
#include "grid/CCellCheckBox.h"
#include "grid/CCellComboBox.h"
#include "grid/GridTypes.h"
#include "gridrows/SettingsGridBuilder.h"
#include "gridrules/GridClickRules.h"
#include "gridrules/GridPickRules.h"
#include "model/ProductTables.h"
#include "model/WizardPage.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "res/SettingPageIds.h"
#include "settings/CDialogDeviceSetting.h"
#include "settings/ClassicSettingRows.h"
#include "settings/MainPageWriter.h"
#include "settings/SettingDefaultsAdjustment.h"
#include "tests/settings/SettingsWireCapture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "tests/support/host/PageHostFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The firmware versions at and just past every bound that the rows, the
// rules, the classic rows and the save tell apart, and one before the first.
const FirmwareVersion kVersions[] = {
    {0, 0, 0, 0}, {1, 0, 0, 4}, {1, 0, 0, 5}, {1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}, {1, 4, 0, 0},
    {1, 4, 0, 3}, {1, 5, 0, 0}, {2, 0, 0, 0}, {2, 0, 2, 3}, {2, 1, 0, 0}, {2, 1, 0, 2}, {2, 2, 0, 0},
    {2, 3, 0, 0}, {2, 5, 0, 0}, {2, 6, 0, 0}, {3, 0, 0, 0}, {3, 1, 0, 0}, {3, 3, 0, 0}, {3, 4, 0, 0},
    {4, 0, 0, 0}, {4, 1, 0, 0}, {4, 2, 0, 0}, {4, 3, 0, 0}, {5, 0, 0, 0},
};

// The device variants the rows and the rules tell apart; the first is the
// plain device.
struct Variant
{
    int mode, variantA, variantB, level, languageSet;
};
const Variant kVariants[] = {
    {0, 0, 0, 0, 0}, {0, 4, 0, 0, 0}, {0, 0, 0, 8, 0}, {0, 4, 0, 8, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0},
    {7, 0, 0, 0, 0}, {0, 0, 5, 0, 0}, {0, 0, 6, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 2},
};

GridBuildInputs InputsOf(int productId, const FirmwareVersion& version, const Variant& variant)
{
    GridBuildInputs inputs;
    inputs.productId = productId;
    inputs.firmware = version;
    inputs.deviceMode = variant.mode;
    inputs.variantA = variant.variantA;
    inputs.variantB = variant.variantB;
    inputs.variantLevel = variant.level;
    inputs.languageSet = variant.languageSet;
    return inputs;
}

DeviceSettings FreshRecord(const GridBuildInputs& device)
{
    DeviceSettings record;
    record.m_productId = device.productId;
    record.m_firmwareVersion = device.firmware;
    record.m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST] = device.languageSet;
    return record;
}

std::string Describe(const GridBuildInputs& in)
{
    char text[128];
    std::snprintf(text, sizeof text, "0x%04X %d.%d.%d.%d mode %d A %d B %d level %d set %d", in.productId,
                  in.firmware.m_major, in.firmware.m_minor, in.firmware.m_releaseType, in.firmware.m_number,
                  in.deviceMode, in.variantA, in.variantB, in.variantLevel, in.languageSet);
    return text;
}

// The legacy switches and values an edit may change besides the settings words.
int DeviceSettings::*const kLegacyFields[] = {
    &DeviceSettings::m_voxPhone,
    &DeviceSettings::m_voxIntercom,
    &DeviceSettings::m_edrOff,
    &DeviceSettings::m_voicePrompt,
    &DeviceSettings::m_plc,
    &DeviceSettings::m_highQualityA2dp,
    &DeviceSettings::m_micBoost,
    &DeviceSettings::m_sidetone,
    &DeviceSettings::m_zarerozoOff,
    &DeviceSettings::m_autoGainControlOff,
    &DeviceSettings::m_radioTransmitGain,
    &DeviceSettings::m_audioChannelTimeout,
};

// The editable part of a record as text, to tell records apart.
std::string Values(const DeviceSettings& record)
{
    std::string values;
    for (int word : record.m_settings)
        values += std::to_string(word) + ",";
    for (int DeviceSettings::*field : kLegacyFields)
        values += std::to_string(record.*field) + ",";
    return values;
}

// What the save sends for a few records, told by the page writer's own
// request lists: records of one product whose lists all agree are saved
// alike, so one of them stands for the others.
std::string SaveSignature(const GridBuildInputs& inputs)
{
    ConnectedDevice device;
    device.m_productId = inputs.productId;
    device.m_deviceSettings = FreshRecord(inputs);
    DeviceSettings everything = device.m_deviceSettings;
    for (int& word : everything.m_settings)
        word = 0xFFFF;
    for (int DeviceSettings::*field : kLegacyFields)
        everything.*field = 1;
    std::string signature;
    for (const DeviceSettings* record : {&device.m_deviceSettings, &everything})
        for (const SettingsRequest& request : GetMainPageRequests(device, *record))
        {
            signature += std::to_string(request.route) + ":" + std::to_string(request.key) + ":";
            for (WORD word : request.words)
                signature += std::to_string(word) + ",";
            for (BYTE byte : request.bytes)
                signature += std::to_string(byte) + ",";
            signature += std::to_string(request.reuse) + std::to_string(request.followUp) + ";";
        }
    return signature;
}

using Sent = SettingsWire;

// What the page's writer sends the simulated devices of a product and version.
class WireCapture : public SettingsWireCapture
{
public:
    WireCapture(int productId, const FirmwareVersion& version)
        : SettingsWireCapture(WriteMainPageSettings, productId, version)
    {
    }
};

// One line of the summary: the products of a series (the high byte of the id).
struct SeriesCounts
{
    std::set<int> products;
    int layouts = 0;
    int rows = 0;
    int edits = 0;
    int sending = 0;
    int silent = 0;
};

// The sweep's findings: counts per series and a line per lapse.
struct SweepReport
{
    std::map<int, SeriesCounts> series;
    int sendingNothing = 0;
    std::set<int> unreachable;
    std::vector<std::string> silent;
    std::vector<std::string> litForNothing;
    std::vector<std::string> failedSaves;

    SeriesCounts& Of(int productId) { return series[productId & 0xFF00]; }
    // One edit's outcome: sent tells whether it changed what reaches the
    // device, lit and asks what the page then says.
    void Edit(int productId, const std::string& what, bool sent, bool lit, bool asks)
    {
        SeriesCounts& counts = Of(productId);
        ++counts.edits;
        if (sent)
        {
            ++counts.sending;
            if (!lit || !asks)
            {
                ++counts.silent;
                silent.push_back(what + (lit ? "" : ": SAVE stays grey") +
                                 (asks ? "" : ", leaving asks nothing"));
            }
        }
        else
        {
            ++sendingNothing;
            if (lit || asks)
                litForNothing.push_back(what);
        }
    }
    SeriesCounts Total() const
    {
        SeriesCounts total;
        for (const auto& [prefix, counts] : series)
        {
            total.products.insert(counts.products.begin(), counts.products.end());
            total.layouts += counts.layouts;
            total.rows += counts.rows;
            total.edits += counts.edits;
            total.sending += counts.sending;
            total.silent += counts.silent;
        }
        return total;
    }
    // The table of the summary, one line per series and the total.
    void Print(const char* title) const
    {
        std::printf("%s\n%-8s %8s %8s %6s %6s %14s %6s\n", title, "series", "products", "layouts", "rows",
                    "edits", "change a word", "silent");
        auto line = [](const std::string& name, const SeriesCounts& c)
        {
            std::printf("%-8s %8zu %8d %6d %6d %14d %6d\n", name.c_str(), c.products.size(), c.layouts,
                        c.rows, c.edits, c.sending, c.silent);
        };
        for (const auto& [prefix, counts] : series)
        {
            char name[16];
            std::snprintf(name, sizeof name, "0x%02Xxx", prefix >> 8);
            line(name, counts);
        }
        line("all", Total());
        std::printf("edits that change nothing sent: %d, of them lighting SAVE: %zu\n", sendingNothing,
                    litForNothing.size());
        if (!unreachable.empty())
            std::printf("products the save cannot reach (not on the USB scan's list): %zu\n",
                        unreachable.size());
    }
};

std::string Lines(const std::vector<std::string>& lines, size_t most = 40)
{
    std::ostringstream text;
    for (size_t i = 0; i < lines.size() && i < most; ++i)
        text << lines[i] << "\n";
    if (lines.size() > most)
        text << "... and " << lines.size() - most << " more\n";
    return text.str();
}

// No save failed, and SAVE is lit for exactly the edits that change what is
// sent; `edits` names them in the messages ("edits", "DEFAULTs").
void ExpectSaveLitExactlyWhenSent(const SweepReport& report, const char* edits)
{
    EXPECT_TRUE(report.failedSaves.empty()) << Lines(report.failedSaves);
    EXPECT_TRUE(report.silent.empty()) << report.silent.size() << " of " << report.Total().sending << " "
                                       << edits << " that change what is sent leave SAVE grey:\n"
                                       << Lines(report.silent);
    EXPECT_TRUE(report.litForNothing.empty())
        << report.litForNothing.size() << " of " << report.sendingNothing << " " << edits
        << " that change nothing sent light SAVE:\n"
        << Lines(report.litForNothing);
}
} // namespace

class SettingPageSaveSweepTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        ASSERT_TRUE(main.Create());
        ASSERT_TRUE(page.Create(IDD_DEVICE_SETTING, &main.m_pageArea));
        // The sweeps through the grid and its rules and the classic rows need
        // no painting; the grid's check boxes take clicks once painted.
        main.ShowWindow(SW_HIDE);
        page.ShowWindow(SW_SHOW);
    }

    // Every grid product at every band of its firmware, with every variant
    // where the variants make a difference at its newest firmware: one device
    // per distinct layout and save, walked once per test program. The rows
    // and the save change only at "older than" bounds and no band comes back
    // at a newer version, so the bands are found by halving the version list:
    // a stretch whose ends agree is one band.
    const std::vector<GridBuildInputs>& WalkGridDevices()
    {
        static std::vector<GridBuildInputs> walked;
        if (!walked.empty())
            return walked;
        std::set<std::string> seen;
        auto visit = [&](const GridBuildInputs& inputs)
        {
            BuildSettingsGrid(Grid(), FreshRecord(inputs), inputs);
            std::string key = std::to_string(inputs.productId) + "\n" + Layout() + SaveSignature(inputs);
            if (Grid().GetItemCount() > 0 && seen.insert(key).second)
                walked.push_back(inputs);
            return key;
        };
        const int last = static_cast<int>(std::size(kVersions)) - 1;
        for (int id : GridProducts())
        {
            // The first version of each band of the plain device.
            std::map<int, std::string> keys;
            std::function<void(int, int)> bands = [&](int low, int high)
            {
                if (keys[low] == keys[high] || high - low < 2)
                    return;
                const int middle = (low + high) / 2;
                keys[middle] = visit(InputsOf(id, kVersions[middle], kVariants[0]));
                bands(low, middle);
                bands(middle, high);
            };
            keys[0] = visit(InputsOf(id, kVersions[0], kVariants[0]));
            keys[last] = visit(InputsOf(id, kVersions[last], kVariants[0]));
            bands(0, last);
            bool variantsDiffer = false;
            for (size_t k = 1; k < std::size(kVariants); ++k)
                variantsDiffer |= visit(InputsOf(id, kVersions[last], kVariants[k])) != keys[last];
            // A product whose variants differ at its newest firmware may
            // differ in each band.
            std::string previous;
            for (const auto& [version, key] : keys)
            {
                if (variantsDiffer && version != last && key != previous)
                    for (size_t k = 1; k < std::size(kVariants); ++k)
                        visit(InputsOf(id, kVersions[version], kVariants[k]));
                previous = key;
            }
        }
        return walked;
    }
    static std::vector<int> GridProducts()
    {
        std::vector<int> ids;
        for (std::span<const ProductRange> ranges : {GetGridAndFmProducts(), GetGridOnlyProducts()})
            for (const ProductRange& range : ranges)
                for (int id = range.first; id <= range.last; ++id)
                    ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    CConfigListCtrl& Grid() { return page.m_settingsGrid; }
    bool Enabled(int row)
    {
        CCellCtrl* cell = Grid().GetCell(row, 2);
        return cell && (cell->GetStyle() & CELL_STYLE_DISABLED) == 0;
    }
    // The rows as the grid shows them: caption, greyed or not, a list's lines.
    std::string Layout()
    {
        std::string layout;
        for (int row = 0; row < Grid().GetItemCount(); ++row)
        {
            layout += Grid().GetItemText(row, 1).str() + (Enabled(row) ? "" : " (greyed)");
            if (auto* combo = dynamic_cast<CCellComboBox*>(Grid().GetCell(row, 2)))
                for (const CString& item : combo->m_items)
                    layout += "|" + item.str();
            layout += "\n";
        }
        return layout;
    }

    // The grid's own handling of a click on a check box's unmarked half, then
    // the rules the page runs after it.
    void ToggleWithRules(DeviceSettings& working, const GridBuildInputs& inputs, int row)
    {
        auto* box = dynamic_cast<CCellCheckBox*>(Grid().GetCell(row, 2));
        box->SetCheck(!box->IsChecked());
        Grid().SetCellText(row, 2, box->GetText());
        GridRuleInputs rules;
        rules.device = inputs;
        rules.boxParent = &main;
        rules.refresh = [] {};
        rules.rebuild = [&] { BuildSettingsGrid(Grid(), working, inputs); };
        ApplyGridClickRules(Grid(), working, rules, row, 2);
    }
    // The list's pick as the pop-up reports it, then the rules of the pick.
    void PickWithRules(DeviceSettings& working, const GridBuildInputs& inputs, int row, int line)
    {
        auto* combo = dynamic_cast<CCellComboBox*>(Grid().GetCell(row, 2));
        combo->SetCurSel(line);
        Grid().SetCellText(row, 2, combo->GetText());
        HandleGridPick(Grid(), working, inputs, row, 2, [] {});
    }

    // Whether the writer sends working to the device other requests than
    // the device record; signature names the product, its save's band and
    // the device record. Each record is saved once per test program: layouts
    // of one product often share rows.
    bool SendsOther(const GridBuildInputs& inputs, const std::string& signature, const DeviceSettings& device,
                    const DeviceSettings& working, const std::string& what)
    {
        static std::map<std::string, Sent> unedited;
        static std::map<std::string, bool> differs;
        const std::string key = signature + Values(working);
        if (auto found = differs.find(key); found != differs.end())
            return found->second;
        const WireCapture wire(inputs.productId, inputs.firmware);
        BOOL written = FALSE;
        auto base = unedited.find(signature);
        if (base == unedited.end())
        {
            base = unedited.emplace(signature, wire.Save(device, device, written)).first;
            if (!written)
                report.failedSaves.push_back(Describe(inputs) + ", unedited");
        }
        const Sent sent = wire.Save(device, working, written);
        if (!written)
            report.failedSaves.push_back(what);
        return differs.emplace(key, sent != base->second).first->second;
    }

    // Every edit of every enabled row of the device's grid on a page entered
    // with record, one after the other as a user makes them: each check box
    // turned over and back, each line of each list picked and the first line
    // picked again. After each, the page's change test and the save.
    void SweepGridEdits(const GridBuildInputs& inputs, const DeviceSettings& record)
    {
        ConnectedDevice device;
        device.m_productId = inputs.productId;
        device.m_deviceSettings = record;
        const std::string signature = std::to_string(inputs.productId) + SaveSignature(inputs) + "|" +
                                      Values(device.m_deviceSettings) + "|";
        SeriesCounts& counts = report.Of(inputs.productId);
        counts.products.insert(inputs.productId);
        ++counts.layouts;
        DeviceSettings working = device.m_deviceSettings;
        BuildSettingsGrid(Grid(), working, inputs);
        const std::string layout = Layout();
        const int rows = Grid().GetItemCount();
        for (int row = 0; row < rows; ++row)
        {
            if (row >= Grid().GetItemCount() || !Enabled(row))
                continue;
            ++counts.rows;
            const std::string what =
                Describe(inputs) + ", row " + std::to_string(row) + " " + Grid().GetItemText(row, 1).str();
            auto check = [&](const std::string& edit)
            {
                const bool sent =
                    SendsOther(inputs, signature, device.m_deviceSettings, working, what + edit);
                const bool lit = MainPageSaveDiffers(device, working) != FALSE;
                report.Edit(inputs.productId, what + edit, sent, lit, lit);
            };
            if (auto* combo = dynamic_cast<CCellComboBox*>(Grid().GetCell(row, 2)))
            {
                const int lines = static_cast<int>(combo->m_items.size());
                for (int line = 0; line < lines; ++line)
                {
                    PickWithRules(working, inputs, row, line);
                    check(" line " + std::to_string(line));
                }
                PickWithRules(working, inputs, row, 0);
                check(" line 0 again");
            }
            else if (dynamic_cast<CCellCheckBox*>(Grid().GetCell(row, 2)))
            {
                ToggleWithRules(working, inputs, row);
                check(" turned over");
                ToggleWithRules(working, inputs, row);
                check(" turned back");
            }
            // The next row starts from the device's values, as the grid shows them.
            if (Values(working) != Values(device.m_deviceSettings) || Layout() != layout)
            {
                working = device.m_deviceSettings;
                BuildSettingsGrid(Grid(), working, inputs);
            }
        }
    }

    // The page entered for the device, its record as the recognition left it.
    void Enter(const GridBuildInputs& inputs, const DeviceSettings& record)
    {
        {
            DeviceEdit device(main);
            device->m_productId = inputs.productId;
            device->m_deviceStatusWord = inputs.productId;
            device->m_deviceMode = inputs.deviceMode;
            device->m_deviceVariantA = inputs.variantA;
            device->m_deviceVariantB = inputs.variantB;
            device->m_deviceVariantLevel = inputs.variantLevel;
            device->m_deviceSettings = record;
        }
        main.PageShown(PAGE_DEVICE_SETTING);
        page.EnterPage();
        PumpMessages();
    }
    void Click(UINT id)
    {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(page.GetDlgItem(static_cast<int>(id))->m_hWnd));
        PumpMessages();
    }
    // A click on the half of the row's check box that turns it over, the row
    // scrolled into view first.
    void ClickToTurnOver(int row)
    {
        Grid().EnsureVisible(row, FALSE);
        PumpMessages();
        CRect cell;
        ASSERT_TRUE(Grid().GetSubItemRect(row, 2, LVIR_LABEL, cell));
        const bool enableMarked = Grid().GetItemText(row, 2) == "0";
        UiClickAt(Grid(), CPoint(cell.CenterPoint().x + (enableMarked ? 40 : -40), cell.CenterPoint().y));
    }
    // The row's list opened with a click and the line picked in it, the row
    // scrolled into view first.
    void ClickToPick(int row, int line)
    {
        Grid().EnsureVisible(row, FALSE);
        PumpMessages();
        CRect cell;
        ASSERT_TRUE(Grid().GetSubItemRect(row, 2, LVIR_LABEL, cell));
        UiClickAt(Grid(), cell.CenterPoint());
        ASSERT_EQ(Grid().m_activeCell, Grid().GetCell(row, 2)) << "the click opened the list";
        Grid().SendMessage(WM_APP_CELL_POPUP, CELL_POPUP_SELECT, line);
        PumpMessages();
    }
    // One edit made with the page's controls: its save against the unedited
    // page's, then what the page says and whether the main window was told to
    // refresh SAVE.
    template <typename Edit>
    void CheckPageEdit(const WireCapture& wire, const Sent& unedited, const std::string& what, Edit edit)
    {
        main.m_calls.clear();
        edit();
        BOOL written = FALSE;
        const Sent sent = wire.Save(main.Device().m_deviceSettings, page.m_workingSettings, written);
        if (!written)
            report.failedSaves.push_back(what);
        const bool told = std::find(main.m_calls.begin(), main.m_calls.end(), "UpdateControls(busy 0)") !=
                          main.m_calls.end();
        report.Edit(main.Device().m_productId, what, sent != unedited, told && page.IsModified() == 1,
                    page.HasPendingChanges() == 1);
    }
    // What the save of the device record as read sends: what SAVE compares with.
    Sent UneditedSave(const WireCapture& wire, const std::string& what)
    {
        BOOL written = FALSE;
        const DeviceSettings& device = main.Device().m_deviceSettings;
        Sent sent = wire.Save(device, device, written);
        if (!written)
            report.failedSaves.push_back(what + ", unedited");
        return sent;
    }

    // The enabled rows with these captions, or with none given the first
    // enabled check box and the first enabled list.
    std::vector<int> RowsToEdit(const std::set<std::string>& captions)
    {
        std::vector<int> rows;
        bool box = false, list = false;
        for (int row = 0; row < Grid().GetItemCount(); ++row)
        {
            if (!Enabled(row))
                continue;
            const bool isList = dynamic_cast<CCellComboBox*>(Grid().GetCell(row, 2)) != nullptr;
            if (captions.empty() ? !(isList ? list : box)
                                 : captions.count(Grid().GetItemText(row, 1).str()) != 0)
                rows.push_back(row);
            (isList ? list : box) = true;
        }
        return rows;
    }

    // On the page entered for the device, each row to edit with the user's
    // clicks: a check box turned over and back, a list given another line and
    // its own again. The next row starts from the device's values.
    void CheckPageEdits(const GridBuildInputs& inputs, const DeviceSettings& record,
                        const std::set<std::string>& captions = {})
    {
        Enter(inputs, record);
        WireCapture wire(inputs.productId, inputs.firmware);
        const Sent unedited = UneditedSave(wire, Describe(inputs));
        SeriesCounts& counts = report.Of(inputs.productId);
        counts.products.insert(inputs.productId);
        ++counts.layouts;
        for (int row : RowsToEdit(captions))
        {
            ++counts.rows;
            const std::string what =
                Describe(inputs) + ", row " + std::to_string(row) + " " + Grid().GetItemText(row, 1).str();
            if (auto* combo = dynamic_cast<CCellComboBox*>(Grid().GetCell(row, 2)))
            {
                const int own = std::max(combo->GetCurSel(), 0);
                const int other = own == 0 ? static_cast<int>(combo->m_items.size()) - 1 : 0;
                CheckPageEdit(wire, unedited, what + " line " + std::to_string(other),
                              [&] { ClickToPick(row, other); });
                CheckPageEdit(wire, unedited, what + " line " + std::to_string(own),
                              [&] { ClickToPick(row, own); });
            }
            else
            {
                CheckPageEdit(wire, unedited, what + " clicked", [&] { ClickToTurnOver(row); });
                CheckPageEdit(wire, unedited, what + " clicked back", [&] { ClickToTurnOver(row); });
            }
            if (Values(page.m_workingSettings) != Values(main.Device().m_deviceSettings))
                Click(IDC_SETTING_CANCEL);
        }
    }

    // Every classic product at every band of its rows and its save (the
    // road's version check needs a version key, so from 1.0 on).
    static std::vector<GridBuildInputs> ClassicDevices()
    {
        std::vector<GridBuildInputs> devices;
        std::set<std::string> seen;
        for (int id = 1; id <= 0xFFFF; ++id)
        {
            ClassicLayout layout;
            const GridBuildInputs newest = InputsOf(id, kVersions[std::size(kVersions) - 1], kVariants[0]);
            if (IsSettingGridProduct(id) || !FindClassicLayout(id, FreshRecord(newest), layout))
                continue;
            for (size_t v = 1; v < std::size(kVersions); ++v)
            {
                const GridBuildInputs inputs = InputsOf(id, kVersions[v], kVariants[0]);
                FindClassicLayout(id, FreshRecord(inputs), layout);
                std::string key = std::to_string(id) + ":";
                for (int slot = 0; slot < layout.slotCount; ++slot)
                    key += std::to_string(layout.slots[slot].row) + ",";
                if (layout.hasRows && seen.insert(key + SaveSignature(inputs)).second)
                    devices.push_back(inputs);
            }
        }
        return devices;
    }
    // The radio buttons and the timeout box the page shows and enables (the
    // main window itself is not shown, so the controls' own state tells).
    std::vector<UINT> ClassicControlsToEdit()
    {
        std::vector<UINT> controls(std::begin(g_settingPageRadioIds), std::end(g_settingPageRadioIds));
        controls.push_back(IDC_SETTING_TIMEOUT_EDIT);
        std::erase_if(controls,
                      [&](UINT id)
                      {
                          CWnd* control = page.GetDlgItem(static_cast<int>(id));
                          return (control->GetStyle() & WS_VISIBLE) == 0 || !control->IsWindowEnabled();
                      });
        return controls;
    }
    // On the page entered for the device, each radio button of each shown
    // row clicked in turn and the timeout set to two values; the next row
    // starts from the device's values.
    void CheckClassicEdits(const GridBuildInputs& inputs, const DeviceSettings& record)
    {
        Enter(inputs, record);
        WireCapture wire(inputs.productId, inputs.firmware);
        // The chip vendor's road reaches only the ids the USB scan knows; the
        // others can be neither recognised nor saved to.
        BOOL written = FALSE;
        wire.Save(record, record, written);
        if (!written && !IsScanAcceptedProductId(inputs.productId))
        {
            report.unreachable.insert(inputs.productId);
            return;
        }
        const Sent unedited = UneditedSave(wire, Describe(inputs));
        SeriesCounts& counts = report.Of(inputs.productId);
        counts.products.insert(inputs.productId);
        ++counts.layouts;
        for (UINT id : ClassicControlsToEdit())
        {
            ++counts.rows;
            const std::string what = Describe(inputs) + ", control " + std::to_string(id);
            if (id == IDC_SETTING_TIMEOUT_EDIT)
                for (const char* seconds : {"10", "3"})
                    CheckPageEdit(wire, unedited, what + " set to " + seconds,
                                  [&] { page.m_timeoutEdit.SetWindowText(seconds); });
            else
                CheckPageEdit(wire, unedited, what + " clicked", [&] { Click(id); });
        }
    }

    // What the headset may hold as the page is entered: nothing set, every
    // word and switch set, and the page's defaults.
    static std::vector<std::pair<const char*, DeviceSettings>> Headsets(const GridBuildInputs& inputs)
    {
        const DeviceSettings fresh = FreshRecord(inputs);
        DeviceSettings everything = fresh;
        for (int& word : everything.m_settings)
            word = 0xFFFF;
        for (int DeviceSettings::*field : kLegacyFields)
            everything.*field = 1;
        return {
            {"fresh headset", fresh}, {"every word set", everything}, {"headset reset", PressDefault(fresh)}};
    }
    // DEFAULT as the page runs it on a page entered with the headset's record.
    static DeviceSettings PressDefault(const DeviceSettings& device)
    {
        DeviceSettings defaults, working = device;
        MakePageDefaults(defaults, device, device, device.m_productId);
        ApplyPageDefaults(working, defaults, device, device.m_productId);
        return working;
    }
    // DEFAULT from each headset: the page's change test against the save.
    void CheckDefault(const GridBuildInputs& inputs)
    {
        WireCapture wire(inputs.productId, inputs.firmware);
        SeriesCounts& counts = report.Of(inputs.productId);
        counts.products.insert(inputs.productId);
        ++counts.layouts;
        for (const auto& [name, record] : Headsets(inputs))
        {
            ConnectedDevice device;
            device.m_productId = inputs.productId;
            device.m_deviceSettings = record;
            const std::string what = Describe(inputs) + ", " + name + ", DEFAULT";
            BOOL written = FALSE;
            const Sent unedited = wire.Save(record, record, written);
            if (!written && !IsScanAcceptedProductId(inputs.productId))
            {
                report.unreachable.insert(inputs.productId);
                return;
            }
            const DeviceSettings pressed = PressDefault(record);
            const Sent sent = wire.Save(record, pressed, written);
            if (!written)
                report.failedSaves.push_back(what);
            const bool lit = MainPageSaveDiffers(device, pressed) != FALSE;
            report.Edit(inputs.productId, what, sent != unedited, lit, lit);
        }
    }

    PageHostFake main;
    CDialogDeviceSetting page{main};
    SweepReport report;
};

TEST_F(SettingPageSaveSweepTest, EveryGridEditThatChangesASentWordIsSeenByThePagesChangeTest)
{
    // Every device from a fresh headset; the first band of each product also
    // from a headset with every word and switch set.
    std::set<int> products;
    for (const GridBuildInputs& inputs : WalkGridDevices())
    {
        SweepGridEdits(inputs, FreshRecord(inputs));
        if (products.insert(inputs.productId).second)
            SweepGridEdits(inputs, Headsets(inputs)[1].second);
    }
    report.Print("Grid edits, through the grid and its rules, with the page's change test:");
    const SeriesCounts total = report.Total();
    EXPECT_GT(total.products.size(), 200u);
    EXPECT_GT(total.layouts, 600);
    EXPECT_GT(total.sending, 10000);
    ExpectSaveLitExactlyWhenSent(report, "edits");
}

TEST_F(SettingPageSaveSweepTest, ARepresentativeEditOfEveryProductSeriesLightsSaveOnThePage)
{
    // The first device of each series (the high byte of the product id),
    // from a fresh headset, on the page as the user sees it.
    main.ShowWindow(SW_SHOW);
    std::set<int> entered;
    for (const GridBuildInputs& inputs : WalkGridDevices())
        if (entered.insert(inputs.productId & 0xFF00).second)
            CheckPageEdits(inputs, FreshRecord(inputs));
    report.Print("Grid edits with the page's own controls, one check box and one list per series:");
    const SeriesCounts total = report.Total();
    EXPECT_EQ(report.series.size(), entered.size());
    EXPECT_GT(total.sending, entered.size());
    ExpectSaveLitExactlyWhenSent(report, "edits");
}

TEST_F(SettingPageSaveSweepTest, AudioBoostHdVoiceAndTheEqualizerLightSaveInEveryLayout)
{
    // Every layout of the two headsets, from a fresh headset and from one
    // that holds the page's defaults, on the page as the user sees it.
    main.ShowWindow(SW_SHOW);
    const std::map<int, std::set<std::string>> rows = {
        {0x3221, {"Audio Boost"}},
        {0x5552, {"HD Voice", "Audio Equalizer"}},
    };
    for (const GridBuildInputs& inputs : WalkGridDevices())
    {
        auto named = rows.find(inputs.productId);
        if (named == rows.end())
            continue;
        CheckPageEdits(inputs, FreshRecord(inputs), named->second);
        Enter(inputs, FreshRecord(inputs));
        Click(IDC_SETTING_DEFAULT);
        CheckPageEdits(inputs, page.m_workingSettings, named->second);
    }
    report.Print("The rows of the field reports, with the page's own controls:");
    const SeriesCounts total = report.Total();
    EXPECT_EQ(total.products.size(), 2u);
    EXPECT_GE(total.rows, 3 * 2);
    EXPECT_GE(total.sending, total.edits / 2) << "each first click changes what is sent";
    EXPECT_TRUE(report.failedSaves.empty()) << Lines(report.failedSaves);
    EXPECT_TRUE(report.silent.empty()) << Lines(report.silent);
    EXPECT_TRUE(report.litForNothing.empty()) << Lines(report.litForNothing);
}

TEST_F(SettingPageSaveSweepTest, EveryClassicEditThatChangesASentWordLightsSave)
{
    // Every band of every classic product, from a fresh headset and from one
    // that holds the page's defaults; each click follows the ones before, as
    // the user makes them.
    for (const GridBuildInputs& inputs : ClassicDevices())
    {
        CheckClassicEdits(inputs, FreshRecord(inputs));
        Enter(inputs, FreshRecord(inputs));
        Click(IDC_SETTING_DEFAULT);
        CheckClassicEdits(inputs, page.m_workingSettings);
    }
    report.Print("Classic rows with the page's own controls:");
    const SeriesCounts total = report.Total();
    EXPECT_GT(total.products.size(), 40u);
    EXPECT_LT(report.unreachable.size(), 20u);
    EXPECT_GT(total.sending, 500);
    ExpectSaveLitExactlyWhenSent(report, "edits");
}

TEST_F(SettingPageSaveSweepTest, DefaultLightsSaveExactlyWhenItChangesWhatIsSent)
{
    // Every grid and classic device, from each headset the page may be
    // entered with.
    for (const GridBuildInputs& inputs : WalkGridDevices())
        CheckDefault(inputs);
    for (const GridBuildInputs& inputs : ClassicDevices())
        CheckDefault(inputs);
    report.Print(
        "DEFAULT from a fresh headset, one with every word set and one reset, with the page's change test:");
    const SeriesCounts total = report.Total();
    EXPECT_GT(total.products.size(), 250u);
    EXPECT_GT(total.sending, 800);
    ExpectSaveLitExactlyWhenSent(report, "DEFAULTs");
}

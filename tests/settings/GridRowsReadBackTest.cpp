// Every row the settings grid builder lays out, for every product, firmware
// band and device variant it knows: a click on a check box or a pick of a list
// line changes the working record so that the grid built afresh from it shows
// every row as the click left it. A row whose click stores another field than
// the one the builder shows flips back on the next build and saves a value the
// user never saw.
#include "grid/CCellCheckBox.h"
#include "grid/CCellComboBox.h"
#include "grid/CConfigListCtrl.h"
#include "grid/GridTypes.h"
#include "settings/GridClickRules.h"
#include "settings/GridPickRules.h"
#include "settings/SettingsGridBuilder.h"
#include "tests/settings/GridBuilderTestRig.h"

#include <cstdio>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The firmware versions at and just past every bound the builder and the rules
// test, and one before the first.
const FirmwareVersion kVersions[] = {
    {0, 0, 0, 0}, {1, 0, 0, 4}, {1, 0, 0, 5}, {1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0},
    {1, 4, 0, 0}, {1, 4, 0, 3}, {1, 5, 0, 0}, {2, 0, 0, 0}, {2, 0, 2, 3}, {2, 1, 0, 0},
    {2, 1, 0, 2}, {2, 2, 0, 0}, {2, 3, 0, 0}, {2, 5, 0, 0}, {2, 6, 0, 0}, {3, 0, 0, 0},
    {3, 1, 0, 0}, {3, 3, 0, 0}, {3, 4, 0, 0}, {4, 1, 0, 0}, {4, 3, 0, 0},
};

// The device variants the builder and the rules tell apart.
struct Variant
{
    int mode, variantA, variantB, level, languageSet;
};
const Variant kVariants[] = {
    {0, 0, 0, 0, 0}, {0, 4, 0, 0, 0}, {0, 0, 0, 8, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0},
    {7, 0, 0, 0, 0}, {0, 0, 5, 0, 0}, {0, 0, 6, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 2},
};

std::string Describe(const GridBuildInputs& in)
{
    char text[128];
    std::snprintf(
        text, sizeof text, "0x%04X firmware %d.%d type %d number %d, mode %d, A %d, B %d, level %d, set %d",
        in.productId, in.firmware.m_major, in.firmware.m_minor, in.firmware.m_releaseType,
        in.firmware.m_number, in.deviceMode, in.variantA, in.variantB, in.variantLevel, in.languageSet);
    return text;
}

class GridRowsReadBackTest : public GridBuilderTest
{
protected:
    void SetUp() override
    {
        GridBuilderTest::SetUp();
        // Nothing needs painting: the rows are read from the cells.
        dialog.ShowWindow(SW_HIDE);
    }

    // A fresh record for the inputs, built into the grid.
    void Start(const GridBuildInputs& device)
    {
        inputs = device;
        working = DeviceSettings();
        working.m_productId = device.productId;
        working.m_firmwareVersion = device.firmware;
        working.m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST] = device.languageSet;
        BuildSettingsGrid(grid, working, inputs);
    }

    // What each row shows: caption, then a check box's value or a list's line.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < grid.GetItemCount(); ++row)
        {
            std::string value = grid.GetItemText(row, 1).str() + " = ";
            // Each cell paints its own state.
            if (auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2)))
                value += "line " + std::to_string(combo->GetCurSel());
            else if (auto* box = dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2)))
                value += box->IsChecked() ? "Disable" : "Enable";
            rows.push_back(value);
        }
        return rows;
    }
    // The rows in the form the set of known layouts compares.
    std::string Layout()
    {
        std::string layout;
        for (int row = 0; row < grid.GetItemCount(); ++row)
        {
            layout += grid.GetItemText(row, 1).str();
            if (auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2)))
                for (const CString& item : combo->m_items)
                    layout += "|" + item.str();
            layout += "\n";
        }
        return layout;
    }
    bool Enabled(int row)
    {
        CCellCtrl* cell = grid.GetCell(row, 2);
        return cell && (cell->GetStyle() & CELL_STYLE_DISABLED) == 0;
    }

    // The shown rows right after the action, then after a new build; a
    // difference is added to the report.
    template <typename Action> void Check(const GridBuildInputs& device, const std::string& what, Action act)
    {
        Start(device);
        act();
        const std::vector<std::string> clicked = Shown();
        BuildSettingsGrid(grid, working, inputs);
        const std::vector<std::string> rebuilt = Shown();
        if (clicked == rebuilt)
            return;
        std::ostringstream line;
        line << Describe(device) << ", " << what << ":";
        for (size_t row = 0; row < clicked.size() && row < rebuilt.size(); ++row)
            if (clicked[row] != rebuilt[row])
                line << " row " << row << " showed \"" << clicked[row] << "\", built again \"" << rebuilt[row]
                     << "\";";
        if (clicked.size() != rebuilt.size())
            line << " " << clicked.size() << " rows became " << rebuilt.size() << ";";
        mismatches.push_back(line.str());
    }

    void CheckEveryRow(const GridBuildInputs& device)
    {
        Start(device);
        const int rows = grid.GetItemCount();
        for (int row = 0; row < rows; ++row)
        {
            Start(device);
            if (!Enabled(row))
                continue;
            if (auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2)))
            {
                const int lines = static_cast<int>(combo->m_items.size());
                for (int line = 0; line < lines; ++line)
                    Check(device, "row " + std::to_string(row) + " line " + std::to_string(line) + " picked",
                          [&] { Pick(row, line); });
            }
            else if (dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2)))
                Check(device, "row " + std::to_string(row) + " clicked", [&] { Toggle(row); });
        }
        ++checkedLayouts;
    }

    // The box turned over as a click on its unmarked half does, then the
    // rules of the click.
    void Toggle(int row)
    {
        auto* box = dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2));
        box->SetCheck(!box->IsChecked());
        grid.SetCellText(row, 2, box->GetText());
        GridRuleInputs rules;
        rules.device = inputs;
        rules.boxParent = &dialog;
        rules.refresh = [] {};
        rules.rebuild = [this] { BuildSettingsGrid(grid, working, inputs); };
        ApplyGridClickRules(grid, working, rules, row, 2);
    }
    // The line taken as the list reports a pick, then the rules of the pick.
    void Pick(int row, int line)
    {
        auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2));
        combo->SetCurSel(line);
        grid.SetCellText(row, 2, combo->GetText());
        HandleGridPick(grid, working, inputs, row, 2, [] {});
    }

    CConfigListCtrl& grid = dialog.m_grid;
    std::vector<std::string> mismatches;
    int checkedLayouts = 0;
};

// The product ids for which the builder lays out rows at some firmware version.
std::vector<int> ProductsWithRows(const std::function<int(const GridBuildInputs&)>& rowCount)
{
    std::vector<int> ids;
    for (int id = 1; id <= 0xFFFF; ++id)
        for (const FirmwareVersion& version : {kVersions[0], kVersions[std::size(kVersions) - 1]})
        {
            GridBuildInputs inputs;
            inputs.productId = id;
            inputs.firmware = version;
            if (rowCount(inputs) > 0)
            {
                ids.push_back(id);
                break;
            }
        }
    return ids;
}
} // namespace

TEST_F(GridRowsReadBackTest, EveryClickAndPickIsShownAgainWhenTheGridIsBuiltAnew)
{
    const std::vector<int> products = ProductsWithRows(
        [this](const GridBuildInputs& inputs)
        {
            Start(inputs);
            return grid.GetItemCount();
        });
    ASSERT_GT(products.size(), 100u) << "the builder knows some hundred products";
    for (int id : products)
    {
        // One check per distinct layout of the product; the rules tell the
        // same bands and variants apart as the builder.
        std::set<std::string> layouts;
        for (const FirmwareVersion& version : kVersions)
            for (const Variant& v : kVariants)
            {
                GridBuildInputs inputs;
                inputs.productId = id;
                inputs.firmware = version;
                inputs.deviceMode = v.mode;
                inputs.variantA = v.variantA;
                inputs.variantB = v.variantB;
                inputs.variantLevel = v.level;
                inputs.languageSet = v.languageSet;
                Start(inputs);
                if (grid.GetItemCount() == 0 || !layouts.insert(Layout()).second)
                    continue;
                CheckEveryRow(inputs);
            }
    }
    std::ostringstream report;
    for (const std::string& line : mismatches)
        report << line << "\n";
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " rows of " << checkedLayouts
                                    << " layouts are not shown as clicked:\n"
                                    << report.str();
}

/*
 * Hosts a settings grid in a dialog built from a registered template, and reads back what the grid
 * builder put into it. SetUpTestSuite registers the resources and template once; SetUp then
 * creates and shows the dialog, whose OnInitDialog adds the three columns. A test sets the device
 * with Device, adjusts inputs and working, and calls Build. Rows then reads every row's live
 * cells, and Captions, DisabledRows, Summary and ExpectDressedRows each call Rows afresh.
 */
#include "tests/gridrows/GridBuilderTestRig.h"

#include "grid/CCellCheckBox.h"
#include "grid/CCellComboBox.h"
#include "grid/CCellPushButton.h"
#include "gridrows/SettingsGridBuilder.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Resources.h"
#include "res/ProgramResources.h"

namespace
{
constexpr UINT IDD_GRID_BUILDER_TEST = 9511;
constexpr int IDC_SETTINGS_GRID = 1201;

// clang-format off
const DialogControl kControls[] = {
    {IDC_SETTINGS_GRID, "SysListView32", "", WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED |
                                             LVS_ALIGNLEFT | LVS_NOCOLUMNHEADER, 0, 4, 4, 292, 200, 0},
};
// The template's last field counts its controls: the single list view above.
const DialogTemplate kTemplate = {IDD_GRID_BUILDER_TEST, WS_POPUP | WS_SYSMENU, 0, 0, 0, 300, 210, "Grid",
                                  "Arial", 10, kControls, 1};
// clang-format on
} // namespace

GridBuilderDialog::GridBuilderDialog() : CDialog(IDD_GRID_BUILDER_TEST) {}

void GridBuilderDialog::DoDataExchange(CDataExchange* dx)
{
    // Binds the list-view control to m_grid, so the builder's calls on m_grid reach the window.
    DDX_Control(dx, IDC_SETTINGS_GRID, m_grid);
}

BOOL GridBuilderDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Column 0 holds the help button, 1 the caption and 2 the value cell, as Rows reads them.
    const int widths[3] = {30, 310, 170};
    for (int column = 0; column < 3; ++column)
        m_grid.InsertColumn(column, "", LVCFMT_LEFT, widths[column]);
    return TRUE;
}

void GridBuilderTest::SetUpTestSuite()
{
    RegisterProgramResources();
    RegisterDialogTemplate(&kTemplate);
}

void GridBuilderTest::SetUp()
{
    // ASSERT in SetUp skips the test body when the dialog cannot be created.
    ASSERT_TRUE(dialog.Create(IDD_GRID_BUILDER_TEST));
    dialog.ShowWindow(SW_SHOW);
}

void GridBuilderTest::Device(int productId, int major, int minor, int releaseType, int number)
{
    inputs.productId = productId;
    inputs.firmware = FirmwareVersion{major, minor, releaseType, number};
    // The working record gets the same product and firmware, so the builder sees one device in
    // both.
    working.m_productId = productId;
    working.m_firmwareVersion = inputs.firmware;
}

void GridBuilderTest::Build()
{
    BuildSettingsGrid(dialog.m_grid, working, inputs);
    // Pumping lets the messages the build queued reach the grid before any reading.
    PumpMessages();
}

std::vector<BuiltRow> GridBuilderTest::Rows()
{
    CConfigListCtrl& grid = dialog.m_grid;
    std::vector<BuiltRow> rows;
    for (int row = 0; row < grid.GetItemCount(); ++row)
    {
        BuiltRow built;
        built.caption = std::string(grid.GetItemText(row, 1));
        auto* help = dynamic_cast<CCellPushButton*>(grid.GetCell(row, 0));
        // Counts as a help button only with picture 188, no text, no target and message 0.
        built.helpButton = help && help->m_bitmapId == 188 && help->GetText().IsEmpty() && !help->m_hTarget &&
                           help->m_message == 0;
        built.kind = "none";
        if (CCellCtrl* cell = grid.GetCell(row, 2))
        {
            built.value = std::string(cell->GetText());
            // Reads the cell's own style bit, so a greyed row is told by its value cell alone.
            built.disabled = (cell->m_style & CELL_STYLE_DISABLED) != 0;
            EXPECT_EQ(grid.GetItemText(row, 2), cell->GetText()) << "row " << row;
        }
        if (auto* box = dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2)))
        {
            built.kind = "check";
            built.enableCaption = std::string(box->m_checkedText);
            built.disableCaption = std::string(box->m_uncheckedText);
        }
        else if (auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2)))
        {
            built.kind = "combo";
            for (const CString& item : combo->m_items)
                built.options.emplace_back(item);
            // An empty value text reports -1 even when the combo has a current line.
            built.selection = built.value.empty() ? -1 : combo->GetCurSel();
        }
        rows.push_back(built);
    }
    return rows;
}

std::vector<std::string> GridBuilderTest::Captions()
{
    std::vector<std::string> captions;
    for (const BuiltRow& row : Rows())
        captions.push_back(row.caption);
    return captions;
}

std::vector<int> GridBuilderTest::DisabledRows()
{
    std::vector<int> disabled;
    std::vector<BuiltRow> rows = Rows();
    for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row].disabled)
            disabled.push_back(static_cast<int>(row));
    return disabled;
}

std::vector<std::string> GridBuilderTest::Summary()
{
    std::vector<std::string> lines;
    for (const BuiltRow& row : Rows())
    {
        std::string value = row.value;
        if (row.kind == "check")
            value = row.value == "0" ? "Enable" : row.value == "1" ? "Disable" : "?" + row.value;
        lines.push_back(row.caption + " = " + value + (row.disabled ? " (disabled)" : ""));
    }
    return lines;
}

void GridBuilderTest::ExpectDressedRows()
{
    std::vector<BuiltRow> rows = Rows();
    for (size_t row = 0; row < rows.size(); ++row)
    {
        SCOPED_TRACE("row " + std::to_string(row) + " " + rows[row].caption);
        EXPECT_TRUE(rows[row].helpButton);
        if (rows[row].kind == "check")
        {
            EXPECT_EQ(rows[row].enableCaption, "Enable");
            EXPECT_EQ(rows[row].disableCaption, "Disable");
        }
        else
        {
            // A row whose value cell is missing shows kind "none" and fails here.
            EXPECT_EQ(rows[row].kind, "combo");
        }
    }
}

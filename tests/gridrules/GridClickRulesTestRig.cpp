/*
 * Puts the settings grid on a plain popup owner and installs the click rules, and lets tests click
 * cells and read back what happened. The rules get their inputs from a callback. Each time the
 * rules call it, it copies the fixture's current device, so a test may change device or working
 * between clicks without rebuilding. Refresh and rebuild requests only bump counters, and a
 * rebuild also reruns the grid builder on the same record. Click sends the button messages
 * straight to the grid. A modal hook, alive only for that click, records each message box and ends
 * it the way answer says.
 */
#include "tests/gridrules/GridClickRulesTestRig.h"

#include "appservices/CDialogMessageBox.h"
#include "grid/CCellCheckBox.h"
#include "grid/CCellPushButton.h"
#include "gridrows/SettingsGridBuilder.h"
#include "gridrules/GridClickRules.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "tests/support/ModalHook.h"
#include "tests/support/UiDriver.h"

void GridClickRulesTest::SetUpTestSuite()
{
    // Runs once for the whole suite, before any fixture builds a grid whose cells or boxes use
    // program resources.
    RegisterProgramResources();
}

void GridClickRulesTest::SetUp()
{
    // The owner is 520 by 770 and the grid is a 510 by 760 child of it, so the grid fills the
    // owner with a small margin.
    ASSERT_TRUE(owner.CreateEx(0, "Plain", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 520, 770), nullptr, 0));
    ASSERT_TRUE(
        grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER,
                    CRect(0, 0, 510, 760), &owner, 1299));
    // The three columns are, in order, the help button, the caption and the value cell, the same
    // layout PlainRows fills.
    const int widths[3] = {30, 310, 170};
    for (int column = 0; column < 3; ++column)
        grid.InsertColumn(column, "", LVCFMT_LEFT, widths[column]);
    // The lambda runs when the rules ask for inputs, not here, so it sees whatever device holds at
    // that moment.
    InstallGridClickRules(grid, working,
                          [this]
                          {
                              GridRuleInputs inputs;
                              inputs.device = device;
                              inputs.boxParent = &owner;
                              inputs.refresh = [this] { ++refreshes; };
                              inputs.rebuild = [this]
                              {
                                  ++rebuilds;
                                  // A rebuild uses the fixture's own working record, so picks
                                  // already stored in it show up in the rebuilt rows.
                                  BuildSettingsGrid(grid, working, device);
                              };
                              return inputs;
                          });
    grid.SetClickRulesOn(TRUE);
    // Lets the messages queued by creating the windows and switching the rules on reach the grid
    // before any test clicks.
    PumpMessages();
}

void GridClickRulesTest::TearDown()
{
    // Detaches the rules while grid and the fixture members their callback refers to still exist.
    grid.SetClickRules(nullptr);
}

void GridClickRulesTest::Device(int productId, int major, int minor, int releaseType, int number)
{
    device.productId = productId;
    device.firmware = FirmwareVersion{major, minor, releaseType, number};
    // Clears the working record so that nothing from an earlier case in the same test carries
    // over.
    working = DeviceSettings();
    working.m_productId = productId;
    working.m_firmwareVersion = device.firmware;
}

void GridClickRulesTest::Build()
{
    BuildSettingsGrid(grid, working, device);
    PumpMessages();
}

void GridClickRulesTest::PlainRows(int count)
{
    grid.DeleteAllItems();
    for (int row = 0; row < count; ++row)
    {
        grid.InsertItem(row, "");
        grid.SetCell(row, 0, new CCellPushButton(nullptr, 0, 0, 0), "");
        grid.SetCellText(row, 1, "Setting");
        auto* box = new CCellCheckBox();
        // The check box's value is "0" (unchecked). Its two captions sit in its left and right
        // halves, which ClickEnable and ClickDisable hit at 40 pixels either side of the centre.
        grid.SetCell(row, 2, box, "0");
        box->SetCheckedText("Enable");
        box->SetUncheckedText("Disable");
    }
    PumpMessages();
}

void GridClickRulesTest::Click(int row, int column, int dx)
{
    // A row past the last one is clicked below the rows, where no item is.
    const int last = grid.GetItemCount() - 1;
    CRect cell;
    // A row past the end uses row 0's rectangle moved down by row heights. For example, row 8 with
    // 20-pixel rows lands 160 pixels below row 0, where row 8 would be.
    grid.GetSubItemRect(row <= last ? row : 0, column, LVIR_LABEL, cell);
    if (row > last)
        cell.OffsetRect(0, row * cell.Height());
    CPoint point = cell.CenterPoint();
    point.x += dx;
    ScopedModalHook hook(
        [this](CDialog& shown)
        {
            auto* box = dynamic_cast<CDialogMessageBox*>(&shown);
            ASSERT_NE(box, nullptr);
            boxes.push_back({std::string(box->m_text), box->m_size.cx, box->m_size.cy,
                             std::string(box->m_okButtonText), box->m_hasCancelButton != FALSE,
                             std::string(box->m_cancelButtonText)});
            // An answer of 0 presses Esc on the box, so the box's own Esc handling runs. Any other
            // value ends the dialog with that code.
            if (answer == 0)
                UiPressKey(shown, VK_ESCAPE);
            else
                shown.EndDialog(answer);
        });
    // The down and up messages are sent, not posted, so the grid's own click handler runs before
    // Click returns. The pump then delivers anything that handler posted.
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    PumpMessages();
}

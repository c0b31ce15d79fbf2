// Controls in a dialog: colour requests, owner drawing, clicks, the
// PreTranslateMessage walk, list boxes and cursors.
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBitmapButton.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"
#include "tests/support/UiDriver.h"
#include "tests/ui/TestDialogs.h"

#include <gtest/gtest.h>

namespace
{
// Converts the control's screen rectangle into the dialog's client coordinates and returns its
// middle, so input sent to the dialog lands on the control. For example, a control spanning screen
// x 110 to 150 in a dialog whose client origin is at screen x 100 gives 10 to 50, and the centre x
// is 30.
CPoint CentreIn(CWnd& dialog, CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect.CenterPoint();
}
} // namespace

// Each test gets a new TestDialog built from IDD_TEST_POPUP and shown, so no state carries over
// between tests.
class ControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This runs before Create so that the template with this ID is registered when the dialog
        // is built.
        RegisterTestResources();
        ASSERT_TRUE(dialog.Create(IDD_TEST_POPUP));
        dialog.ShowWindow(SW_SHOW);
        // Queued messages, such as the first paints, are handled here, before the test reads
        // pixels or sends clicks.
        PumpMessages();
    }
    TestDialog dialog;
};

TEST_F(ControlTest, ParentAnswersColourRequestsBeforeControlsPaint)
{
    EXPECT_EQ(UiPixel(dialog, 170, 180), kDialogColor) << "the dialog's own WM_CTLCOLORDLG brush";
    // The static has two brushes to check: its background at (60, 2), and its text colour, which
    // the loop below searches for.
    EXPECT_EQ(UiPixel(dialog.m_text, 60, 2), kTextBackColor) << "the static's background brush";
    // Some pixel of the text is drawn in the requested text colour.
    bool sawText = false;
    // Both loop conditions test sawText, so the scan of the static's top-left 40 x 16 pixels stops
    // at the first pixel in the text colour.
    for (int x = 0; x < 40 && !sawText; ++x)
        for (int y = 0; y < 16 && !sawText; ++y)
            sawText = UiPixel(dialog.m_text, x, y) == kTextColor;
    EXPECT_TRUE(sawText);
}

TEST_F(ControlTest, OwnerDrawnButtonGetsItsRectangleAndStateBits)
{
    CRect client;
    dialog.m_owner.GetClientRect(&client);
    struct Row
    {
        const char* name;
        std::function<void()> change;
        UINT expected;
        COLORREF fill;
    };
    // The rows build on each other's state. The button is pressed, then disabled while still
    // pressed, which sets both bits, then released, which leaves only ODS_DISABLED. The fill is
    // black whenever ODS_SELECTED is set, whether or not the button is disabled.
    const Row rows[] = {
        {"normal", [] {}, 0, RGB(255, 255, 0)},
        {"kept pressed", [&] { dialog.m_owner.SetState(TRUE); }, ODS_SELECTED, RGB(0, 0, 0)},
        {"pressed and disabled", [&] { dialog.m_owner.EnableWindow(FALSE); }, ODS_SELECTED | ODS_DISABLED,
         RGB(0, 0, 0)},
        {"released and disabled", [&] { dialog.m_owner.SetState(FALSE); }, ODS_DISABLED, RGB(255, 255, 0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        row.change();
        // The list is cleared before reading the pixel, so the entry checked below can only come
        // from the draw that reading the pixel causes. The assertion fails if no draw arrived.
        dialog.drawn.clear();
        COLORREF pixel = UiPixel(dialog.m_owner, 5, 5);
        ASSERT_FALSE(dialog.drawn.empty());
        const DRAWITEMSTRUCT& item = dialog.drawn.back();
        EXPECT_EQ(item.CtlType, ODT_BUTTON);
        EXPECT_EQ(item.CtlID, static_cast<UINT>(IDC_OWNER));
        EXPECT_EQ(item.hwndItem, dialog.m_owner.m_hWnd);
        EXPECT_EQ(CRect(item.rcItem), client);
        // Only the two bits under test are compared, so other bits such as focus do not change the
        // outcome.
        EXPECT_EQ(item.itemState & (ODS_SELECTED | ODS_DISABLED), row.expected);
        EXPECT_EQ(pixel, row.fill);
    }
}

TEST_F(ControlTest, ClicksNotifyTheParent)
{
    UiClick(dialog.m_push);
    UiClick(dialog.m_owner);
    UiClick(dialog.m_notify);
    // The three clicks are logged in the order they were made, each by its parent's handler.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"push clicked", "owner clicked", "notify clicked"}));

    dialog.log.clear();
    dialog.m_push.EnableWindow(FALSE);
    UiClick(dialog.m_push);
    EXPECT_TRUE(dialog.log.empty()) << "a disabled button does not click";
}

TEST_F(ControlTest, PlainStaticLetsTheClickThroughToTheDialog)
{
    // The point is in the dialog's client coordinates. The logged text must therefore match it
    // exactly, which shows that the dialog, not the static, received the press.
    CPoint point = CentreIn(dialog, dialog.m_text);
    UiClickAt(dialog, point);
    ASSERT_EQ(dialog.log.size(), 1u);
    EXPECT_EQ(dialog.log[0], "dialog down " + std::to_string(point.x) + "," + std::to_string(point.y));
}

TEST_F(ControlTest, PreTranslateMessageSeesInputFirstAndCanSwallowIt)
{
    std::vector<MSG> seen;
    // The hook returns TRUE only for a left-button press. That press is recorded and not
    // dispatched. Every other message returns FALSE and goes on as usual.
    dialog.preTranslate = [&](MSG* msg)
    {
        if (msg->message != WM_LBUTTONDOWN)
            return FALSE;
        seen.push_back(*msg);
        return TRUE;
    };
    UiClick(dialog.m_push);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].hwnd, dialog.m_push.m_hWnd) << "the message names the control under the mouse";
    EXPECT_TRUE(dialog.log.empty()) << "the swallowed press never reached the button";
}

TEST_F(ControlTest, ListBoxNotifiesOnlyTheUsersChoice)
{
    for (const char* text : {"one", "two", "three"})
        dialog.m_list.AddString(text);
    EXPECT_EQ(dialog.m_list.GetCount(), 3);
    // A list with lines but no choice reports LB_ERR.
    EXPECT_EQ(dialog.m_list.GetCurSel(), LB_ERR);
    dialog.m_list.SetCurSel(1);
    EXPECT_EQ(dialog.m_list.GetCurSel(), 1);
    // Selecting a line from code sends no notification; only the click below does.
    EXPECT_TRUE(dialog.log.empty());
    CString text;
    dialog.m_list.GetText(2, text);
    EXPECT_EQ(text, CString("three"));

    UiClickAt(dialog.m_list, CPoint(10, 5)); // the first line
    EXPECT_EQ(dialog.log, std::vector<std::string>{"list 0"});
    dialog.m_list.ResetContent();
    EXPECT_EQ(dialog.m_list.GetCount(), 0);
}

TEST_F(ControlTest, BitmapStaticCentresItsPicture)
{
    CWnd* picture = dialog.GetDlgItem(IDC_PICTURE);
    ASSERT_NE(picture, nullptr);
    CRect client;
    picture->GetClientRect(&client); // 35 x 24
    // This assumes a 16 x 8 picture. With the 35 x 24 client, left = (35 - 16) / 2 = 9 after
    // truncation and top = (24 - 8) / 2 = 8, so the blue pixel is read at (12, 11).
    int left = (client.Width() - 16) / 2, top = (client.Height() - 8) / 2;
    EXPECT_EQ(UiPixel(*picture, left + 3, top + 3), RGB(0, 0, 255));
    EXPECT_EQ(UiPixel(*picture, left, top), kPictureKey);
    EXPECT_EQ(UiPixel(*picture, 0, 0), GetSysColor(COLOR_3DFACE)) << "the default colour answer around it";
}

TEST_F(ControlTest, ChildWindowsLetTheParentChooseTheCursor)
{
    // While busy is set, the dialog chooses the wait cursor even though the mouse is over a child
    // button. Clearing it brings back the arrow over another child.
    dialog.busy = true;
    InjectMouseMove(&dialog, CentreIn(dialog, dialog.m_push));
    EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_WAIT));
    dialog.busy = false;
    InjectMouseMove(&dialog, CentreIn(dialog, dialog.m_owner));
    EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_ARROW));
}

TEST_F(ControlTest, GrabbedWindowSavesAsPng)
{
    CBitmap picture;
    ASSERT_TRUE(GrabWindow(&dialog, picture));
    CRect window;
    dialog.GetWindowRect(&window);
    // The grab covers the whole window, border included, so its size is the window rectangle's,
    // not the client area's.
    EXPECT_EQ(picture.GetSize(), window.Size());
    EXPECT_EQ(GetBitmapPixel(picture, 0, 0), RGB(0, 0, 0)) << "the thin border";
    std::string png = EncodeBitmapAsPng(picture);
    // The size check makes sure the eight-byte PNG signature is present before bytes 1 to 3 are
    // compared with "PNG".
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST_F(ControlTest, EditBoxNotifiesEveryChangeAndTakesDigitsOnly)
{
    CString text;
    dialog.m_number.GetWindowText(text);
    EXPECT_EQ(text, CString("12")) << "the template's text";
    // Setting text from code also produces a change notification carrying the new text.
    dialog.m_number.SetWindowText("7");
    EXPECT_EQ(dialog.log, std::vector<std::string>{"number 7"}) << "a change made in code notifies too";
    dialog.log.clear();
    dialog.m_number.SetFocus();
    // This places the caret so that the typed '4' goes after the existing '7', giving "74".
    dialog.m_number.SetSel(-1, -1);
    UiPressKey(dialog, '4');
    // The 'X' is rejected without a notification, so the log holds one entry and the length stays
    // 2.
    UiPressKey(dialog, 'X');
    EXPECT_EQ(dialog.log, std::vector<std::string>{"number 74"});
    EXPECT_EQ(dialog.m_number.GetWindowTextLength(), 2);
}

TEST_F(ControlTest, ComboBoxNotifiesOnlyTheUsersChoice)
{
    for (const char* text : {"English", "French", "German"})
        dialog.m_choice.AddString(text);
    EXPECT_EQ(dialog.m_choice.GetCount(), 3);
    EXPECT_EQ(dialog.m_choice.GetCurSel(), CB_ERR) << "adding lines chooses none";
    // The match ignores case, so "german" finds "German" at index 2. A start of -1 searches the
    // whole list.
    EXPECT_EQ(dialog.m_choice.FindStringExact(-1, "german"), 2);
    dialog.m_choice.SetCurSel(0);
    EXPECT_TRUE(dialog.log.empty());
    CString text;
    dialog.m_choice.GetWindowText(text);
    EXPECT_EQ(text, CString("English"));
    dialog.m_choice.SetFocus();
    // With the closed combo focused, the down arrow moves the choice from 0 to 1, and that move is
    // the only one that notifies.
    UiPressKey(dialog, VK_DOWN);
    EXPECT_EQ(dialog.log, std::vector<std::string>{"choice 1"});
    dialog.m_choice.SetCurSel(-1);
    EXPECT_EQ(dialog.m_choice.GetCurSel(), CB_ERR);
    dialog.m_choice.ResetContent();
    EXPECT_EQ(dialog.m_choice.GetCount(), 0);
}

TEST_F(ControlTest, ComboBoxClosedIsOneLineHigh)
{
    CRect rect;
    dialog.m_choice.GetWindowRect(&rect);
    // The closed height has to fall between these bounds. Only the dropped list reaches the
    // template's full height.
    EXPECT_LT(rect.Height(), 40) << "the template's 40 units (80 px) include the dropped list";
    EXPECT_GT(rect.Height(), 12);
}

TEST_F(ControlTest, UpDownStepsItsBuddyWithinTheRange)
{
    // The up-down control takes as its buddy the control created just before it.
    EXPECT_EQ(dialog.m_spin.GetBuddy(), &dialog.m_number) << "the control made just before it";
    CRect spin, buddy;
    dialog.m_spin.GetWindowRect(&spin);
    dialog.m_number.GetWindowRect(&buddy);
    EXPECT_EQ(spin.left, buddy.right) << "inside the buddy's former right edge";
    EXPECT_EQ(spin.top, buddy.top);

    dialog.m_spin.SetRange(3, 60);
    dialog.log.clear();
    // The position 100 is clamped to the range's top, 60. The new value is written into the buddy,
    // which logs it as a text change.
    dialog.m_spin.SetPos(100);
    EXPECT_EQ(dialog.log, std::vector<std::string>{"number 60"}) << "kept in the range, shown in the buddy";
    // A high word of 0 marks a valid position; it becomes nonzero below once the buddy holds a
    // value outside the range.
    EXPECT_EQ(dialog.m_spin.GetPos(), MAKELONG(60, 0));

    dialog.log.clear();
    CRect client;
    dialog.m_spin.GetClientRect(&client);
    // y = 2 is on the up arrow. The position is already at 60, so nothing changes and nothing is
    // logged.
    UiClickAt(dialog.m_spin, CPoint(client.Width() / 2, 2)); // up, already at the top
    EXPECT_TRUE(dialog.log.empty());
    UiClickAt(dialog.m_spin, CPoint(client.Width() / 2, client.bottom - 2));
    // The down arrow first rewrites the buddy's text ("number 59") and then sends the scroll
    // notification ("scroll 59").
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"number 59", "scroll 59"}));

    dialog.m_number.SetWindowText("2");
    // Text below the range makes GetPos flag an error in the high word instead of clamping.
    EXPECT_EQ(HIWORD(dialog.m_spin.GetPos()), 1) << "below the range";
    dialog.m_number.SetWindowText("42");
    EXPECT_EQ(dialog.m_spin.GetPos(), MAKELONG(42, 0));
}

TEST_F(ControlTest, BitmapButtonShowsItsPictureAtItsSize)
{
    CBitmapButton button;
    ASSERT_TRUE(
        button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(120, 180, 170, 200), &dialog, 2050));
    ASSERT_TRUE(button.LoadBitmaps(IDB_TEST_PICTURE));
    // The button starts at 50 x 20. SizeToContent shrinks it to the 16 x 8 picture, so picture
    // pixels can be read at the same offsets as in the picture static test.
    button.SizeToContent();
    CRect client;
    button.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(16, 8));
    EXPECT_EQ(UiPixel(button, 3, 3), RGB(0, 0, 255));
    EXPECT_EQ(UiPixel(button, 0, 0), kPictureKey);
}

// A list box shows a scroll bar only where its style asks for one, and only while its
// lines need it: without WS_HSCROLL a long line is cut at the right edge and no
// horizontal bar takes room from the lines.
#include "platform/ui/CListBox.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

TEST(ListBoxScrollBarTest, NoHorizontalBarWithoutItsStyle)
{
    CWnd parent;
    ASSERT_TRUE(parent.Create("Plain", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CListBox list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER, CRect(10, 10, 110, 70), &parent, 1));
    list.AddString("A line far longer than the list box is wide, to the right");
    PumpMessages();
    CRect client;
    list.GetClientRect(&client);
    // The bottom rows show the list's white background, not a scroll bar.
    for (int x = 4; x < client.Width() - 4; x += 8)
        EXPECT_EQ(UiPixel(list, x, client.Height() - 3), RGB(255, 255, 255)) << x;
}

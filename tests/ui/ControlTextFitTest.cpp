// Measuring a control's text against its room: wrapped and single-line
// statics, push buttons, check boxes, group boxes and owner-drawn buttons,
// with the control's own font; only visible children are listed.
#include "platform/ui/ControlTextFit.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

// Every test gets a plain 400 x 300 popup as parent, plus the same Arial face in two sizes. A
// negative lfHeight asks for a character height of 13 or 26 pixels.
class ControlTextFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.Create("Plain", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        LOGFONT logFont{};
        logFont.lfHeight = -13;
        std::snprintf(logFont.lfFaceName, sizeof logFont.lfFaceName, "Arial");
        ASSERT_TRUE(font.CreateFontIndirect(&logFont));
        logFont.lfHeight = -26;
        ASSERT_TRUE(bigFont.CreateFontIndirect(&logFont));
    }
    CWnd& Make(CWnd& control, const char* className, const char* text, DWORD style, CRect rect)
    {
        // The pre-increment gives child IDs 101, 102 and so on, in creation order.
        EXPECT_TRUE(control.Create(className, text, WS_CHILD | WS_VISIBLE | style, rect, &parent, ++lastId));
        // The control's own font is set here, and the measurement uses it.
        control.SetFont(&font);
        return control;
    }
    // A failed measurement is reported through EXPECT_TRUE, but the default-constructed fit is
    // still returned, so the caller keeps running.
    static ControlTextFit Measure(const CWnd& control, int inset = 0)
    {
        ControlTextFit fit;
        EXPECT_TRUE(MeasureControlText(control, fit, inset));
        return fit;
    }

    CWnd parent;
    CFont font, bigFont;
    int lastId = 100;
};

TEST_F(ControlTextFitTest, StaticsWrapUnlessTheyKeepOneLine)
{
    const char* sentence = "A sentence of several words that needs more than one line here";
    CStatic wrapped, tall, single, picture;
    Make(wrapped, "Static", sentence, SS_LEFT, CRect(0, 0, 120, 16));
    Make(tall, "Static", sentence, SS_LEFT, CRect(0, 20, 120, 120));
    Make(single, "Static", sentence, SS_LEFTNOWORDWRAP, CRect(0, 130, 120, 230));
    Make(picture, "Static", "", SS_BITMAP, CRect(200, 0, 240, 40));

    ControlTextFit fit = Measure(wrapped);
    EXPECT_TRUE(fit.wraps);
    // A wrapping static's room is its whole client area. The text fits within the 120-pixel width
    // but needs more than 16 pixels of height.
    EXPECT_EQ(fit.room, CSize(120, 16));
    EXPECT_LE(fit.needed.cx, 120);
    EXPECT_GT(fit.needed.cy, 16) << "several lines";
    EXPECT_FALSE(fit.Fits());
    EXPECT_TRUE(Measure(tall).Fits()) << "the same text with room for its lines";
    fit = Measure(single);
    EXPECT_FALSE(fit.wraps);
    EXPECT_GT(fit.needed.cx, 120);
    EXPECT_FALSE(fit.Fits()) << "one line wider than the control";

    // A word longer than the line never fits, however tall the static.
    tall.SetWindowText("Unbreakablewordthatisfarwiderthanitscontrol");
    // Wrapping cannot split the word, so its width alone is more than the 120-pixel room.
    EXPECT_FALSE(Measure(tall).Fits());
    // An SS_BITMAP static makes MeasureControlText return false.
    EXPECT_FALSE(MeasureControlText(picture, fit)) << "a picture shows no text";
}

TEST_F(ControlTextFitTest, ButtonsKeepOneLineInsideTheirFrameOrMark)
{
    CButton push, check, group, owner;
    Make(push, "Button", "Download", BS_PUSHBUTTON, CRect(0, 0, 200, 24));
    Make(check, "Button", "Apply", BS_AUTOCHECKBOX, CRect(0, 30, 200, 46));
    Make(group, "Button", "Languages", BS_GROUPBOX, CRect(0, 50, 200, 150));
    Make(owner, "Button", "NEXT", BS_OWNERDRAW, CRect(0, 160, 200, 184));

    const int width = Measure(push).needed.cx;
    ASSERT_GT(width, 20);
    // A push button keeps its caption clear of its frame and focus mark.
    EXPECT_EQ(Measure(push).room, CSize(200 - 8, 24));
    // The check box loses 17 pixels of width and keeps its 16-pixel height.
    EXPECT_EQ(Measure(check).room, CSize(200 - 17, 16));
    // The group box loses 16 pixels of width and keeps its 100-pixel height.
    EXPECT_EQ(Measure(group).room, CSize(200 - 16, 100));
    // The inset is taken from every side: 200 - 2 * 5 = 190 wide and 24 - 2 * 5 = 14 high.
    EXPECT_EQ(Measure(owner, 5).room, CSize(190, 14));
    for (CButton* button : {&push, &check, &group, &owner})
        EXPECT_TRUE(Measure(*button).Fits());

    // The control's own font counts: the same caption in a font twice as high.
    push.SetFont(&bigFont);
    EXPECT_GT(Measure(push).needed.cx, width * 3 / 2);
    // Width + 8 leaves a room exactly as wide as the caption in the small font, which is too
    // narrow for the big font.
    push.MoveWindow(0, 0, width + 8, 24);
    EXPECT_FALSE(Measure(push).Fits());
    push.SetFont(&font);
    // Fits accepts a needed width equal to the room.
    EXPECT_TRUE(Measure(push).Fits()) << "exactly its text's width inside the margins";
}

TEST_F(ControlTextFitTest, ListsOnlyTheVisibleChildrenInCreationOrder)
{
    CStatic first, hidden, last;
    Make(first, "Static", "1", SS_LEFT, CRect(0, 0, 10, 10));
    Make(hidden, "Static", "2", SS_LEFT, CRect(0, 0, 10, 10));
    Make(last, "Static", "3", SS_LEFT, CRect(0, 0, 10, 10));
    hidden.ShowWindow(SW_HIDE);
    std::vector<CWnd*> children = GetVisibleChildren(parent);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->m_hWnd, first.m_hWnd);
    EXPECT_EQ(children[1]->m_hWnd, last.m_hWnd);
    parent.ShowWindow(SW_HIDE);
    // Hiding the parent empties the list even though the children keep their own visible style.
    EXPECT_TRUE(GetVisibleChildren(parent).empty()) << "a hidden window shows no child";
}

TEST_F(ControlTextFitTest, GroupBoxCaptionShowsItsWholeLine)
{
    CButton group;
    Make(group, "Button", "gyp", BS_GROUPBOX, CRect(10, 10, 110, 110));
    PumpMessages();
    const int lineHeight = Measure(group).needed.cy;
    ASSERT_GT(lineHeight, 13);
    // The descenders of the caption reach below the 13 pixels a fixed caption line would give.
    bool descender = false;
    // Rows from 13 down to the line height are scanned across x 8 to 29 for a dark pixel (red
    // below 128), which only a descender drawn below a 13-pixel line would leave.
    for (int y = 13; y < lineHeight && !descender; ++y)
        for (int x = 8; x < 30 && !descender; ++x)
            descender = GetRValue(UiPixel(group, x, y)) < 128;
    EXPECT_TRUE(descender);
}

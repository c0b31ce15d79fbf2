// The main window's skin: the colour answers by control, the four owner-drawn
// button families in their states, and the header snapshot.
#include "app/CUpdaterDlg.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

namespace
{
// clang-format off
constexpr COLORREF kWhite     = RGB(255, 255, 255);
// Colours the skin is expected to draw; the state tables below compare pixels against them.
constexpr COLORREF kAccent    = RGB(243, 122, 31);
constexpr COLORREF kPale      = RGB(236, 236, 216);
constexpr COLORREF kPaleGrey  = RGB(224, 224, 214);
constexpr COLORREF kVeryPale  = RGB(244, 244, 234);
constexpr COLORREF kMidGrey   = RGB(161, 161, 147);
constexpr COLORREF kDarkGrey  = RGB(141, 141, 127);
constexpr COLORREF kBlack     = RGB(0, 0, 0);
// The bitmap is filled with this before drawing, so any pixel still in this colour was not painted
// by the handler.
constexpr COLORREF kUntouched = RGB(255, 0, 255);
// clang-format on

// A button of the main window drawn by the window's WM_DRAWITEM handler into a bitmap.
class DrawnButton
{
public:
    // Renders one button through the dialog's own WM_DRAWITEM handler. It sets the text, prefills
    // a bitmap of the button's client size with kUntouched, selects the button's font, then sends
    // a DRAWITEMSTRUCT with ODA_DRAWENTIRE and the given state. Pixels can then be read straight
    // from the bitmap.
    DrawnButton(CUpdaterDlg& dialog, int id, UINT state, const char* text)
    {
        CWnd* button = dialog.GetDlgItem(id);
        button->SetWindowText(text);
        button->GetClientRect(&m_rect);
        m_bitmap.CreateBitmap(m_rect.Width(), m_rect.Height());
        m_dc.CreateCompatibleDC(nullptr);
        // The previous bitmap is kept so the destructor can select it back into the DC.
        m_old = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(&m_rect, kUntouched);
        // With the button's own font selected, the text is drawn at the size the real control
        // would show.
        m_dc.SelectObject(button->GetFont());
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(id);
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = button->m_hWnd;
        item.hDC = m_dc;
        item.rcItem = m_rect;
        dialog.SendMessage(WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&item));
    }
    ~DrawnButton() { m_dc.SelectObject(m_old); }

    COLORREF At(int x, int y) { return m_dc.GetPixel(x, y); }
    // Scans every pixel of the area, with right and bottom excluded, and returns true at the first
    // match. An empty area gives false.
    bool Shows(COLORREF color, CRect area)
    {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (At(x, y) == color)
                    return true;
        return false;
    }
    const CRect& Rect() const { return m_rect; }

private:
    CRect m_rect;
    CBitmap m_bitmap;
    CDC m_dc;
    CBitmap* m_old = nullptr;
};
} // namespace

class MainWindowSkinTest : public ::testing::Test
{
protected:
    // Resources are registered once for the whole suite, before any dialog is created.
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create(IDD_UPDATER_DIALOG));
        dialog.ShowWindow(SW_SHOW);
        // Advancing the fake clock by 100 lets the window's first timer fire inside PumpMessages,
        // so every skin test starts on a page that has been entered.
        clock.Advance(100);
        PumpMessages();
    }
    // The brush, background mode and text colour the window answers for a control.
    HBRUSH Ask(UINT message, HWND control, int& mode, COLORREF& text)
    {
        // The DC is prefilled with OPAQUE and the marker colour RGB(1, 2, 3). The mode and colour
        // read back therefore show exactly what the handler set. If the handler left them alone,
        // the markers come back and the checks fail.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SetBkMode(OPAQUE);
        dc.SetTextColor(RGB(1, 2, 3));
        auto brush = reinterpret_cast<HBRUSH>(dialog.SendMessage(message, reinterpret_cast<WPARAM>(dc.m_hDC),
                                                                 reinterpret_cast<LPARAM>(control)));
        mode = dc.GetBkMode();
        text = dc.GetTextColor();
        return brush;
    }

    FakeClock clock;
    CUpdaterDlg dialog;
};

TEST_F(MainWindowSkinTest, ColourAnswersByControlAndStatus)
{
    HBRUSH white = dialog.BackgroundBrush();
    HBRUSH stockWhite = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    struct Row
    {
        int id;
        UINT message;
        bool normalStatus;
        HBRUSH brush;
    };
    const Row rows[] = {
        {IDC_ABOUT, WM_CTLCOLORBTN, true, white},
        {IDOK, WM_CTLCOLORBTN, true, white},
        {IDC_NEXT, WM_CTLCOLORBTN, true, white},
        {IDC_ACTION, WM_CTLCOLORBTN, true, white},
        {IDC_PROGRESS, WM_CTLCOLORSTATIC, true, white},
        {IDC_PERCENT_VALUE, WM_CTLCOLORSTATIC, true, white},
        {IDC_SUBPAGE_LIST, WM_CTLCOLORLISTBOX, true, white},
        {IDC_DETAILS, WM_CTLCOLORBTN, true, white},
        {IDC_PAGE_AREA, WM_CTLCOLORSTATIC, true, white},
        {IDC_PAGE_WELCOME, WM_CTLCOLORBTN, true, dialog.m_pageButtonBrush},
        {IDC_PAGE_SETTING, WM_CTLCOLORBTN, true, dialog.m_pageButtonBrush},
        {IDC_SUBPAGE_STRIP, WM_CTLCOLORSTATIC, true, dialog.m_accentBrush},
        {IDC_SUBPAGE_FIRST, WM_CTLCOLORBTN, true, dialog.m_accentBrush},
        {IDC_SUBPAGE_SECOND, WM_CTLCOLORBTN, true, dialog.m_accentBrush},
        {IDC_STATUS_BOX, WM_CTLCOLORSTATIC, true, dialog.m_statusBrush},
        {IDC_STATUS_TEXT, WM_CTLCOLORSTATIC, true, dialog.m_statusBrush},
        {IDC_STATUS_BOX, WM_CTLCOLORSTATIC, false, dialog.AlertBrush()},
        {IDC_STATUS_TEXT, WM_CTLCOLORSTATIC, false, dialog.AlertBrush()},
        {IDC_BACKGROUND_PICTURE, WM_CTLCOLORSTATIC, true, stockWhite},
    };
    // Each row sets the status first, because the brush of the status box and status text depends
    // on it.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message()
                     << "control " << row.id << (row.normalStatus ? "" : " with an error status"));
        dialog.StatusJudged(row.normalStatus);
        int mode = 0;
        COLORREF text = 0;
        // Passes when the handler returns the exact brush handle listed for the row, not merely a
        // brush of the same colour.
        EXPECT_EQ(Ask(row.message, dialog.GetDlgItem(row.id)->m_hWnd, mode, text), row.brush);
        EXPECT_EQ(mode, TRANSPARENT);
        EXPECT_EQ(text, kBlack) << "black: set for the status line, the base answer's for the rest";
    }
    int mode = 0;
    COLORREF text = 0;
    EXPECT_EQ(Ask(WM_CTLCOLORDLG, dialog.m_hWnd, mode, text), white) << "the dialog itself";
    EXPECT_EQ(mode, TRANSPARENT);
    // A page dialog is not one of the listed controls, so it must get the system face brush that
    // the default handling returns.
    EXPECT_EQ(Ask(WM_CTLCOLORSTATIC, dialog.m_selectionPage.m_hWnd, mode, text),
              GetSysColorBrush(COLOR_3DFACE))
        << "anything else gets the base answer";
}

TEST_F(MainWindowSkinTest, StatusLineTurnsAlertOrangeWithAnErrorAndBackToWhite)
{
    // With the status text emptied, pixel (4, 4) shows background, not a glyph.
    dialog.m_statusText.SetWindowText("");
    for (bool normal : {false, true})
    {
        dialog.StatusJudged(normal);
        EXPECT_EQ(UiPixel(dialog.m_statusText, 4, 4), normal ? kWhite : RGB(255, 142, 0));
    }
}

TEST_F(MainWindowSkinTest, DetailsButtonStates)
{
    struct Row
    {
        UINT state;
        COLORREF fill;
        COLORREF text;
        COLORREF corner; // top-left pixel: the white of the 3-D rectangle when enabled
    };
    // Pressed and disabled, pressed, disabled, then plain. Only the enabled rows have the white
    // top-left corner.
    const Row rows[] = {
        {ODS_SELECTED | ODS_DISABLED, kPaleGrey, kDarkGrey, kPaleGrey},
        {ODS_SELECTED, kPale, kBlack, kWhite},
        {ODS_DISABLED, kVeryPale, kMidGrey, kVeryPale},
        {0, kWhite, kBlack, kWhite},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.state);
        DrawnButton button(dialog, IDC_DETAILS, row.state, "...");
        const CRect& r = button.Rect();
        EXPECT_EQ(button.At(4, 4), row.fill);
        EXPECT_EQ(button.At(0, 0), row.corner);
        if (!(row.state & ODS_DISABLED))
        {
            EXPECT_EQ(button.At(r.right - 1, r.bottom - 1), kBlack)
                << "black bottom-right of the 3-D rectangle";
        }
        // The text colour is sought 3 pixels in from each edge, to stay clear of the frame.
        EXPECT_TRUE(button.Shows(row.text, CRect(3, 3, r.right - 3, r.bottom - 3)));
    }
}

TEST_F(MainWindowSkinTest, PageButtonStates)
{
    struct Row
    {
        UINT state;
        COLORREF fill;
        COLORREF text;
    };
    const Row rows[] = {
        {ODS_SELECTED | ODS_DISABLED, kWhite, kBlack},
        {ODS_SELECTED, kAccent, kWhite},
        {ODS_DISABLED, kWhite, kMidGrey},
        {0, kWhite, kBlack},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.state);
        DrawnButton button(dialog, IDC_PAGE_UPDATE, row.state, "FIRMWARE UPDATE");
        const CRect& r = button.Rect();
        EXPECT_EQ(button.At(6, 6), row.fill);
        // The text is sought in the middle third of the height, 10 pixels in from each side.
        EXPECT_TRUE(button.Shows(row.text, CRect(10, r.Height() / 3, r.right - 10, r.Height() * 2 / 3)));
    }
    DrawnButton focused(dialog, IDC_PAGE_UPDATE, ODS_FOCUS, "FIRMWARE UPDATE");
    EXPECT_EQ(focused.At(3, 3), kBlack) << "the dotted focus rectangle 3 pixels inside";
}

TEST_F(MainWindowSkinTest, CapsuleButtonStatesAndGeometry)
{
    struct Row
    {
        int id;
        UINT state;
        COLORREF fill;
        COLORREF outline;
        COLORREF text;
    };
    const Row rows[] = {
        {IDC_NEXT, ODS_SELECTED | ODS_DISABLED, kWhite, kWhite, kDarkGrey},
        {IDC_ACTION, ODS_SELECTED, kMidGrey, kDarkGrey, kBlack},
        {IDC_NEXT, ODS_SELECTED, kPale, kPale, kBlack},
        {IDC_BACK, ODS_DISABLED, kWhite, kWhite, kMidGrey},
        {IDC_ACTION, 0, kPaleGrey, kMidGrey, kBlack},
        {IDC_NEXT, 0, kWhite, kWhite, kBlack},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.id << " state " << row.state);
        // Drawn first with no text, so the fill and outline checks hit no glyphs. The labelled
        // copy below checks the text colour.
        DrawnButton button(dialog, row.id, row.state, "");
        CRect capsule = button.Rect();
        // The capsule is the client rect shrunk by 5 on each side. For example, a 131 by 28 rect
        // gives a capsule from (5, 5) to (126, 23), centred at (65, 14).
        capsule.DeflateRect(5);
        CPoint centre = capsule.CenterPoint();
        EXPECT_EQ(button.At(centre.x, capsule.top + 4), row.fill);
        EXPECT_EQ(button.At(centre.x, capsule.top), row.outline);
        EXPECT_EQ(button.At(capsule.left, centre.y), row.outline)
            << "the half disc reaches the shrunk rectangle";
        EXPECT_EQ(button.At(capsule.right - 1, centre.y), row.outline);
        // The corner of the shrunk rect lies outside the rounded ends, so it must keep the
        // prefill.
        EXPECT_EQ(button.At(capsule.left, capsule.top), kUntouched) << "rounded corners";
        EXPECT_EQ(button.At(2, 2), kUntouched) << "5 pixels around the capsule stay undrawn";
        DrawnButton labelled(dialog, row.id, row.state, "GO");
        EXPECT_TRUE(labelled.Shows(row.text, capsule));
    }
    // Text alignment: BACK at the left, NEXT at the right.
    DrawnButton back(dialog, IDC_BACK, 0, "BACK");
    DrawnButton next(dialog, IDC_NEXT, 0, "NEXT");
    // NEXT's areas are also split at BACK's half width, so these checks need the two buttons to be
    // equally wide.
    int half = back.Rect().Width() / 2;
    EXPECT_TRUE(back.Shows(kBlack, CRect(5, 5, half, back.Rect().bottom - 5)));
    // The negative checks use an 8-pixel inset instead of 5, so they keep off the capsule's
    // outline.
    EXPECT_FALSE(back.Shows(kBlack, CRect(half, 8, back.Rect().right - 8, back.Rect().bottom - 8)));
    EXPECT_TRUE(next.Shows(kBlack, CRect(half, 5, next.Rect().right - 5, next.Rect().bottom - 5)));
    EXPECT_FALSE(next.Shows(kBlack, CRect(8, 8, half, next.Rect().bottom - 8)));
    DrawnButton focused(dialog, IDC_NEXT, ODS_FOCUS, "NEXT");
    CRect capsule = focused.Rect();
    capsule.DeflateRect(5);
    // A strip from the top of the bitmap to one pixel above the capsule, 10 pixels in from the
    // capsule's ends, so only pixels above its straight top edge are searched.
    const CRect margin(capsule.left + 10, 0, capsule.right - 10, capsule.top - 1);
    EXPECT_TRUE(focused.Shows(kBlack, margin)) << "a solid ring round the capsule marks the focus";
    // Compared with the unfocused NEXT drawn above, in the same strip.
    EXPECT_FALSE(next.Shows(kBlack, margin)) << "no ring without the focus";
    EXPECT_EQ(focused.At(capsule.CenterPoint().x, capsule.top + 4), kWhite) << "the capsule stays as it was";
}

TEST_F(MainWindowSkinTest, SubPageTabOfThePageShownHasNoBottomBorder)
{
    for (bool enabled : {true, false})
    {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        DrawnButton tab(dialog, IDC_SUBPAGE_FIRST, enabled ? 0 : ODS_DISABLED, "FM");
        const CRect& r = tab.Rect();
        COLORREF fill = enabled ? kAccent : kWhite;
        EXPECT_EQ(tab.At(5, 5), fill);
        EXPECT_TRUE(tab.Shows(enabled ? kWhite : kBlack, CRect(3, 3, r.right - 3, r.bottom - 3)));
        // The two left columns, the right column and the two top rows, sampled 20 pixels right of
        // the middle, must all be the dark grey border.
        for (CPoint edge :
             {CPoint(0, r.Height() / 2), CPoint(1, r.Height() / 2), CPoint(r.right - 1, r.Height() / 2),
              CPoint(r.Width() / 2 + 20, 0), CPoint(r.Width() / 2 + 20, 1)})
            EXPECT_EQ(tab.At(edge.x, edge.y), kDarkGrey);
        // The bottom row is dark grey only when the tab is enabled; a disabled tab shows its fill
        // there.
        EXPECT_EQ(tab.At(5, r.bottom - 1), enabled ? kDarkGrey : fill);
    }
}

TEST_F(MainWindowSkinTest, HeaderSnapshotIsTakenOnce)
{
    int mode = 0;
    COLORREF text = 0;
    // The first answer for the header text; the same brush must come back after the background
    // changes.
    HBRUSH first = Ask(WM_CTLCOLORSTATIC, dialog.m_deviceNameText.m_hWnd, mode, text);
    ASSERT_NE(first, nullptr);
    CRect name;
    dialog.m_deviceNameText.GetWindowRect(&name);
    dialog.ScreenToClient(&name);
    COLORREF before = UiPixel(dialog, name.left + 2, name.top + 2);

    // A new skin behind the header does not reach the header controls.
    CBitmap black;
    // A bitmap the size of the whole window, 730 by 486, filled black.
    black.CreateBitmap(730, 486);
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&black);
        dc.FillSolidRect(0, 0, 730, 486, kBlack);
        // The bitmap is deselected from the DC before the picture control is given it.
        dc.SelectObject(old);
    }
    dialog.m_backgroundPicture.SetBitmap(black);
    dialog.Invalidate();
    // (300, 20) is free background, so it turns black with the new picture.
    EXPECT_EQ(UiPixel(dialog, 300, 20), kBlack);
    // The header pixel keeps its old colour, so the header is not drawn from the new background.
    EXPECT_EQ(UiPixel(dialog, name.left + 2, name.top + 2), before);
    EXPECT_NE(before, kBlack);
    EXPECT_EQ(Ask(WM_CTLCOLORSTATIC, dialog.m_deviceNameText.m_hWnd, mode, text), first);
    // Takes the bitmap out of the picture control before black goes out of scope.
    dialog.m_backgroundPicture.SetBitmap(nullptr);
}

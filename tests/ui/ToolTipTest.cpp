// Tool tips as the user sees them: shown where the mouse rests, with the
// tool's text, drawn in the font of the window the tool belongs to (and its
// glyph fonts in Chinese, Japanese and Korean), not in Qt's own tip font.
#include "platform/ui/CFont.h"
#include "platform/ui/CToolTipCtrl.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/UiLocale.h"
#include "tests/ui/TestDialogs.h"

#include <gtest/gtest.h>

TEST(ToolTipTest, TheTipShowsItsTextInTheFontOfItsWindow)
{
    struct Case
    {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"en", "Close"}, {"de", "Schließen"}, {"ja", "閉じる"}, {"ko", "닫기"}, {"zh_CN", "关闭"},
    };
    RegisterTestResources();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        SetUiLocale(c.language);
        TestDialog dialog;
        ASSERT_TRUE(dialog.Create(IDD_TEST_POPUP));
        dialog.ShowWindow(SW_SHOW);
        CToolTipCtrl tips;
        ASSERT_TRUE(tips.Create(&dialog));
        ASSERT_TRUE(tips.AddTool(&dialog.m_push, c.text));
        CRect push;
        dialog.m_push.GetClientRect(&push);
        InjectMouseRest(&dialog.m_push, push.CenterPoint());
        CString text, family;
        ASSERT_TRUE(GetShownToolTip(text, family));
        EXPECT_EQ(text, CString(c.text));
        const CString windowFamily = FontFamilyOfGlyph(*dialog.GetFont(), c.text);
        ASSERT_FALSE(windowFamily.IsEmpty());
        EXPECT_EQ(family, windowFamily);
        dialog.DestroyWindow();
    }
    SetUiLocale("en");
}

// An edit box tells its parent when it gains (EN_SETFOCUS) and loses
// (EN_KILLFOCUS) the keyboard focus.
#include "platform/ui/MessageLoop.h"
#include "tests/ui/TestDialogs.h"

#include <gtest/gtest.h>

namespace
{
class FocusLogDialog : public TestDialog
{
protected:
    void OnNumberSetFocus() { log.push_back("setfocus"); }
    void OnNumberKillFocus() { log.push_back("killfocus"); }

    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(FocusLogDialog, TestDialog)
    ON_CONTROL(EN_SETFOCUS, IDC_NUMBER, &FocusLogDialog::OnNumberSetFocus)
    ON_CONTROL(EN_KILLFOCUS, IDC_NUMBER, &FocusLogDialog::OnNumberKillFocus)
END_MESSAGE_MAP()
// clang-format on
} // namespace

TEST(EditFocusNotifyTest, TheParentHearsOfFocusGainedAndLost)
{
    RegisterTestResources();
    FocusLogDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_POPUP));
    dialog.ShowWindow(SW_SHOW);
    PumpMessages();
    dialog.log.clear();
    dialog.m_number.SetFocus();
    PumpMessages();
    dialog.m_push.SetFocus();
    PumpMessages();
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"setfocus", "killfocus"}));
    dialog.DestroyWindow();
}

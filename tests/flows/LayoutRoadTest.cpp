// The main window in every UI language: the user's road through its pages
// (WELCOME, DEVICE RECOGNITION with a real recognition of the simulated
// headset, FIRMWARE UPDATE with the new-firmware notice, FIRMWARE RESTORE, the
// grid and FM setting pages, classic setting rows and the speed-dial page of
// representative products) and its dialogs (language dialog, About box,
// setting help boxes). On every view each visible text must fit its control,
// each grid caption its cell, and no two visible controls may overlap unless
// their templates put them over each other. Each main-window button is also
// measured with every caption it can carry, and an equalizer's help box must
// name the presets as the equalizer's list shows them.
//
// With LAYOUT_ROAD_PICTURES set to a folder, a picture of each view is saved there.
#include "app/CDialogLanguageManager.h"
#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "appservices/ServerAccess.h"
#include "appservices/ServerVersionList.h"
#include "firmware/CDialogNewUpdateFound.h"
#include "grid/CCellComboBox.h"
#include "grid/CCellPushButton.h"
#include "grid/CConfigListCtrl.h"
#include "model/ProductTables.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CHeaderCtrl.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/ControlTextFit.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"
#include "res/DialogTemplates.h"
#include "res/LanguageDialogRows.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/AwaitRecognition.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MainWindowCaptions.h"
#include "tests/support/ModalHook.h"
#include "tests/support/SettleListDownloads.h"
#include "tests/support/SettleSettingsSaves.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/SingleInterfaceHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr WORD kHeadset = 0x3142;
// The main window's capsule buttons draw their text 5 pixels inside their rectangle.
constexpr int kCapsuleInset = 5;
const int kCapsuleButtons[] = {IDC_BACK,   IDC_UPDATE_LINK, IDC_NEXT, IDC_RESTORE_LINK,
                               IDC_ACTION, IDC_ABOUT,       IDOK};

// A classic setting page: the product and firmware choose its rows.
struct ClassicView
{
    int productId, major, minor;
};
const ClassicView kClassicViews[] = {
    {0x4D10, 4, 1}, // the onboard note and PLC
    {0x4D10, 5, 0}, // sidetone, with the speed-dial page
    {0x2020, 1, 1}, // ZAREROZO
    {0x4120, 1, 0}, // auto gain control
    {0x5210, 1, 0}, // radio transmit gain and audio channel timeout
    {0x5040, 5, 0}, // with the FM and speed-dial pages behind "More..."
};

// Texts that the product gives in these words themselves and that are longer than their
// box: the new-firmware question in French and Polish takes four lines where its box has three.
struct KnownOverflow
{
    int language;
    const char* misfit; // the start of the report after the language
};
const KnownOverflow kKnownOverflows[] = {
    {UI_LANG_FRENCH, "new firmware notice 1: control 1026 "},
    {UI_LANG_POLISH, "new firmware notice 1: control 1026 "},
};

bool IsKnownOverflow(const std::string& misfit)
{
    for (const KnownOverflow& known : kKnownOverflows)
        if (misfit.rfind("[" + std::to_string(known.language) + "] " + known.misfit, 0) == 0)
            return true;
    return false;
}

// Grid products with long row sets, and their help boxes; with the two equalizer preset
// lists and the three equalizer help texts among them.
const ClassicView kGridViews[] = {
    {0x4210, 2, 0},
    {0x6806, 2, 0},
    {0x3264, 2, 0},
    {0x3156, 2, 0},
};

std::string Hex(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

const DialogTemplate* FindTemplate(UINT id)
{
    for (const DialogTemplate* dialogTemplate : ProgramDialogTemplates())
        if (dialogTemplate->id == id)
            return dialogTemplate;
    return nullptr;
}

// The template's rectangle of a control in pixels; FALSE when the template has
// no row, or more than one, of that id.
BOOL TemplateRect(const DialogTemplate* dialogTemplate, int id, CRect& rect)
{
    int found = 0;
    for (int i = 0; dialogTemplate && i < dialogTemplate->controlCount; ++i)
    {
        const DialogControl& row = dialogTemplate->controls[i];
        if (row.id != id)
            continue;
        ++found;
        rect = DialogUnitsToPixels(*dialogTemplate, RECT{row.x, row.y, row.x + row.cx, row.y + row.cy});
    }
    return found == 1;
}

CRect RectIn(const CWnd& parent, const CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

bool SameRect(const CRect& a, const CRect& b)
{
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 &&
           std::abs(a.right - b.right) <= 1 && std::abs(a.bottom - b.bottom) <= 1;
}

bool Intersect(const CRect& a, const CRect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

bool Contains(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

std::string Text(const CRect& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
           std::to_string(rect.Width()) + "x" + std::to_string(rect.Height()) + ")";
}

// The names an equalizer help text explains, one line each: the text before the line's
// colon (a full-width one in Chinese), without the blank French puts before it.
std::vector<std::string> PresetNamesExplained(const std::string& text)
{
    std::vector<std::string> names;
    for (size_t start = text.find('\n'); start != std::string::npos;)
    {
        const size_t end = text.find('\n', start + 1);
        const std::string line = text.substr(start + 1, end == std::string::npos ? end : end - start - 1);
        const size_t colon = std::min(line.find(':'), line.find("\uff1a"));
        if (colon != std::string::npos)
            names.push_back(line.substr(0, line.find_last_not_of(' ', colon - 1) + 1));
        start = end;
    }
    return names;
}

// Collects what does not fit on the views it is shown.
class LayoutChecker
{
public:
    std::vector<std::string> misfits;

    void CheckWindow(const std::string& view, CWnd& window)
    {
        m_view = view;
        CheckChildren(window);
    }

private:
    std::string m_view;

    void Report(const CWnd& control, const std::string& what)
    {
        misfits.push_back(m_view + ": control " + std::to_string(control.GetDlgCtrlID()) + " " + what);
    }

    void CheckChildren(CWnd& window)
    {
        const auto* dialog = dynamic_cast<const CDialog*>(&window);
        const DialogTemplate* dialogTemplate = dialog ? FindTemplate(dialog->GetTemplateId()) : nullptr;
        const bool mainWindow = dynamic_cast<const CUpdaterDlg*>(&window) != nullptr;
        std::vector<CWnd*> children = GetVisibleChildren(window);
        for (CWnd* child : children)
        {
            CheckText(*child, mainWindow);
            if (auto* grid = dynamic_cast<CListCtrl*>(child))
                CheckGridCaptions(*grid);
            else if (auto* list = dynamic_cast<CListBox*>(child))
                CheckListItems(*list);
            else
                CheckChildren(*child);
        }
        for (size_t i = 0; i < children.size(); ++i)
            for (size_t j = i + 1; j < children.size(); ++j)
            {
                CheckOverlap(window, dialogTemplate, *children[i], *children[j]);
                CheckTextUncovered(window, *children[i], *children[j]);
            }
    }

    void CheckText(const CWnd& control, bool inMainWindow)
    {
        int inset = 0;
        for (int id : kCapsuleButtons)
            if (inMainWindow && control.GetDlgCtrlID() == id)
                inset = kCapsuleInset;
        ControlTextFit fit;
        if (!MeasureControlText(control, fit, inset))
            return;
        // A wrapped text may reach less than a pixel below its control: the last line's
        // descent, when a fallback font spaces the lines wider than the control's font.
        if (fit.wraps)
            ++fit.room.cy;
        if (fit.wraps && fit.text.Find("\n    ") >= 0)
            CheckIndentedLines(control, fit);
        if (!fit.Fits())
            Report(control, "\"" + fit.text.str() + "\" needs " + std::to_string(fit.needed.cx) + " x " +
                                std::to_string(fit.needed.cy) + " in " + std::to_string(fit.room.cx) + " x " +
                                std::to_string(fit.room.cy));
    }

    // The lines of a list box, beside its scroll bar when they need one.
    void CheckListItems(CListBox& list)
    {
        CClientDC dc(&list);
        CRect client;
        list.GetClientRect(&client);
        const bool scrolls = list.GetCount() * dc.GetTextExtent("Ag").cy > client.Height();
        const int room = client.Width() - (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0);
        for (int item = 0; item < list.GetCount(); ++item)
        {
            CString text;
            list.GetText(item, text);
            int width = dc.GetTextExtent(text).cx;
            if (width > room)
                Report(list, "line \"" + text.str() + "\" needs " + std::to_string(width) + " in " +
                                 std::to_string(room));
        }
    }

    // A text laid out in lines with indented continuations: each line must fit unwrapped,
    // or a wrapped part would break the indentation.
    void CheckIndentedLines(const CWnd& control, const ControlTextFit& fit)
    {
        CClientDC dc(const_cast<CWnd*>(&control));
        int start = 0;
        while (start <= fit.text.GetLength())
        {
            int end = fit.text.Find('\n', start);
            if (end < 0)
                end = fit.text.GetLength();
            CString line = fit.text.Mid(start, end - start);
            int width = dc.GetTextExtent(line).cx;
            if (width > fit.room.cx)
                Report(control, "line \"" + line.str() + "\" needs " + std::to_string(width) + " in " +
                                    std::to_string(fit.room.cx));
            start = end + 1;
        }
    }

    // The texts of a grid's cells, one line each: the captions and the plain values.
    void CheckGridCaptions(CListCtrl& grid)
    {
        CClientDC dc(&grid);
        const int columns = grid.GetHeaderCtrl() ? grid.GetHeaderCtrl()->GetItemCount() : 0;
        for (int row = 0; row < grid.GetItemCount(); ++row)
            for (int column = 0; column < columns; ++column)
            {
                CRect cell;
                CString text = grid.GetItemText(row, column);
                if (text.IsEmpty() || !grid.GetSubItemRect(row, column, LVIR_LABEL, cell))
                    continue;
                int width = dc.GetTextExtent(text).cx;
                if (width > cell.Width())
                    Report(grid, "cell " + std::to_string(row) + "," + std::to_string(column) + " \"" +
                                     text.str() + "\" needs " + std::to_string(width) + " in " +
                                     std::to_string(cell.Width()));
            }
    }

    // A one-line static's text stays clear of a later (so higher) sibling laid over its box.
    void CheckTextUncovered(const CWnd& parent, const CWnd& below, const CWnd& above)
    {
        ControlTextFit fit;
        if (!dynamic_cast<const CStatic*>(&below) || !MeasureControlText(below, fit) || fit.text.IsEmpty() ||
            fit.needed.cy > fit.room.cy)
            return;
        CRect box = RectIn(parent, below);
        const DWORD type = below.GetStyle() & SS_TYPEMASK;
        const int free = std::max(box.Width() - fit.needed.cx, 0);
        const int left = box.left + (type == SS_CENTER ? free / 2 : type == SS_RIGHT ? free : 0);
        CRect text(left, box.top, left + std::min(fit.needed.cx, box.Width()), box.top + fit.needed.cy);
        if (Intersect(text, RectIn(parent, above)))
            Report(below, "\"" + fit.text.str() + "\" " + Text(text) + " lies under control " +
                              std::to_string(above.GetDlgCtrlID()) + " " + Text(RectIn(parent, above)));
    }

    // Two controls may overlap only where their template puts them over each other, and
    // then only in the template's arrangement (the pair moved together, or one inside the
    // other). Arrows aligned to the right of their buddy sit inside what lies under it.
    void CheckOverlap(const CWnd& parent, const DialogTemplate* dialogTemplate, const CWnd& a, const CWnd& b)
    {
        CRect rectA = RectIn(parent, a), rectB = RectIn(parent, b);
        if (!Intersect(rectA, rectB) || IsArrowsInside(a, rectA, rectB) || IsArrowsInside(b, rectB, rectA))
            return;
        CRect templateA, templateB;
        if (TemplateRect(dialogTemplate, a.GetDlgCtrlID(), templateA) &&
            TemplateRect(dialogTemplate, b.GetDlgCtrlID(), templateB) && Intersect(templateA, templateB) &&
            (SameArrangement(rectA, rectB, templateA, templateB) || Contains(rectA, rectB) ||
             Contains(rectB, rectA)))
            return;
        Report(a, "\"" + UiText(a).str() + "\" " + Text(rectA) + " overlaps control " +
                      std::to_string(b.GetDlgCtrlID()) + " \"" + UiText(b).str() + "\" " + Text(rectB));
    }

    static bool IsArrowsInside(const CWnd& control, const CRect& rect, const CRect& other)
    {
        return dynamic_cast<const CSpinButtonCtrl*>(&control) && (control.GetStyle() & UDS_ALIGNRIGHT) &&
               Contains(other, rect);
    }

    static bool SameArrangement(const CRect& a, const CRect& b, const CRect& templateA,
                                const CRect& templateB)
    {
        CRect movedB = templateB;
        movedB.OffsetRect(a.left - templateA.left, a.top - templateA.top);
        CRect movedA = templateA;
        movedA.OffsetRect(a.left - templateA.left, a.top - templateA.top);
        return SameRect(a, movedA) && SameRect(b, movedB);
    }
};
} // namespace

class LayoutRoadTest : public ::testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        CString keyName;
        GetProductName(keyName, kHeadset, TRUE);
        m_server.Serve("/veskbluetoothmanager/Firmware",
                       keyName.str() + ":v9.1:English:en.img\n" + keyName.str() + ":v9.1:German:de.img\n");
        m_server.Serve("/veskbluetoothmanager/Revisions",
                       keyName.str() + ":v2.0:English:old.img\n" + keyName.str() +
                           ":v2.1:English:" + keyName.str() + "_v2.1_en.img\n");
        m_programFolder.WriteFile(("IMG/" + keyName.str() + ".kolvuarch").c_str(),
                                  "keyManagerVersion=1.0\r\nkeyDeviceRecognized=" + std::to_string(kHeadset) +
                                      "\r\nkeyDeviceVersion=2.1\r\nkeyDateArchived=12/21/2012 17:35:56\r\n");
        AddCompanion(m_headset, m_headset.AddDevice(FullHeadsetSetup()));
        ASSERT_TRUE(m_main.Create(IDD_UPDATER_DIALOG));
        m_main.ShowWindow(SW_SHOW);
        Tick(100); // timer 1 enters the WELCOME page
        Tick(500); // its manager update check finds nothing to offer
    }
    void TearDown() override
    {
        m_main.DestroyWindow();
        SetServerOrigin(CString());
        g_offerNewerFirmware = 1;
        CDialogDeviceSelection::SetUpdateCheckEnabled(FALSE);
    }

    // Time passes; the server lists the pages ask for meanwhile arrive, and a
    // recognition it starts has reported.
    void Tick(DWORD milliseconds)
    {
        m_clock.Advance(milliseconds);
        PumpMessages();
        ASSERT_TRUE(SettleListDownloads());
        AwaitRecognition(m_main);
    }
    // A control's command as its click sends it; a recognition it starts has reported.
    void Click(CWnd& parent, int id)
    {
        parent.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(parent.GetDlgItem(id)->m_hWnd));
        PumpMessages();
        // A save the click started writes on its worker; the user waits for it.
        ASSERT_TRUE(SettleSettingsSaves());
        AwaitRecognition(m_main);
    }

    // Checks the main window as it shows now, and saves its picture when asked to.
    void CheckView(const std::string& view)
    {
        PumpMessages();
        m_checker.CheckWindow(Name(view), m_main);
        SavePicture(m_main, view);
    }
    // Checks every dialog that goes modal while the work runs, then ends it with answer.
    int CheckDialogs(const std::string& view, const std::function<void()>& work, int answer = IDCANCEL,
                     bool required = true, const std::function<void(CDialog&)>& examine = nullptr)
    {
        int shown = 0;
        ScopedModalHook hook(
            [&](CDialog& dialog)
            {
                std::string name = view + " " + std::to_string(++shown);
                m_checker.CheckWindow(Name(name), dialog);
                if (examine)
                    examine(dialog);
                SavePicture(dialog, name);
                dialog.EndDialog(answer);
            });
        work();
        EXPECT_TRUE(shown > 0 || !required) << Name(view) << ": no dialog came up";
        return shown;
    }
    std::string Name(const std::string& view) const
    {
        return "[" + std::to_string(m_main.UiLanguage()) + "] " + view;
    }
    void SavePicture(CWnd& window, const std::string& view)
    {
        const char* folder = std::getenv("LAYOUT_ROAD_PICTURES");
        if (!folder)
            return;
        std::string file = std::to_string(m_main.UiLanguage()) + " " + view;
        for (char& c : file)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        CBitmap picture;
        if (GrabWindow(&window, picture))
            SaveBitmapAsPng(picture, (std::string(folder) + "/" + file + ".png").c_str());
    }

    // Picks the language in the language dialog opened from the flag, and OK.
    void ChooseLanguage(int language)
    {
        ScopedModalHook hook(
            [&](CDialog& dialog)
            {
                for (const LanguageDialogRow& row : g_languageDialogRows)
                    if (row.language == language)
                        Click(dialog, static_cast<int>(row.radioId));
                m_checker.CheckWindow(Name("language dialog"), dialog);
                SavePicture(dialog, "language dialog");
                Click(dialog, IDOK);
            });
        UiClick(m_main.m_languageFlag);
        PumpMessages();
        ASSERT_EQ(hook.Count(), 1);
        ASSERT_EQ(m_main.UiLanguage(), language);
    }

    // The help box of every grid row that has a help button.
    void CheckGridHelpBoxes(const std::string& view)
    {
        CConfigListCtrl& grid = m_main.m_settingPage.m_settingsGrid;
        int boxes = 0;
        for (int row = 0; row < grid.GetItemCount(); ++row)
        {
            CRect cell;
            if (!dynamic_cast<CCellPushButton*>(grid.GetCell(row, 0)))
                continue;
            grid.EnsureVisible(row, FALSE);
            PumpMessages();
            if (!grid.GetSubItemRect(row, 0, LVIR_LABEL, cell))
                continue;
            const CCellComboBox* equalizer = EqualizerList(grid, row);
            boxes += CheckDialogs(
                view + " help row " + std::to_string(row),
                [&]
                {
                    UiClickAt(grid, cell.CenterPoint());
                    PumpMessages();
                },
                IDOK, false,
                [&](CDialog& box)
                {
                    if (equalizer)
                        CheckEqualizerHelp(view, *equalizer, box);
                });
        }
        EXPECT_GT(boxes, 0) << Name(view) << ": no help box came up";
    }

    // The preset list of a grid row captioned as the audio equalizer; null for other rows.
    const CCellComboBox* EqualizerList(CConfigListCtrl& grid, int row) const
    {
        const int columns = grid.GetHeaderCtrl() ? grid.GetHeaderCtrl()->GetItemCount() : 0;
        bool captioned = false;
        const CCellComboBox* list = nullptr;
        for (int column = 0; column < columns; ++column)
        {
            captioned |= grid.GetItemText(row, column) == g_textAudioEqualizerCaption[m_main.UiLanguage()];
            if (auto* combo = dynamic_cast<const CCellComboBox*>(grid.GetCell(row, column)))
                list = combo;
        }
        return captioned ? list : nullptr;
    }

    // An equalizer's help box explains the presets its list offers, by the names the list shows.
    void CheckEqualizerHelp(const std::string& view, const CCellComboBox& list, CDialog& box)
    {
        auto* message = dynamic_cast<CDialogMessageBox*>(&box);
        ASSERT_NE(message, nullptr) << Name(view);
        std::vector<std::string> listed;
        for (const CString& item : list.m_items)
            listed.push_back(item.str());
        EXPECT_EQ(PresetNamesExplained(message->m_text.str()), listed) << Name(view) << " equalizer help";
        ++m_equalizerHelpBoxes;
    }

    // A grid product entered directly: its rows and their help boxes.
    void CheckGridPage(const ClassicView& view)
    {
        const std::string name = ViewName("grid", view);
        EnterProduct(view);
        ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING) << name;
        ASSERT_TRUE(m_main.m_settingPage.m_settingsGrid.IsWindowVisible()) << name;
        CheckView(name);
        CheckGridHelpBoxes(name);
    }

    // A product's view in failure reports: kind, product id and version.
    static std::string ViewName(const char* kind, const ClassicView& view)
    {
        return std::string(kind) + " " + Hex(view.productId) + " v" + std::to_string(view.major) + "." +
               std::to_string(view.minor);
    }
    void EnterProduct(const ClassicView& view)
    {
        DeviceEdit(m_main)->m_productId = view.productId;
        DeviceEdit(m_main)->m_deviceStatusWord = view.productId;
        DeviceEdit(m_main)->m_deviceSettings.m_productId = view.productId;
        DeviceEdit(m_main)->m_deviceSettings.m_firmwareVersion = {view.major, view.minor, 0, 0};
        {
            DeviceEdit device(m_main);
            GetSettingSubPages(view.productId, view.major, view.minor, &device->m_subPageCount,
                               device->m_subPageKinds, &device->m_subPageIndex, 0);
        }
        m_main.ShowDeviceSettingPage(TRUE);
    }

    // The classic rows of a product entered directly, with their help boxes.
    void CheckClassicPage(const ClassicView& view)
    {
        const std::string name = ViewName("classic", view);
        EnterProduct(view);
        ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING) << name;
        EXPECT_FALSE(m_main.m_settingPage.m_settingsGrid.IsWindowVisible()) << name;
        CheckView(name);
        CDialogDeviceSetting& page = m_main.m_settingPage;
        for (CWnd* control : GetVisibleChildren(page))
            if ((control->GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW && UiText(*control).IsEmpty())
                CheckDialogs(
                    name + " help " + std::to_string(control->GetDlgCtrlID()),
                    [&] { Click(page, control->GetDlgCtrlID()); }, IDOK);
        if (m_main.Device().m_subPageCount == 3)
        {
            UiClick(m_main.m_subPageButtonSecond); // "More..."
            ASSERT_TRUE(m_main.SubPageListOpen()) << name;
            CheckView(name + " sub-page list");
            UiClick(m_main.m_subPageButtonSecond);
            ASSERT_FALSE(m_main.SubPageListOpen()) << name;
        }
        if (m_main.Device().FindSubPageIndex(PAGE_SPEED_DIAL) >= 0)
        {
            m_main.ShowSpeedDialPage(TRUE);
            ASSERT_EQ(m_main.Page(), PAGE_SPEED_DIAL) << name;
            CheckView(name + " speed dial");
        }
        if (m_main.Device().FindSubPageIndex(PAGE_DEVICE_SETTING_SECOND) >= 0)
        {
            m_main.ShowDeviceSettingSecondPage(TRUE);
            ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING_SECOND) << name;
            CheckView(name + " FM");
        }
    }

    FakeClock m_clock;
    TempProgramFolder m_programFolder;
    LocalHttpServer m_server;
    SimulatedHeadset m_headset;
    CUpdaterDlg m_main;
    LayoutChecker m_checker;
    int m_equalizerHelpBoxes = 0;
};

TEST_P(LayoutRoadTest, EveryPageAndDialogFitsItsTexts)
{
    const int language = GetParam();
    CheckView("WELCOME in English");
    ChooseLanguage(language);
    CheckView("WELCOME");
    CheckDialogs("About", [&] { UiClick(m_main.m_aboutButton); });

    UiClick(m_main.m_nextButton);
    AwaitRecognition(m_main);
    ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
    CheckView("DEVICE RECOGNITION");

    // NEXT with the headset unplugged: the failure on the status line.
    SimulatedHidDevice& headset = *m_headset.FindDevice(kHeadset);
    headset.Unplug();
    UiClick(m_main.m_nextButton);
    AwaitRecognition(m_main);
    ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
    ASSERT_FALSE(m_main.StatusIsNormal());
    CheckView("DEVICE RECOGNITION nothing found");
    headset.Plug();

    // NEXT recognises the headset; the update page loads its list and offers the newer firmware.
    CheckDialogs("new firmware notice",
                 [&]
                 {
                     UiClick(m_main.m_nextButton);
                     AwaitRecognition(m_main);
                     ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
                     ASSERT_EQ(m_main.Device().m_deviceSettings.m_productId, kHeadset);
                     Tick(500);
                 });
    Tick(500);
    ASSERT_FALSE(m_main.IsBusy());
    CheckView("FIRMWARE UPDATE");

    // No visible control leads to page 4; its hidden link's command does.
    EXPECT_FALSE(m_main.m_restorePageLink.IsWindowVisible());
    Click(m_main, IDC_RESTORE_LINK);
    Tick(500);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_RESTORE);
    ASSERT_FALSE(m_main.IsBusy());
    CheckView("FIRMWARE RESTORE");

    UiClick(m_main.m_pageButtons[4]);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    ASSERT_TRUE(m_main.m_settingPage.m_settingsGrid.IsWindowVisible());
    CheckView("DEVICE SETTING grid " + Hex(kHeadset));
    CheckGridHelpBoxes("DEVICE SETTING grid " + Hex(kHeadset));
    UiClick(m_main.m_subPageButtonSecond);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING_SECOND);
    CheckView("DEVICE SETTING FM " + Hex(kHeadset));

    for (const ClassicView& view : kClassicViews)
        CheckClassicPage(view);
    for (const ClassicView& view : kGridViews)
        CheckGridPage(view);
    EXPECT_GE(m_equalizerHelpBoxes, 3) << Name("grid views") << ": equalizer help boxes checked";

    std::string report;
    for (const std::string& misfit : m_checker.misfits)
        if (!IsKnownOverflow(misfit))
            report += misfit + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

TEST_P(LayoutRoadTest, ManagerUpdateOfferFitsItsBox)
{
    ChooseLanguage(GetParam());
    // The check runs on entering WELCOME, as it does in the program, and finds a newer release.
    CDialogDeviceSelection::SetUpdateCheckEnabled(TRUE);
    std::string name = ServerVersionList::SOFTWARE_NAME;
    m_server.Serve("/veskbluetoothmanager/x64/Software", name + ":v2.0:Setup.exe\r\n" + name + ":0\r\n");
    UiClick(m_main.m_nextButton);
    AwaitRecognition(m_main);
    ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
    CheckDialogs("manager update offer",
                 [&]
                 {
                     UiClick(m_main.m_pageButtons[0]);
                     ASSERT_EQ(m_main.Page(), PAGE_WELCOME);
                     Tick(100);
                 });
    EXPECT_FALSE(m_main.IsBusy());
    std::string report;
    for (const std::string& misfit : m_checker.misfits)
        report += misfit + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

// Every caption a main-window button can carry, put into that button whether or not the
// road above shows it there: each page title in its page button, NEXT and NEW DEVICE, the
// three ACTION captions, both page links and every sub-page name in both sub-page tabs.
TEST_P(LayoutRoadTest, EveryButtonFitsEveryCaptionItCarries)
{
    const int language = GetParam();
    ChooseLanguage(language);
    const std::vector<MainWindowCaption> captions = MainWindowCaptions(m_main, language);

    std::string report;
    for (const MainWindowCaption& caption : captions)
    {
        CString shown;
        caption.button.GetWindowText(shown);
        ShowCaption(m_main, caption.button, caption.text);
        const int id = caption.button.GetDlgCtrlID();
        const bool capsule = std::find(std::begin(kCapsuleButtons), std::end(kCapsuleButtons), id) !=
                             std::end(kCapsuleButtons);
        ControlTextFit fit;
        if (!MeasureControlText(caption.button, fit, capsule ? kCapsuleInset : 0))
            report += "control " + std::to_string(id) + " shows no text\n";
        else if (!fit.Fits())
            report += "control " + std::to_string(id) + " \"" + fit.text.str() + "\" needs " +
                      std::to_string(fit.needed.cx) + " in " + std::to_string(fit.room.cx) + "\n";
        ShowCaption(m_main, caption.button, shown);
    }
    EXPECT_TRUE(report.empty()) << Name("buttons") << "\n" << report;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LayoutRoadTest, ::testing::Range(0, static_cast<int>(UI_LANG_COUNT)),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Language" + std::to_string(info.param); });

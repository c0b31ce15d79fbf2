// A dialog holding a settings grid between two buttons, the pictures the cells
// draw, and cells that record what the grid hands them.
#pragma once

#include "grid/CCellCheckBox.h"
#include "grid/CCellComboBox.h"
#include "grid/CCellPushButton.h"
#include "grid/CConfigListCtrl.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"

#include <string>
#include <vector>

constexpr UINT IDD_GRID_TEST = 9501;
constexpr int IDC_GRID = 1201;
constexpr int IDC_BEFORE = 9601;
constexpr int IDC_AFTER = 9602;
constexpr UINT IDB_HELP_SIGN = 188;

// The test pictures' colours: check-box images 0 to 3 carry a 10 x 10 square
// of these at (5, 5); the help sign is white with a 8 x 8 square at (4, 4).
constexpr COLORREF kEmptyMark = RGB(0, 0, 200);
constexpr COLORREF kFilledMark = RGB(200, 0, 0);
constexpr COLORREF kGreyEmptyMark = RGB(90, 90, 90);
constexpr COLORREF kGreyFilledMark = RGB(150, 150, 150);
constexpr COLORREF kSignColor = RGB(0, 160, 0);

// Column widths of the setting page's grid.
constexpr int kColumnWidths[3] = {30, 310, 170};
constexpr int kRowHeight = 27;

void RegisterGridTestResources();

class GridDialog : public CDialog
{
public:
    GridDialog() : CDialog(IDD_GRID_TEST) {}

    CConfigListCtrl m_grid;
    CButton m_before;
    CButton m_after;

    // The client point of the grid at the centre of (row, column).
    CPoint CellCentre(int row, int column);
    CRect CellRect(int row, int column);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};

// A check-box cell that logs the grid's calls and its own deletion.
class RecordingCell : public CCellCheckBox
{
public:
    explicit RecordingCell(std::vector<std::string>* log, std::string name)
        : m_log(log), m_name(std::move(name))
    {
    }
    ~RecordingCell() override { Note("deleted"); }

    BOOL OnChar(UINT ch, UINT repeat, UINT flags) override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void Activate() override;
    void Deactivate() override;

    BOOL m_passKeys = TRUE;

private:
    void Note(const std::string& what) const;
    std::vector<std::string>* m_log;
    std::string m_name;
};

#include "archiveviews/ArchiveSummary.h"

#include "archiveviews/ArchiveSummaryPanel.h"
#include "archiveviews/ArchiveSummaryRows.h"

namespace
{
// The product groups' tables in the order they are tested; the first that
// holds the product id draws, and the drawing ends with it.
using ArchiveRowsTable = bool (*)(ArchiveSummaryPanel& panel);
constexpr ArchiveRowsTable kArchiveRowsTables[] = {
    ShowArchiveRows4D10To2020, ShowArchiveRows6110To5720, ShowArchiveRows5530To5624,
    ShowArchiveRows5524To6430, ShowArchiveRows4D05To5210,
};
} // namespace

void ShowArchiveSummary(ArchiveSummaryTarget& target, const ArchiveSummaryInputs& inputs)
{
    ArchiveSummaryPanel panel(target, inputs);
    panel.ShowHeader();
    // An id that no group holds gets the header only.
    for (ArchiveRowsTable table : kArchiveRowsTables)
    {
        if (table(panel))
            return;
    }
}

void ShowSpeedDialRows(ArchiveSummaryTarget& target, const ArchiveSummaryInputs& inputs)
{
    ArchiveSummaryPanel(target, inputs).ShowSpeedDialRows();
}

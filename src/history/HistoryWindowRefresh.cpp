// The history window procedures live in the logic layer: a file name ending in "Window" would put
// them in the window library, out of reach of the logic that calls them.
#include "history/HistoryWindow.h"

#include "core/Messages.h"
#include "core/SharedState.h"
#include "history/DrawHistoryFile.h"
#include "history/LogGridView.h"
#include "stats/HotNumbers.h"

#include <algorithm>

const char *const RecordOutsideHistorySetMessage
        = "The record you have added cannot be displayed within the selected history set.\r"
          "If you wish to see this record, select larger history set.";

void ExtractHistoryWindow(AppState &s)
{
    s.WindowLast = -1;
    const int setSize = std::max<int>(0, s.HistorySetSize);
    const int cols = std::clamp<int>(s.PickCount, 1, Limits::MaxPicks) + 1;
    s.HistoryWindow.Redim(setSize, cols);
    const int last = std::min<int>(s.LastDrawIndex, s.DrawHistory.rows() - 1);
    if (last < 0 || setSize == 0)
        return;
    const int oldest = std::max(0, last - setSize + 1);
    const int copied = std::min(cols, s.DrawHistory.cols());
    const bool ascending = s.ViewOrder == 1;
    int filled = 0;
    for (int k = 0; k <= last - oldest && filled < setSize; ++k) {
        const int i = ascending ? oldest + k : last - k;
        const qint16 *drawing = s.DrawHistory.row(i);
        if (drawing[0] <= 0)
            break;
        std::copy_n(drawing, copied, s.HistoryWindow.row(filled));
        ++filled;
    }
    s.WindowLast = qint16(filled - 1);
}

void RefreshHistoryWindow(
        AppState &s, Messages &messages, LogGridView &logGrid, HotGridView &hotGrid, int day)
{
    logGrid.EndCellEditing();
    logGrid.SetDateButtonShown(false);
    logGrid.SetHiLiteButtonShown(false);

    // A failed save has told the user and keeps the history marked changed; the refresh goes on
    // with the drawings in memory.
    if (s.HistoryDirty == 1)
        SaveDrawHistory(s, messages);

    s.HotPairsStale = 1;
    s.PairedOnceStale = 1;
    s.RepeatersStale = 1;
    s.NoHittersStale = 1;

    ExtractHistoryWindow(s);
    logGrid.SetRowCount(s.WindowLast + 1);
    RecountHotTables(s, hotGrid);

    if (s.LastDrawIndex < 0) {
        s.HistoryWindow.Redim(1, 1);
        s.HotNumbers.Redim(1, 1);
        s.HotPairs.Redim(1, 1);
        s.PairedOnce.Redim(1, 1);
        s.Repeaters.Redim(1, 1);
        s.HotPairsLast = -1;
        s.PairedOnceLast = -1;
        s.RepeatersLast = -1;
        logGrid.ReReadRows();
        return;
    }

    logGrid.SetCurrentColumn(1);
    const int mostRecent = s.ViewOrder == 1 ? s.WindowLast : 0;
    bool found = false;
    if (day == -1) {
        logGrid.SelectRow(mostRecent);
    } else {
        for (int r = 0; r <= s.WindowLast; ++r) {
            if (s.HistoryWindow(r, 0) == day) {
                logGrid.SelectRow(r);
                found = true;
                break;
            }
        }
        if (!found) {
            logGrid.SetCurrentColumn(0);
            logGrid.SelectRow(mostRecent);
            if (s.PendingLogDay != -1)
                messages.Tell(QString::fromLatin1(RecordOutsideHistorySetMessage),
                              MessageIcon::Information);
            logGrid.SetCurrentSplit(0);
            logGrid.SetCurrentColumn(0);
        }
    }

    logGrid.ReReadRows();

    if (found) {
        // In number games a drawing just added or re-dated waits for its first pick to be typed.
        if (!s.IsCardGame() && s.PendingLogDay != 0) {
            logGrid.SetCurrentSplit(1);
            logGrid.SetCurrentColumn(1);
        } else {
            logGrid.SetCurrentSplit(0);
            logGrid.SetCurrentColumn(0);
        }
    }

    if (logGrid.IsCurrentCellOnScreen()) {
        logGrid.PlaceHiLiteButtonAtCurrentRow();
        logGrid.SetDateButtonShown(true);
        logGrid.SetHiLiteButtonShown(true);
    }
    if (logGrid.IsEnabled())
        logGrid.GiveFocus();
}

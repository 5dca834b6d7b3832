#pragma once

struct AppState;
class Messages;
class LogGridView;
class HotGridView;

/// Rebuilds HistoryWindow (HistorySetSize rows) and WindowLast from the most recent drawings:
/// oldest first when ViewOrder is 1, newest first when it is 0. The log grid shows WindowLast + 1
/// rows; the caller gives the grid that count.
void ExtractHistoryWindow(AppState &s);

/// The full refresh after a change of the log, the history set or the view order: saves a changed
/// history, marks the four lazily computed tables stale, rebuilds the history window, recounts the
/// hot table shown and positions the log grid on the drawing of `day` (-1: the most recent one).
/// A day outside the history set selects the most recent drawing and says so, unless a new
/// drawing's date is being picked (PendingLogDay -1).
void RefreshHistoryWindow(
        AppState &s, Messages &messages, LogGridView &logGrid, HotGridView &hotGrid, int day);

/// The message shown when the drawing to select lies outside the history set.
extern const char *const RecordOutsideHistorySetMessage;

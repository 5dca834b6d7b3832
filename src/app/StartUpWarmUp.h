#pragma once

#include <atomic>
#include <thread>

/// Work the first moments of a start need from Qt, done ahead on a helper thread while the main
/// thread takes the single-instance and data folder locks and builds the window: Qt's list of the
/// desktop's fonts, its image format plugins, and the pictures of the window's first paint. Each
/// step only fills a cache the main thread would fill itself a moment later (behind the same
/// locks Qt and the pictures keep), so what is drawn, and the order of everything the program
/// does and tells, stay as they were.
class StartUpWarmUp
{
public:
    /// Starts the helper; the QApplication must exist.
    StartUpWarmUp();
    /// Waits for the helper, which skips what it has not begun yet.
    ~StartUpWarmUp();

    StartUpWarmUp(const StartUpWarmUp &) = delete;
    StartUpWarmUp &operator=(const StartUpWarmUp &) = delete;

private:
    std::atomic<bool> m_ending{false};
    std::thread m_helper;
};

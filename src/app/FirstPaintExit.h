#pragma once

#include <QtGlobal>

#include <cstdio>
#include <ctime>
#include <functional>

class QWidget;

/// For measuring a start of the program from outside: when the environment variable
/// KESTROVE_EXIT_AFTER_FIRST_PAINT is set, the program ends as soon as the window is first painted
/// once `loaded` says its game is on screen, the way it ends on Exit (nothing is asked; a start
/// changes nothing that needs saving). Just before it ends it writes "first paint at N" to its
/// standard output, N the nanoseconds of the system's monotonic clock when the paint was done.
void ExitAfterFirstPaintWhenAsked(QWidget &window, std::function<bool()> loaded);

/// Nanoseconds of the system's monotonic clock, which every process of the machine reads alike.
inline qint64 MonotonicNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

/// What a program measured from outside writes once its first paint is done. Inline, so that the
/// bare Qt window the start is measured against can say it too without linking the program.
inline void TellFirstPaintMoment()
{
    std::printf("first paint at %lld\n", static_cast<long long>(MonotonicNanoseconds()));
    std::fflush(stdout);
}

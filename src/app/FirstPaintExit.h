#pragma once

#include <functional>

class QWidget;

/// For measuring a start of the program from outside: when the environment variable
/// KESTROVE_EXIT_AFTER_FIRST_PAINT is set, the program ends as soon as the window is first painted
/// once `loaded` says its game is on screen, the way it ends on Exit (nothing is asked; a start
/// changes nothing that needs saving). Just before it ends it writes "first paint at N" to its
/// standard output, N the nanoseconds of the system's monotonic clock when the paint was done.
void ExitAfterFirstPaintWhenAsked(QWidget &window, std::function<bool()> loaded);

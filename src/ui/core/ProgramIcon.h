#pragma once

#include <QIcon>
#include <QString>

/// The program's picture `name` (resources/icons/NAME.svg), drawn as Qt's SVG icon engine draws it
/// in every size, mode and state. The file is read once for the whole run, and only when the
/// picture is first drawn or measured: a start builds far more pictures than it shows.
QIcon ProgramPicture(const QString &name);

/// The program's picture `name` for a button, with a faded form for a command that cannot be used.
QIcon ProgramIcon(const QString &name);

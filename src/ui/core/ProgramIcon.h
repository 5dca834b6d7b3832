#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <QStringList>

/// The program's picture `name` (resources/icons/NAME.svg), drawn as Qt's SVG icon engine draws it
/// in every size, mode and state. The file is read once for the whole run, and only when the
/// picture is first drawn or measured: a start builds far more pictures than it shows.
QIcon ProgramPicture(const QString &name);

/// Draws the pictures `names` ahead in `size`, on any thread: the first drawing of one of them in
/// that size, on the window thread, then takes these pixels instead of drawing them there.
void PrepareProgramPictures(const QStringList &names, const QSize &size);

/// The program's picture `name` for a button, with a faded form for a command that cannot be used.
QIcon ProgramIcon(const QString &name);

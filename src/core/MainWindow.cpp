#include "core/MainWindow.h"

#include "core/SharedState.h"

MainWindow::MainWindow(AppState &state, QWidget *parent) : QMainWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmMainForm"));
    setWindowTitle(QStringLiteral("Kestrove"));
}

void MainWindow::activateFromOtherInstance()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

#pragma once

#include <QMainWindow>

struct AppState;

/// The program's only permanent window.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(AppState &state, QWidget *parent = nullptr);

public Q_SLOTS:
    /// Brings the window to the front when a second start of the program hands over to this one.
    void activateFromOtherInstance();

private:
    AppState &m_state;
};

#include "core/QtStartUp.h"

#include "core/MainWindow.h"
#include "core/SharedState.h"

#include <QApplication>

#include <memory>

int StartUp(QApplication &app)
{
    auto state = std::make_unique<AppState>();
    MainWindow window(*state);
    window.show();
    return app.exec();
}

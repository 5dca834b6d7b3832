// The yardstick of a program start: a bare Qt main window with a table, ending once it has first
// been painted and telling when, as the program does when KESTROVE_EXIT_AFTER_FIRST_PAINT is set.
#include "app/FirstPaintExit.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

namespace {

class ExitOnPaint final : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] {
                TellFirstPaintMoment();
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitOnPaint exitOnPaint;
    app.installEventFilter(&exitOnPaint);
    QMainWindow window;
    auto *table = new QTableView(&window);
    table->setModel(new QStandardItemModel(30, 11, table));
    window.setCentralWidget(table);
    window.resize(1000, 700);
    window.show();
    return app.exec();
}

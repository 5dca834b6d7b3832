#include "app/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintExit final : public QObject
{
public:
    FirstPaintExit(QWidget &window, std::function<bool()> loaded)
        : QObject(&window)
        , m_window(&window)
        , m_loaded(std::move(loaded))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done && m_window && m_loaded()) {
            auto *w = qobject_cast<QWidget *>(watched);
            if (w && (w == m_window || m_window->isAncestorOf(w))) {
                m_done = true;
                // After the paint has finished, as the first thing of the next turn; the moment is
                // told first, so that a measurement need not count the program's ending.
                QTimer::singleShot(0, QCoreApplication::instance(), [] {
                    TellFirstPaintMoment();
                    QCoreApplication::exit(0);
                });
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<bool()> m_loaded;
    bool m_done = false;
};

} // namespace

void ExitAfterFirstPaintWhenAsked(QWidget &window, std::function<bool()> loaded)
{
    if (qEnvironmentVariableIsSet("KESTROVE_EXIT_AFTER_FIRST_PAINT"))
        new FirstPaintExit(window, std::move(loaded));
}

#include "gui/widgets/when_active.h"

#include <QEvent>
#include <QWidget>

namespace {

// Waits for the window's next activation, runs the step and goes.
class ActivationWaiter : public QObject
{
public:
    ActivationWaiter(QWidget &window, std::function<void()> step)
        : QObject(&window)
        , m_step(std::move(step))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            // The area handles the same activation after this filter; the step runs once it
            // has.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_step();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_step;
};

} // namespace

void whenActive(QWidget &window, std::function<void()> step)
{
    if (window.isActiveWindow() || !window.isVisible()) {
        step();
        return;
    }
    new ActivationWaiter(window, std::move(step));
}

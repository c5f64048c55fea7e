#include "gui/widgets/screen_fit.h"

#include "gui/widgets/sub_window_fit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const QScreen *screenOf(const QWidget &window, const QWidget *owner)
{
    if (owner && owner->screen())
        return owner->screen();
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The frame the window manager draws around `window`: its borders as far as they are known
// (not before the window is first shown), with a title bar above them when they hold none.
QMargins frameOf(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    QMargins frame = handle ? handle->frameMargins() : QMargins();
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (frame.top() < title)
        frame.setTop(frame.top() + title);
    return frame;
}

class ScreenFitOnShow : public QObject
{
public:
    explicit ScreenFitOnShow(QDialog &dialog)
        : QObject(&dialog)
        , m_dialog(dialog)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::Show && !m_dialog.isMinimized()) {
            fitToScreen(m_dialog);
            placeOver(m_dialog, mainOwnerOf(m_dialog.parentWidget()));
        }
        return false;
    }

private:
    QDialog &m_dialog;
};

} // namespace

QWidget *mainOwnerOf(QWidget *parent)
{
    QWidget *owner = nullptr;
    for (QWidget *w = parent; w; w = w->parentWidget()) {
        if (w->isWindow() && w->isVisible())
            owner = w;
    }
    return owner ? owner : QApplication::activeWindow();
}

// A window's move() places its frame: the frame, title bar included, goes inside the room.
void placeOver(QWidget &window, const QWidget *owner)
{
    const QRect room = screenOf(window, owner)->availableGeometry();
    const QMargins frame = frameOf(window);
    QRect placed(QPoint(), window.size().grownBy(frame));
    placed.moveCenter(owner ? owner->frameGeometry().center() : room.center());
    const QPoint last = room.bottomRight() - QPoint(placed.width(), placed.height()) + QPoint(1, 1);
    window.move(qBound(room.left(), placed.left(), qMax(room.left(), last.x())),
        qBound(room.top(), placed.top(), qMax(room.top(), last.y())));
}

void fitToScreen(QWidget &window)
{
    const QWidget *owner = mainOwnerOf(window.parentWidget());
    const QSize room = (screenOf(window, owner)->availableGeometry() - frameOf(window)).size();
    // The window measured its scrolling content before the content's widgets were polished
    // (their fonts and style metrics settled); measure it again.
    for (ContentSizedScrollArea *area : window.findChildren<ContentSizedScrollArea *>())
        area->updateGeometry();
    QSize wanted = window.sizeHint().expandedTo(window.minimumSizeHint());
    // Content cut short in height scrolls, and its scroll bar takes room beside it.
    if (wanted.height() > room.height())
        wanted.rwidth() += window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSize()));
}

void keepOnScreen(QDialog &dialog)
{
    new ScreenFitOnShow(dialog);
}

void layOutScrolling(QDialog &dialog, QWidget *content, QWidget *buttons)
{
    // The content keeps the size it asks for, every text whole, and scrolls when it must.
    if (QLayout *inside = content->layout()) {
        inside->setContentsMargins(QMargins());
        inside->setSizeConstraint(QLayout::SetFixedSize);
    }
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new ContentSizedScrollArea(content, &dialog), 1);
    layout->addWidget(buttons);
    keepOnScreen(dialog);
}

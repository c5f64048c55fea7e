/*
 * Reads two environment variables and acts on them at start. One replaces the application's style
 * and palette, the other queues commands for the main window. The palette belongs before the first
 * window, the commands after the main window is shown, since they run against it from the event
 * loop.
 */
#include "gui/app/start_hooks.h"

#include "gui/app/main_window.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>

namespace {

QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xe8, 0xe8, 0xe8);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Highlight, QColor(0x35, 0x74, 0xc6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6c, 0xa8, 0xf0));
    palette.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Light, QColor(0x60, 0x60, 0x60));
    // A color set without a group applies to every group, so the disabled shades must come after
    // the general ones or they would be overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return palette;
}

} // namespace

void StartHooks::applyPalette()
{
    // Only the exact value "1" switches the palette on; an unset variable or "0" leaves the
    // desktop's style alone.
    if (qEnvironmentVariable("ZR47_DARK_PALETTE") != u"1")
        return;
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_qs));
    QApplication::setPalette(darkPalette());
}

void StartHooks::runCommands(MainWindow &window)
{
    // An unset variable gives an empty list, so nothing is queued, and doubled spaces do not
    // produce empty keys.
    const QStringList keys
        = qEnvironmentVariable("ZR47_START_COMMANDS").split(u' ', Qt::SkipEmptyParts);
    // One key per turn of the event loop, so that a dialog a key opens is shown while it runs.
    for (const QString &key : keys) {
        // The key is captured by value because the loop is over before the call runs. With the
        // window as context, calls still waiting are dropped if it is destroyed.
        QTimer::singleShot(0, &window, [&window, key] {
            if (key == u"memory-map")
                window.openMemoryMap();
            else
                window.dispatch(key);
        });
    }
}

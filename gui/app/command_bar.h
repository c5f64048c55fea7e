#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStyle>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
struct Command;
struct CommandMenu;

// The menu bar and the toolbar, made from the main window's command table. Tools are found by
// band and key, as the commands address them: a band is a menu ("Menu Bar" for the menu bar
// itself, "miFile", "miLanguage", ...) or the toolbar "tlbAction". Every click reaches one signal
// carrying the tool's key; a checkable tool reports its click with its check state unchanged,
// because the command decides the new state.
class CommandBar : public QObject
{
    Q_OBJECT

public:
    static inline const QString MenuBarBand = QStringLiteral("Menu Bar");
    static inline const QString ToolbarBand = QStringLiteral("tlbAction");

    struct Caption
    {
        QString band;
        QString key;
        int textId;
    };
    // The menus and the toolbar of `window` made from `table`.
    CommandBar(QMainWindow *window, const QList<CommandMenu> &table);

    QAction *tool(const QString &band, const QString &key) const;
    QToolBar *toolbar() const { return m_toolbar; }
    // The toolbar starts with blank icons of the final size, so that its layout is final from
    // the first frame; decoding the style's icons (through the icon theme) takes longer than
    // the rest of the window, so the main window asks for them after its first frame.
    void setToolbarIcons();

    // Menu captions (menu bar first, then the drop-downs) and toolbar tooltips with their ids,
    // as the layout tables give them.
    static QList<Caption> menuCaptions(const QList<CommandMenu> &table);
    static QList<Caption> toolbarTooltips(const QList<CommandMenu> &table);

signals:
    void toolClicked(const QString &key);

private:
    QMenu *addMenu(QMenu *parent, const QString &key);
    void addEntries(QMenu *menu, const QList<Command> &entries);
    QAction *addTool(const QString &band, QMenu *menu, const QString &key);
    void addToolbarButton(const QString &key, const QIcon &blank);
    void report(QAction *action, const QString &key);

    QMainWindow *m_window;
    const QList<CommandMenu> &m_table; // the window's, which lives as long as the program
    QToolBar *m_toolbar = nullptr;
    QHash<QString, QAction *> m_tools; // "band/key" -> tool
};

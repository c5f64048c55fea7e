/*
 * Turns the command table into menus and a toolbar. The menus are built recursively, then
 * toolbarLayout() picks the commands that have a button. Each named tool is stored in m_tools
 * under its band and key, which is how tool() finds it later, and clicks on entries and buttons
 * meet in report(), which sends toolClicked(). Menus and tools are created with their key as text;
 * the static caption functions walk the same table to give the text ids that go with them.
 */
#include "gui/app/command_bar.h"

#include "gui/app/command_table.h"
#include "gui/app/language_menu.h"
#include "model/texts/text_table.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <vector>

namespace {

// The band keeps a menu entry and a toolbar button with the same key apart: key "x" gives
// "miFile/x" and "tlbAction/x".
QString toolId(const QString &band, const QString &key)
{
    return band + u'/' + key;
}

// What the submenus hold; the recent files list fills its own.
QList<Command> submenuEntries(const QString &key)
{
    if (key == u"miLanguage") {
        // One entry per language present, named by the main window in that language's words.
        static const std::vector<QByteArray> keys = [] {
            const TextTable texts;
            std::vector<QByteArray> all;
            all.reserve(static_cast<std::size_t>(texts.languageCount()));
            for (int language = 0; language < texts.languageCount(); ++language)
                all.push_back(LanguageMenu::toolKey(texts, language).toLatin1());
            return all;
        }();
        QList<Command> entries;
        // A Command holds only a pointer to its key. The static vector owns the bytes until the
        // program ends and is not changed after it is built, so the pointers in every returned
        // list stay valid.
        for (const QByteArray &languageKey : keys)
            entries.append(
                Command {.key = languageKey.constData(), .kind = Command::Kind::Checkable});
        return entries;
    }
    return {};
}

// The toolbar's buttons: the commands with one, in the menus' order, with an empty key for the
// separator between the buttons of two menus.
struct ToolbarButton
{
    const char *key = "";
    std::optional<Command::Button> button;
};

// A separator goes in only before a menu's first button, and only when buttons already stand
// before it. Menus with two, no and one button give button, button, separator, button: the menu
// without buttons adds nothing, and no separator leads or trails.
QList<ToolbarButton> toolbarLayout(const QList<CommandMenu> &table)
{
    QList<ToolbarButton> buttons;
    for (const CommandMenu &menu : table) {
        bool first = true;
        for (const Command &command : menu.commands) {
            if (!command.button)
                continue;
            if (first && !buttons.isEmpty())
                buttons.append(ToolbarButton {});
            first = false;
            buttons.append(ToolbarButton {command.key, command.button});
        }
    }
    return buttons;
}

// The recursion passes the submenu's key on as the band, matching addEntries(), where the
// submenu's object name is that key.
void appendCaptions(
    QList<CommandBar::Caption> &captions, const QString &band, const QList<Command> &entries)
{
    for (const Command &entry : entries) {
        const QString key = QLatin1String(entry.key);
        if (entry.textId != 0)
            captions.append({band, key, entry.textId});
        if (entry.kind == Command::Kind::Submenu)
            appendCaptions(captions, key, submenuEntries(key));
    }
}

} // namespace

QList<CommandBar::Caption> CommandBar::menuCaptions(const QList<CommandMenu> &table)
{
    QList<Caption> all;
    for (const CommandMenu &menu : table)
        all.append({MenuBarBand, QLatin1String(menu.key), menu.textId});
    for (const CommandMenu &menu : table)
        appendCaptions(all, QLatin1String(menu.key), menu.commands);
    return all;
}

QList<CommandBar::Caption> CommandBar::toolbarTooltips(const QList<CommandMenu> &table)
{
    QList<Caption> all;
    for (const ToolbarButton &button : toolbarLayout(table)) {
        if (button.button)
            all.append({ToolbarBand, QLatin1String(button.key), button.button->textId});
    }
    return all;
}

CommandBar::CommandBar(QMainWindow *window, const QList<CommandMenu> &table)
    : QObject(window)
    , m_window(window)
    , m_table(table)
{
    for (const CommandMenu &menu : table)
        addEntries(addMenu(nullptr, QLatin1String(menu.key)), menu.commands);

    m_toolbar = window->addToolBar(ToolbarBand);
    m_toolbar->setObjectName(ToolbarBand);
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QPixmap blank(m_toolbar->iconSize());
    blank.fill(Qt::transparent);
    for (const ToolbarButton &button : toolbarLayout(table)) {
        // A separator is told by its empty key, so the first character is compared, not the
        // pointer.
        if (*button.key == '\0')
            m_toolbar->addSeparator();
        else
            addToolbarButton(QLatin1String(button.key), QIcon(blank));
    }
}

void CommandBar::setToolbarIcons()
{
    for (const ToolbarButton &button : toolbarLayout(m_table)) {
        // The constructor registered these buttons from the same layout, so the lookup finds each
        // one as long as the table has not changed.
        if (button.button)
            tool(ToolbarBand, QLatin1String(button.key))
                ->setIcon(m_window->style()->standardIcon(button.button->icon));
    }
}

void CommandBar::addEntries(QMenu *menu, const QList<Command> &entries)
{
    for (const Command &entry : entries) {
        const QString key = QLatin1String(entry.key);
        // A plain separator gets no entry in m_tools and cannot be looked up later; a Line can.
        if (key.isEmpty()) {
            menu->addSeparator();
        } else if (entry.kind == Command::Kind::Submenu) {
            addEntries(addMenu(menu, key), submenuEntries(key));
        } else if (entry.kind == Command::Kind::Line) {
            // A line with a key, so that it can be shown and hidden with the tools beside it.
            // It has no text: a menu draws a separator's text as an entry of its own.
            QAction *line = menu->addSeparator();
            line->setObjectName(key);
            m_tools.insert(toolId(menu->objectName(), key), line);
        } else {
            QAction *action = addTool(menu->objectName(), menu, key);
            action->setShortcuts(entry.shortcuts);
            action->setCheckable(entry.kind == Command::Kind::Checkable);
        }
    }
}

QMenu *CommandBar::addMenu(QMenu *parent, const QString &key)
{
    QMenu *menu = parent ? parent->addMenu(key) : m_window->menuBar()->addMenu(key);
    menu->setObjectName(key);
    const QString band = parent ? parent->objectName() : MenuBarBand;
    // The menu's own action is stored, so a whole drop-down can be found like a tool, under its
    // parent's band.
    m_tools.insert(toolId(band, key), menu->menuAction());
    return menu;
}

QAction *CommandBar::addTool(const QString &band, QMenu *menu, const QString &key)
{
    QAction *action = menu->addAction(key);
    action->setObjectName(key);
    m_tools.insert(toolId(band, key), action);
    connect(action, &QAction::triggered, this, [this, action, key] { report(action, key); });
    return action;
}

void CommandBar::addToolbarButton(const QString &key, const QIcon &blank)
{
    QAction *action = m_toolbar->addAction(blank, key);
    action->setObjectName(ToolbarBand + u'.' + key);
    m_tools.insert(toolId(ToolbarBand, key), action);
    connect(action, &QAction::triggered, this, [this, action, key] { report(action, key); });
}

// setChecked() emits toggled() but not triggered(), so undoing the flip does not bring control
// back here. A checked entry arrives unchecked, is checked again, and only then is the click sent
// on.
void CommandBar::report(QAction *action, const QString &key)
{
    // Qt has already flipped a checkable tool; give the command the state the user saw.
    if (action->isCheckable())
        action->setChecked(!action->isChecked());
    emit toolClicked(key);
}

QAction *CommandBar::tool(const QString &band, const QString &key) const
{
    // Null for a band and key that were never registered.
    return m_tools.value(toolId(band, key));
}

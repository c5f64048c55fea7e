#include "gui/app/command_bar.h"

#include "gui/app/language_menu.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/compare_window_text_ids.h"
#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <vector>

namespace {

QString toolId(const QString &band, const QString &key)
{
    return band + u'/' + key;
}

} // namespace

// One entry of a menu: the tool's key and caption, its keys, and how it shows. An entry made of
// defaults is a separator line.
struct CommandBar::MenuEntry
{
    enum Kind { Command, Checkable, Submenu, Line };

    const char *key = "";
    int textId = 0; // 0: no caption
    QList<QKeySequence> shortcuts = {};
    Kind kind = Command;
};

namespace {

using MenuEntry = CommandBar::MenuEntry;

struct Menu
{
    const char *key;
    int textId;
    QList<MenuEntry> entries;
};

// The drop-downs of the menu bar in order. The Ctrl+Y of Redo is there on every desktop beside
// Ctrl+Shift+Z. The batch edit and model tools carry their windows' captions.
const QList<Menu> &menuBarLayout()
{
    using E = MenuEntry;
    static const QList<Menu> layout = {
        {"miFile", TextId::MenuFile,
            {{"miNew", TextId::MenuNew, {QKeySequence::New}},
                {"miOpen", TextId::MenuOpen, {QKeySequence::Open}},
                {"miOpenBackup", TextId::MenuOpenBackup},
                {"miCompareWith", TextId::MenuCompareWith},
                {"miCompareWithRadio", TextId::MenuCompareWithRadio},
                {"miSave", TextId::MenuSave, {QKeySequence::Save}},
                {"miSaveAs", TextId::MenuSaveAs, {QKeySequence::SaveAs}}, {},
                {"miImportCsv", TextId::MenuImportCsv}, {"miExportCsv", TextId::MenuExportCsv},
                {"miImportText", TextId::MenuImportText}, {"miExportText", TextId::MenuExportText},
                {}, {"miRecentFiles", TextId::MenuRecentFiles, {}, E::Submenu}, {},
                {"miPrint", TextId::MenuPrint, {QKeySequence::Print}},
                {"miPrintPreview", TextId::MenuPrintPreview},
                {"miExportPdf", TextId::MenuExportPdf}, {},
                {"miExit", TextId::MenuExit, {QKeySequence::Quit}}}},
        {"miEdit", TextId::EditMenu,
            {{"miUndo", TextId::MenuUndo, {QKeySequence::Undo}},
                {"miRedo", TextId::MenuRedo,
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                        QKeySequence(Qt::CTRL | Qt::Key_Y)}},
                {}, {"miCut", TextId::MenuCut, {QKeySequence::Cut}},
                {"miCopy", TextId::MenuCopy, {QKeySequence::Copy}},
                {"miPaste", TextId::MenuPaste, {QKeySequence::Paste}}, {},
                {"miSelectAll", TextId::MenuSelectAll, {QKeySequence::SelectAll}}, {},
                {"miChangeSelected", TextId::MenuChangeSelected,
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}},
                {"miSortChannels", TextId::MenuSortChannels},
                {"miInsertChannel", TextId::MenuInsertChannel,
                    {QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
                {"miDeleteAndClose", TextId::MenuDeleteAndClose,
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}},
                {"miClearChannels", TextId::MenuClearChannels},
                {"miCompactChannels", TextId::MenuCompactChannels}, {},
                {"miFind", TextId::MenuFind, {QKeySequence::Find}},
                {"miFindNext", TextId::MenuFindNext, {QKeySequence(Qt::Key_F3)}},
                {"miFindPrevious", TextId::MenuFindPrevious,
                    {QKeySequence(Qt::SHIFT | Qt::Key_F3)}},
                {"miDuplicates", TextId::MenuDuplicates}}},
        {"miProgram", TextId::MenuProgram,
            {{"miCH-Information", TextId::MenuChannelInformation, {Qt::Key_F2}, E::Checkable},
                {"miBatchEdit", TextId::MenuBatchEdit, {QKeySequence(Qt::CTRL | Qt::Key_B)},
                    E::Checkable},
                {"miFunctionSet", TextId::MenuOptionalFeatures, {Qt::Key_F4}, E::Checkable},
                {"miKey", TextId::MenuKeyAssignment}, {"miNons", TextId::MenuNonstandardTone}}},
        {"miClone", TextId::MenuClone,
            {{"miRead", TextId::MenuReadFromRadio, {QKeySequence(Qt::CTRL | Qt::Key_R)}},
                {"miWrite", TextId::MenuWriteToRadio,
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)}},
                {"miRestore", TextId::MenuRestore}}},
        {"miSetup", TextId::MenuSetup,
            {{"miTestMode", TextId::MenuTestMode}, {"miSeparator", 0, {}, E::Line},
                {"miCommunicationPort", TextId::MenuCommunicationPort},
                {"miModel", TextId::MenuModel},
                {"miReadFirst", TextId::MenuReadBeforeWrite, {}, E::Checkable},
                {"miLanguage", TextId::MenuLanguageSetup, {}, E::Submenu}}},
        {"miHelp", TextId::MenuHelp, {{"miAbout", TextId::MenuAbout}}},
    };
    return layout;
}

// What the submenus hold; the recent files list fills its own.
QList<MenuEntry> submenuEntries(const QString &key)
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
        QList<MenuEntry> entries;
        for (const QByteArray &languageKey : keys)
            entries.append({languageKey.constData(), 0, {}, MenuEntry::Checkable});
        return entries;
    }
    return {};
}

// The toolbar's buttons in order, each with its icon and tooltip; an empty key is a separator.
struct ToolbarButton
{
    const char *key = "";
    QStyle::StandardPixmap icon = {};
    int textId = 0;
};

const QList<ToolbarButton> &toolbarLayout()
{
    static const QList<ToolbarButton> layout = {
        {"miNew", QStyle::SP_FileIcon, TextId::New},
        {"miOpen", QStyle::SP_DialogOpenButton, TextId::Open},
        {"miSave", QStyle::SP_DialogSaveButton, TextId::Save},
        {"miPrint", QStyle::SP_FileDialogDetailedView, TextId::Print},
        {},
        {"miUndo", QStyle::SP_ArrowBack, TextId::Undo},
        {"miRedo", QStyle::SP_ArrowForward, TextId::Redo},
        {},
        {"miRead", QStyle::SP_ArrowDown, TextId::Read},
        {"miWrite", QStyle::SP_ArrowUp, TextId::Write},
        {},
        {"miAbout", QStyle::SP_MessageBoxInformation, TextId::About},
    };
    return layout;
}

void appendCaptions(
    QList<CommandBar::Caption> &captions, const QString &band, const QList<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        const QString key = QLatin1String(entry.key);
        if (entry.textId != 0)
            captions.append({band, key, entry.textId});
        if (entry.kind == MenuEntry::Submenu)
            appendCaptions(captions, key, submenuEntries(key));
    }
}

} // namespace

const QList<CommandBar::Caption> &CommandBar::menuCaptions()
{
    static const QList<Caption> captions = [] {
        QList<Caption> all;
        for (const Menu &menu : menuBarLayout())
            all.append({MenuBarBand, QLatin1String(menu.key), menu.textId});
        for (const Menu &menu : menuBarLayout())
            appendCaptions(all, QLatin1String(menu.key), menu.entries);
        return all;
    }();
    return captions;
}

const QList<CommandBar::Caption> &CommandBar::toolbarTooltips()
{
    static const QList<Caption> tooltips = [] {
        QList<Caption> all;
        for (const ToolbarButton &button : toolbarLayout()) {
            if (button.textId != 0)
                all.append({ToolbarBand, QLatin1String(button.key), button.textId});
        }
        return all;
    }();
    return tooltips;
}

CommandBar::CommandBar(QMainWindow *window)
    : QObject(window)
    , m_window(window)
{
    for (const Menu &menu : menuBarLayout())
        addEntries(addMenu(nullptr, QLatin1String(menu.key)), menu.entries);

    m_toolbar = window->addToolBar(ToolbarBand);
    m_toolbar->setObjectName(ToolbarBand);
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QPixmap blank(m_toolbar->iconSize());
    blank.fill(Qt::transparent);
    for (const ToolbarButton &button : toolbarLayout()) {
        if (*button.key == '\0')
            m_toolbar->addSeparator();
        else
            addToolbarButton(QLatin1String(button.key), QIcon(blank));
    }
}

void CommandBar::setToolbarIcons()
{
    for (const ToolbarButton &button : toolbarLayout()) {
        if (*button.key != '\0')
            tool(ToolbarBand, QLatin1String(button.key))
                ->setIcon(m_window->style()->standardIcon(button.icon));
    }
}

void CommandBar::addEntries(QMenu *menu, const QList<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        const QString key = QLatin1String(entry.key);
        if (key.isEmpty()) {
            menu->addSeparator();
        } else if (entry.kind == MenuEntry::Submenu) {
            addEntries(addMenu(menu, key), submenuEntries(key));
        } else if (entry.kind == MenuEntry::Line) {
            // A line with a key, so that it can be shown and hidden with the tools beside it.
            // It has no text: a menu draws a separator's text as an entry of its own.
            QAction *line = menu->addSeparator();
            line->setObjectName(key);
            m_tools.insert(toolId(menu->objectName(), key), line);
        } else {
            QAction *action = addTool(menu->objectName(), menu, key);
            action->setShortcuts(entry.shortcuts);
            action->setCheckable(entry.kind == MenuEntry::Checkable);
        }
    }
}

QMenu *CommandBar::addMenu(QMenu *parent, const QString &key)
{
    QMenu *menu = parent ? parent->addMenu(key) : m_window->menuBar()->addMenu(key);
    menu->setObjectName(key);
    const QString band = parent ? parent->objectName() : MenuBarBand;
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

void CommandBar::report(QAction *action, const QString &key)
{
    // Qt has already flipped a checkable tool; give the command the state the user saw.
    if (action->isCheckable())
        action->setChecked(!action->isChecked());
    emit toolClicked(key);
}

QAction *CommandBar::tool(const QString &band, const QString &key) const
{
    return m_tools.value(toolId(band, key));
}

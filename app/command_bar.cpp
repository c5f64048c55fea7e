/*
 * Builds the main window's menu bar and toolbar and turns a click on a tool into one signal,
 * toolClicked, that carries the tool's key. The constructor walks the menu table, then adds the
 * toolbar buttons; the menus and tools it creates are registered in m_tools under a band and a
 * key, where the band is the menu or bar that holds them. The caption and tooltip lists use the
 * same pairs, so a text id can be matched to its action through tool(). Until a caption is set, an
 * action shows its key.
 */
#include "app/command_bar.h"

#include "core/text_ids.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace {

// The band is part of the id because one key can sit in two places: miSave is both in the miFile
// menu and on the toolbar, and with the key alone the second would replace the first.
QString toolId(const QString &band, const QString &key)
{
    return band + u'/' + key;
}

// Ctrl+Shift+Z and Ctrl+Y both redo, on every desktop.
const QList<QKeySequence> RedoKeys
    = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};

struct Entry
{
    const char *key;
    QKeySequence shortcut;
    bool checkable;
};

// Drop-downs of the menu bar in order; an empty key is a separator.
const QList<std::pair<const char *, QList<Entry>>> &menuLayout()
{
    // Built on the first call, so the platform's standard keys are looked up then and not during
    // static initialisation.
    static const QList<std::pair<const char *, QList<Entry>>> layout = {
        {"miFile",
            {{"miNew", QKeySequence::New, false}, {"miOpen", QKeySequence::Open, false},
                {"miOpenBackup", {}, false}, {"miSave", QKeySequence::Save, false},
                {"miSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), false},
                {"", {}, false}, {"miImportCsv", {}, false}, {"miExportCsv", {}, false},
                {"", {}, false}, {"miRecentFiles", {}, false}, {"", {}, false},
                {"miPrint", QKeySequence::Print, false}, {"miPrintPreview", {}, false},
                {"miExportPdf", {}, false}, {"", {}, false},
                {"miExit", QKeySequence(Qt::CTRL | Qt::Key_Q), false}}},
        {"miEdit",
            {{"miUndo", QKeySequence::Undo, false}, {"miRedo", RedoKeys.first(), false},
                {"", {}, false}, {"miCut", QKeySequence::Cut, false},
                {"miCopy", QKeySequence::Copy, false}, {"miPaste", QKeySequence::Paste, false},
                {"", {}, false}, {"miSelectAll", QKeySequence::SelectAll, false}}},
        {"miProgram",
            {{"miCH-Information", QKeySequence(Qt::Key_F2), true},
                {"miBatchEdit", QKeySequence(Qt::Key_F3), true},
                {"miFunctionSet", QKeySequence(Qt::Key_F4), true}, {"miKey", {}, false},
                {"miNons", {}, false}}},
        {"miClone",
            {{"miRead", QKeySequence(Qt::CTRL | Qt::Key_R), false},
                {"miWrite", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), false}}},
        {"miSetup",
            {{"miTestMode", {}, false}, {"miSeparator", {}, false},
                {"miCommunicationPort", {}, false}, {"miModel", {}, false},
                {"miLanguage", {}, false}}},
        {"miHelp", {{"miAbout", QKeySequence::HelpContents, false}}},
    };
    return layout;
}

} // namespace

const QList<CommandBar::Caption> &CommandBar::menuCaptions()
{
    // Each band must equal the one used at registration. The two languages stand under miLanguage,
    // their submenu, although that submenu itself is under miSetup. miSeparator has no caption
    // because it becomes a separator.
    static const QList<Caption> captions = {
        {MenuBarBand, u"miFile"_qs, TextId::MenuFile},
        {MenuBarBand, u"miEdit"_qs, TextId::EditMenu},
        {MenuBarBand, u"miProgram"_qs, TextId::MenuProgram},
        {MenuBarBand, u"miClone"_qs, TextId::MenuClone},
        {MenuBarBand, u"miSetup"_qs, TextId::MenuSetup},
        {MenuBarBand, u"miHelp"_qs, TextId::MenuHelp},
        {u"miFile"_qs, u"miNew"_qs, TextId::MenuNew},
        {u"miFile"_qs, u"miOpen"_qs, TextId::MenuOpen},
        {u"miFile"_qs, u"miOpenBackup"_qs, TextId::MenuOpenBackup},
        {u"miFile"_qs, u"miSave"_qs, TextId::MenuSave},
        {u"miFile"_qs, u"miSaveAs"_qs, TextId::MenuSaveAs},
        {u"miFile"_qs, u"miPrint"_qs, TextId::MenuPrint},
        {u"miFile"_qs, u"miPrintPreview"_qs, TextId::MenuPrintPreview},
        {u"miFile"_qs, u"miExportPdf"_qs, TextId::MenuExportPdf},
        {u"miFile"_qs, u"miExit"_qs, TextId::MenuExit},
        {u"miEdit"_qs, u"miUndo"_qs, TextId::MenuUndo},
        {u"miEdit"_qs, u"miRedo"_qs, TextId::MenuRedo},
        {u"miEdit"_qs, u"miCut"_qs, TextId::MenuCut},
        {u"miEdit"_qs, u"miCopy"_qs, TextId::MenuCopy},
        {u"miEdit"_qs, u"miPaste"_qs, TextId::MenuPaste},
        {u"miEdit"_qs, u"miSelectAll"_qs, TextId::MenuSelectAll},
        {u"miFile"_qs, u"miImportCsv"_qs, TextId::MenuImportCsv},
        {u"miFile"_qs, u"miExportCsv"_qs, TextId::MenuExportCsv},
        {u"miFile"_qs, u"miRecentFiles"_qs, TextId::MenuRecentFiles},
        {u"miProgram"_qs, u"miCH-Information"_qs, TextId::MenuChannelInformation},
        {u"miProgram"_qs, u"miFunctionSet"_qs, TextId::MenuOptionalFeatures},
        {u"miProgram"_qs, u"miKey"_qs, TextId::MenuKeyAssignment},
        {u"miProgram"_qs, u"miNons"_qs, TextId::NonstandardTone},
        // The batch edit and model tools carry their windows' captions.
        {u"miProgram"_qs, u"miBatchEdit"_qs, TextId::BatchChannelEdit},
        {u"miSetup"_qs, u"miModel"_qs, TextId::ModelInformationCaption},
        {u"miClone"_qs, u"miRead"_qs, TextId::MenuReadFromRadio},
        {u"miClone"_qs, u"miWrite"_qs, TextId::MenuWriteToRadio},
        {u"miSetup"_qs, u"miTestMode"_qs, TextId::MenuTestMode},
        {u"miSetup"_qs, u"miCommunicationPort"_qs, TextId::MenuCommunicationPort},
        {u"miSetup"_qs, u"miLanguage"_qs, TextId::MenuLanguageSetup},
        {u"miLanguage"_qs, u"miChinese"_qs, TextId::Chinese},
        {u"miLanguage"_qs, u"miEnglish"_qs, TextId::English},
        {u"miHelp"_qs, u"miAbout"_qs, TextId::MenuAbout},
    };
    return captions;
}

const QList<CommandBar::Caption> &CommandBar::toolbarTooltips()
{
    static const QList<Caption> tooltips = {
        {ToolbarBand, u"miNew"_qs, TextId::New},
        {ToolbarBand, u"miOpen"_qs, TextId::Open},
        {ToolbarBand, u"miSave"_qs, TextId::Save},
        {ToolbarBand, u"miPrint"_qs, TextId::Print},
        {ToolbarBand, u"miUndo"_qs, TextId::Undo},
        {ToolbarBand, u"miRedo"_qs, TextId::Redo},
        {ToolbarBand, u"miRead"_qs, TextId::Read},
        {ToolbarBand, u"miWrite"_qs, TextId::Write},
        {ToolbarBand, u"miAbout"_qs, TextId::About},
    };
    return tooltips;
}

CommandBar::CommandBar(QMainWindow *window)
    : QObject(window)
    , m_window(window)
{
    for (const auto &[menuKey, entries] : menuLayout()) {
        QMenu *menu = addMenu(nullptr, QLatin1String(menuKey));
        for (const Entry &entry : entries) {
            const QString key = QLatin1String(entry.key);
            if (key.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            // The two submenus skip the rest of the loop body, so the shortcut and checkable flag
            // of their table entries are not applied.
            if (key == u"miRecentFiles") {
                addMenu(menu, key); // filled by the recent files list
                continue;
            }
            if (key == u"miLanguage") {
                QMenu *languages = addMenu(menu, key);
                addTool(key, languages, u"miChinese"_qs)->setCheckable(true);
                addTool(key, languages, u"miEnglish"_qs)->setCheckable(true);
                continue;
            }
            QAction *action = addTool(QLatin1String(menuKey), menu, key);
            action->setShortcut(entry.shortcut);
            action->setCheckable(entry.checkable);
        }
    }
    // This lookup and the next need the loop to have run, since tool() gives null for an id not
    // yet registered. Unlike the blank entries, miSeparator was made as a tool, so it can still be
    // found by its id.
    tool(u"miSetup"_qs, u"miSeparator"_qs)->setSeparator(true);
    // Replaces the single sequence set from the table with both, as a table entry holds just one.
    tool(u"miEdit"_qs, u"miRedo"_qs)->setShortcuts(RedoKeys);

    m_toolbar = window->addToolBar(ToolbarBand);
    // QMainWindow identifies toolbars by object name when it saves and restores its state.
    m_toolbar->setObjectName(ToolbarBand);
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Toolbar buttons are actions separate from the menu's, so enabling or disabling a command has
    // to be done on both.
    addToolbarButton(u"miNew"_qs, QStyle::SP_FileIcon);
    addToolbarButton(u"miOpen"_qs, QStyle::SP_DialogOpenButton);
    addToolbarButton(u"miSave"_qs, QStyle::SP_DialogSaveButton);
    addToolbarButton(u"miPrint"_qs, QStyle::SP_FileDialogDetailedView);
    m_toolbar->addSeparator();
    addToolbarButton(u"miUndo"_qs, QStyle::SP_ArrowBack);
    addToolbarButton(u"miRedo"_qs, QStyle::SP_ArrowForward);
    m_toolbar->addSeparator();
    addToolbarButton(u"miRead"_qs, QStyle::SP_ArrowDown);
    addToolbarButton(u"miWrite"_qs, QStyle::SP_ArrowUp);
    m_toolbar->addSeparator();
    addToolbarButton(u"miAbout"_qs, QStyle::SP_MessageBoxInformation);
}

// Without a parent the menu goes on the menu bar, under MenuBarBand. With one, the band is the
// parent's object name, so a menu must be named before submenus are added to it: miLanguage in
// miSetup becomes miSetup/miLanguage. The menu's own action is registered, which lets a drop-down
// be looked up like a tool.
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
    // The lambda keeps its own copy of the key, and passing this as context ends the connection
    // when the command bar is destroyed.
    connect(action, &QAction::triggered, this, [this, action, key] { report(action, key); });
    return action;
}

void CommandBar::addToolbarButton(const QString &key, int iconId)
{
    const QIcon icon = m_window->style()->standardIcon(QStyle::StandardPixmap(iconId));
    QAction *action = m_toolbar->addAction(icon, key);
    // The prefix keeps this object name apart from the menu action's, which is the bare key.
    action->setObjectName(ToolbarBand + u'.' + key);
    m_tools.insert(toolId(ToolbarBand, key), action);
    connect(action, &QAction::triggered, this, [this, action, key] { report(action, key); });
}

// Just the key is passed on, so miSave looks the same to a receiver whether it came from the menu
// or the toolbar. An unchecked miBatchEdit is checked by Qt on the click, set back to unchecked
// here and then reported, so whoever wants it checked must set it. setChecked() emits toggled, not
// triggered, so this does not run again.
void CommandBar::report(QAction *action, const QString &key)
{
    // Qt has already flipped a checkable tool; give the command the state the user saw.
    if (action->isCheckable())
        action->setChecked(!action->isChecked());
    emit toolClicked(key);
}

// Gives null for a pair that was not registered.
QAction *CommandBar::tool(const QString &band, const QString &key) const
{
    return m_tools.value(toolId(band, key));
}

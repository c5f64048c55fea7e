#include "gui/app/main_window.h"

#include "gui/app/about_dialog.h"
#include "gui/app/app_icon.h"
#include "gui/app/backup_dialog.h"
#include "gui/app/command_bar.h"
#include "gui/app/command_table.h"
#include "gui/app/csv_commands.h"
#include "gui/app/data_file_commands.h"
#include "gui/app/language_menu.h"
#include "gui/app/model_dialog.h"
#include "gui/app/print_commands.h"
#include "gui/app/recent_files.h"
#include "gui/app/text_commands.h"
#include "gui/app/undo_actions.h"
#include "gui/channels/batch_window.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "gui/compare/compare_window.h"
#include "gui/link/clone_commands.h"
#include "gui/link/port_dialog.h"
#include "gui/memory_map/memory_map_window.h"
#include "gui/settings/key_dialog.h"
#include "gui/settings/options_dialog.h"
#include "gui/settings/user_tone_dialog.h"
#include "gui/tuning/tuning_dialog.h"
#include "gui/widgets/channel_editing.h"
#include "gui/widgets/show_in_front.h"
#include "gui/widgets/sub_window_fit.h"
#include "gui/widgets/ui_services.h"
#include "gui/widgets/when_active.h"
#include "model/edits/workspace.h"
#include "model/formats/radio_file.h"
#include "model/link/qt_serial_link.h"
#include "model/preferences/preferences.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/compare_window_text_ids.h"
#include "model/texts/text_table.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <optional>

namespace {

// The main window's size when no saved geometry is restored, in pixels.
constexpr int MainWindowWidth = 913;
constexpr int MainWindowHeight = 711;
constexpr int FrameBorder = 4; // room for the window manager's border, in pixels
// Menu bands for CommandBar::tool, which finds a tool by band and key together.
const QString ProgramBand = QStringLiteral("miProgram");
const QString SetupBand = QStringLiteral("miSetup");
const QString LanguageBand = QStringLiteral("miLanguage");

} // namespace

MainWindow::MainWindow(Workspace &workspace, UiServices &ui, QWidget *parent)
    : QMainWindow(parent)
    , m_workspace(workspace)
    , m_ui(ui)
{
    m_commandBar = new CommandBar(this, commandTable());
    connect(m_commandBar, &CommandBar::toolClicked, this, &MainWindow::dispatch);
    m_files = new DataFileCommands(workspace, ui, this);
    m_clone = new CloneCommands(workspace, ui, m_settings, this);
    m_commandBar->tool(SetupBand, u"miReadFirst"_qs)
        ->setChecked(
            m_settings.value(SettingsKeys::ReadBeforeWrite, SettingsKeys::DefaultReadBeforeWrite)
                .toBool());
    m_print = new PrintCommands(workspace, ui, this);
    m_undo = new UndoActions(workspace, *m_commandBar);
    m_csv = new CsvCommands(workspace, ui, this);
    m_text = new TextCommands(workspace, ui, this);
    m_recent = new RecentFiles(workspace, ui, *findChild<QMenu *>(u"miRecentFiles"_qs), this);
    followEnabledRules();
    connect(m_recent, &RecentFiles::openRequested, this, &MainWindow::openPath);
    setAcceptDrops(true);
    connect(&workspace, &Workspace::languageChanged, this, &MainWindow::setInterfaceTexts);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    buildStatusBar();
    resize(MainWindowWidth, MainWindowHeight);
    followWorkspace();
}

// The title and the port panel show the workspace's state and follow its signals.
void MainWindow::followWorkspace()
{
    setWindowTitle(m_workspace.title());
    connect(&m_workspace, &Workspace::titleChanged, this,
        [this] { setWindowTitle(m_workspace.title()); });
    connect(&m_workspace, &Workspace::portChanged, this,
        [this] { m_portPanel->setText(PortDialog::portStatusText(m_workspace)); });
}

MainWindow::~MainWindow() = default;

// Keeps the pointer as it is and takes no ownership here.
void MainWindow::setChannelEditing(ChannelEditing *channels)
{
    m_channels = channels;
}

void MainWindow::start()
{
    m_workspace.setPortNumber(1);
    setInterfaceTexts();
    m_workspace.setFileName(AppState::UntitledFileName);
    m_workspace.setFrequencyLimits();
    m_workspace.replaceImage(defaultImage(), Workspace::Replacement::Clean);
    if (m_channels)
        m_channels->setWindowShown(true);
    setChannelWindowChecked(true);
    showServiceTools(false);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    restoreWindowState();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        fitInto(screen->availableGeometry());
}

// The window with its frame inside the screen's free area, at any scale: a standard or saved
// size larger than the screen becomes smaller, and a window reaching past an edge is centred.
// Before the first show the window manager's frame is not known, so room is left for a title
// bar and borders; until then the window's position is that of its frame's top left corner.
void MainWindow::fitInto(const QRect &available)
{
    // With a title bar of 24 pixels the frame adds 8 x 32. On a free area of 1024 x 600 the client
    // area may then be 1016 x 568 at most, so a 913 x 711 window becomes 913 x 568. Its frame of
    // 921 x 600 is centred at 51,0.
    const QSize frame(
        2 * FrameBorder, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * FrameBorder);
    resize(size().boundedTo(available.size() - frame));
    // Uses the size after the resize, so a window that was merely too large is moved only if its
    // reduced frame still reaches past an edge.
    const QRect framed(pos(), size() + frame);
    if (!available.contains(framed))
        move(available.center() - QRect(QPoint(0, 0), framed.size()).center());
}

void MainWindow::restoreWindowState()
{
    const QSettings settings;
    // Without a saved value the byte array is empty, and restoreGeometry then leaves the window as
    // it is.
    restoreGeometry(settings.value(SettingsKeys::MainWindowGeometry).toByteArray());
    const QRect channels = settings.value(SettingsKeys::ChannelWindowGeometry).toRect();
    const bool maximized = settings.value(SettingsKeys::ChannelWindowMaximized).toBool();
    // The channel window sizes itself at its first show, which comes with the main window's.
    QTimer::singleShot(0, this, [this, channels, maximized] {
        if (!m_channelWindow)
            return;
        // Without a saved value the rectangle is invalid, and the channel window keeps the size it
        // chose itself.
        if (channels.isValid())
            m_channelWindow->setGeometry(channels);
        if (maximized)
            m_channelWindow->showMaximized();
    });
}

void MainWindow::saveWindowState()
{
    QSettings settings;
    settings.setValue(SettingsKeys::MainWindowGeometry, saveGeometry());
    if (!m_channelWindow)
        return;
    settings.setValue(SettingsKeys::ChannelWindowMaximized, m_channelWindow->isMaximized());
    // While the window is maximized the stored rectangle is left alone, so the last normal size is
    // not replaced by the maximized one.
    if (!m_channelWindow->isMaximized())
        settings.setValue(SettingsKeys::ChannelWindowGeometry, m_channelWindow->geometry());
}

// A channel list (.csv) goes to the import preview; any other file opens as a data file.
void MainWindow::openPath(const QString &path)
{
    // Text in an open cell editor has to reach the image first, or the question about unsaved
    // changes would not take it into account.
    if (m_channels)
        m_channels->finishCellEdit();
    if (QFileInfo(path).suffix().compare(u"csv", Qt::CaseInsensitive) == 0)
        m_csv->importFile(path, currentChannel());
    else
        m_files->openPath(path);
}

int MainWindow::currentChannel() const
{
    const int row = m_channelWindow ? m_channelWindow->grid().currentIndex().row() : 0;
    return qBound(1, row + 1, ChannelCount); // model row 0 is channel 1
}

// A data file dropped on the window opens as Open opens it; a channel list is imported.
void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Just one local file is taken. A drag that is not accepted here brings no drop, and dropEvent
    // relies on that.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    const QString suffix = QFileInfo(urls.first().toLocalFile()).suffix();
    if (suffix.compare(u"dat", Qt::CaseInsensitive) == 0
        || suffix.compare(u"csv", Qt::CaseInsensitive) == 0)
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    // first() needs a non-empty list, which the check in dragEnterEvent has ensured.
    const QString path = event->mimeData()->urls().first().toLocalFile();
    // The drag has ended before the unsaved-changes question shows.
    QTimer::singleShot(0, this, [this, path] { openPath(path); });
}

void MainWindow::buildStatusBar()
{
    m_datePanel = new QLabel(this);
    m_timePanel = new QLabel(this);
    m_portPanel = new QLabel(this);
    m_portPanel->setObjectName(u"portPanel"_qs);
    for (QLabel *panel : {m_datePanel, m_timePanel, m_portPanel}) {
        panel->setMinimumWidth(110);
        panel->setAlignment(Qt::AlignCenter);
        statusBar()->addPermanentWidget(panel);
        panel->installEventFilter(this); // the test-mode gesture works on the panels too
    }
    statusBar()->installEventFilter(this);
    // The timer is a child of the window and ends with it. It fires once a second, so the direct
    // call below fills the panels before the first tick.
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MainWindow::showDateAndTime);
    clock->start(1000);
    showDateAndTime();
}

void MainWindow::showDateAndTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    // In English as the system writes dates and times; in another language as that language
    // writes them, not in the system's English.
    const int language = m_workspace.state().language;
    const QLocale locale
        = language == 0 ? QLocale() : QLocale(m_workspace.texts().languageCodes().value(language));
    m_datePanel->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_timePanel->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

bool MainWindow::event(QEvent *event)
{
    // The flag is set before the work is queued, so later paints do not queue it again. The zero
    // timer runs it from the event loop, after this paint has been handled.
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, [this] {
            m_commandBar->setToolbarIcons();
            QApplication::setWindowIcon(AppIcon::icon());
        });
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The gesture is read from the settings at each press, so a changed setting works without
        // a restart.
        const MouseGesture gesture
            = MouseGesture::fromText(QSettings().value(SettingsKeys::TestModeGesture).toString(),
                SettingsKeys::DefaultTestModeGesture);
        if (gesture.matches(mouse->button(), mouse->modifiers())) {
            toggleTestModeTool();
            // The press is consumed, so the panel or status bar under the pointer does not handle
            // it as well.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::toggleTestModeTool()
{
    showServiceTools(!m_commandBar->tool(SetupBand, u"miTestMode"_qs)->isVisible());
}

void MainWindow::showServiceTools(bool shown)
{
    for (const CommandMenu &menu : commandTable()) {
        for (const Command &command : menu.commands) {
            if (command.service)
                m_commandBar->tool(QLatin1String(menu.key), QLatin1String(command.key))
                    ->setVisible(shown);
        }
    }
}

// The menu entry and the button of a command with a rule follow what the rule asks.
void MainWindow::followEnabledRules()
{
    UndoHistory &history = m_workspace.history();
    for (const auto signal : {&UndoHistory::canUndoChanged, &UndoHistory::canRedoChanged})
        connect(&history, signal, this, &MainWindow::applyEnabledRules);
    connect(m_clone, &CloneCommands::restorableBackupChanged, this, &MainWindow::applyEnabledRules);
    applyEnabledRules();
}

void MainWindow::applyEnabledRules()
{
    for (const CommandMenu &menu : commandTable()) {
        for (const Command &command : menu.commands) {
            if (!command.enabled)
                continue;
            const QString key = QLatin1String(command.key);
            const bool enabled = command.enabled(*this);
            m_commandBar->tool(QLatin1String(menu.key), key)->setEnabled(enabled);
            if (command.button)
                m_commandBar->tool(CommandBar::ToolbarBand, key)->setEnabled(enabled);
        }
    }
}

const Command *MainWindow::command(const QString &key)
{
    static const QHash<QString, const Command *> byKey = [] {
        QHash<QString, const Command *> all;
        for (const CommandMenu &menu : commandTable()) {
            for (const Command &command : menu.commands) {
                if (command.run)
                    all.insert(QLatin1String(command.key), &command);
            }
        }
        return all;
    }();
    return byKey.value(key);
}

// After every command the channel grid has the keyboard again, also when the command came
// through a menu, which gives the focus back to the editor it closed, unless the command
// brought another child window forward.
void MainWindow::dispatch(const QString &key)
{
    if (m_channels)
        m_channels->finishCellEdit();
    if (const auto language = LanguageMenu::languageOfToolKey(m_workspace.texts(), key))
        switchLanguage(*language);
    else if (const Command *found = command(key);
             found && (!found->enabled || found->enabled(*this)))
        found->run(*this);
    if (m_channels && !toolWindowActive()) {
        m_channels->focusGrid();
        QTimer::singleShot(0, this, [this] {
            if (m_channels && !toolWindowActive())
                m_channels->focusGrid();
        });
    }
}

// The batch edit window, the memory map or a comparison keeps the keyboard once a command
// brought it forward: given to the channel grid, it would bring the channel window back above.
bool MainWindow::toolWindowActive() const
{
    QMdiSubWindow *active = m_mdiArea->activeSubWindow();
    return active
        && (active == m_batchWindow || active == m_memoryMap
            || qobject_cast<CompareWindow *>(active));
}

void MainWindow::applyToolkitLanguage()
{
    QCoreApplication::removeTranslator(&m_toolkitTexts);
    // Qt's own texts (the buttons of its dialogs) in the interface language, when Qt has them.
    const int language = m_workspace.state().language;
    if (language != 0
        && m_toolkitTexts.load(QLocale(m_workspace.texts().languageCodes().value(language)),
            u"qtbase"_qs, u"_"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_toolkitTexts);
}

void MainWindow::setInterfaceTexts()
{
    applyToolkitLanguage();
    for (const CommandBar::Caption &caption : CommandBar::menuCaptions(commandTable()))
        m_commandBar->tool(caption.band, caption.key)
            ->setText(m_workspace.loadText(caption.textId));
    for (const CommandBar::Caption &tip : CommandBar::toolbarTooltips(commandTable())) {
        QAction *button = m_commandBar->tool(tip.band, tip.key);
        button->setText(m_workspace.loadText(tip.textId));
        button->setToolTip(m_workspace.loadText(tip.textId));
    }
    const TextTable &texts = m_workspace.texts();
    const QStringList languages = LanguageMenu::captions(texts);
    for (int language = 0; language < languages.size(); ++language) {
        QAction *entry = m_commandBar->tool(LanguageBand, LanguageMenu::toolKey(texts, language));
        entry->setText(languages[language]);
        entry->setChecked(language == m_workspace.state().language);
    }
    m_portPanel->setText(PortDialog::portStatusText(m_workspace));
    m_undo->setTexts();
    showDateAndTime();
}

void MainWindow::setChannelWindowChecked(bool checked)
{
    m_commandBar->tool(ProgramBand, u"miCH-Information"_qs)->setChecked(checked);
}

void MainWindow::newImage()
{
    UiServices::Message message;
    message.title = u"Alert!"_qs;
    message.textId = TextId::AllDataWillBeCleared;
    message.text = m_workspace.loadText(TextId::AllDataWillBeCleared);
    message.icon = UiServices::Icon::Warning;
    message.buttons = UiServices::Ok | UiServices::Cancel;
    // Cancel is the default, so Enter alone does not clear the data.
    message.defaultButton = UiServices::Cancel;
    if (m_ui.show(this, message) == UiServices::Cancel)
        return;
    m_workspace.replaceImage(defaultImage());
}

void MainWindow::onChannels(void (ChannelEditing::*action)())
{
    if (m_channels)
        (m_channels->*action)();
}

void MainWindow::runListTool(ChannelEditing::ListTool tool)
{
    if (m_channels)
        m_channels->runListTool(tool);
}

ChannelWindow *MainWindow::createChannelWindow()
{
    // Built inside the area that shows it, so that its widgets take the area's font and palette
    // once, not a second time when it joins the area.
    auto *window = new ChannelWindow(m_workspace, m_ui, m_mdiArea->viewport());
    m_mdiArea->addSubWindow(window);
    connect(window, &ChannelWindow::closedByUser, this, [this] { setChannelWindowChecked(false); });
    connect(window, &ChannelWindow::memoryMapRequested, this, &MainWindow::openMemoryMap);
    connect(window, &ChannelWindow::statusMessage, this,
        [this](const QString &text) { statusBar()->showMessage(text, 8000); });
    // The same window is kept twice: as the channel editor for the editing commands, and as
    // m_channelWindow for the current row and the saved geometry.
    setChannelEditing(window);
    m_channelWindow = window;
    return window;
}

void MainWindow::openBackup()
{
    const BackupDialog::Choice choice = BackupDialog::choose(m_workspace, BackupStore(), this);
    if (choice.action == BackupDialog::Action::Restore)
        m_clone->restore(this, choice.path);
    else if (choice.action == BackupDialog::Action::Open && m_files->saveChangesFirst())
        m_files->openBackup(choice.path);
}

// Another data file, a backup or a radio text, known by its content, beside the open radio.
void MainWindow::compareWith()
{
    const QString path = m_ui.openFileName(this, m_workspace.loadText(TextId::RadioFilesFilter));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    Result<RadioFile> read = file.open(QIODevice::ReadOnly)
        ? RadioFile::read(file.readAll(), m_workspace)
        : Result<RadioFile>(Failure {file.errorString()});
    if (!read) {
        m_ui.inform(this, UiServices::Icon::Warning,
            m_workspace.loadText(TextId::CompareNotRead).arg(name, read.error()),
            TextId::CompareNotRead);
        return;
    }
    openCompareWindow(read.value().image, name);
}

// The radio on the cable, read first, beside the open radio.
void MainWindow::compareWithRadio()
{
    if (const std::optional<MemoryImage> radio = m_clone->readToCompare(this))
        openCompareWindow(
            *radio, m_workspace.loadText(TextId::RadioOnPort).arg(m_workspace.state().portNumber));
}

void MainWindow::openCompareWindow(const MemoryImage &other, const QString &name)
{
    auto *window = new CompareWindow(m_workspace, other, name);
    m_mdiArea->addSubWindow(window);
    // The file dialog or the read's progress window has just closed.
    whenActive(*this, [window = QPointer<CompareWindow>(window)] {
        if (!window)
            return;
        showInFront(*window);
        // Within the area, so that no part of the window opens out of sight: the area places
        // a new child beside the others, beyond its right edge when the channel window fills it.
        fitIntoArea(*window, window->size());
        window->channelTable()->setFocus(Qt::OtherFocusReason);
    });
}

void MainWindow::toggleReadFirst()
{
    QAction *tool = m_commandBar->tool(SetupBand, u"miReadFirst"_qs);
    tool->setChecked(!tool->isChecked());
    m_settings.setValue(SettingsKeys::ReadBeforeWrite, tool->isChecked());
}

void MainWindow::switchLanguage(int language)
{
    // The captions, tooltips and menu checks are not touched here; they follow through the
    // languageChanged signal.
    m_workspace.setLanguage(language);
}

void MainWindow::toggleChannelWindow()
{
    // A click leaves the check as it was, so this is the state before the click. The window and
    // the check are then both set to the opposite.
    const bool shown = m_commandBar->tool(ProgramBand, u"miCH-Information"_qs)->isChecked();
    if (m_channels)
        m_channels->setWindowShown(!shown);
    setChannelWindowChecked(!shown);
}

void MainWindow::showTestMode()
{
    // Declared before the dialog, which works with it, so it is destroyed after the dialog.
    QtSerialLink link;
    TuningDialog dialog(m_workspace, m_ui, m_settings, link, this);
    dialog.exec();
}

BatchWindow *MainWindow::batchWindow() const
{
    return m_batchWindow;
}

MemoryMapWindow *MainWindow::memoryMapWindow() const
{
    return m_memoryMap;
}

// The tool's check says whether the window is open, however it closes.
void MainWindow::toggleBatchEdit()
{
    QAction *tool = m_commandBar->tool(ProgramBand, u"miBatchEdit"_qs);
    if (tool->isChecked()) {
        if (m_batchWindow)
            m_batchWindow->close();
        tool->setChecked(false);
        return;
    }
    m_batchWindow = new BatchWindow(m_workspace, m_ui);
    m_mdiArea->addSubWindow(m_batchWindow);
    // With the tool as the context the connection ends with the tool, which the main window's
    // teardown deletes before the batch window.
    connect(m_batchWindow, &QObject::destroyed, tool, [tool] { tool->setChecked(false); });
    showInFront(*m_batchWindow);
    tool->setChecked(true);
}

void MainWindow::showModelDialog()
{
    ModelDialog dialog(m_workspace, m_ui, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An accepted dialog brings the channel window up even if it was hidden, and the menu check
    // has to be set along with it.
    if (m_channels)
        m_channels->setWindowShown(true);
    setChannelWindowChecked(true);
}

void MainWindow::openMemoryMap()
{
    if (!m_memoryMap) {
        m_memoryMap = new MemoryMapWindow(m_workspace, m_mdiArea->viewport());
        m_mdiArea->addSubWindow(m_memoryMap);
    } else if (m_memoryMap->isHidden()) {
        m_memoryMap->reopen();
    }
    showInFront(*m_memoryMap);
    m_memoryMap->grid()->setFocus(Qt::OtherFocusReason);
}

// The tool stays checked while the dialog is open; the dialog follows a language switch itself.
void MainWindow::showOptionalFeatures()
{
    QAction *tool = m_commandBar->tool(ProgramBand, u"miFunctionSet"_qs);
    tool->setChecked(true);
    OptionsDialog dialog(m_workspace, m_ui, this);
    dialog.exec();
    tool->setChecked(false);
}

void MainWindow::showKeyAssignment()
{
    KeyDialog dialog(m_workspace, m_ui, this);
    dialog.exec();
}

void MainWindow::showUserTones()
{
    UserToneDialog dialog(m_workspace, m_ui, this);
    dialog.exec();
}

void MainWindow::showAbout()
{
    AboutDialog about(m_workspace, this);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // An open cell editor's text counts as an unsaved change.
    if (m_channels)
        m_channels->finishCellEdit();
    // False means a cancelled question or a save that did not succeed. The window then stays open,
    // and neither preferences nor window state are written.
    if (!m_files->saveChangesFirst()) {
        event->ignore();
        return;
    }
    QSettings settings;
    // Written once closing is settled, from the image and state as they stand after a possible
    // save.
    Preferences::write(settings, m_workspace.image(), m_workspace.state());
    saveWindowState();
    event->accept();
}

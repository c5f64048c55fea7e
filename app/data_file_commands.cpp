/*
 * Opens and saves the data file for the main window, with the dialogs going through UiServices and
 * the document held in Workspace. The boolean results say whether the caller may go on: false
 * means cancelled or failed. Opening first offers to save changes, then loads, and only a
 * successful load replaces the image. A successful save or open ends with a new snapshot and
 * titleChanged.
 */
#include "app/data_file_commands.h"

#include "app/channel_editing.h"
#include "core/data_file.h"
#include "core/workspace.h"

#include <QWidget>

namespace {

constexpr int ModifiedQuestionId = 1320;
constexpr int IncorrectFileTypeId = 1319;

} // namespace

DataFileCommands::DataFileCommands(Workspace &workspace, UiServices &ui, QWidget *window)
    : QObject(window)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_window(window)
{
}

bool DataFileCommands::writeDataFile()
{
    // The leading :: picks the free function, not the member of the same name. On failure no
    // snapshot is taken, so the previous clean copy stays in force.
    const Result<void> saved = ::saveDataFile(m_workspace.state().fileName, m_workspace.image());
    if (!saved) {
        warnSystemError(saved.error());
        return false;
    }
    // The file now holds the image, so it is the new clean copy.
    m_workspace.takeSnapshot();
    emit titleChanged();
    return true;
}

bool DataFileCommands::saveDataFileAs()
{
    const QString name = m_ui.saveFileName(m_window, FileFilter, m_workspace.state().fileName);
    if (name.isEmpty())
        return false;
    m_workspace.state().fileName = name;
    return writeDataFile();
}

bool DataFileCommands::saveDataFile()
{
    // An untitled document has no file yet, so a plain save has to ask for a name.
    if (m_workspace.state().fileName == AppState::UntitledFileName)
        return saveDataFileAs();
    return writeDataFile();
}

bool DataFileCommands::saveChangesFirst()
{
    if (!m_workspace.imageModified())
        return true;
    UiServices::Message question;
    question.title = u"ZR47"_qs;
    question.textId = ModifiedQuestionId;
    question.text = m_workspace.loadText(ModifiedQuestionId);
    question.icon = UiServices::Icon::Warning;
    question.buttons = UiServices::Yes | UiServices::No | UiServices::Cancel;
    switch (m_ui.show(m_window, question)) {
    case UiServices::Yes:
        // Passes on the result of the save, so a failed write or a cancelled file dialog also
        // stops the caller from dropping the changes.
        return saveDataFile();
    case UiServices::No:
        return true;
    default:
        return false;
    }
}

void DataFileCommands::openDataFile()
{
    if (!saveChangesFirst())
        return;
    const QString path = m_ui.openFileName(m_window, FileFilter);
    if (path.isEmpty())
        return;
    const Result<MemoryImage, DataFileError> loaded = loadDataFile(path);
    if (!loaded) {
        if (loaded.error().kind == DataFileError::Kind::Unreadable)
            warnSystemError(loaded.error().message);
        else
            inform(IncorrectFileTypeId, u"Error"_qs, UiServices::Icon::Critical);
        return;
    }
    m_workspace.image() = loaded.value();
    m_workspace.setFrequencyLimits();
    if (m_channels)
        m_channels->refreshChannel();
    // Taken after the image is replaced, so the opened file starts out unmodified.
    m_workspace.takeSnapshot();
    m_workspace.state().fileName = path;
    emit titleChanged();
}

void DataFileCommands::inform(int textId, const QString &title, UiServices::Icon icon)
{
    UiServices::Message message;
    message.title = title;
    message.textId = textId;
    message.text = m_workspace.loadText(textId);
    message.icon = icon;
    m_ui.show(m_window, message);
}

void DataFileCommands::warnSystemError(const QString &description)
{
    UiServices::Message message;
    message.title = u"ZR47"_qs;
    message.text = description;
    message.icon = UiServices::Icon::Warning;
    m_ui.show(m_window, message);
}

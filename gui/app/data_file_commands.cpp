/*
 * Loads and saves the data file and keeps the workspace's image, file name and clean state in step
 * with it. m_knownPath and m_knownFile record which file was last read or written here and how it
 * looked then; writeDataFile() compares them with the disk to notice a change made elsewhere.
 * openDataFile() and openPath() go through saveChangesFirst() before load() replaces the image,
 * while openBackup() loads at once.
 */
#include "gui/app/data_file_commands.h"

#include "gui/widgets/message_text.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

DataFileCommands::DataFileCommands(Workspace &workspace, UiServices &ui, QWidget *window)
    : QObject(window)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_window(window)
{
}

// On failure the message has been shown and `lock` is untouched, so callers just return.
bool DataFileCommands::lockFile(const QString &path, FileLock &lock)
{
    Result<FileLock> locked = FileLock::acquire(path, m_workspace.state().language);
    if (!locked) {
        warnSystemError(locked.error());
        return false;
    }
    lock = std::move(locked).value();
    return true;
}

// `lock` lives until the function returns, so it spans the save and the reading of the new
// identity. Only the file known from the last load or save is checked for changes; another path
// has no recorded identity to compare.
bool DataFileCommands::writeDataFile(const QString &path, Overwrite overwrite)
{
    FileLock lock;
    if (!lockFile(path, lock))
        return false;
    if (overwrite == Overwrite::AskWhenChanged && path == m_knownPath
        && fileChangedSince(path, m_knownFile)) {
        // No lock is held while the question waits for a person.
        lock.release();
        if (!mayOverwrite(path) || !lockFile(path, lock))
            return false;
    }
    // The leading :: picks the free function; the member of the same name would hide it.
    const Result<void> saved
        = ::saveDataFile(path, m_workspace.image(), m_workspace.state().language);
    if (!saved) {
        warnSystemError(saved.error());
        return false;
    }
    // The file now holds the image, so it is the new clean copy.
    m_workspace.takeSnapshot();
    m_workspace.setFileName(path);
    m_knownPath = path;
    // Taken after the save, so the program's own write is not mistaken for a foreign change next
    // time.
    m_knownFile = FileIdentity::of(path);
    return true;
}

bool DataFileCommands::mayOverwrite(const QString &path)
{
    UiServices::Message question;
    question.title = UiServices::ProgramTitle;
    question.textId = TextId::FileChangedOnDisk;
    question.text = m_workspace.loadText(question.textId)
                        .arg(OutsideText::name(QDir::toNativeSeparators(path)));
    question.icon = UiServices::Icon::Warning;
    question.buttons = UiServices::Yes | UiServices::No;
    question.defaultButton = UiServices::No;
    // Only a Yes lets the write go on; any other answer keeps the file on disk.
    return m_ui.show(m_window, question) == UiServices::Yes;
}

// A name typed without an extension gets ".dat", or the Open dialog's filter would hide the
// file.
bool DataFileCommands::saveDataFileAs()
{
    QString name = m_ui.saveFileName(m_window, FileFilter, m_workspace.state().fileName);
    if (name.isEmpty())
        return false;
    // "radio" becomes "radio.dat"; "radio.v2" already has the suffix "v2" and stays as typed.
    if (QFileInfo(name).suffix().isEmpty())
        name += u".dat"_qs;
    return writeDataFile(name);
}

bool DataFileCommands::saveDataFile()
{
    const QString &path = m_workspace.state().fileName;
    if (path == AppState::UntitledFileName)
        return saveDataFileAs();
    return writeDataFile(path, Overwrite::AskWhenChanged);
}

// True means the caller may replace the image: nothing was changed, the changes were saved, or the
// user gave them up. A failed save or a cancelled name dialog gives false, just as Cancel does.
bool DataFileCommands::saveChangesFirst()
{
    if (!m_workspace.imageModified())
        return true;
    const UiServices::Message question
        = textMessage(m_workspace, TextId::FileModifiedSaveNow, UiServices::ProgramTitle,
            UiServices::Icon::Warning, UiServices::Yes | UiServices::No | UiServices::Cancel);
    switch (m_ui.show(m_window, question)) {
    case UiServices::Yes:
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
    if (!path.isEmpty() && load(path))
        m_workspace.setFileName(path);
}

void DataFileCommands::openBackup(const QString &path)
{
    // Left untitled, so that the next save asks for a name instead of writing over the backup.
    if (load(path))
        m_workspace.setFileName(AppState::UntitledFileName);
}

void DataFileCommands::openPath(const QString &path)
{
    if (saveChangesFirst() && load(path))
        m_workspace.setFileName(path);
}

// A failed load changes neither the workspace nor the known file, and callers set the file name
// only on success.
bool DataFileCommands::load(const QString &path)
{
    // Looked at before reading: a change made while it is read counts as a change.
    const std::optional<FileIdentity> file = FileIdentity::of(path);
    const Result<MemoryImage, DataFileError> loaded = loadDataFile(path);
    if (!loaded) {
        // Named, as a file given at start or a dropped file is not in sight.
        if (loaded.error().kind == DataFileError::Kind::Unreadable)
            warnSystemError(OutsideText::name(QDir::toNativeSeparators(path)) + u": "_qs
                + loaded.error().message);
        else
            inform(TextId::IncorrectFileType, u"Error"_qs, UiServices::Icon::Critical);
        return false;
    }
    m_workspace.replaceImage(loaded.value(), Workspace::Replacement::Clean);
    m_workspace.setFrequencyLimits();
    m_knownPath = path;
    m_knownFile = file;
    return true;
}

void DataFileCommands::inform(int textId, const QString &title, UiServices::Icon icon)
{
    m_ui.show(m_window, textMessage(m_workspace, textId, title, icon));
}

void DataFileCommands::warnSystemError(const QString &description)
{
    m_ui.inform(m_window, UiServices::Icon::Warning, description);
}

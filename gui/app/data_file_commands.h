#pragma once

#include "gui/widgets/ui_services.h"
#include "model/formats/file_identity.h"
#include "model/formats/file_lock.h"

#include <QObject>
#include <optional>

class QWidget;
class Workspace;

// Open, Save and Save As of data files, and the question about unsaved changes that Open
// and closing the program ask. The dispatcher has committed the channel grid before any of
// these runs.
class DataFileCommands : public QObject
{
    Q_OBJECT

public:
    static inline const QString FileFilter = QStringLiteral("KDX Data Files (*.dat)");

    DataFileCommands(Workspace &workspace, UiServices &ui, QWidget *window);

    void openDataFile();
    // Opens a backup of a read as an untitled document, so that Save asks for a name and the
    // backup itself stays as it was.
    void openBackup(const QString &path);
    // Opens a file given by name (the command line, a drop, Recent Files), asking first about
    // unsaved changes as Open does.
    void openPath(const QString &path);
    // Each returns true when the image reached the file. Save asks before it writes over a file
    // that another program changed or replaced since it was opened or saved here.
    bool saveDataFile();
    bool saveDataFileAs();
    // Whether a save asks before it writes over the document's file changed on disk.
    enum class Overwrite { Always, AskWhenChanged };
    // Saves the image under `path`; the name becomes the document's only when the save worked.
    // The file is locked from the check to its replacement, so that a save of another program
    // (zr47ctl, a second window) comes before or after this one, never in between.
    bool writeDataFile(const QString &path, Overwrite overwrite = Overwrite::Always);
    // When the image differs from the last clean copy, asks whether to save it first.
    // Returns false when the user cancels, or when the save was cancelled or failed.
    bool saveChangesFirst();

private:
    bool load(const QString &path);
    // Whether the user says to write over the document's file, changed on disk.
    bool mayOverwrite(const QString &path);
    bool lockFile(const QString &path, FileLock &lock);
    void inform(int textId, const QString &title, UiServices::Icon icon);
    void warnSystemError(const QString &description);

    Workspace &m_workspace;
    UiServices &m_ui;
    QWidget *m_window;
    // The file as this window last opened or saved it.
    QString m_knownPath;
    std::optional<FileIdentity> m_knownFile;
};

#pragma once

#include "model/formats/file_lock.h"
#include "model/image/image_diff.h"
#include "model/image/memory_image.h"
#include "model/texts/interface_text.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class Workspace;

// The recovery journal: while the document has unsaved changes, every change of the image the
// workspace announces is appended to a file in the user's state folder (the bytes it changed,
// handed to the system at once and forced to the disk at most once a second), so that a crash
// or a power cut loses no edit. The journal starts with the image the document's file holds
// (its clean copy) and the file's name; it is removed as soon as nothing is unsaved (Save,
// New, Open, an undo back to the saved image) and at a clean exit.
//
// Each running program writes its own journal and holds it locked; a journal nobody holds was
// left by a program that ended without a clean exit, and the next start offers to restore it.
class RecoveryJournal : public QObject
{
    Q_OBJECT

public:
    // Follows `workspace`, journaling into `folder` (made when the first journal is written).
    RecoveryJournal(Workspace &workspace, const QString &folder, QObject *parent = nullptr);
    // A clean exit: the journal is removed.
    ~RecoveryJournal() override;

    // The user's state folder for journals ($XDG_STATE_HOME/ZR47/recovery).
    static QString defaultFolder();
    // The journal being written; empty while nothing is unsaved.
    QString path() const { return m_path; }

    // A journal left by a program that did not exit cleanly, read as far as it is intact, and
    // held locked while it is offered.
    struct Left
    {
        QString path;
        QString fileName; // the document's file, or the untitled name
        MemoryImage saved; // what that file held when the changes began
        MemoryImage edited; // the image with every change that reached the journal
        int changes = 0;
        bool torn = false; // the end of the last change was lost: the changes before it count
        FileLock lock;
    };
    // The journals in `folder` no running program holds, oldest first. A journal whose start
    // is torn holds no change and is removed.
    static std::vector<Left> findLeft(const QString &folder);
    // Restores the changes of `left` into the workspace as one undo step named `stepName`: on
    // top of the document's file when that file still holds what it held when they began,
    // else (the file changed, was removed, or the document was never saved) as a new, untitled
    // document. The journal itself is left for discard().
    enum class Restored { OnItsFile, AsNewDocument };
    static Restored restore(Workspace &workspace, const Left &left, const InterfaceText &stepName);
    // Removes a left journal.
    static void discard(Left &left);

private:
    void follow(const ImageDiff &diff);
    void followClean();
    bool begin();
    void append(const ImageDiff &diff);
    void writeBytes(const QByteArray &bytes);
    void sync();
    void remove();

    Workspace &m_workspace;
    QString m_folder;
    QString m_path;
    int m_fd = -1;
    MemoryImage m_saved; // the clean copy the journal started from
    QString m_fileName;
    QElapsedTimer m_sinceSync;
    QTimer m_syncTimer;
    bool m_unsynced = false;
};

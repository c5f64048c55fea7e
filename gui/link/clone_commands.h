#pragma once

#include "gui/widgets/ui_services.h"
#include "model/channels/channel.h"
#include "model/formats/backup_store.h"
#include "model/image/memory_image.h"
#include "model/link/band_limits.h"
#include "model/link/clone_protocol.h"
#include "model/link/clone_timing.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

struct BandCheck;
class CloneTransfer;
class PortFacts;
class QSettings;
class QWidget;
class SerialLink;
class Workspace;

// The main window's Read, Write and Restore commands: open the port of the current port number
// at 2400,N,8,1 and run the clone dialog. A port that cannot be opened is reported with what the
// user can do about it and no session runs.
//
// A write first reads the radio on the cable (unless the Setup setting turns that off), keeps
// what it holds as a backup, and only then asks, listing what the write changes in that radio;
// Cancel there writes nothing. With the read turned off the question lists the changes against
// the last read or verified write of this run. A write whose radio reports bands that leave
// programmed channels out asks again, with their number, before it sends anything. With verify
// on (the question's check box) the write is read back and what differs is reported. Restore
// writes a backup back the same way, with its own question. After a completed write, the backup
// taken before it can be restored.
//
// A completed read is kept as a backup. What the radio holds after a completed read or verify is
// what the next write's question compares with when the read first is off; a write that was not
// verified leaves that as it was, as nothing shows what the radio took.
class CloneCommands : public QObject
{
    Q_OBJECT

public:
    using LinkFactory = std::function<std::unique_ptr<SerialLink>()>;

    CloneCommands(
        Workspace &workspace, UiServices &ui, QSettings &settings, QObject *parent = nullptr);

    // Tests put a fake link, scaled timers, a backup folder and made-up port facts in.
    void setLinkFactory(LinkFactory factory) { m_linkFactory = std::move(factory); }
    void setTiming(const CloneTiming &timing) { m_timing = timing; }
    void setBackupStore(const BackupStore &store) { m_backups = store; }
    void setPortFacts(const PortFacts &facts) { m_portFacts = &facts; }
    // What the radio held after the last completed read or verify in this run.
    const std::optional<MemoryImage> &radioHolds() const { return m_radioHolds; }
    // The backup of what the radio held before the last completed write of this run; empty when
    // there is none.
    const QString &restorableBackup() const { return m_restorable; }

    // True when a read completed: the image, snapshot and frequency limits are new, and the
    // views showed it before the completion message.
    bool readFromRadio(QWidget *parent);
    // Reads the radio on the cable to compare it with the workspace's image, which stays as it
    // was: the bytes the radio does not send are the workspace's. The read is kept as a backup
    // and is what the radio holds now, as after Read. Nothing when the read did not complete.
    std::optional<MemoryImage> readToCompare(QWidget *parent);
    // Writes the workspace's image with its channels; true when the write completed.
    bool writeToRadio(QWidget *parent);
    // Writes the backup at `path` to the radio; the workspace's image is not touched. True when
    // the write completed.
    bool restore(QWidget *parent, const QString &path);
    // Restores restorableBackup().
    bool restoreLastWrite(QWidget *parent);

signals:
    // restorableBackup() changed.
    void restorableBackupChanged(const QString &path);

private:
    struct Write;
    bool read(QWidget *parent);
    bool write(QWidget *parent, Write &job);
    std::unique_ptr<SerialLink> openLink(QWidget *parent);
    bool confirmRead(QWidget *parent);
    bool confirmWrite(QWidget *parent, const Write &job, bool againstJustRead, bool &verify);
    // Reads the radio on the link into a backup, leaving the image as it was; false when the
    // read did not complete or its backup could not be kept (then nothing is written).
    bool readFirst(QWidget *parent, SerialLink &link, Write &job);
    // Keeps a completed read as a backup; a backup that cannot be saved is told once in a run.
    void keepRead(QWidget *parent, const CloneTransfer &read, const MemoryImage &image,
        const QString &device);
    // Asked by a write whose radio bands leave programmed channels out.
    bool confirmChannelsSentEmpty(QWidget *parent, const BandCheck &check, const BandLimits &bands);
    // Reads back what the write sent and reports it; true when the user answers a failed
    // verify with Retry, to write again.
    bool verifyWrite(QWidget *parent, SerialLink &link, const MemoryImage &sent, const Write &job);
    void reportWritten(QWidget *parent, const Write &job, const QString &verified = {},
        UiServices::Icon icon = UiServices::Icon::Information);
    void reportOpenFailure(QWidget *parent, const QString &reason);
    void warnBackupFailed(QWidget *parent, const QString &reason);

    Workspace &m_workspace;
    UiServices &m_ui;
    QSettings &m_settings;
    LinkFactory m_linkFactory;
    CloneTiming m_timing;
    BackupStore m_backups;
    const PortFacts *m_portFacts;
    bool m_backupFailureReported = false;
    std::optional<MemoryImage> m_radioHolds;
    QString m_restorable;
    // The bands the radio reported in its last session: the write question checks the
    // channels against them as the write will.
    std::optional<BandLimits> m_radioBands;
};

#pragma once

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
class QSettings;
class QWidget;
class SerialLink;
class UiServices;
class Workspace;

// The main window's Read and Write commands: ask first, open the port of the current port
// number at 2400,N,8,1, and run the clone dialog. A port that cannot be opened is reported
// with what the user can do about it and no session runs. A write whose radio reports bands
// that leave programmed channels out asks again, with their number, before it sends anything.
// A completed read is kept as a backup. A write with verify on (the confirmation's check box)
// reads back what it sent and reports what differs. What the radio holds after a completed
// read or verify is what the next write's confirmation compares with; a write that was not
// verified leaves that as it was, as nothing shows what the radio took.
class CloneCommands : public QObject
{
    Q_OBJECT

public:
    using LinkFactory = std::function<std::unique_ptr<SerialLink>()>;

    CloneCommands(
        Workspace &workspace, UiServices &ui, QSettings &settings, QObject *parent = nullptr);

    // Tests put a fake link or scaled timers in.
    void setLinkFactory(LinkFactory factory) { m_linkFactory = std::move(factory); }
    void setTiming(const CloneTiming &timing) { m_timing = timing; }
    void setBackupStore(const BackupStore &store) { m_backups = store; }
    // What the radio held after the last completed read or verify in this run.
    const std::optional<MemoryImage> &radioHolds() const { return m_radioHolds; }

    // True when a read completed: the image, snapshot and frequency limits are new, and the
    // views showed it before the completion message.
    bool readFromRadio(QWidget *parent);
    // Commits the channel table and writes the image with its channels.
    bool writeToRadio(QWidget *parent);

private:
    bool run(QWidget *parent, CloneDirection direction);
    bool confirm(QWidget *parent, CloneDirection direction, bool &verify);
    // Asked by a write whose radio bands leave programmed channels out.
    bool confirmChannelsSentEmpty(QWidget *parent, const BandCheck &check, const BandLimits &bands);
    void keepRead(QWidget *parent);
    // Reads back what the write sent and reports it; true when the user answers a failed
    // verify with Retry, to write again.
    bool verifyWrite(QWidget *parent, SerialLink &link, const MemoryImage &sent);
    void reportOpenFailure(QWidget *parent, const QString &reason);

    Workspace &m_workspace;
    UiServices &m_ui;
    QSettings &m_settings;
    LinkFactory m_linkFactory;
    CloneTiming m_timing;
    BackupStore m_backups;
    bool m_backupFailureReported = false;
    std::optional<MemoryImage> m_radioHolds;
    // The bands the radio reported in its last session: the write question checks the
    // channels against them as the write will.
    std::optional<BandLimits> m_radioBands;
};

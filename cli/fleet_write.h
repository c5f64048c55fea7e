#pragma once

#include "model/channels/channel.h"
#include "model/formats/backup_store.h"
#include "model/image/image_diff.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct BandCheck;
struct BandLimits;
struct CloneFailure;
class CloneSession;
class PortFacts;
class QEventLoop;
class QTextStream;
class Workspace;

// zr47ctl's write to one radio or to several at once: one clone session per port, all on one
// event loop, so that a fleet of radios takes about the time of one. Each radio is read first and
// kept as a backup (unless turned off), then written; each port shows its own progress line on
// standard error when that is a terminal; with verify on, each radio that took the write is read
// back and compared with what was sent. A radio that stays silent after the automatic resends is
// given up (sent "E") without holding up the others.
class FleetWrite : public QObject
{
    Q_OBJECT

public:
    enum class Verify { NotRun, Clean, Differs, Failed };

    struct Outcome
    {
        QString device;
        bool written = false;
        QString backup; // the backup of what the radio held before, when it was read first
        QString error; // why the write failed
        bool needsForce = false; // given up for channels outside the bands, without --force
        Verify verify = Verify::NotRun;
        ImageDiff mismatches; // what the radio holds otherwise than it was sent
    };

    FleetWrite(Workspace &workspace, QTextStream &err, bool verify);
    ~FleetWrite() override;

    // Whether a radio whose bands leave programmed channels out is written all the same (those
    // channels empty); otherwise that radio is given up.
    void setSendEmptiedChannels(bool send) { m_sendEmptiedChannels = send; }
    // Each radio is read first and what it holds kept in `backups` with this reason before it is
    // written; a radio whose read fails or whose backup cannot be saved is not written.
    // Without it (zr47ctl write --no-read-first) the radios are written at once.
    void setReadFirst(BackupRecord::Reason reason, const BackupStore &backups)
    {
        m_backupReason = reason;
        m_backups = backups;
    }
    // Tests hand in made-up port facts for the backups' records.
    void setPortFacts(const PortFacts &facts) { m_portFacts = &facts; }
    // The signal (Ctrl+C, SIGTERM) that stopped the run, 0 when none.
    int stopSignal() const { return m_stopSignal; }

    // Writes the workspace image with its channels to every device; returns when all are done.
    QList<Outcome> run(const QStringList &devices, const ChannelList &channels);

private:
    struct Job;
    void startJob(Job &job);
    void startRead(Job &job);
    void onReadFinished(Job &job);
    void startWrite(Job &job);
    void watch(Job &job, CloneSession &session);
    QString failureText(const CloneFailure &failure) const;
    bool failedSession(Job &job, const CloneSession &session);
    void onWriteFinished(Job &job);
    void onVerifyFinished(Job &job);
    void finish(Job &job);
    void showProgress(Job &job, int value, int maximum);
    void drawProgress();
    bool approveEmptiedChannels(Job &job, const BandCheck &check, const BandLimits &bands);
    void cancelAll();

    Workspace &m_workspace;
    QTextStream &m_err;
    bool m_verify;
    bool m_terminal;
    bool m_drawn = false;
    std::vector<std::unique_ptr<Job>> m_jobs;
    ChannelList m_channels;
    std::optional<BackupRecord::Reason> m_backupReason;
    BackupStore m_backups;
    const PortFacts *m_portFacts;
    int m_running = 0;
    bool m_sendEmptiedChannels = false;
    int m_stopSignal = 0;
    QEventLoop *m_loop = nullptr;
};

// The summary after a write to several ports or with verify: a table of port, result and
// verify, the names of what each radio holds otherwise, and a line naming the ports that
// failed, and one line for each radio whose verify failed. The exit code: Success when every
// port was written (and verified clean when verify ran), Failed when a write failed, else
// VerifyFailed.
int reportFleet(const Workspace &workspace, const QList<FleetWrite::Outcome> &outcomes,
    QTextStream &out, QTextStream &err, bool table);

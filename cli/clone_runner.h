#pragma once

#include "model/channels/channel.h"
#include "model/formats/backup_record.h"
#include "model/link/clone_protocol.h"

#include <QString>

struct BandCheck;
struct CloneFailure;
struct BandLimits;
class QTextStream;
class Workspace;

// Runs one clone session for zr47ctl on the same engine as the application's clone dialog,
// with a progress bar on standard error when that is a terminal (and not -q). There is nobody to
// ask "Retry or Cancel?": when the radio stays silent after the automatic resends, the session is
// cancelled (the radio is sent "E") and the run fails, saying what happened. So it does when
// zr47ctl is stopped by Ctrl+C or SIGTERM during the session, and when a write would send
// programmed channels as empty without leave to.
class CloneRunner
{
public:
    CloneRunner(Workspace &workspace, QTextStream &err);

    // Whether a --port value can name a port: a number 1..20 ("3", "COM3", "com3") or a device
    // path. A value that cannot is a usage error; the reason goes to `err`.
    static bool checkPortArgument(const QString &port, QTextStream &err);
    // The device of a port argument that passed checkPortArgument: a number through the port
    // map, or a device path. Empty after writing the reason to the error stream.
    QString resolvePort(const QString &port);
    // A write whose radio bands leave programmed channels out sends them as empty instead of
    // giving up (zr47ctl write --force).
    void setSendEmptiedChannels(bool send) { m_sendEmptiedChannels = send; }
    // True when the session completed.
    bool run(const QString &device, CloneDirection direction, const ChannelList &channels = {});
    // The exit code of a run that did not complete: 128 + the signal that stopped it, as a
    // shell reports a program the signal ended, else a plain failure.
    int failureExitCode() const;
    // The record of the last read that completed, for its backup.
    const BackupRecord &readRecord() const { return m_readRecord; }

private:
    void showProgress(int value, int maximum);
    void reportOpenFailure(const QString &reason);
    // What happened, in one line; with -v the step and the bytes seen on a second.
    void reportFailure(const CloneFailure &failure);
    void endProgressLine();
    bool approveEmptiedChannels(const BandCheck &check, const BandLimits &bands);

    Workspace &m_workspace;
    QTextStream &m_err;
    int m_shownPercent = -1;
    bool m_progressLineOpen = false;
    bool m_sendEmptiedChannels = false;
    int m_stopSignal = 0;
    BackupRecord m_readRecord;
};

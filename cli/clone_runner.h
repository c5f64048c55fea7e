#pragma once

#include "link/channel_frequency_texts.h"
#include "link/clone_protocol.h"

#include <QString>

class QTextStream;
class Workspace;

// Runs one clone session for zr47ctl on the same engine as the application's clone dialog,
// with a progress bar on standard error. There is nobody to ask "Retry or Cancel?": when the
// radio stays silent after the automatic resends, the session is cancelled (the radio is sent
// "E") and the run fails.
class CloneRunner
{
public:
    CloneRunner(Workspace &workspace, QTextStream &err);

    // The device of a port argument: a number 1..20 through the port map, or a device path.
    // Empty after writing the reason to the error stream.
    QString resolvePort(const QString &port);
    // True when the session completed.
    bool run(const QString &device, CloneDirection direction,
        const ChannelFrequencyTexts &channels = {});

private:
    void showProgress(int value, int maximum);
    void reportOpenFailure(const QString &reason);

    Workspace &m_workspace;
    QTextStream &m_err;
    int m_shownPercent = -1;
};

/*
 * Runs one clone session to its end inside a local event loop and writes to the error stream what
 * the user needs to know. A caller checks the port argument, resolves it to a device and passes
 * that to run, which opens the link, ties the session's signals to the loop and blocks until the
 * session has finished. The outcome stays in the members: a caught signal decides the exit code,
 * and a completed session fills the read record. Progress is redrawn over a single line, so
 * messages during or after a session close that line first.
 */
#include "cli/clone_runner.h"

#include "cli/cli_command.h"
#include "cli/cli_support.h"
#include "cli/stop_signals.h"
#include "model/edits/workspace.h"
#include "model/link/band_check.h"
#include "model/link/clone_port.h"
#include "model/link/clone_session.h"
#include "model/link/port_argument.h"
#include "model/link/qt_serial_link.h"
#include "model/link/system_port_facts.h"
#include "model/texts/command_line_text_ids.h"
#include "model/texts/outside_text.h"

#include <QEventLoop>
#include <QSettings>
#include <QTextStream>
#include <optional>

namespace {

constexpr int BarWidth = 40;

} // namespace

CloneRunner::CloneRunner(Workspace &workspace, QTextStream &err)
    : m_workspace(workspace)
    , m_err(err)
{
}

bool CloneRunner::checkPortArgument(const QString &port, QTextStream &err)
{
    // A negative number marks text that cannot name a port. Zero passes, because it stands for a
    // device path.
    if (!port.isEmpty() && PortArgument::number(port) >= 0)
        return true;
    err << u"--port must be 1..20 (or COM1..COM20) or a device path, not \""_qs
        << OutsideText::name(port) << u"\"\n"_qs;
    return false;
}

QString CloneRunner::resolvePort(const QString &port)
{
    const int number = PortArgument::number(port);
    // Zero means the text is itself the device path. Negative results must have been turned away
    // by checkPortArgument, or they would go on to deviceOf as port numbers.
    if (number == 0)
        return port;
    QSettings settings;
    const Result<QString> device = ClonePort::deviceOf(m_workspace, settings, number);
    if (device)
        return device.value();
    reportOpenFailure(device.error());
    return {};
}

bool CloneRunner::run(const QString &device, CloneDirection direction, const ChannelList &channels)
{
    // Declared before the session so that it is destroyed after it.
    QtSerialLink link;
    if (const Result<void> opened = ClonePort::open(m_workspace, link, device); !opened) {
        reportOpenFailure(opened.error());
        return false;
    }
    CloneSession session(m_workspace, link, direction, channels);
    session.setEmptiedChannelsApproval([this, &channels](int, const BandLimits &bands) {
        return approveEmptiedChannels(BandCheck::of(channels, bands), bands);
    });
    QEventLoop loop;
    std::optional<CloneFailure> gaveUp;
    // From here on Ctrl+C, SIGTERM or SIGHUP cancels the session on the wire ("E", then the port
    // closes) instead of ending the program mid-session.
    const StopSignals stopSignals;
    QObject::connect(
        &stopSignals, &StopSignals::stopRequested, &loop, [&session] { session.cancel(); });
    QObject::connect(&session, &CloneSession::progressChanged, &loop,
        [this](int value, int maximum) { showProgress(value, maximum); });
    QObject::connect(&session, &CloneSession::retryRequested, &loop, [&] {
        // The failure is copied before the cancel, so nothing the cancel does to the session can
        // change what is reported.
        gaveUp = session.failure();
        session.cancel();
    });
    QObject::connect(&session, &CloneSession::finished, &loop, [&loop] { loop.quit(); });
    session.start();
    // The finished handler is what ends this loop, so a cancelled session must emit finished too,
    // or run would not return.
    loop.exec();
    if (session.state() == CloneSession::State::Completed) {
        showProgress(1, 1);
        m_readRecord = BackupRecord::ofRead(
            session.transfer(), device, BackupRecord::Reason::Read, SystemPortFacts::instance());
    }
    endProgressLine();
    // A stop that came as the session ended still means: do not go on to save.
    m_stopSignal = stopSignals.caught();
    // A failure kept at the retry request wins over the one read here. A session that ends with
    // neither a retry request nor a signal prints nothing more; for a refused approval,
    // approveEmptiedChannels has already written the reason.
    if (!gaveUp && m_stopSignal != 0)
        gaveUp = session.failure();
    if (gaveUp)
        reportFailure(*gaveUp);
    m_err.flush();
    return m_stopSignal == 0 && session.state() == CloneSession::State::Completed;
}

void CloneRunner::reportFailure(const CloneFailure &failure)
{
    m_err << failure.text(m_workspace) << u'\n';
    if (CliSupport::verbosity() == CliSupport::Verbosity::Verbose)
        m_err << failure.detail(m_workspace) << u'\n';
}

int CloneRunner::failureExitCode() const
{
    // Ctrl+C (SIGINT, 2) gives 130 and SIGTERM (15) gives 143.
    return m_stopSignal != 0 ? 128 + m_stopSignal : CliCommand::Failed;
}

bool CloneRunner::approveEmptiedChannels(const BandCheck &check, const BandLimits &bands)
{
    endProgressLine();
    m_err << check.text(m_workspace, bands) << u'\n';
    if (!m_sendEmptiedChannels)
        m_err << m_workspace.loadText(TextId::NothingWrittenUseForce) << u'\n';
    m_err.flush();
    return m_sendEmptiedChannels;
}

void CloneRunner::endProgressLine()
{
    // The flag makes repeated calls harmless: only the first after a drawn bar ends the line.
    if (m_progressLineOpen)
        m_err << u'\n';
    m_progressLineOpen = false;
}

void CloneRunner::showProgress(int value, int maximum)
{
    if (!CliSupport::showsProgress())
        return;
    const int percent = maximum > 0 ? value * 100 / maximum : 0;
    // Skips redraws that would look the same. The field starts at -1, so even a first 0% is drawn.
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    // Both divisions round down: 50 of 128 is 39%, which fills 15 of the 40 cells. The value must
    // lie between 0 and maximum, or one of the two lengths turns negative. The percentage is
    // padded to three places, so each redraw after the carriage return covers the whole previous
    // one.
    const int filled = percent * BarWidth / 100;
    m_err << u"\r["_qs << QString(filled, u'#') << QString(BarWidth - filled, u'.') << u"] "_qs
          << QString::number(percent).rightJustified(3) << u'%';
    m_progressLineOpen = true;
    m_err.flush();
}

void CloneRunner::reportOpenFailure(const QString &reason)
{
    // Line breaks become spaces to keep the report on one line.
    m_err << ClonePort::failureText(m_workspace, reason).replace(u'\n', u' ') << u'\n';
}

/*
 * Writes the same channels to several radios at once on a single thread, driven by a local event
 * loop. Each port has a Job that goes through an optional backup read, the write and an optional
 * verify; the finished signal of one session starts the next or calls finish. m_running counts the
 * jobs still under way, and the loop ends when it reaches zero. An error is stored in the job's
 * Outcome and does not stop the other ports. reportFleet turns the outcomes into a table, messages
 * and an exit code.
 */
#include "cli/fleet_write.h"

#include "cli/aligned_columns.h"
#include "cli/cli_support.h"
#include "cli/stop_signals.h"
#include "model/edits/workspace.h"
#include "model/link/band_check.h"
#include "model/link/band_limits.h"
#include "model/link/clone_failure.h"
#include "model/link/clone_port.h"
#include "model/link/clone_session.h"
#include "model/link/image_differ.h"
#include "model/link/qt_serial_link.h"
#include "model/link/system_port_facts.h"
#include "model/texts/command_line_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QEventLoop>
#include <QTextStream>
#include <algorithm>

namespace {

constexpr int BarWidth = 30;

} // namespace

// Signal handlers capture a Job by reference, so it must keep its address: m_jobs holds pointers,
// and growing the list moves no Job. The link is declared before the sessions that use it and is
// therefore destroyed after them. Finished sessions are kept, because the verify needs the write's
// buffer and a session must not be deleted inside its own signal.
struct FleetWrite::Job
{
    Outcome outcome;
    QtSerialLink link;
    std::unique_ptr<CloneSession> read;
    std::unique_ptr<CloneSession> write;
    std::unique_ptr<CloneSession> verify;
    bool gaveUp = false;
    bool done = false;
    QString phase;
    int percent = 0;
    // The last tenth written to a log; -1 differs from every real tenth, so 0% is written too.
    int shown = -1;
};

FleetWrite::FleetWrite(Workspace &workspace, QTextStream &err, bool verify)
    : m_workspace(workspace)
    , m_err(err)
    , m_verify(verify)
    , m_terminal(CliSupport::showsProgress())
    , m_portFacts(&SystemPortFacts::instance())
{
}

// Defined here because destroying the job pointers needs the complete Job type, which exists only
// in this source.
FleetWrite::~FleetWrite() = default;

QList<FleetWrite::Outcome> FleetWrite::run(const QStringList &devices, const ChannelList &channels)
{
    QEventLoop loop;
    // All jobs exist before the first starts, since drawProgress prints a line for each of them.
    // The outcomes also come back in the order of the devices.
    for (const QString &device : devices) {
        auto job = std::make_unique<Job>();
        job->outcome.device = device;
        m_jobs.push_back(std::move(job));
    }
    // From here on Ctrl+C, SIGTERM or SIGHUP cancels every session on the wire ("E", then the port
    // closes) instead of ending the program mid-session.
    const StopSignals stopSignals;
    connect(&stopSignals, &StopSignals::stopRequested, this, &FleetWrite::cancelAll);
    // Must be set before any job starts: both the write session and the band check read it.
    m_channels = channels;
    for (const auto &job : m_jobs)
        startJob(*job);
    // With no port opened, or every job already finished during its start, nothing would ever quit
    // the loop, so it is not entered.
    if (m_running > 0) {
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }
    m_stopSignal = stopSignals.caught();
    drawProgress();
    QList<Outcome> outcomes;
    for (const auto &job : m_jobs)
        outcomes.append(job->outcome);
    return outcomes;
}

void FleetWrite::startJob(Job &job)
{
    // A port that fails to open never enters m_running, so it must not go through finish, which
    // would count it down.
    if (const Result<void> opened = ClonePort::open(m_workspace, job.link, job.outcome.device);
        !opened) {
        job.outcome.error = opened.error();
        job.done = true;
        return;
    }
    // Counted before the session starts, so that a finish during start() finds the job in the
    // count. The job stays counted once through all its phases.
    ++m_running;
    if (m_backupReason)
        startRead(job);
    else
        startWrite(job);
}

// What the radio on this port holds is read first and kept as a backup, so that nothing it held
// is lost and it can be restored.
void FleetWrite::startRead(Job &job)
{
    job.phase = m_workspace.loadText(TextId::Read);
    job.read = std::make_unique<CloneSession>(m_workspace, job.link, CloneDirection::Read);
    CloneSession *session = job.read.get();
    // The workspace holds the data about to be written and is shared by all ports, so the backup
    // read is told to leave its image alone.
    session->setLeavesImage(true);
    watch(job, *session);
    connect(session, &CloneSession::finished, this, [this, &job] { onReadFinished(job); });
    session->start();
}

// The write starts only if the read completed, the backup was kept and the port reopened. Any
// other result ends the job with the radio unwritten.
void FleetWrite::onReadFinished(Job &job)
{
    if (!failedSession(job, *job.read)) {
        const CloneTransfer &read = job.read->transfer();
        const Result<QString> kept = m_backups.keep(read.staging(),
            BackupRecord::ofRead(read, job.outcome.device, *m_backupReason, *m_portFacts));
        if (!kept) {
            job.outcome.error = m_workspace.loadText(TextId::BackupFailed).arg(kept.error());
        } else if (!job.link.reopen()) {
            // The backup exists although the write cannot follow, so it is recorded for the caller
            // to report.
            job.outcome.backup = kept.value();
            job.outcome.error = ClonePort::failureText(m_workspace, job.link.errorString());
        } else {
            job.outcome.backup = kept.value();
            job.percent = 0;
            startWrite(job);
            // The job goes on with its write; falling through to finish would count it down while
            // it is still running.
            return;
        }
    }
    finish(job);
}

void FleetWrite::startWrite(Job &job)
{
    job.phase = m_workspace.loadText(TextId::Write);
    job.write
        = std::make_unique<CloneSession>(m_workspace, job.link, CloneDirection::Write, m_channels);
    CloneSession *session = job.write.get();
    watch(job, *session);
    // The bands come from the session, so each radio is judged by its own limits. The approval has
    // to be in place before start().
    session->setEmptiedChannelsApproval([this, &job](int, const BandLimits &bands) {
        return approveEmptiedChannels(job, BandCheck::of(m_channels, bands), bands);
    });
    connect(session, &CloneSession::finished, this, [this, &job] { onWriteFinished(job); });
    session->start();
}

// Progress on the port's line; a radio that stays silent or garbled after the automatic
// resends is given up (sent "E") without holding up the others.
void FleetWrite::watch(Job &job, CloneSession &session)
{
    connect(&session, &CloneSession::progressChanged, this,
        [this, &job](int value, int maximum) { showProgress(job, value, maximum); });
    connect(&session, &CloneSession::retryRequested, this, [this, &job, &session] {
        job.gaveUp = true;
        // Stored before cancel(), because failedSession keeps an error that is already there;
        // otherwise the text of the cancellation would hide why the radio was given up.
        job.outcome.error = failureText(session.failure());
        session.cancel();
    });
}

QString FleetWrite::failureText(const CloneFailure &failure) const
{
    QString text = failure.text(m_workspace);
    // The messages of a cancelled session do not name the port; in a fleet they must.
    if (failure.kind == CloneFailure::Kind::Cancelled)
        text = failure.port + u": "_qs + text;
    // With -v the detail follows on a line of its own, again led by the port, as lines of several
    // radios can stand together.
    if (CliSupport::verbosity() == CliSupport::Verbosity::Verbose)
        text += u'\n' + failure.port + u": "_qs + failure.detail(m_workspace);
    return text;
}

// Whether the session did not complete; its failure, when none was told yet, becomes the job's.
bool FleetWrite::failedSession(Job &job, const CloneSession &session)
{
    if (session.state() == CloneSession::State::Completed)
        return false;
    // An error told earlier, such as a refusal of emptied channels or a radio given up, is closer
    // to the cause than the session's final state, so it is kept.
    if (job.outcome.error.isEmpty())
        job.outcome.error = failureText(session.failure());
    return true;
}

// From here on written stays true whatever the verify brings; a failed read-back is reported
// through outcome.verify alone.
void FleetWrite::onWriteFinished(Job &job)
{
    job.outcome.written = !failedSession(job, *job.write);
    if (!job.outcome.written) {
        finish(job);
        return;
    }
    showProgress(job, 1, 1);
    if (!m_verify) {
        finish(job);
        return;
    }
    // Set in advance, so that a port that does not reopen or a read-back that does not complete
    // counts as failed without further code. Only a completed verify replaces it.
    job.outcome.verify = Verify::Failed;
    if (!job.link.reopen()) {
        finish(job);
        return;
    }
    job.phase = m_workspace.loadText(TextId::FleetVerifyColumn);
    job.percent = 0;
    job.verify = std::make_unique<CloneSession>(m_workspace, job.link, CloneDirection::Verify);
    CloneSession *session = job.verify.get();
    // The comparison is with the bytes the write session prepared, not with the workspace, so
    // job.write must still exist here.
    session->verifyAgainst(job.write->transfer().writeBuffer());
    watch(job, *session);
    connect(session, &CloneSession::finished, this, [this, &job] { onVerifyFinished(job); });
    session->start();
}

// A completed read-back ends as Clean or Differs, depending on whether mismatches were found.
// Otherwise the result stays Failed, and reportFleet prints the message for it.
void FleetWrite::onVerifyFinished(Job &job)
{
    if (job.verify->state() == CloneSession::State::Completed) {
        showProgress(job, 1, 1);
        job.outcome.mismatches = job.verify->transfer().mismatches();
        job.outcome.verify = job.outcome.mismatches.isEmpty() ? Verify::Clean : Verify::Differs;
    } else if (job.verify->failure().kind == CloneFailure::Kind::Cancelled) {
        // Stopped by a signal: the write stands, the read-back did not finish.
        job.outcome.error = failureText(job.verify->failure());
    }
    finish(job);
}

// Must be called exactly once for each job whose port opened: a missed call leaves the loop
// running for ever, a second one ends it early. m_loop is null while the jobs are being started,
// when there is nothing to quit yet.
void FleetWrite::finish(Job &job)
{
    job.done = true;
    if (--m_running == 0 && m_loop)
        m_loop->quit();
}

void FleetWrite::showProgress(Job &job, int value, int maximum)
{
    // Whole percent, rounded down: 37 of 120 gives 30. A maximum of zero gives 0 instead of a
    // division by zero.
    job.percent = maximum > 0 ? value * 100 / maximum : 0;
    // On a terminal every port keeps one line that is redrawn; elsewhere (a log) a port
    // writes a line at each tenth with -v, and nothing otherwise.
    if (m_terminal) {
        drawProgress();
        return;
    }
    // Tested for being different, not larger, because percent starts again at 0 with each phase.
    // From 30 to 39 percent the tenth is 3, so one line is written for all of them.
    const int tenth = job.percent / 10;
    if (tenth == job.shown || CliSupport::verbosity() != CliSupport::Verbosity::Verbose)
        return;
    job.shown = tenth;
    m_err << OutsideText::name(job.outcome.device) << u' ' << job.phase << u' ' << job.percent
          << u"%\n"_qs;
    m_err.flush();
}

void FleetWrite::drawProgress()
{
    if (!m_terminal)
        return;
    // Moves the cursor up by one line per job, back to the first bar, so the block is drawn over
    // itself. The first time there is nothing to go back over.
    if (m_drawn)
        m_err << QStringLiteral("\x1b[%1A").arg(m_jobs.size());
    m_drawn = true;
    for (const auto &job : m_jobs) {
        // Rounded down: 45 percent gives 13 filled cells and 17 dots, always BarWidth together.
        // This needs percent to stay within 0 to 100.
        const int filled = job->percent * BarWidth / 100;
        m_err << u"\r\x1b[K["_qs << QString(filled, u'#') << QString(BarWidth - filled, u'.')
              << u"] "_qs << QString::number(job->percent).rightJustified(3) << u"% "_qs
              << OutsideText::name(job->outcome.device) << u' ' << job->phase << u'\n';
    }
    m_err.flush();
}

// Only the table goes to out; errors, differences and advice go to err, so the table can be
// redirected on its own.
int reportFleet(const Workspace &workspace, const QList<FleetWrite::Outcome> &outcomes,
    QTextStream &out, QTextStream &err, bool table)
{
    QStringList failed;
    QStringList differing;
    QList<QStringList> rows {
        {workspace.loadText(TextId::FleetPortColumn), workspace.loadText(TextId::FleetResultColumn),
            workspace.loadText(TextId::FleetVerifyColumn)}};
    for (const FleetWrite::Outcome &outcome : outcomes) {
        QString verify;
        switch (outcome.verify) {
        case FleetWrite::Verify::NotRun:
            verify = workspace.loadText(TextId::FleetVerifyNotRun);
            break;
        case FleetWrite::Verify::Clean:
            verify = workspace.loadText(TextId::FleetVerifyClean);
            break;
        case FleetWrite::Verify::Differs:
            // Counts the names, not the raw mismatches, so the number agrees with the names listed
            // under this radio below.
            verify = workspace.loadText(TextId::FleetVerifyDifferences)
                         .arg(ImageDiffer::names(workspace, outcome.mismatches).size());
            differing.append(OutsideText::name(outcome.device));
            break;
        case FleetWrite::Verify::Failed:
            verify = workspace.loadText(TextId::FleetFailed);
            // A read-back that failed confirms nothing, so it counts towards VerifyFailed just as
            // a difference does.
            differing.append(OutsideText::name(outcome.device));
            break;
        }
        if (!outcome.written)
            failed.append(OutsideText::name(outcome.device));
        rows.append({OutsideText::name(outcome.device),
            workspace.loadText(outcome.written ? TextId::FleetWritten : TextId::FleetFailed),
            verify});
    }
    if (table)
        AlignedColumns::print(rows, out);
    // A second pass, so that the messages follow the complete table instead of interrupting it.
    for (const FleetWrite::Outcome &outcome : outcomes) {
        if (!outcome.error.isEmpty())
            err << outcome.error << u'\n';
        if (outcome.verify == FleetWrite::Verify::Differs) {
            err << workspace.loadText(TextId::VerifyDifferencesOn)
                       .arg(OutsideText::name(outcome.device))
                << u'\n';
            for (const QString &name : ImageDiffer::names(workspace, outcome.mismatches))
                err << u"  "_qs << name << u'\n';
        } else if (outcome.verify == FleetWrite::Verify::Failed) {
            err << OutsideText::name(outcome.device) << u": "_qs
                << workspace.loadText(TextId::VerifyFailed) << u'\n';
        }
        if (outcome.verify == FleetWrite::Verify::Differs
            || outcome.verify == FleetWrite::Verify::Failed)
            err << workspace.loadText(TextId::VerifyFailedOn).arg(OutsideText::name(outcome.device))
                << u'\n';
    }
    if (table && !failed.isEmpty())
        err << workspace.loadText(TextId::FleetFailedPorts).arg(failed.join(u", "_qs)) << u'\n';
    // One radio that was refused is enough for the advice, and it is printed once however many
    // there were.
    if (std::any_of(outcomes.cbegin(), outcomes.cend(),
            [](const FleetWrite::Outcome &outcome) { return outcome.needsForce; }))
        err << workspace.loadText(TextId::NothingWrittenUseForce) << u'\n';
    out.flush();
    err.flush();
    // A radio not written outweighs a failed verify: with one of each, the exit code is Failed.
    if (!failed.isEmpty())
        return CliCommand::Failed;
    return differing.isEmpty() ? CliCommand::Success : CliCommand::VerifyFailed;
}

// Answers the session's question whether channels outside the radio's bands may be sent as empty.
// The answer is the same for all radios, but each gets its own text, as the bands can differ.
bool FleetWrite::approveEmptiedChannels(Job &job, const BandCheck &check, const BandLimits &bands)
{
    const QString outside = check.text(m_workspace, bands);
    if (m_sendEmptiedChannels) {
        if (m_terminal)
            m_err << u'\n';
        m_err << OutsideText::name(job.outcome.device) << u": "_qs << outside << u'\n';
        m_err.flush();
        // The message now stands below the bars. Moving up by the number of jobs would draw over
        // it, so the next drawing starts a new block under it.
        m_drawn = false;
    } else {
        // Told with the summary, and the advice to add --force once for the whole fleet.
        job.outcome.error = OutsideText::name(job.outcome.device) + u": "_qs + outside;
        job.outcome.needsForce = true;
    }
    return m_sendEmptiedChannels;
}

// Sessions of phases not reached are null, and those already over are passed by. A cancelled
// session still reports finished, which takes its job through the usual handlers to finish and so
// ends the loop.
void FleetWrite::cancelAll()
{
    for (const auto &job : m_jobs) {
        for (CloneSession *session : {job->read.get(), job->write.get(), job->verify.get()}) {
            if (session && session->isRunning())
                session->cancel();
        }
    }
}

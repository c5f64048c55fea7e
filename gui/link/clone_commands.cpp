/*
 * Runs clone sessions with a radio over a serial link, each in a modal dialog, and asks, backs up,
 * verifies and reports around them. Writing the workspace and restoring a backup share one path:
 * both fill a Write job and hand it to write(), which differs between them only where the job says
 * so. What a finished read or verify found is remembered as the radio's contents, and the next
 * write question compares against it. The link is opened once per command, handed from session to
 * session, and must outlive the dialogs that use it.
 */
#include "gui/link/clone_commands.h"

#include "gui/link/clone_dialog.h"
#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/link/band_check.h"
#include "model/link/clone_port.h"
#include "model/link/qt_serial_link.h"
#include "model/link/system_port_facts.h"
#include "model/link/write_review.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/compare_window_text_ids.h"
#include "model/texts/link_dialogs_text_ids.h"
#include "model/texts/text_ids.h"

#include <QSettings>
#include <optional>

// One write to the radio: what it sends (the workspace's image, or a backup's), why the radio
// is read before it, and the port and backup of that read once they are known.
struct CloneCommands::Write
{
    // Held by reference: for a restore this is a local workspace in restore(), so a job must not
    // outlive the call that made it.
    Workspace &source;
    // Labels the backup taken before the write, and through restores() also picks the wording of
    // the question and of the completion message.
    BackupRecord::Reason reason;
    QString backupTime; // a restore: when the backup written back was taken
    // Empty until write() has opened the link.
    QString device;
    // Stays empty when the read before the write is turned off; then no backup becomes restorable
    // and the completion message does not offer one.
    QString keptBackup;

    bool restores() const { return reason == BackupRecord::Reason::BeforeRestore; }
};

// The workspace, the UI services and the settings are kept by reference and must outlive this
// object. The real serial link and the system's port facts are the defaults until a setter
// replaces them.
CloneCommands::CloneCommands(
    Workspace &workspace, UiServices &ui, QSettings &settings, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_settings(settings)
    , m_linkFactory([] { return std::make_unique<QtSerialLink>(); })
    , m_portFacts(&SystemPortFacts::instance())
{
}

bool CloneCommands::readFromRadio(QWidget *parent)
{
    return read(parent);
}

bool CloneCommands::writeToRadio(QWidget *parent)
{
    Write job {m_workspace, BackupRecord::Reason::BeforeWrite, {}, {}, {}};
    return write(parent, job);
}

// The backup is loaded into a workspace of its own, so the open one keeps its image while the
// write path treats the backup like any other source. That workspace lives on the stack, which
// works because write() returns only after its dialogs have closed.
bool CloneCommands::restore(QWidget *parent, const QString &path)
{
    const Result<MemoryImage, DataFileError> loaded = loadDataFile(path);
    if (!loaded) {
        m_ui.inform(parent, UiServices::Icon::Critical,
            m_workspace.loadText(TextId::BackupNotReadable).arg(path, loaded.error().message),
            TextId::BackupNotReadable);
        return false;
    }
    Workspace backup;
    // The write dialog and the write review are given this workspace, so it takes the language the
    // user is working in.
    backup.setLanguage(m_workspace.state().language);
    backup.replaceImage(loaded.value(), Workspace::Replacement::Clean);
    const QDateTime taken = BackupStore::recordOf(path).when.toLocalTime();
    Write job {backup, BackupRecord::Reason::BeforeRestore,
        taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), {}, {}};
    return write(parent, job);
}

// False without a message when no backup is restorable. The path stays the same during the
// restore, as write() changes m_restorable only for jobs that are not restores; the same backup
// can therefore be restored again.
bool CloneCommands::restoreLastWrite(QWidget *parent)
{
    return !m_restorable.isEmpty() && restore(parent, m_restorable);
}

// Null means the failure has already been reported, so callers just give up. The port can fail at
// two points, finding the device for the port number and opening it, and both end in the same
// message.
std::unique_ptr<SerialLink> CloneCommands::openLink(QWidget *parent)
{
    const Result<QString> device
        = ClonePort::deviceOf(m_workspace, m_settings, m_workspace.state().portNumber);
    if (!device) {
        reportOpenFailure(parent, device.error());
        return nullptr;
    }
    std::unique_ptr<SerialLink> link = m_linkFactory();
    if (const Result<void> opened = ClonePort::open(m_workspace, *link, device.value()); !opened) {
        reportOpenFailure(parent, opened.error());
        return nullptr;
    }
    return link;
}

// The question comes before the port is opened, so Cancel leaves the port alone. Unlike the other
// two reads here, this one lets the session change the workspace, which is why the image to keep
// is taken from there afterwards.
bool CloneCommands::read(QWidget *parent)
{
    if (!confirmRead(parent))
        return false;
    const std::unique_ptr<SerialLink> link = openLink(parent);
    if (!link)
        return false;
    CloneDialog dialog(m_workspace, m_ui, *link, CloneDirection::Read, {}, parent);
    dialog.session().setTiming(m_timing);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    keepRead(parent, dialog.session().transfer(), m_workspace.image(), link->port());
    return true;
}

// No question is asked, as the workspace is not replaced. With the image left alone, the result
// exists only in the transfer's staging image, which belongs to the dialog's session; the caller
// gets a copy.
std::optional<MemoryImage> CloneCommands::readToCompare(QWidget *parent)
{
    const std::unique_ptr<SerialLink> link = openLink(parent);
    if (!link)
        return std::nullopt;
    CloneDialog dialog(m_workspace, m_ui, *link, CloneDirection::Read, {}, parent);
    dialog.setWindowTitle(m_workspace.loadText(TextId::ReadingToCompareCaption));
    dialog.session().setTiming(m_timing);
    dialog.session().setLeavesImage(true);
    dialog.setReportsCompletion(false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const CloneTransfer &read = dialog.session().transfer();
    keepRead(parent, read, read.staging(), link->port());
    return read.staging();
}

// The read is what the radio holds now: the next write compares with it, and it is kept as a
// backup. A backup that cannot be saved is told once in a run; the read stands.
void CloneCommands::keepRead(
    QWidget *parent, const CloneTransfer &read, const MemoryImage &image, const QString &device)
{
    // Set before the backup is tried, so a backup that fails to save still leaves the next write
    // question with the right image to compare against.
    m_radioHolds = image;
    m_radioBands = read.bandLimits();
    const Result<QString> saved = m_backups.keep(
        image, BackupRecord::ofRead(read, device, BackupRecord::Reason::Read, *m_portFacts));
    // The flag silences repeats of this warning only; readFirst() warns each time, because there a
    // failed backup stops the write.
    if (!saved && !m_backupFailureReported) {
        m_backupFailureReported = true;
        warnBackupFailed(parent, saved.error());
    }
}

// The result tells whether the write completed, not whether it verified: a failed verify answered
// with Cancel still gives true. The order is question and read, then write, then verify, with the
// last two repeated for as long as the user chooses Retry.
bool CloneCommands::write(QWidget *parent, Write &job)
{
    // Starts from the stored setting, but confirmWrite() can change it through the check box, so
    // it is read for the decision only after the question.
    bool verify
        = m_settings.value(SettingsKeys::VerifyAfterWrite, SettingsKeys::DefaultVerifyAfterWrite)
              .toBool();
    // Decides where the question goes. Without the read it is asked before the port is opened;
    // with it, it must wait until the read has shown what the write would change.
    const bool first
        = m_settings.value(SettingsKeys::ReadBeforeWrite, SettingsKeys::DefaultReadBeforeWrite)
              .toBool();
    if (!first && !confirmWrite(parent, job, false, verify))
        return false;
    const std::unique_ptr<SerialLink> link = openLink(parent);
    if (!link)
        return false;
    job.device = link->port();
    // The order matters: a read that fails or cannot be backed up ends here before the question is
    // shown, and Cancel ends here before a write session exists.
    if (first && (!readFirst(parent, *link, job) || !confirmWrite(parent, job, true, verify)))
        return false;
    // Taken once, so the band check and each retry work with the same channels.
    const ChannelList channels = job.source.channels();
    // A failed verify answered with Retry writes the radio again.
    for (bool again = true; again;) {
        // An earlier session may have left the port closed, so each round makes sure of it first.
        if (!link->isOpen() && !link->reopen()) {
            reportOpenFailure(parent, link->errorString());
            return false;
        }
        CloneDialog dialog(job.source, m_ui, *link, CloneDirection::Write, channels, parent);
        dialog.session().setTiming(m_timing);
        // Called while exec() runs, so the question gets the clone dialog as its parent. Capturing
        // locals by reference holds because the dialog and the channels outlive that call.
        dialog.session().setEmptiedChannelsApproval(
            [this, &dialog, &channels](int, const BandLimits &bands) {
                return confirmChannelsSentEmpty(&dialog, BandCheck::of(channels, bands), bands);
            });
        // Completion is reported after the verify instead, so that the user gets one message for
        // both.
        dialog.setReportsCompletion(false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        m_radioBands = dialog.session().transfer().bandLimits();
        // Reached only after an accepted write, so a cancelled one leaves the earlier backup on
        // offer. On a Retry the path is already the same and the signal is not sent a second time.
        // A restore changes nothing here: after a write that kept backup A, restoring A leaves A
        // restorable.
        if (!job.restores() && !job.keptBackup.isEmpty() && m_restorable != job.keptBackup) {
            m_restorable = job.keptBackup;
            emit restorableBackupChanged(m_restorable);
        }
        if (verify) {
            // The sent bytes belong to this round's dialog, so the verify has to run before the
            // loop body ends.
            again = verifyWrite(parent, *link, dialog.session().transfer().writeBuffer(), job);
        } else {
            reportWritten(parent, job);
            again = false;
        }
    }
    return true;
}

// Reads into the staging image so that the workspace about to be written is not overwritten by the
// radio's contents. On success the job carries the path of the backup, which write() offers for
// restoring once the write has completed.
bool CloneCommands::readFirst(QWidget *parent, SerialLink &link, Write &job)
{
    CloneDialog dialog(m_workspace, m_ui, link, CloneDirection::Read, {}, parent);
    dialog.setWindowTitle(m_workspace.loadText(TextId::ReadingBeforeWriteCaption));
    dialog.session().setTiming(m_timing);
    dialog.session().setLeavesImage(true);
    dialog.setReportsCompletion(false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const CloneTransfer &read = dialog.session().transfer();
    // confirmWrite() compares against these two, so they have to be set before it is called.
    m_radioHolds = read.staging();
    m_radioBands = read.bandLimits();
    const Result<QString> kept = m_backups.keep(
        read.staging(), BackupRecord::ofRead(read, job.device, job.reason, *m_portFacts));
    if (!kept) {
        // The radio is written only once what it holds is kept.
        warnBackupFailed(parent,
            kept.error() + u'\n' + m_workspace.loadText(TextId::NothingWrittenWithoutBackup));
        return false;
    }
    job.keptBackup = kept.value();
    return true;
}

bool CloneCommands::confirmRead(QWidget *parent)
{
    UiServices::Message message;
    message.title = UiServices::ProgramTitle;
    message.textId = TextId::ReadDataFromRadio;
    message.text = m_workspace.loadText(message.textId) + QStringLiteral("\r\n")
        + m_workspace.loadText(TextId::DoYouWishToContinue);
    message.icon = UiServices::Icon::Question;
    message.buttons = UiServices::Ok | UiServices::Cancel;
    message.defaultButton = UiServices::Ok;
    return m_ui.show(parent, message) == UiServices::Ok;
}

// The write question shows what the write changes in the radio (as just read, or as last read
// or verified) and carries the verify check box; the box's answer is kept for the next write.
bool CloneCommands::confirmWrite(
    QWidget *parent, const Write &job, bool againstJustRead, bool &verify)
{
    UiServices::Message message;
    message.title = UiServices::ProgramTitle;
    message.textId = job.restores() ? TextId::RestoreQuestion : TextId::WriteDataToRadio;
    const QString question = m_workspace.loadText(message.textId);
    // Only the restore question has a place for the backup's time.
    message.text = (job.restores() ? question.arg(job.backupTime) : question)
        + QStringLiteral("\r\n") + m_workspace.loadText(TextId::DoYouWishToContinue);
    message.icon = UiServices::Icon::Question;
    message.buttons = UiServices::Ok | UiServices::Cancel;
    message.defaultButton = UiServices::Ok;
    // With the read turned off and no read or verify yet in this run, there is no image to compare
    // with and m_radioHolds is passed empty.
    const WriteReview::Review review = WriteReview::preview(job.source, m_radioHolds, m_radioBands,
        againstJustRead ? WriteReview::Against::JustRead : WriteReview::Against::LastRead);
    message.informativeText = review.heading;
    message.list = review.lines;
    message.checkBoxText = m_workspace.loadText(TextId::VerifyAfterWrite);
    // The box writes its answer straight into the caller's variable, so the message must be shown
    // while that variable exists.
    message.checkBoxChecked = &verify;
    if (m_ui.show(parent, message) != UiServices::Ok)
        return false;
    // Stored only after Ok; ticking the box and then choosing Cancel leaves the setting as it was.
    m_settings.setValue(SettingsKeys::VerifyAfterWrite, verify);
    return true;
}

void CloneCommands::warnBackupFailed(QWidget *parent, const QString &reason)
{
    m_ui.inform(parent, UiServices::Icon::Warning,
        m_workspace.loadText(TextId::BackupFailed).arg(reason), TextId::BackupFailed);
}

// Reads back what the write sent and reports the write and the verify in one message: a clean
// verify under "Writing completed!", a failed one under a heading of its own with Retry.
bool CloneCommands::verifyWrite(
    QWidget *parent, SerialLink &link, const MemoryImage &sent, const Write &job)
{
    // Filled in as a failure from the start, so each path that does not return early ends in the
    // Retry question. If the port cannot be reopened, for example, no dialog is made, both
    // branches below are skipped and the general failure text is shown.
    UiServices::Message message;
    message.title = UiServices::ProgramTitle;
    message.textId = TextId::VerifyFailedHeading;
    message.icon = UiServices::Icon::Warning;
    message.informativeText = m_workspace.loadText(TextId::VerifyFailed);
    // Optional because the dialog is built only on a reopened link, and declared out here because
    // its session is still asked for the failure after exec().
    std::optional<CloneDialog> check;
    if (link.reopen()) {
        check.emplace(m_workspace, m_ui, link, CloneDirection::Verify, ChannelList(), parent);
        check->session().setTiming(m_timing);
        check->session().verifyAgainst(sent);
        check->setReportsCompletion(false);
    }
    if (check && check->exec() == QDialog::Accepted) {
        // The read-back is what the radio holds now, whether or not it is what was sent.
        m_radioHolds = check->session().transfer().staging();
        // An empty diff means the radio returned what was sent, and the write is reported as
        // completed. Otherwise the list of differences stays in the message and control falls
        // through to the Retry question.
        const ImageDiff mismatches = check->session().transfer().mismatches();
        const WriteReview::Review report = WriteReview::verifyReport(m_workspace, mismatches);
        message.informativeText = report.heading;
        message.list = report.lines;
        if (mismatches.isEmpty()) {
            reportWritten(parent, job, message.informativeText);
            return false;
        }
    } else if (check && check->session().failure().kind == CloneFailure::Kind::Cancelled) {
        // Closed by the user: the write stands, only its check did not finish.
        reportWritten(
            parent, job, check->session().failure().text(m_workspace), UiServices::Icon::Warning);
        return false;
    }
    message.text = m_workspace.loadText(message.textId);
    // Puts what Retry does ahead of the reason, which is either the verify report or the general
    // failure text.
    message.informativeText
        = m_workspace.loadText(TextId::RetryWritesAgain) + u'\n' + message.informativeText;
    message.buttons = UiServices::Retry | UiServices::Cancel;
    message.defaultButton = UiServices::Retry;
    // False also covers Cancel, which ends the loop in write() without undoing the write.
    return m_ui.show(parent, message) == UiServices::Retry;
}

// "Writing completed!" (or "Restoring completed!"), with the verify's report when it ran, and
// after a write the word that Restore gives back what the radio held before it.
void CloneCommands::reportWritten(
    QWidget *parent, const Write &job, const QString &verified, UiServices::Icon icon)
{
    UiServices::Message message;
    message.title = UiServices::ProgramTitle;
    message.textId = job.restores() ? TextId::RestoringCompleted : TextId::WritingCompleted;
    message.text = m_workspace.loadText(message.textId);
    message.icon = icon;
    QStringList notes;
    if (!verified.isEmpty())
        notes.append(verified);
    // A restore keeps a backup too, but write() does not make that one restorable, so the offer is
    // left out.
    if (!job.restores() && !job.keptBackup.isEmpty())
        notes.append(m_workspace.loadText(TextId::RestoreOffered));
    message.informativeText = notes.join(u'\n');
    m_ui.show(parent, message);
}

bool CloneCommands::confirmChannelsSentEmpty(
    QWidget *parent, const BandCheck &check, const BandLimits &bands)
{
    // The write question again, with what the write would do to the channels.
    UiServices::Message message;
    message.title = UiServices::ProgramTitle;
    message.textId = TextId::ChannelsOutsideBands;
    message.text = m_workspace.loadText(TextId::WriteDataToRadio) + QStringLiteral("\r\n")
        + check.text(m_workspace, bands) + QStringLiteral("\r\n")
        + m_workspace.loadText(TextId::DoYouWishToContinue);
    message.icon = UiServices::Icon::Warning;
    message.buttons = UiServices::Ok | UiServices::Cancel;
    // Cancel is the default here, unlike in the ordinary write question, so pressing Enter does
    // not send the channels empty.
    message.defaultButton = UiServices::Cancel;
    return m_ui.show(parent, message) == UiServices::Ok;
}

// Shared by a port number without a device, a port that does not open and one that does not reopen
// between rounds.
void CloneCommands::reportOpenFailure(QWidget *parent, const QString &reason)
{
    UiServices::Message message;
    message.textId = TextId::CannotOpenPort;
    message.text = ClonePort::failureText(m_workspace, reason);
    message.icon = UiServices::Icon::Critical;
    m_ui.show(parent, message);
}

#include "gui/link/clone_commands.h"

#include "gui/link/clone_dialog.h"
#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/link/band_check.h"
#include "model/link/clone_port.h"
#include "model/link/qt_serial_link.h"
#include "model/link/write_review.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/text_ids.h"

#include <QSettings>
#include <optional>

CloneCommands::CloneCommands(
    Workspace &workspace, UiServices &ui, QSettings &settings, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_settings(settings)
    , m_linkFactory([] { return std::make_unique<QtSerialLink>(); })
{
}

bool CloneCommands::readFromRadio(QWidget *parent)
{
    return run(parent, CloneDirection::Read);
}

bool CloneCommands::writeToRadio(QWidget *parent)
{
    return run(parent, CloneDirection::Write);
}

bool CloneCommands::run(QWidget *parent, CloneDirection direction)
{
    bool verify
        = m_settings.value(SettingsKeys::VerifyAfterWrite, SettingsKeys::DefaultVerifyAfterWrite)
              .toBool();
    if (!confirm(parent, direction, verify))
        return false;
    const Result<QString> device
        = ClonePort::deviceOf(m_workspace, m_settings, m_workspace.state().portNumber);
    if (!device) {
        reportOpenFailure(parent, device.error());
        return false;
    }
    const std::unique_ptr<SerialLink> link = m_linkFactory();
    if (const Result<void> opened = ClonePort::open(m_workspace, *link, device.value()); !opened) {
        reportOpenFailure(parent, opened.error());
        return false;
    }
    const bool write = direction == CloneDirection::Write;
    const ChannelList channels = write ? m_workspace.channels() : ChannelList();
    // A failed verify answered with Retry writes the radio again.
    for (bool again = true; again;) {
        if (!link->isOpen() && !link->reopen()) {
            reportOpenFailure(parent, link->errorString());
            return false;
        }
        CloneDialog dialog(m_workspace, m_ui, *link, direction, channels, parent);
        dialog.session().setTiming(m_timing);
        if (write)
            dialog.session().setEmptiedChannelsApproval(
                [this, &dialog, &channels](int, const BandLimits &bands) {
                    return confirmChannelsSentEmpty(&dialog, BandCheck::of(channels, bands), bands);
                });
        dialog.setReportsCompletion(!(write && verify));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        m_radioBands = dialog.session().transfer().bandLimits();
        if (!write)
            keepRead(parent);
        again = write && verify
            && verifyWrite(parent, *link, dialog.session().transfer().writeBuffer());
    }
    return true;
}

// One confirmation for a session. A write's also shows what it changes in the radio as last
// read or verified, and carries the verify check box; the box's answer is kept for the next write.
bool CloneCommands::confirm(QWidget *parent, CloneDirection direction, bool &verify)
{
    const bool write = direction == CloneDirection::Write;
    UiServices::Message message;
    message.title = QStringLiteral("ZR47");
    message.textId = write ? TextId::WriteDataToRadio : TextId::ReadDataFromRadio;
    message.text = m_workspace.loadText(message.textId) + QStringLiteral("\r\n")
        + m_workspace.loadText(TextId::DoYouWishToContinue);
    message.icon = UiServices::Icon::Question;
    message.buttons = UiServices::Ok | UiServices::Cancel;
    message.defaultButton = UiServices::Ok;
    if (write) {
        const WriteReview::Review review
            = WriteReview::preview(m_workspace, m_radioHolds, m_radioBands);
        message.informativeText = review.heading;
        message.list = review.lines;
        message.checkBoxText = m_workspace.loadText(TextId::VerifyAfterWrite);
        message.checkBoxChecked = &verify;
    }
    if (m_ui.show(parent, message) != UiServices::Ok)
        return false;
    if (write)
        m_settings.setValue(SettingsKeys::VerifyAfterWrite, verify);
    return true;
}

// The read is what the radio holds now: the next write compares with it, and it is kept as a
// backup. A backup that cannot be saved is told once in a run; the read stands.
void CloneCommands::keepRead(QWidget *parent)
{
    m_radioHolds = m_workspace.image();
    const Result<QString> saved = m_backups.keepRead(m_workspace.image());
    if (saved || m_backupFailureReported)
        return;
    m_backupFailureReported = true;
    UiServices::Message message;
    message.title = QStringLiteral("ZR47");
    message.textId = TextId::BackupFailed;
    message.text = m_workspace.loadText(TextId::BackupFailed).arg(saved.error());
    message.icon = UiServices::Icon::Warning;
    m_ui.show(parent, message);
}

// Reads back what the write sent and reports the write and the verify in one message: a clean
// verify under "Writing completed!", a failed one under a heading of its own with Retry.
bool CloneCommands::verifyWrite(QWidget *parent, SerialLink &link, const MemoryImage &sent)
{
    UiServices::Message message;
    message.title = QStringLiteral("ZR47");
    message.textId = TextId::VerifyFailedHeading;
    message.icon = UiServices::Icon::Warning;
    message.informativeText = m_workspace.loadText(TextId::VerifyFailed);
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
        const ImageDiff mismatches = check->session().transfer().mismatches();
        const WriteReview::Review report = WriteReview::verifyReport(m_workspace, mismatches);
        message.informativeText = report.heading;
        message.list = report.lines;
        if (mismatches.isEmpty()) {
            message.textId = TextId::WritingCompleted;
            message.icon = UiServices::Icon::Information;
        }
    }
    message.text = m_workspace.loadText(message.textId);
    if (message.textId == TextId::WritingCompleted) {
        m_ui.show(parent, message);
        return false;
    }
    message.informativeText
        = m_workspace.loadText(TextId::RetryWritesAgain) + u'\n' + message.informativeText;
    message.buttons = UiServices::Retry | UiServices::Cancel;
    message.defaultButton = UiServices::Retry;
    return m_ui.show(parent, message) == UiServices::Retry;
}

bool CloneCommands::confirmChannelsSentEmpty(
    QWidget *parent, const BandCheck &check, const BandLimits &bands)
{
    // The write question again, with what the write would do to the channels.
    UiServices::Message message;
    message.title = QStringLiteral("ZR47");
    message.textId = TextId::ChannelsOutsideBands;
    message.text = m_workspace.loadText(TextId::WriteDataToRadio) + QStringLiteral("\r\n")
        + check.text(m_workspace, bands) + QStringLiteral("\r\n")
        + m_workspace.loadText(TextId::DoYouWishToContinue);
    message.icon = UiServices::Icon::Warning;
    message.buttons = UiServices::Ok | UiServices::Cancel;
    message.defaultButton = UiServices::Cancel;
    return m_ui.show(parent, message) == UiServices::Ok;
}

void CloneCommands::reportOpenFailure(QWidget *parent, const QString &reason)
{
    UiServices::Message message;
    message.textId = TextId::CannotOpenPort;
    message.text = ClonePort::failureText(m_workspace, reason);
    message.icon = UiServices::Icon::Critical;
    m_ui.show(parent, message);
}

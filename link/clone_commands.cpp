/*
 * Takes a clone command from its question to the closed dialog. Both public commands go through
 * run(), which asks, looks up the device, opens a new link and hands it to a modal dialog; a
 * refusal or failure on the way ends the command with false. The direction decides the question's
 * text, whether the channel table is committed and whether a second question can come up. The
 * workspace, message services and settings are held by reference and must outlive this object.
 */
#include "link/clone_commands.h"

#include "core/text_ids.h"
#include "core/workspace.h"
#include "link/clone_dialog.h"
#include "link/clone_port.h"
#include "link/qt_serial_link.h"
#include "ui/ui_services.h"

#include <QSettings>

namespace {

} // namespace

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
    if (!confirm(parent, direction))
        return false;
    m_workspace.state().cloneDirection = static_cast<int>(direction);
    const Result<QString> device
        = ClonePort::deviceOf(m_workspace, m_settings, m_workspace.state().portNumber);
    if (!device) {
        reportOpenFailure(parent, device.error());
        return false;
    }
    // Declared before the dialog, which is given a reference to it, so that it is destroyed after
    // the dialog.
    const std::unique_ptr<SerialLink> link = m_linkFactory();
    if (const Result<void> opened = ClonePort::open(*link, device.value()); !opened) {
        reportOpenFailure(parent, opened.error());
        return false;
    }
    // Done only once the port is open, so that a failed open does not commit the channel table. A
    // read passes empty texts.
    const ChannelFrequencyTexts channels = direction == CloneDirection::Write
        ? ChannelFrequencyTexts::commitForWrite(m_workspace)
        : ChannelFrequencyTexts();
    CloneDialog dialog(m_workspace, m_ui, *link, direction, channels, parent);
    dialog.session().setTiming(m_timing);
    // Set before exec() starts the dialog. The question gets the dialog as its parent, so it opens
    // over it.
    if (direction == CloneDirection::Write)
        dialog.session().setEmptiedChannelsApproval(
            [this, &dialog](int count, const BandLimits &bands) {
                return confirmChannelsSentEmpty(&dialog, count, bands);
            });
    return dialog.exec() == QDialog::Accepted;
}

bool CloneCommands::confirm(QWidget *parent, CloneDirection direction)
{
    UiServices::Message message;
    message.title = QStringLiteral("ZR47");
    message.textId
        = direction == CloneDirection::Read ? TextId::ReadDataFromRadio : TextId::WriteDataToRadio;
    // Two table texts are joined here, while textId names just the first.
    message.text = m_workspace.loadText(message.textId) + QStringLiteral("\r\n")
        + m_workspace.loadText(TextId::DoYouWishToContinue);
    message.icon = UiServices::Icon::Question;
    message.buttons = UiServices::Ok | UiServices::Cancel;
    message.defaultButton = UiServices::Ok;
    return m_ui.show(parent, message) == UiServices::Ok;
}

bool CloneCommands::confirmChannelsSentEmpty(QWidget *parent, int count, const BandLimits &bands)
{
    // The write question again, with what the write would do to the channels.
    UiServices::Message message;
    message.title = QStringLiteral("ZR47");
    message.textId = TextId::ChannelsOutsideBands;
    // arg() fills the lowest place number left, so each language's text needs %1 for the count and
    // %2 for the bands.
    message.text = m_workspace.loadText(TextId::WriteDataToRadio) + QStringLiteral("\r\n")
        + m_workspace.loadText(TextId::ChannelsOutsideBands).arg(count).arg(bands.text())
        + QStringLiteral("\r\n") + m_workspace.loadText(TextId::DoYouWishToContinue);
    message.icon = UiServices::Icon::Warning;
    message.buttons = UiServices::Ok | UiServices::Cancel;
    // Unlike in confirm(), Enter cancels here, as going on would send channels empty.
    message.defaultButton = UiServices::Cancel;
    return m_ui.show(parent, message) == UiServices::Ok;
}

void CloneCommands::reportOpenFailure(QWidget *parent, const QString &reason)
{
    UiServices::Message message;
    message.textId = TextId::CannotOpenPort;
    message.text = ClonePort::failureText(m_workspace, reason);
    message.icon = UiServices::Icon::Critical;
    // The message keeps its default single Ok button, so the answer is dropped.
    m_ui.show(parent, message);
}

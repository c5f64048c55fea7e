#include "link/clone_commands.h"

#include "app/ui_services.h"
#include "core/workspace.h"
#include "link/clone_dialog.h"
#include "link/port_map.h"
#include "link/qt_serial_link.h"

#include <QSettings>

namespace {

constexpr int ReadTextId = 1246;
constexpr int WriteTextId = 1247;
constexpr int ContinueTextId = 1606;
constexpr int OpenFailedTextId = 1607;
const QString CloneLineSettings = QStringLiteral("2400,N,8,1");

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
    return run(parent, CloneDirection::Read, {});
}

bool CloneCommands::writeToRadio(QWidget *parent, const ChannelFrequencyTexts &channels)
{
    return run(parent, CloneDirection::Write, channels);
}

bool CloneCommands::run(
    QWidget *parent, CloneDirection direction, const ChannelFrequencyTexts &channels)
{
    if (!confirm(parent, direction))
        return false;
    m_workspace.state().cloneDirection = static_cast<int>(direction);
    const int port = m_workspace.state().portNumber;
    const QString device = PortMap(m_settings).device(port);
    const std::unique_ptr<SerialLink> link = m_linkFactory();
    if (device.isEmpty()) {
        reportOpenFailure(parent, QStringLiteral("No serial device for COM%1.").arg(port));
        return false;
    }
    if (!link->open(device, CloneLineSettings)) {
        reportOpenFailure(parent, device + QStringLiteral(": ") + link->errorString());
        return false;
    }
    CloneDialog dialog(m_workspace, m_ui, *link, direction, channels, parent);
    dialog.session().setTiming(m_timing);
    if (direction == CloneDirection::Read)
        connect(&dialog, &CloneDialog::completed, this, &CloneCommands::readCompleted);
    return dialog.exec() == QDialog::Accepted;
}

bool CloneCommands::confirm(QWidget *parent, CloneDirection direction)
{
    UiServices::Message message;
    message.title = QStringLiteral("ZR47");
    message.textId = direction == CloneDirection::Read ? ReadTextId : WriteTextId;
    message.text = m_workspace.loadText(message.textId) + QStringLiteral("\r\n")
        + m_workspace.loadText(ContinueTextId);
    message.icon = UiServices::Icon::Question;
    message.buttons = UiServices::Ok | UiServices::Cancel;
    message.defaultButton = UiServices::Ok;
    return m_ui.show(parent, message) == UiServices::Ok;
}

void CloneCommands::reportOpenFailure(QWidget *parent, const QString &reason)
{
    UiServices::Message message;
    message.textId = OpenFailedTextId;
    message.text = m_workspace.loadText(OpenFailedTextId) + u'\n' + reason;
    message.icon = UiServices::Icon::Critical;
    m_ui.show(parent, message);
}

/*
 * Lets the user pick the serial port for the radio and keeps the choice in the workspace state.
 * The constructor builds one radio button per port number and probes its device on the spot, so
 * all the probing is over before the dialog appears. choosePort runs the dialog modally; accept
 * stores the checked number, and portStatusText then reads it back from the same state.
 */
#include "link/port_dialog.h"

#include "core/text_ids.h"
#include "core/workspace.h"
#include "link/port_map.h"
#include "link/port_probe.h"
#include "link/qt_serial_link.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QSettings>
#include <QVBoxLayout>

namespace {

constexpr int Columns = 4;

QString deviceToolTip(const QString &device)
{
    if (device.isEmpty())
        return {};
    const QString description = QSerialPortInfo(device).description();
    return description.isEmpty() ? device : device + u'\n' + description;
}

} // namespace

PortDialog::PortDialog(
    Workspace &workspace, const PortMap &ports, const Probe &probe, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_workspace(workspace)
{
    setWindowTitle(workspace.loadText(TextId::CommunicationPortCaption));
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    const QString prefix = workspace.loadText(TextId::ComPrefix);
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        auto *option = new QRadioButton(prefix + QString::number(port), frame);
        const QString device = ports.device(port);
        option->setToolTip(deviceToolTip(device));
        option->setEnabled(probe(device));
        // Ports fill the grid row by row: port 6 has index 5 and lands in row 1, column 1.
        grid->addWidget(option, (port - 1) / Columns, (port - 1) % Columns);
        m_options.append(option);
    }
    // A stored number outside the range leaves no option checked; the test also keeps option()
    // within the bounds of m_options.
    const int current = workspace.state().portNumber;
    if (current >= 1 && current <= PortMap::PortCount)
        option(current)->setChecked(true);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(workspace.loadText(TextId::OkButton), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(workspace.loadText(TextId::CancelButton), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &PortDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PortDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<QString> PortDialog::choosePort(
    Workspace &workspace, QSettings &settings, QWidget *parent)
{
    const PortMap ports(settings);
    PortDialog dialog(workspace, ports, &PortDialog::probeDevice, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // exec() returns Accepted only after accept() has stored the number, so this text already
    // shows the new port.
    return portStatusText(workspace);
}

QString PortDialog::portStatusText(const Workspace &workspace)
{
    return workspace.loadText(TextId::ComPrefix) + QString::number(workspace.state().portNumber);
}

bool PortDialog::probeDevice(const QString &device)
{
    QtSerialLink link;
    return checkPort(link, device);
}

void PortDialog::accept()
{
    // The buttons share a parent and so exclude each other, which makes the first checked one the
    // only one. With none checked, the stored number stays as it was.
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        if (option(port)->isChecked()) {
            m_workspace.state().portNumber = port;
            break;
        }
    }
    QDialog::accept();
}

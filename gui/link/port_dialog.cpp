#include "gui/link/port_dialog.h"

#include "model/edits/workspace.h"
#include "model/link/port_map.h"
#include "model/link/port_probe.h"
#include "model/link/qt_serial_link.h"
#include "model/texts/text_ids.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int TableMinimumWidth = 560;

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
    , m_probe(probe)
{
    setWindowTitle(workspace.loadText(TextId::CommunicationPortCaption));
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    const QString prefix = workspace.loadText(TextId::ComPrefix);
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        auto *option = new QRadioButton(prefix + QString::number(port), frame);
        grid->addWidget(option, (port - 1) / Columns, (port - 1) % Columns);
        m_portOptions.append(option);
    }
    applyMap(ports);
    const int current = workspace.state().portNumber;
    if (current >= 1 && current <= PortMap::PortCount)
        option(current)->setChecked(true);

    m_portTable = new QTableWidget(0, 5, this);
    m_portTable->setHorizontalHeaderLabels({workspace.loadText(TextId::PortDeviceColumn),
        workspace.loadText(TextId::PortDescriptionColumn),
        workspace.loadText(TextId::PortManufacturerColumn),
        workspace.loadText(TextId::PortUsbIdColumn),
        workspace.loadText(TextId::PortSerialNumberColumn)});
    m_portTable->setAccessibleName(workspace.loadText(TextId::PortDeviceColumn));
    m_portTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_portTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_portTable->verticalHeader()->hide();
    m_portTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_portTable->horizontalHeader()->setStretchLastSection(true);
    m_portTable->setMinimumSize(TableMinimumWidth, 120);
    fitTableWidth();
    // Created after the table, so that Tab reaches them last.
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(workspace.loadText(TextId::OkButton), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(workspace.loadText(TextId::CancelButton), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &PortDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PortDialog::reject);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &PortDialog::refreshPorts);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_portTable);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PortDialog::applyMap(const PortMap &ports)
{
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        const QString device = ports.device(port);
        option(port)->setToolTip(deviceToolTip(device));
        option(port)->setEnabled(m_probe(device));
    }
}

void PortDialog::followPorts(QSettings &settings, PortSource source, int intervalMs)
{
    m_settings = &settings;
    m_source = std::move(source);
    // The options were probed on these ports already.
    m_listedPorts = m_source();
    fillTable();
    m_timer->start(intervalMs);
}

void PortDialog::refreshPorts()
{
    if (!m_source)
        return;
    QList<PortInfo> present = m_source();
    if (present == m_listedPorts)
        return;
    m_listedPorts = std::move(present);
    fillTable();
    QStringList devices;
    for (const PortInfo &port : m_listedPorts)
        devices.append(port.device);
    applyMap(PortMap(*m_settings, devices));
}

void PortDialog::fillTable()
{
    m_portTable->setRowCount(static_cast<int>(m_listedPorts.size()));
    for (int row = 0; row < m_portTable->rowCount(); ++row) {
        const PortInfo &port = m_listedPorts.at(row);
        const QStringList cells {
            port.device, port.description, port.manufacturer, port.usbId, port.serialNumber};
        for (int column = 0; column < cells.size(); ++column)
            m_portTable->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    fitTableWidth();
}

// The table, and the dialog with it, grows with its texts (a larger font, a long description)
// instead of clipping them.
void PortDialog::fitTableWidth()
{
    const QHeaderView *header = m_portTable->horizontalHeader();
    const QAbstractItemView *view = m_portTable; // where the cells' width is public
    int width = 2 * m_portTable->frameWidth();
    for (int column = 0; column < m_portTable->columnCount(); ++column)
        width += qMax(header->sectionSizeHint(column), view->sizeHintForColumn(column));
    m_portTable->setMinimumWidth(qMax(TableMinimumWidth, width));
}

std::optional<QString> PortDialog::choosePort(
    Workspace &workspace, QSettings &settings, QWidget *parent)
{
    const PortMap ports(settings);
    PortDialog dialog(workspace, ports, &PortDialog::probeDevice, parent);
    dialog.followPorts(settings, &presentPorts);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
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
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        if (option(port)->isChecked()) {
            m_workspace.state().portNumber = port;
            break;
        }
    }
    QDialog::accept();
}

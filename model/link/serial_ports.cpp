/*
 * Resolves the module's entry point by name and calls it, or hands the caller the loading error.
 */
#include "model/link/serial_ports.h"

Result<const SerialPorts *, ProgramModule::Missing> SerialPorts::load()
{
    const auto entry = ProgramModule::entry(QLatin1String(SerialPortsModuleFile), SerialPortsEntry);
    if (!entry)
        return Failure {entry.error()};
    return reinterpret_cast<SerialPortsEntryFunction>(entry.value())();
}

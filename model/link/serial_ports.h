#pragma once

#include "model/common/program_module.h"
#include "model/common/result.h"
#include "model/link/line_settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The system's serial ports as the serial port library gives them: a device to open, the
// devices present and their descriptions, and whether the user sits at the machine (who may
// use its devices). The libraries (the device database, the login manager's) sit in a module
// of their own (modules/serial), loaded when a port is first opened or listed, so that a start
// that never touches a port does not load them. The interface is all the module
// shares with the program: it holds no state of the program.
class SerialDevice
{
public:
    virtual ~SerialDevice() = default;

    // `dataArrived` when bytes are waiting; `failed` on an error, with true when the device
    // is gone (a resource error).
    virtual void setHandlers(std::function<void()> dataArrived, std::function<void(bool)> failed)
        = 0;
    // Opens `port` for reading and writing with the line settings and no flow control.
    virtual bool open(const QString &port, const LineSettings &line) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    // The system's handle of the open device, -1 when closed.
    virtual int handle() const = 0;
    virtual qint64 write(const QByteArray &bytes) = 0;
    virtual void flush() = 0;
    virtual QByteArray read(qsizetype maxBytes) = 0;
    virtual qsizetype bytesAvailable() const = 0;
    // Throws away what was received (`input`) or written and not yet sent.
    virtual void clear(bool input) = 0;
    virtual QString errorString() const = 0;
};

class SerialPorts
{
public:
    // The module, or why it cannot be loaded.
    static Result<const SerialPorts *, ProgramModule::Missing> load();

    virtual std::unique_ptr<SerialDevice> device() const = 0;
    // The serial devices present (/dev/ttyUSB0), in no particular order.
    virtual QStringList devices() const = 0;
    // The system's description of a device ("USB Serial"); empty when it has none.
    virtual QString description(const QString &device) const = 0;
    // Whether this user's session is the active one at a seat of the machine, as the login
    // manager tells; false without one.
    virtual bool activeAtSeat() const = 0;

protected:
    ~SerialPorts() = default;
};

// The module's file and its one entry point, resolved by name.
inline constexpr char SerialPortsModuleFile[] = "zr47-serial.so";
inline constexpr char SerialPortsEntry[] = "zr47SerialPorts";
using SerialPortsEntryFunction = const SerialPorts *(*)();

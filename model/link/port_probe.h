#pragma once

#include <QString>

class SerialLink;

// The probe that decides whether a port is offered: it opens the port at 19200,N,8,1, writes
// "ATI1" and a carriage return, lets `waitMs` pass and closes the port again. True when the
// port opened and took the bytes; whatever answers is not looked at, so a port with nothing
// attached counts as available. The wait runs a local event loop that takes no user input,
// so the probe stays synchronous without freezing the rest of the program.
bool checkPort(SerialLink &link, const QString &device, int waitMs = 200);

#pragma once

#include <QString>

class SerialLink;

// The probe that decides whether a port is offered: it opens the port at 19200,N,8,1 and
// closes it again. True when the port opened. Nothing is sent: whatever is attached (a modem,
// a console, a UPS on a built-in port) receives no bytes it was never meant to get, and a port
// with nothing attached counts as available all the same.
bool checkPort(SerialLink &link, const QString &device);

#pragma once

#include "model/common/result.h"
#include "model/link/band_limits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the simulated radio is told on its command line: the memory to start from, the bands
// it reports, where to save what a write brought, and the faults to show.
struct SimOptions
{
    QString memoryFile; // raw 4096-byte image or .dat file; empty: the default image
    QString saveFile; // saved after every write session that closed with DONE
    BandLimits bands {1360, 1740, 4000, 4800};
    bool testMode = false;
    QByteArray
        entryCode; // of the test mode: the one the settings hold, never from the command line
    bool silent = false; // never answers
    int wrongFirstByteAt = 0; // the request with this number (from 1) gets a wrong first byte, once
    int badRepliesFrom = 0; // every request from this one on gets a wrong first byte (0: none)
    int stopAfter = 0; // answers this many requests, then falls silent (0: never)
    int lateAt = 0; // the request with this number (from 1) is answered late, once (0: none)
    int lateByMs = 0; // how late; the replies after it wait their turn behind it
    int strayByteAfter = 0; // one stray byte follows the reply to this request (0: none)
    int corruptAddress = -1; // this memory address keeps a wrong value after every write (-1: none)
    int pacingBaud = 0; // 0: replies at once; else paced at this baud rate, 10 bits a byte
    bool trace = false; // one line on standard output for each message received
    QString answer; // --help or --version: printed on standard output instead of simulating

    static Result<SimOptions> parse(const QStringList &arguments);
};

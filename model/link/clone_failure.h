#pragma once

#include "model/link/clone_protocol.h"

#include <QByteArray>
#include <QString>

class Workspace;

// Why a clone session did not complete, in the terms a person can act on: a radio that never
// answered (wrong port, radio off or not in clone mode), one that stopped answering part-way (a
// loose plug, a flat battery), replies that kept failing their check (another program or radio
// on the line, a wrong cable), a cable that went away, or a session cancelled part-way. A write
// that stopped or was cancelled after data steps went through has changed the radio: its text
// says how many of the write steps the radio took, that the rest is old, and to write again.
struct CloneFailure
{
    enum class Kind { NeverAnswered, StoppedAnswering, BadReplies, CableGone, Cancelled };

    Kind kind = Kind::NeverAnswered;
    CloneDirection direction = CloneDirection::Read;
    QString port;
    int stepsDone = 0; // data steps the radio took (the identification not counted)
    int failedStep = 0; // the step that failed, 0 for the identification
    int dataSteps = 0; // data steps of the whole session: 139 for a read, 125 for a write
    QByteArray request; // the request of the step that failed
    QByteArray bytesSeen; // what came back for it, at most a few dozen bytes

    // The id of the message's first text, which tells the cases apart.
    int textId() const;
    // The message, with the two or three things to check for its case.
    QString text(const Workspace &workspace) const;
    // For -v and the window's details: the step, its request and the bytes seen, in hex.
    QString detail(const Workspace &workspace) const;
    // Whether the radio holds part of a write: the write took some data steps and not all.
    bool leftWritePartWay() const
    {
        return direction == CloneDirection::Write && stepsDone > 0 && stepsDone < dataSteps;
    }
};

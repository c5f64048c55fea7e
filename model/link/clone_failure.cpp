/*
 * Turns the fields of a failed session into messages. textId picks the text from the kind and, for
 * a cancelled session, from the direction and progress; text fills in the port and step numbers;
 * detail gives the raw bytes in hex.
 */
#include "model/link/clone_failure.h"

#include "model/edits/workspace.h"
#include "model/texts/link_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

namespace {

QString hex(const QByteArray &bytes, const Workspace &workspace)
{
    return bytes.isEmpty() ? workspace.loadText(TextId::NoBytesSeen)
                           : QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

int CloneFailure::textId() const
{
    switch (kind) {
    case Kind::NeverAnswered:
        return TextId::RadioNeverAnswered;
    case Kind::StoppedAnswering:
        return TextId::RadioStoppedAnswering;
    case Kind::BadReplies:
        return TextId::RepliesFailedCheck;
    case Kind::CableGone:
        return TextId::PortLost;
    case Kind::Cancelled:
        // Only a cancelled session goes on below the switch, where the direction decides.
        break;
    }
    if (direction == CloneDirection::Verify)
        return TextId::VerifyCancelled;
    if (direction == CloneDirection::Read)
        return TextId::SessionStopped;
    return stepsDone > 0 ? TextId::WriteCancelledPartWay : TextId::WriteCancelledBeforeData;
}

QString CloneFailure::text(const Workspace &workspace) const
{
    const int id = textId();
    if (kind == Kind::Cancelled)
        return id == TextId::WriteCancelledPartWay
            ? workspace.loadText(id).arg(stepsDone).arg(dataSteps)
            : workspace.loadText(id);
    const QString steps = QString::number(dataSteps);
    const QString port = OutsideText::name(this->port);
    QString text = workspace.loadText(id);
    // An arg call with several strings fills its places in one pass, so a "%2" inside the port
    // name is not taken for a place.
    if (kind == Kind::StoppedAnswering)
        text = text.arg(port, QString::number(stepsDone), steps);
    else if (kind == Kind::BadReplies)
        text = text.arg(port, QString::number(failedStep), steps);
    else
        text = text.arg(port);
    // A cancelled session has returned above, with the counts in its own text.
    if (leftWritePartWay())
        text += u' ' + workspace.loadText(TextId::WriteTookSteps).arg(stepsDone).arg(dataSteps);
    return text;
}

QString CloneFailure::detail(const Workspace &workspace) const
{
    // first() needs a length within the array, hence qMin. A 20-byte write request is cut to its
    // four header bytes and the first four data bytes.
    return workspace.loadText(TextId::CloneFailureDetail)
        .arg(failedStep)
        .arg(dataSteps)
        .arg(hex(request.first(qMin<qsizetype>(request.size(), 8)), workspace),
            hex(bytesSeen, workspace));
}

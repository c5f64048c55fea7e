#pragma once

#include <QtGlobal>

// The intervals of a clone session, in milliseconds (the byte time in microseconds). Tests
// that check only the logic of a session scale them down; a session with a real radio uses
// the defaults.
struct CloneTiming
{
    int sendTick = 1; // before the first request of a session and before each resend
    int replyTimeout = 500; // from a request to giving up on its reply
    int requestSpacing = 20; // least time from one request to the next, for the radio to rest
    int closePause = 5; // after the closing or cancel message, before the port closes
    // One byte on the line at 2400 baud, 10 bits a byte. Before a failed step is sent again,
    // the line must have been quiet for as long as its reply takes to cross.
    int byteTimeUs = 4167;

    CloneTiming scaled(double factor) const
    {
        const auto scale = [factor](int ms) {
            return qRound(ms * factor);
        };
        return {scale(sendTick), scale(replyTimeout), scale(requestSpacing), scale(closePause),
            scale(byteTimeUs)};
    }
    // How long the line must stay quiet before a failed step with replies of `replyBytes`
    // bytes is sent again: no reply to an earlier request can still be on its way.
    int quietLine(int replyBytes) const { return wholeMs(qint64(replyBytes) * byteTimeUs); }
    // After a session had to resend, how long the line must stay quiet after a reply before it
    // is taken: a reply followed at once by more bytes may be one of two to the same request.
    int settleAfterReply() const { return wholeMs(qint64(ConfirmBytes) * byteTimeUs); }

private:
    static constexpr int ConfirmBytes = 3;
    static int wholeMs(qint64 us) { return int((us + 999) / 1000); }
};

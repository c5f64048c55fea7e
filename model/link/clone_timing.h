#pragma once

#include <QtGlobal>

// The intervals of a clone session, in milliseconds. Tests that check only the logic of a
// session scale them down; a session with a real radio uses the defaults.
struct CloneTiming
{
    int sendTick = 1; // before the first request of a session and before each resend
    int replyTimeout = 500; // from a request to giving up on its reply
    int requestSpacing = 20; // least time from one request to the next, for the radio to rest
    int closePause = 5; // after the closing or cancel message, before the port closes
    int failureDelay = 1; // from a wrong reply to its resend

    CloneTiming scaled(double factor) const
    {
        const auto scale = [factor](int ms) {
            return qRound(ms * factor);
        };
        return {scale(sendTick), scale(replyTimeout), scale(requestSpacing), scale(closePause),
            scale(failureDelay)};
    }
};

/*
 * Turns the simulator's argument list into one SimOptions value, or into a Failure carrying the
 * message for the user. Small helpers each read one kind of option text and return a Result, so
 * nothing here prints or exits. The parse step runs them all, reports the first error, and copies
 * values into the options only once none of them has failed. A number left off the command line
 * comes back as 0, which the options read as "none".
 */
#include "sim_options.h"

#include "model/common/build_info.h"
#include "model/image/memory_image.h"

#include <QCommandLineParser>
#include <tuple>
#include <utility>

namespace {

// An absent option gives 0 without an error, so a typed 0 has to be refused: it could not be told
// apart from "not given". A default declared with the option does not count as set, so it is not
// returned here either.
Result<int> positiveOption(const QCommandLineParser &parser, const QString &name)
{
    if (!parser.isSet(name))
        return 0;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 1)
        return Failure {QStringLiteral("--%1 needs a number of 1 or more").arg(name)};
    return value;
}

// "N:MS": request N answered MS milliseconds late.
Result<std::pair<int, int>> parseLate(const QCommandLineParser &parser)
{
    if (!parser.isSet(u"late"_qs))
        return std::pair {0, 0};
    const QStringList parts = parser.value(u"late"_qs).split(u':');
    bool requestOk = false;
    bool delayOk = false;
    // value() yields an empty string past the end of the list, so "5" without a colon fails the
    // delay conversion instead of reading out of range.
    const int request = parts.value(0).toInt(&requestOk);
    const int delay = parts.value(1).toInt(&delayOk);
    // The size test is what refuses "5:700:1", whose first two parts are both good numbers.
    if (parts.size() != 2 || !requestOk || !delayOk || request < 1 || delay < 1)
        return Failure {QStringLiteral("--late needs N:MS, a request 1 or more and a delay of "
                                       "1 ms or more, for example 5:700")};
    return std::pair {request, delay};
}

// Starting `ok` from the part count keeps the loop from indexing a list that is too short. The
// first part that is not a number ends the loop, and the range test can only keep or clear `ok`,
// never restore it. "1360,1740,4000,70000" has four numbers but fails because 70000 is above
// 65535.
Result<BandLimits> parseBands(const QString &text)
{
    const QStringList parts = text.split(u',');
    int values[4] = {};
    bool ok = parts.size() == 4;
    for (int i = 0; ok && i < 4; ++i)
        values[i] = parts[i].toInt(&ok);
    for (int value : values)
        ok = ok && value >= 0 && value <= 0xFFFF;
    if (!ok)
        return Failure {QStringLiteral("--bands needs four limits 0..65535 in 0.1 MHz, "
                                       "for example 1360,1740,4000,4800")};
    return BandLimits {values[0], values[1], values[2], values[3]};
}

} // namespace

Result<SimOptions> SimOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated ZR47 radio on a pseudo-terminal. Prints the device path on "
                       "the first line of its output, then answers the clone protocol."));
    parser.addHelpOption();
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
        QStringLiteral("Print the version and exit.")});
    parser.addPositionalArgument(QStringLiteral("memory"),
        QStringLiteral("Radio memory: a raw 4096-byte image or a .dat "
                       "file (default: the default image)."),
        QStringLiteral("[memory]"));
    // An option with a third string takes a value and shows that string as its name in the help;
    // without one it is a plain switch. A fourth string is the default that value() returns when
    // the option is not given.
    parser.addOptions({
        {QStringLiteral("bands"), QStringLiteral("Band limits in 0.1 MHz."),
            QStringLiteral("l1,u1,l2,u2"), QStringLiteral("1360,1740,4000,4800")},
        {QStringLiteral("save"),
            QStringLiteral("Save the memory here after each write or test-mode Store."),
            QStringLiteral("file")},
        {QStringLiteral("test-mode"),
            QStringLiteral("Also answer the service test mode, entered with the entry code of "
                           "the settings; each Store is printed, and --save also saves after a "
                           "test session that stored.")},
        {QStringLiteral("silent"), QStringLiteral("Never answer.")},
        {QStringLiteral("wrong-first-byte"),
            QStringLiteral("Answer request N with a wrong first byte, once."), QStringLiteral("N")},
        {QStringLiteral("bad-replies-from"),
            QStringLiteral("Answer every request from request N on with a wrong first byte."),
            QStringLiteral("N")},
        {QStringLiteral("stop-after"), QStringLiteral("Answer N requests, then fall silent."),
            QStringLiteral("N")},
        {QStringLiteral("late"),
            QStringLiteral("Answer request N MS milliseconds late, once; the replies after it "
                           "wait their turn behind it."),
            QStringLiteral("N:MS")},
        {QStringLiteral("stray-byte"),
            QStringLiteral("Send one stray byte (0x06) after the reply to request N."),
            QStringLiteral("N")},
        {QStringLiteral("corrupt"),
            QStringLiteral("Store a wrong value at image address ADDR (hex) whenever a write "
                           "brings it."),
            QStringLiteral("ADDR")},
        {QStringLiteral("baud-pacing"), QStringLiteral("Pace replies at 2400 baud.")},
        {QStringLiteral("baud"), QStringLiteral("Baud rate for --baud-pacing."),
            QStringLiteral("rate"), QStringLiteral("2400")},
        {QStringLiteral("trace"), QStringLiteral("Print each message received.")},
    });
    // parse() only reports failure, whereas process() would print the error or help and end the
    // program itself.
    if (!parser.parse(arguments))
        return Failure {parser.errorText()};
    SimOptions options;
    // Answered before any value is checked, so "--help --late x" still shows the help. With both
    // options given, help wins.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        options.answer = parser.isSet(QStringLiteral("help"))
            ? parser.helpText()
            : QStringLiteral("zr47sim %1\n").arg(ProgramVersion);
        return options;
    }
    if (parser.positionalArguments().size() > 1)
        return Failure {QStringLiteral("only one memory file may be given")};

    options.memoryFile = parser.positionalArguments().value(0);
    options.saveFile = parser.value(QStringLiteral("save"));
    options.testMode = parser.isSet(QStringLiteral("test-mode"));
    options.silent = parser.isSet(QStringLiteral("silent"));
    options.trace = parser.isSet(QStringLiteral("trace"));
    // Without --bands this parses the declared default text, so typed and default limits take the
    // same path.
    const Result<BandLimits> limits = parseBands(parser.value(QStringLiteral("bands")));
    const Result<int> wrong = positiveOption(parser, QStringLiteral("wrong-first-byte"));
    const Result<int> stop = positiveOption(parser, QStringLiteral("stop-after"));
    const Result<int> bad = positiveOption(parser, QStringLiteral("bad-replies-from"));
    const Result<int> baud = positiveOption(parser, QStringLiteral("baud"));
    const Result<int> stray = positiveOption(parser, QStringLiteral("stray-byte"));
    const Result<std::pair<int, int>> late = parseLate(parser);
    // The pointers refer to the named results above, which outlive the loop. The order of the list
    // decides which message is shown: with both --bands and --late wrong, the user sees the one
    // about the bands.
    for (const QString *error : {limits ? nullptr : &limits.error(),
             wrong ? nullptr : &wrong.error(), stop ? nullptr : &stop.error(),
             bad ? nullptr : &bad.error(), baud ? nullptr : &baud.error(),
             stray ? nullptr : &stray.error(), late ? nullptr : &late.error()}) {
        if (error)
            return Failure {*error};
    }
    if (parser.isSet(QStringLiteral("corrupt"))) {
        bool ok = false;
        // Read as hex, so "1F0" means address 496. `ok` is needed because a failed conversion
        // returns 0, which is also a valid address.
        options.corruptAddress = parser.value(QStringLiteral("corrupt")).toInt(&ok, 16);
        if (!ok || options.corruptAddress < 0 || options.corruptAddress >= MemoryImage::Size)
            return Failure {QStringLiteral("--corrupt needs an image address 0..FFF in hex")};
    }
    // value() is taken only from here on, after the loop above has returned for any result that
    // holds an error.
    options.bands = limits.value();
    options.wrongFirstByteAt = wrong.value();
    options.stopAfter = stop.value();
    options.badRepliesFrom = bad.value();
    options.strayByteAfter = stray.value();
    std::tie(options.lateAt, options.lateByMs) = late.value();
    // The rate stays 0, meaning no pacing, unless --baud-pacing is given; --baud alone is checked
    // but changes nothing. The 2400 is repeated here because `baud` holds 0, not the declared
    // default, when --baud is absent.
    if (parser.isSet(QStringLiteral("baud-pacing")))
        options.pacingBaud = parser.isSet(QStringLiteral("baud")) ? baud.value() : 2400;
    return options;
}

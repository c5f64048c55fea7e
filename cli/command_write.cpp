#include "cli/command_write.h"

#include "cli/cli_support.h"
#include "cli/clone_runner.h"
#include "core/workspace.h"
#include "link/channel_frequency_texts.h"

#include <QTextStream>

int CommandWrite::run(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption port(u"port"_qs, u"port number 1..20 or device"_qs, u"P"_qs);
    const QCommandLineOption force(
        u"force"_qs, u"send channels outside the radio's bands as empty"_qs);
    parser.addOptions({port, force});
    if (!CliSupport::parse(parser, arguments, synopsis(), err))
        return UsageError;
    if (!parser.isSet(port) || parser.positionalArguments().size() != 1)
        return CliSupport::usageError(synopsis(), err);
    const auto image = CliSupport::loadImage(parser.positionalArguments().first(), err);
    if (!image)
        return Failed;
    Workspace workspace;
    workspace.replaceImage(*image, Workspace::Replacement::Clean);
    CloneRunner runner(workspace, err);
    runner.setSendEmptiedChannels(parser.isSet(force));
    const QString device = runner.resolvePort(parser.value(port));
    if (device.isEmpty())
        return Failed;
    const ChannelFrequencyTexts channels = ChannelFrequencyTexts::commitForWrite(workspace);
    return runner.run(device, CloneDirection::Write, channels) ? Success : runner.failureExitCode();
}

#include "cli/command_channels.h"

#include "channels/channel_table.h"
#include "cli/cli_support.h"
#include "core/workspace.h"

#include <QTextStream>

namespace {

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    return u'"' + quoted.replace(u"\""_qs, u"\"\""_qs) + u'"';
}

} // namespace

int CommandChannels::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption lang(u"lang"_qs, u"en or zh"_qs, u"LANG"_qs, u"en"_qs);
    parser.addOption(lang);
    if (!CliSupport::parse(parser, arguments, synopsis(), err))
        return UsageError;
    const QString language = parser.value(lang);
    if (parser.positionalArguments().size() != 1 || (language != u"en" && language != u"zh"))
        return CliSupport::usageError(synopsis(), err);
    const auto image = CliSupport::loadImage(parser.positionalArguments().first(), err);
    if (!image)
        return Failed;

    Workspace workspace;
    workspace.setLanguage(language == u"zh" ? 1 : 0);
    workspace.replaceImage(*image);
    const ChannelTable &table = workspace.channels();
    for (int row = 0; row < ChannelTable::RowCount; ++row) {
        QStringList fields;
        for (int column = 0; column < ChannelColumn::Count; ++column)
            fields.append(csvField(table.text(row, column)));
        out << fields.join(u',') << u'\n';
    }
    return Success;
}

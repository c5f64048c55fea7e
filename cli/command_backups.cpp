/*
 * Lists the stored backups, either as a JSON array for scripts or as an aligned table for people.
 * The store supplies the entries and both printers keep their order. The workspace holds no data
 * file here and only supplies the translated texts. Having no backups counts as success in both
 * forms.
 */
#include "cli/command_backups.h"

#include "cli/aligned_columns.h"
#include "cli/cli_support.h"
#include "model/edits/workspace.h"
#include "model/formats/backup_store.h"
#include "model/texts/command_line_text_ids.h"
#include "model/texts/text_ids.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace {

QJsonDocument backupsJson(const QList<BackupStore::Entry> &entries)
{
    QJsonArray backups;
    for (const BackupStore::Entry &entry : entries) {
        // The record's own fields come first; path and when are then inserted, and would replace
        // fields of the same name.
        QJsonObject backup = entry.record.toJson();
        backup.insert(u"path"_qs, entry.path);
        // Converted to UTC with milliseconds, so scripts get times that do not depend on the local
        // zone. The table prints the entry's time without this conversion.
        backup.insert(u"when"_qs, entry.when.toUTC().toString(Qt::ISODateWithMs));
        backups.append(backup);
    }
    return QJsonDocument(backups);
}

void printTable(
    const Workspace &workspace, const QList<BackupStore::Entry> &entries, QTextStream &out)
{
    // The inner braces make the headings the first row. Each later row must list its cells in this
    // same order: date and time, reason, band, port, cable, file.
    QList<QStringList> rows {{workspace.loadText(TextId::BackupDateColumn) + u' '
            + workspace.loadText(TextId::BackupTimeColumn),
        workspace.loadText(TextId::BackupReasonColumn),
        workspace.loadText(TextId::BackupBandColumn), workspace.loadText(TextId::BackupPortColumn),
        workspace.loadText(TextId::BackupCableColumn),
        workspace.loadText(TextId::BackupFileColumn)}};
    for (const BackupStore::Entry &entry : entries) {
        const BackupRecord &record = entry.record;
        rows.append({entry.when.toString(u"yyyy-MM-dd HH:mm:ss"_qs),
            workspace.loadText(BackupRecord::reasonTextId(record.reason)), record.bandText(),
            record.port.isEmpty() ? u"-"_qs : record.port,
            record.usbSerial.isEmpty() ? u"-"_qs : record.usbSerial, entry.path});
    }
    AlignedColumns::print(rows, out);
}

} // namespace

int CommandBackups::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption json(u"json"_qs, u"JSON for scripts"_qs);
    parser.addOption(json);
    if (const auto ended = CliSupport::parse(parser, arguments, *this, out, err))
        return *ended;
    if (!parser.positionalArguments().isEmpty())
        return CliSupport::usageError(*this, err);
    const Workspace workspace;
    const BackupStore store;
    const QList<BackupStore::Entry> entries = store.list();
    if (parser.isSet(json)) {
        CliSupport::printJson(backupsJson(entries), out);
        return Success;
    }
    // The notice goes to the error stream, leaving standard output empty for a pipe. The JSON form
    // has returned by now, and prints an empty array in this case.
    if (entries.isEmpty())
        err << workspace.loadText(TextId::NoBackups) << u'\n';
    else
        printTable(workspace, entries, out);
    return Success;
}

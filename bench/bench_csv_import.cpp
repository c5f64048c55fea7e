// Import of channel lists at the largest accepted size: a 1 MB list of distinct channels, one row
// for each Location from 1 on, read, placed and written as one step (the 128 rows of the radio's
// channels taken, every row past channel 128 refused as not a channel); a list of the most rows
// accepted (each of one field, every one refused with its reason), and a 1 MB file of such rows,
// refused by its row count; then a 100 MB file, which must be refused by its size before it is
// read; and a paste on the grid of 1 MB of text, as grid rows and as a channel list (the rows
// past channel 128 counted). Prints the median time of each and the growth of the peak memory of
// the process, and checks what became of the rows.
#include "bench_checks.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_import.h"
#include "model/formats/channel_paste.h"
#include "model/texts/text_ids.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

const int Runs = Bench::runs(15);

// The peak resident memory of the process in kilobytes (VmHWM).
long peakKilobytes()
{
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Channels at Locations 1, 2, ... up to `size` bytes, each on its own frequency of the default
// model's band (400 MHz and up, 12.5 kHz apart) with its own name.
QByteArray channelList(qsizetype size)
{
    QByteArray bytes = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                       "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\r\n";
    for (int row = 0; bytes.size() < size - 120; ++row) {
        const int f10 = 40000000 + row * 1250;
        bytes += QByteArray::number(row + 1) + ",CH" + QByteArray::number(row) + ","
            + QByteArray::number(f10 / 100000) + "."
            + QByteArray::number(f10 % 100000).rightJustified(5, '0')
            + ",+,5.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,Low,BCL=ON note\r\n";
    }
    return bytes;
}

// The most rows a list may have, each one field, then the same shape at 1 MB (refused).
QByteArray shortRows(qsizetype rows)
{
    QByteArray bytes = "Location,Frequency\n";
    for (qsizetype row = 0; row < rows; ++row)
        bytes += "1\n";
    return bytes;
}

double medianMs(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// What became of an import's rows: those not refused, those refused as not a channel 1..128, and
// all of them; nothing when the file was refused.
struct ImportOutcome
{
    bool opened = false;
    int accepted = 0;
    int notAChannel = 0;
    int rows = 0;
    int programmed = 0; // channels programmed afterwards
};

ImportOutcome outcomeOf(const Workspace &workspace, const ChannelImport &import)
{
    ImportOutcome outcome {true};
    const QString notAChannel = workspace.loadText(TextId::CsvNotAChannel);
    for (const ChannelImport::Row &row : import.rows()) {
        ++outcome.rows;
        if (row.fate != ChannelImport::Fate::Refused)
            ++outcome.accepted;
        else if (row.notes.size() == 1 && row.notes.first().reason == notAChannel)
            ++outcome.notAChannel;
    }
    for (const Channel &channel : workspace.channels())
        outcome.programmed += channel.isProgrammed();
    return outcome;
}

ImportOutcome measureImport(const char *what, const QByteArray &bytes)
{
    const long before = peakKilobytes();
    QList<double> times;
    ImportOutcome outcome;
    for (int run = 0; run < Runs; ++run) {
        Workspace workspace;
        QElapsedTimer timer;
        timer.start();
        auto import = ChannelImport::open(workspace, bytes);
        if (import)
            import.value().applyAll(workspace.loadText(TextId::ImportCsvStep));
        times.append(double(timer.nsecsElapsed()) / 1e6);
        if (import)
            outcome = outcomeOf(workspace, import.value());
        else if (run == 0)
            std::printf("  (%s)\n", qPrintable(import.error()));
    }
    std::printf("%-34s %7lld bytes, %6d rows (%d taken, %d refused as not a channel): %.1f ms "
                "median, peak memory +%.1f MB\n",
        what, static_cast<long long>(bytes.size()), outcome.rows, outcome.accepted,
        outcome.notAChannel, medianMs(times), double(peakKilobytes() - before) / 1024.0);
    return outcome;
}

bool measureRefusal(const QString &path)
{
    QList<double> times;
    QString error;
    bool refused = true;
    for (int run = 0; run < Runs; ++run) {
        Workspace workspace;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QElapsedTimer timer;
        timer.start();
        const auto import = ChannelImport::open(workspace, file);
        times.append(double(timer.nsecsElapsed()) / 1e6);
        error = import ? u"(taken)"_qs : import.error();
        refused = refused && !import;
    }
    std::printf(
        "%-34s %.3f ms median: %s\n", "100 MB file refused", medianMs(times), qPrintable(error));
    return refused;
}

// Rows of the grid's texts, tab-separated, up to `size` characters.
QString gridRows(qsizetype size)
{
    const QString row = u"446.00625\t446.00625\t88.5\tNone\tHigh\tWide\tYes\tOff\tOff\tPMR\n"_qs;
    QString text;
    while (text.size() + row.size() <= size)
        text += row;
    return text;
}

// The channels pasted and the rows lost past channel 128.
std::pair<int, int> measurePaste(const char *what, const QString &text)
{
    const long before = peakKilobytes();
    QList<double> times;
    QMimeData data;
    data.setText(text);
    int written = 0;
    int lost = 0;
    for (int run = 0; run < Runs; ++run) {
        Workspace workspace;
        QElapsedTimer timer;
        timer.start();
        const ChannelPaste paste = ChannelPaste::plan(workspace, data, 1, 1);
        written = paste.apply(workspace, workspace.loadText(TextId::PasteStep));
        lost = paste.lostRows();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%-34s %7lld chars, %d pasted, %d lost: %.1f ms median, peak memory +%.1f MB\n",
        what, static_cast<long long>(text.size()), written, lost, medianMs(times),
        double(peakKilobytes() - before) / 1024.0);
    return {written, lost};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray list = channelList(CsvDialect::MaxFileBytes);
    const int listRows = static_cast<int>(list.count('\n')) - 1;
    const ImportOutcome full = measureImport("1 MB channel list", list);
    Bench::check(full.accepted == ChannelCount && full.programmed == ChannelCount,
        "the 1 MB list fills the 128 channels");
    Bench::check(full.rows == listRows && full.notAChannel == listRows - ChannelCount,
        "every row past channel 128 is refused as not a channel, and only those");
    const ImportOutcome most
        = measureImport("20000 one-field rows", shortRows(ChannelImport::MaxRows));
    Bench::check(most.opened && most.rows == ChannelImport::MaxRows && most.accepted == 0,
        "the list of the most rows is read and every row refused");
    const ImportOutcome tooMany = measureImport(
        "1 MB of one-field rows (refused)", shortRows(CsvDialect::MaxFileBytes / 2 - 20));
    Bench::check(!tooMany.opened, "a 1 MB file of one-field rows is refused by its row count");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"huge.csv"_qs);
    QFile huge(path);
    if (!huge.open(QIODevice::WriteOnly) || !huge.resize(100LL * 1024 * 1024))
        return 1;
    huge.close();
    Bench::check(measureRefusal(path), "the 100 MB file is refused");
    const auto [gridPasted, gridLost]
        = measurePaste("1 MB of grid rows pasted", gridRows(CsvDialect::MaxFileBytes));
    Bench::check(gridPasted == ChannelCount && gridLost > 0,
        "the grid rows fill the 128 channels and the rest are counted as lost");
    const auto [listPasted, listLost]
        = measurePaste("1 MB channel list pasted", QString::fromUtf8(list));
    Bench::check(listPasted == ChannelCount && listLost == listRows - ChannelCount,
        "the pasted list fills the 128 channels and counts every row past them");
    return Bench::exitCode();
}

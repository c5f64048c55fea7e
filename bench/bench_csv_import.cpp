// Import of channel lists at the largest accepted size: a 1 MB list of channel rows read,
// placed and written as one step, a list of the most rows accepted (each of one field, every
// one refused with its reason), and a 1 MB file of such rows, refused by its row count; then a
// 100 MB file, which must be refused by its size before it is read; and a paste on the grid of
// 1 MB of text, as grid rows and as a channel list (the rows past channel 128 counted). Prints
// the median time of each and the growth of the peak memory of the process.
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

namespace {

constexpr int Runs = 15;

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

QByteArray channelList(qsizetype size)
{
    QByteArray bytes = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                       "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\r\n";
    for (int row = 0; bytes.size() < size - 120; ++row) {
        bytes += QByteArray::number(row % 128 + 1) + ",CH" + QByteArray::number(row % 1000)
            + ",446.00625,+,5.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,Low,"
              "BCL=ON note\r\n";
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

void measureImport(const char *what, const QByteArray &bytes)
{
    const long before = peakKilobytes();
    QList<double> times;
    int rows = 0;
    for (int run = 0; run < Runs; ++run) {
        Workspace ws;
        QElapsedTimer timer;
        timer.start();
        auto import = ChannelImport::open(ws, bytes);
        if (import) {
            import.value().applyAll(ws.loadText(TextId::ImportCsvStep));
            rows = static_cast<int>(import.value().rows().size());
        }
        times.append(double(timer.nsecsElapsed()) / 1e6);
        if (!import && run == 0)
            std::printf("  (%s)\n", qPrintable(import.error()));
    }
    std::printf("%-34s %7lld bytes, %6d rows: %.1f ms median, peak memory +%.1f MB\n", what,
        static_cast<long long>(bytes.size()), rows, medianMs(times),
        double(peakKilobytes() - before) / 1024.0);
}

void measureRefusal(const QString &path)
{
    QList<double> times;
    QString error;
    for (int run = 0; run < Runs; ++run) {
        Workspace ws;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QElapsedTimer timer;
        timer.start();
        const auto import = ChannelImport::open(ws, file);
        times.append(double(timer.nsecsElapsed()) / 1e6);
        error = import ? u"(taken)"_qs : import.error();
    }
    std::printf(
        "%-34s %.3f ms median: %s\n", "100 MB file refused", medianMs(times), qPrintable(error));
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

void measurePaste(const char *what, const QString &text)
{
    const long before = peakKilobytes();
    QList<double> times;
    QMimeData data;
    data.setText(text);
    int written = 0;
    int lost = 0;
    for (int run = 0; run < Runs; ++run) {
        Workspace ws;
        QElapsedTimer timer;
        timer.start();
        const ChannelPaste paste = ChannelPaste::plan(ws, data, 1, 1);
        written = paste.apply(ws, ws.loadText(TextId::PasteStep));
        lost = paste.lostRows();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%-34s %7lld chars, %d pasted, %d lost: %.1f ms median, peak memory +%.1f MB\n",
        what, static_cast<long long>(text.size()), written, lost, medianMs(times),
        double(peakKilobytes() - before) / 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    measureImport("1 MB channel list", channelList(CsvDialect::MaxFileBytes));
    measureImport("20000 one-field rows", shortRows(ChannelImport::MaxRows));
    measureImport("1 MB of one-field rows (refused)", shortRows(CsvDialect::MaxFileBytes / 2 - 20));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"huge.csv"_qs);
    QFile huge(path);
    if (!huge.open(QIODevice::WriteOnly) || !huge.resize(100LL * 1024 * 1024))
        return 1;
    huge.close();
    measureRefusal(path);
    measurePaste("1 MB of grid rows pasted", gridRows(CsvDialect::MaxFileBytes));
    measurePaste(
        "1 MB channel list pasted", QString::fromUtf8(channelList(CsvDialect::MaxFileBytes)));
    return 0;
}

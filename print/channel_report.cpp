#include "print/channel_report.h"

#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/edits/workspace.h"
#include "model/formats/file_replacement.h"
#include "model/image/radio_model.h"
#include "model/settings/settings_summary.h"
#include "model/texts/text_ids.h"
#include "print/pdf_text_map.h"
#include "print/settings_pages.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Printed column widths in parts of the page width, by the channel window's widths; OPTION
// (compander, scrambler), hidden on screen, is printed too.
constexpr double Widths[ChannelColumn::Count] = {5, 11, 11, 9, 9, 9, 9, 9, 0, 7, 7, 9, 10};

// The face Chinese text is printed in. Without it the font fallback picks the Japanese variant
// of the CJK font, whose glyphs for characters like 高 and 无 are mapped back to Kangxi
// radicals, so that a search or copy in the PDF finds other characters than those printed.
const QString SimplifiedChineseFace = u"Noto Sans CJK SC"_qs;

// Chinese is printed in its own face and writes its dates with 年月日; every other language
// takes the face's own glyphs and the date as the system writes it.
bool isChinese(const Workspace &workspace)
{
    return workspace.texts().languageCodes().value(workspace.state().language).startsWith(u"zh");
}

struct Layout
{
    QRectF page;
    double line = 0; // height of a text line
    double rowHeight = 0;
    int rowsPerPage = 0;
};

Layout layoutFor(QPainter &painter, const QRectF &page)
{
    Layout layout;
    layout.page = page;
    layout.line = QFontMetricsF(painter.font(), painter.device()).height();
    layout.rowHeight = layout.line * 1.4;
    // Header line, a gap, the column titles; the page number at the foot.
    const double fixed = layout.line * 3 + layout.rowHeight + layout.line * 2;
    layout.rowsPerPage = qMax(1, static_cast<int>((page.height() - fixed) / layout.rowHeight));
    return layout;
}

void drawRow(QPainter &painter, const Layout &layout, double y, const QStringList &cells, bool bold)
{
    const QList<int> columns = ChannelReport::printedColumns();
    double total = 0;
    for (int c : columns)
        total += Widths[c];
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
    double x = layout.page.left();
    for (int i = 0; i < columns.size(); ++i) {
        const double width = layout.page.width() * Widths[columns[i]] / total;
        const QRectF cell(x, y, width, layout.rowHeight);
        painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignCenter, cells.value(i));
        x += width;
    }
    painter.drawLine(QPointF(layout.page.left(), y + layout.rowHeight),
        QPointF(layout.page.right(), y + layout.rowHeight));
    font.setBold(false);
    painter.setFont(font);
}

// The column titles and the channels of channel page `page`.
void drawChannels(QPainter &painter, const Layout &layout, const QStringList &titles,
    const QList<QStringList> &channels, int page)
{
    double y = layout.page.top() + layout.line * 2;
    drawRow(painter, layout, y, titles, true);
    y += layout.rowHeight;
    const qsizetype end = qMin<qsizetype>(channels.size(), (page + 1) * layout.rowsPerPage);
    for (qsizetype i = qsizetype(page) * layout.rowsPerPage; i < end; ++i) {
        drawRow(painter, layout, y, channels[i], false);
        y += layout.rowHeight;
    }
}

} // namespace

ChannelReport::ChannelReport(const Workspace &workspace, QDateTime printedAt)
    : m_workspace(workspace)
    , m_printedAt(std::move(printedAt))
{
}

QList<int> ChannelReport::printedColumns()
{
    QList<int> columns;
    for (int c = 0; c < ChannelColumn::Count; ++c) {
        if (c != ChannelColumn::BeatShift)
            columns.append(c);
    }
    return columns;
}

QString ChannelReport::pageHeader() const
{
    const AppState &state = m_workspace.state();
    const QString variant = RadioModel::isVhf(state.model) ? u"VHF"_qs : u"UHF"_qs;
    const QDate date = m_printedAt.date();
    const QString printedOn = isChinese(m_workspace)
        ? u"%1年%2月%3日"_qs.arg(date.year()).arg(date.month()).arg(date.day())
        : QLocale().toString(date, QLocale::ShortFormat);
    return QStringLiteral("%1   ZR47(%2) %3   %4")
        .arg(QFileInfo(state.fileName).fileName(), variant, RadioModel::bandText(state.model),
            printedOn);
}

QStringList ChannelReport::columnTitles() const
{
    const ChannelFormat format(m_workspace.texts(), m_workspace.state().language);
    QStringList titles;
    for (int c : printedColumns())
        titles.append(format.headerText(c));
    return titles;
}

QList<QStringList> ChannelReport::rows() const
{
    const ChannelFormat format(m_workspace.texts(), m_workspace.state().language);
    QList<QStringList> rows;
    const ChannelList &channels = m_workspace.channels();
    for (int number = 1; number <= ChannelCount; ++number) {
        const Channel &channel = channels[number - 1];
        if (!channel.isProgrammed())
            continue;
        // The channel number says which memory a row is, as empty channels are left out.
        QStringList cells;
        for (int c : printedColumns())
            cells.append(
                c == ChannelColumn::Number ? QString::number(number) : format.text(channel, c));
        rows.append(cells);
    }
    return rows;
}

bool ChannelReport::render(QPagedPaintDevice &device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Spacing other than the default keeps "ff" and "fl" as letters, so that a search in the
    // PDF for "Off" or a file name finds them.
    QFont font = painter.font();
    font.setLetterSpacing(QFont::PercentageSpacing, 100.01);
    if (isChinese(m_workspace))
        font.setFamilies({QFontInfo(font).family(), SimplifiedChineseFace});
    painter.setFont(font);
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const Layout layout = layoutFor(painter, QRectF(QPointF(0, 0), page.size()));
    const QList<QStringList> channels = rows();
    const int channelPages = qMax(
        1, static_cast<int>((channels.size() + layout.rowsPerPage - 1) / layout.rowsPerPage));
    const QRectF below = layout.page.adjusted(0, layout.line * 2, 0, -layout.line * 2);
    const SettingsPages settings(SettingsSummary::sections(m_workspace), below, layout.rowHeight);
    const int pages = channelPages + settings.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        painter.drawText(
            QRectF(layout.page.left(), layout.page.top(), layout.page.width(), layout.line),
            Qt::AlignLeft | Qt::AlignVCenter, pageHeader());
        if (p < channelPages)
            drawChannels(painter, layout, columnTitles(), channels, p);
        else
            settings.drawPage(painter, p - channelPages);
        painter.drawText(QRectF(layout.page.left(), layout.page.bottom() - layout.line,
                             layout.page.width(), layout.line),
            Qt::AlignCenter, QStringLiteral("%1 / %2").arg(p + 1).arg(pages));
    }
    return painter.end();
}

Result<QByteArray> ChannelReport::pdf() const
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        pdf.setTitle(QFileInfo(m_workspace.state().fileName).fileName());
        pdf.setCreator(u"ZR47"_qs);
        if (!render(pdf))
            return Failure {m_workspace.loadText(TextId::PdfNotWritten)};
    } // the writer finishes the file as it goes
    mapRadicalsToCharacters(bytes);
    return bytes;
}

Result<void> ChannelReport::writePdf(const QString &path) const
{
    const Result<QByteArray> bytes = pdf();
    if (!bytes)
        return Failure {bytes.error()};
    // As a data file is saved: a failed export leaves the file that was there.
    return replaceFile(path, bytes.value(), m_workspace.state().language);
}

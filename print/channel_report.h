#pragma once

#include "model/common/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class Workspace;

// The printed channel list: every programmed channel with the columns the channel window shows
// and OPTION, in the current language, on as many pages as it takes. Each page carries the file
// name, the model and band, the date and its page number; a channel row is never split across
// pages. After the channels come the radio settings, as the settings dialogs show them
// (SettingsPages). The window prints, previews and exports it as PDF, and zr47ctl prints it without
// a display.
class ChannelReport
{
public:
    explicit ChannelReport(
        const Workspace &workspace, QDateTime printedAt = QDateTime::currentDateTime());

    // Lays the report out on the device's pages; false when the device cannot be painted on.
    bool render(QPagedPaintDevice &device) const;
    // The report as the bytes of a PDF file; the reason when it could not be laid out.
    Result<QByteArray> pdf() const;
    // Writes the report as a PDF file, replacing the file at `path` only once all of it is
    // written (a failure leaves the old file); the reason when it could not be written.
    Result<void> writePdf(const QString &path) const;

    // The grid columns on paper: those the channel window shows, and OPTION.
    static QList<int> printedColumns();
    // The header line of every page, before the page number.
    QString pageHeader() const;
    QStringList columnTitles() const;
    // The programmed channels, each as the texts of the printed columns, its number first.
    QList<QStringList> rows() const;

private:
    const Workspace &m_workspace;
    QDateTime m_printedAt;
};

#include "file_size_limit.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/settings/settings_script.h"
#include "print/channel_report.h"
#include "test_images.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The printed channel list, read back from the PDF it makes as a person would read the paper.
class TestChannelReport : public QObject
{
    Q_OBJECT

private slots:
    void everyChannelOnceWithTheHeaderOnEachPage_data();
    void everyChannelOnceWithTheHeaderOnEachPage();
    void emptyImagePrintsOneChannelPage();
    void settingsSummaryFollowsTheChannels_data();
    void settingsSummaryFollowsTheChannels();
    void failedExportLeavesTheOldFile();

private:
    QStringList pages(const QString &pdf);
    QTemporaryDir m_dir;
};

// The text of each page, through poppler's pdftotext.
QStringList TestChannelReport::pages(const QString &pdf)
{
    QProcess text;
    text.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    if (!text.waitForFinished(20000) || text.exitCode() != 0)
        return {};
    QStringList split = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f');
    if (!split.isEmpty() && split.last().trimmed().isEmpty())
        split.removeLast();
    return split;
}

void TestChannelReport::everyChannelOnceWithTheHeaderOnEachPage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("rxTitle");
    QTest::addColumn<QString>("optionTitle");
    QTest::addColumn<QString>("date");
    QTest::newRow("English") << 0 << u"Rx Freq"_qs << u"OPTION"_qs
                             << QLocale().toString(QDate(2026, 3, 4), QLocale::ShortFormat);
    QTest::newRow("Chinese") << 1 << u"接收频率"_qs << u"可选"_qs << u"2026年3月4日"_qs;
}

void TestChannelReport::everyChannelOnceWithTheHeaderOnEachPage()
{
    QFETCH(int, language);
    QFETCH(QString, rxTitle);
    QFETCH(QString, optionTitle);
    QFETCH(QString, date);
    Workspace workspace;
    workspace.setLanguage(language);
    MemoryImage image = programmedImage();
    image.write(ChannelRecord::address(3), QByteArray(ChannelRecord::Size, '\xFF'));
    workspace.replaceImage(image, Workspace::Replacement::Clean);
    workspace.setFileName(u"/data/fleet.dat"_qs);
    const QString pdf = m_dir.filePath(u"report%1.pdf"_qs.arg(language));
    QVERIFY(
        ChannelReport(workspace, QDateTime(QDate(2026, 3, 4), QTime(9, 30))).writePdf(pdf).ok());
    const QStringList text = pages(pdf);
    QVERIFY2(text.size() > 1, "pdftotext read no pages");
    QVERIFY(text.first().contains(optionTitle));
    for (int p = 0; p < text.size(); ++p) {
        QVERIFY(text[p].contains(u"fleet.dat"_qs));
        QVERIFY2(text[p].contains(date), qPrintable(text[p].left(200)));
        QVERIFY(text[p].contains(u"ZR47(UHF) 400 - 470(MHz)"_qs));
        // The last page holds the settings summary.
        QCOMPARE(text[p].contains(rxTitle), p < text.size() - 1);
        QVERIFY(text[p].contains(QRegularExpression(u"%1 ?/ ?%2"_qs.arg(p + 1).arg(text.size()))));
    }
    const QString all = text.join(u'\n');
    for (int n = 1; n <= 128; ++n) {
        const QString name = u"CH%1"_qs.arg(n, 3, 10, QLatin1Char('0'));
        QCOMPARE(all.count(name), n == 3 ? 0 : 1); // channel 3 is empty
    }
    if (language == 1) {
        // Chinese text in the Simplified Chinese face, not the Japanese variant of the font.
        QProcess fonts;
        fonts.start(u"pdffonts"_qs, {pdf});
        QVERIFY(fonts.waitForFinished(20000));
        const QByteArray faces = fonts.readAllStandardOutput();
        QVERIFY2(faces.contains("CJKsc") && !faces.contains("CJKjp"), faces.constData());
    }
    // A row stays whole, its number first: the number, RX frequency and name are on one line of
    // one page; after the empty channel the next row still says which channel it is.
    const auto row = [&all](const QString &pattern) {
        return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(all);
    };
    QVERIFY(row(u"^ *2 +136\\.01250 .* CH002"_qs).hasMatch());
    QVERIFY(row(u"^ *4 +136\\.03750 .* CH004"_qs).hasMatch());
    QVERIFY(row(u"^ *128 +.* CH128"_qs).hasMatch());
}

// No channels: the page of column titles, then the settings.
void TestChannelReport::emptyImagePrintsOneChannelPage()
{
    Workspace workspace;
    const QString pdf = m_dir.filePath(u"empty.pdf"_qs);
    QVERIFY(ChannelReport(workspace).writePdf(pdf).ok());
    const QStringList text = pages(pdf);
    QCOMPARE(text.size(), 2);
    QVERIFY(text[0].contains(QRegularExpression(u"1 ?/ ?2"_qs)));
    QVERIFY(text[1].contains(u"Optional Features"_qs));
}

void TestChannelReport::settingsSummaryFollowsTheChannels_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("lines"); // each a caption and its value on one line
    QTest::newRow("English") << 0
                             << QStringList {u"Optional Features"_qs, u"TOT +5m"_qs,
                                    u"VOX inhibit on Receive +On"_qs, u"Current +145\\.5"_qs,
                                    u"Key Assignment"_qs, u"P2 +TDR"_qs,
                                    u"Nonstandard CTS/DCS +On"_qs, u"QT001 +88\\.5"_qs,
                                    u"DT016 +754"_qs, u"PowOn Password +On"_qs};
    QTest::newRow("Chinese") << 1
                             << QStringList {u"可选功能"_qs, u"接收时禁止VOX +开"_qs,
                                    u"QT001 +88\\.5"_qs, u"P2 +TDR"_qs, u"自动关机\\[小时\\]"_qs,
                                    u"信道显示"_qs, u"哔音"_qs};
}

// The radio-wide settings come after the channels on pages of their own, each value beside
// the caption its dialog shows, as zr47ctl settings reads them; the password stays off paper.
void TestChannelReport::settingsSummaryFollowsTheChannels()
{
    QFETCH(int, language);
    QFETCH(QStringList, lines);
    Workspace workspace;
    workspace.setLanguage(language);
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    SettingsScript script(workspace);
    for (const auto &[key, value] : {std::pair {u"tot"_qs, u"5m"_qs}, {u"vox-inhibit"_qs, u"on"_qs},
             {u"vfo-a.freq"_qs, u"145.5"_qs}, {u"key-p2"_qs, u"TDR"_qs},
             {u"user-tones"_qs, u"on"_qs}, {u"qt01"_qs, u"88.5"_qs}, {u"dt16"_qs, u"754"_qs},
             {u"password-on"_qs, u"on"_qs}, {u"password"_qs, u"9087"_qs}})
        QVERIFY2(!script.set(key, value), qPrintable(key));
    workspace.edit({}, [&](MemoryImage &image) { script.store(image); });
    const QString pdf = m_dir.filePath(u"summary%1.pdf"_qs.arg(language));
    QVERIFY(ChannelReport(workspace).writePdf(pdf).ok());
    const QStringList text = pages(pdf);
    QVERIFY(text.size() > 1);
    QVERIFY(text.first().contains(u"CH001"_qs));
    const QString &summary = text.last();
    QVERIFY(!summary.contains(u"CH128"_qs));
    for (const QString &line : lines)
        QVERIFY2(summary.contains(QRegularExpression(line)), qPrintable(line));
    // Searched or copied, the text is the characters printed: no Kangxi radical in their place.
    QVERIFY(!summary.contains(QRegularExpression(u"[\\x{2E80}-\\x{2FDF}]"_qs)));
    QVERIFY(summary.contains(u"******"_qs));
    QVERIFY(!text.join(u'\n').contains(u"9087"_qs));
}

// Export goes through a temporary file beside the target: a write the system refuses half-way
// ("File too large") leaves the PDF that was there byte for byte and says why.
void TestChannelReport::failedExportLeavesTheOldFile()
{
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    const QString pdf = m_dir.filePath(u"kept.pdf"_qs);
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old report");
    old.close();
    Result<void> written;
    {
        const FileSizeLimit limit(1024);
        written = ChannelReport(workspace).writePdf(pdf);
    }
    QVERIFY(!written.ok());
    QVERIFY2(written.error().contains(u"too large"_qs), qPrintable(written.error()));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old report"));
    QCOMPARE(
        QDir(m_dir.path()).entryList({u"kept*"_qs}, QDir::Files), QStringList {u"kept.pdf"_qs});
    // A folder in the target's place is refused and left alone.
    QVERIFY(QDir(m_dir.path()).mkdir(u"folder.pdf"_qs));
    QVERIFY(!ChannelReport(workspace).writePdf(m_dir.filePath(u"folder.pdf"_qs)).ok());
}

QTEST_MAIN(TestChannelReport)
#include "test_channel_report.moc"

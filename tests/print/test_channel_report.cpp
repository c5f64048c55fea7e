#include "core/workspace.h"
#include "print/channel_report.h"
#include "test_images.h"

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
    void emptyImagePrintsOnePage();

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
    // Compatibility forms (a CJK glyph mapped to its radical's code point) read as the text.
    QStringList split = QString::fromUtf8(text.readAllStandardOutput())
                            .normalized(QString::NormalizationForm_KC)
                            .split(u'\f');
    if (!split.isEmpty() && split.last().trimmed().isEmpty())
        split.removeLast();
    return split;
}

void TestChannelReport::everyChannelOnceWithTheHeaderOnEachPage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("rxTitle");
    QTest::newRow("English") << 0 << u"Rx Freq"_qs;
    QTest::newRow("Chinese") << 1 << u"接收频率"_qs;
}

void TestChannelReport::everyChannelOnceWithTheHeaderOnEachPage()
{
    QFETCH(int, language);
    QFETCH(QString, rxTitle);
    Workspace ws;
    ws.setLanguage(language);
    ws.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    ws.setFileName(u"/data/fleet.dat"_qs);
    const QString pdf = m_dir.filePath(u"report%1.pdf"_qs.arg(language));
    QVERIFY(ChannelReport(ws).writePdf(pdf));
    const QStringList text = pages(pdf);
    QVERIFY2(text.size() > 1, "pdftotext read no pages");
    for (int p = 0; p < text.size(); ++p) {
        QVERIFY(text[p].contains(u"fleet.dat"_qs));
        QVERIFY(text[p].contains(u"ZR47(UHF) 400 - 470(MHz)"_qs));
        QVERIFY(text[p].contains(rxTitle));
        QVERIFY(text[p].contains(QRegularExpression(u"%1 ?/ ?%2"_qs.arg(p + 1).arg(text.size()))));
    }
    const QString all = text.join(u'\n');
    for (int n = 1; n <= 128; ++n) {
        const QString name = u"CH%1"_qs.arg(n, 3, 10, QLatin1Char('0'));
        QCOMPARE(all.count(name), 1);
    }
    // A row stays whole: its RX frequency and its name are on one line of one page.
    QVERIFY(QRegularExpression(u"136\\.01250 .* CH002"_qs).match(all).hasMatch());
}

void TestChannelReport::emptyImagePrintsOnePage()
{
    Workspace ws;
    const QString pdf = m_dir.filePath(u"empty.pdf"_qs);
    QVERIFY(ChannelReport(ws).writePdf(pdf));
    const QStringList text = pages(pdf);
    QCOMPARE(text.size(), 1);
    QVERIFY(text[0].contains(QRegularExpression(u"1 ?/ ?1"_qs)));
}

QTEST_MAIN(TestChannelReport)
#include "test_channel_report.moc"

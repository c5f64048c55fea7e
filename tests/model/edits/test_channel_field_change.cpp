/*
 * Exercises ChannelFieldChange in its two stages: plan() works out an outcome for each channel
 * given, and apply() stores such a plan as one undo step. The table test stops at the plan, turns
 * it into lines of text with outcomes() and compares those with the row. The other test applies
 * plans and checks the count returned, the name of the step and the image after undo. Both start
 * from the channels that program() stores, and each table row gets a workspace of its own.
 */
#include "model/channels/channel_format.h"
#include "model/edits/channel_edits.h"
#include "model/edits/channel_field_change.h"
#include "model/edits/workspace.h"

#include <QTest>

using Fate = ChannelFieldChange::Fate;

// Changes of chosen fields of chosen channels: the fields named change, every other field of
// each channel stays, and what cannot be done is said per channel.
class TestChannelFieldChange : public QObject
{
    Q_OBJECT

private slots:
    void changes_data();
    void changes();
    void applyIsOneNamedStep();
};

namespace {

// Channels 1, 2 and 4 of a 400-470 MHz radio are programmed; 3 is empty.
void program(Workspace &workspace)
{
    // The list counts from 0 and channels from 1, so at(3) is channel 4.
    ChannelList channels = workspace.channels();
    channels.at(0) = Channel::programmedAt(44600000);
    channels.at(0).name = u"ALPHA"_qs;
    // Channel 1 differs from the default High, so a row that sets Low has one channel to leave
    // unchanged and one to change.
    channels.at(0).power = Channel::Power::Low;
    channels.at(1) = Channel::programmedAt(44610000);
    channels.at(1).name = u"BRAVO"_qs;
    channels.at(3) = Channel::programmedAt(44620000);
    // A failing QVERIFY returns from this helper only; the calling test is marked as failed but
    // runs on.
    QVERIFY(ChannelEdits(workspace).replaceAll(channels, InterfaceText(u"setup"_qs)));
}

QString fateWord(Fate fate)
{
    // The words are picked by the enumerator's value, so they have to stand in the order in which
    // Fate declares its values.
    static const char16_t *const words[] = {u"changed", u"unchanged", u"skipped", u"refused"};
    return QString::fromUtf16(words[static_cast<int>(fate)]);
}

// "N fate RX|TX|Dec|Enc|Power|Band|Scan|BCL|VOX|OPTION|Name" (cells for a channel changed),
// then each note as its line.
QStringList outcomes(const Workspace &workspace, const QList<ChannelFieldChange::Outcome> &plan)
{
    // The cells are written in the workspace's current language, which is English in the table
    // rows.
    const ChannelFormat format(workspace.texts(), workspace.state().language);
    QStringList lines;
    for (const ChannelFieldChange::Outcome &outcome : plan) {
        QString line = QString::number(outcome.number) + u' ' + fateWord(outcome.fate);
        if (outcome.fate == Fate::Changed) {
            QStringList cells;
            for (int c = ChannelColumn::Rx; c < ChannelColumn::Count; ++c) {
                if (c != ChannelColumn::BeatShift)
                    cells.append(format.text(outcome.after, c));
            }
            line += u' ' + cells.join(u'|');
        }
        lines.append(line);
        for (const ChannelFieldChange::Note &note : outcome.notes)
            lines.append(ChannelFieldChange::describe(workspace, outcome.number, note));
    }
    return lines;
}

} // namespace

void TestChannelFieldChange::changes_data()
{
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<QStringList>("outcomes");
    // The cells from Band to OPTION at their defaults. The closing bar lets a name follow, and a
    // channel without a name ends on it.
    const QString rest = u"Wide|Yes|Off|Off|Off|"_qs;
    QTest::newRow("one field, the rest kept, an empty channel skipped")
        << QStringList {u"power=low"_qs} << QList<int> {1, 2, 3}
        << QStringList {u"1 unchanged"_qs,
               u"2 changed 446.10000|446.10000|None|None|Low|"_qs + rest + u"BRAVO"_qs,
               u"3 skipped"_qs, u"Channel 3: not programmed: give it an Rx Freq to change it"_qs};
    QTest::newRow("list words of the other language, case-blind")
        << QStringList {u"power=低"_qs, u"bandwidth=narrow"_qs} << QList<int> {2}
        << QStringList {
               u"2 changed 446.10000|446.10000|None|None|Low|Narrow|Yes|Off|Off|Off|BRAVO"_qs};
    // TX was not given, yet it follows RX to 440.5 MHz on a channel that was empty.
    QTest::newRow("RX programs an empty channel")
        << QStringList {u"rx=440.5"_qs} << QList<int> {3}
        << QStringList {u"3 changed 440.50000|440.50000|None|None|High|"_qs + rest};
    // The offset is in MHz and counts from each channel's own RX: 446.0 - 5 = 441.0 and 446.2 - 5
    // = 441.2.
    QTest::newRow("a repeater pair: TX at an offset below")
        << QStringList {u"offset=-5"_qs} << QList<int> {1, 4}
        << QStringList {u"1 changed 446.00000|441.00000|None|None|Low|"_qs + rest + u"ALPHA"_qs,
               u"4 changed 446.20000|441.20000|None|None|High|"_qs + rest};
    // 12.5 kHz is 0.0125 MHz, so 446.1 becomes 446.1125 on both sides.
    QTest::newRow("RX and TX moved by kHz")
        << QStringList {u"shift=12.5"_qs} << QList<int> {2}
        << QStringList {u"2 changed 446.11250|446.11250|None|None|High|"_qs + rest + u"BRAVO"_qs};
    // Numbers are dealt out in the order the channels are given, here 1, 3, 2. The skipped channel
    // 3 uses none up, so channel 2 gets CH09 and not CH10.
    QTest::newRow("a name sequence over the channels changed, cut by the names' rule")
        << QStringList {u"name-sequence=CH08"_qs} << QList<int> {1, 3, 2}
        << QStringList {u"1 changed 446.00000|446.00000|None|None|Low|"_qs + rest + u"CH08"_qs,
               u"3 skipped"_qs, u"Channel 3: not programmed: give it an Rx Freq to change it"_qs,
               u"2 changed 446.10000|446.10000|None|None|High|"_qs + rest + u"CH09"_qs};
    QTest::newRow("a prefix, shortened and said")
        << QStringList {u"name-prefix=R"_qs} << QList<int> {2}
        << QStringList {u"2 changed 446.10000|446.10000|None|None|High|"_qs + rest + u"RBRAV"_qs,
               u"Channel 2, Name \"RBRAVO\": shortened to 5 characters: RBRAV"_qs};
    QTest::newRow("outside the model's band: refused, the other kept")
        << QStringList {u"rx=145.5"_qs} << QList<int> {1}
        << QStringList {u"1 refused"_qs,
               u"Channel 1, Rx Freq \"145.50000\": outside the radio's band 400-470 MHz"_qs};
    // 446 + 30 = 476 MHz is above 470. RX would still be valid, but the channel is refused as a
    // whole.
    QTest::newRow("an offset that leaves the band")
        << QStringList {u"offset=+30"_qs} << QList<int> {1}
        << QStringList {u"1 refused"_qs,
               u"Channel 1, Tx Freq \"476.00000\": TX outside the radio's band 400-470 MHz"_qs};
    QTest::newRow("a word of no list")
        << QStringList {u"power=max"_qs} << QList<int> {1}
        << QStringList {u"1 refused"_qs, u"Channel 1, TX Power \"max\": not one of the choices"_qs};
    QTest::newRow("an unset user tone")
        << QStringList {u"decode=QT003"_qs} << QList<int> {1}
        << QStringList {u"1 refused"_qs, u"Channel 1, Dec. \"QT003\": user tone not set"_qs};
    QTest::newRow("the radio adds an encode tone to a decode tone")
        << QStringList {u"decode=88.5"_qs} << QList<int> {2}
        << QStringList {u"2 changed 446.10000|446.10000|88.5|67.0|High|"_qs + rest + u"BRAVO"_qs,
               u"Channel 2, Enc. \"None\": the radio adds the encode tone 67.0 to a decode tone"_qs};
    // A corrected value still counts as changed, and the note gives the result: 446.10313 is
    // stored 0.63 kHz lower.
    QTest::newRow("a frequency put on the raster")
        << QStringList {u"tx=446.10313"_qs} << QList<int> {2}
        << QStringList {u"2 changed 446.10000|446.10250|None|None|High|"_qs + rest + u"BRAVO"_qs,
               u"Channel 2, Tx Freq \"446.10313\": stored as 446.10250"_qs};
}

void TestChannelFieldChange::changes()
{
    QFETCH(QStringList, assignments);
    QFETCH(QList<int>, channels);
    QFETCH(QStringList, outcomes);
    Workspace workspace;
    program(workspace);
    ChannelFieldChange::Request request;
    // Splits at the first equals sign; any later one stays in the value.
    for (const QString &assignment : assignments)
        QVERIFY(request.set(assignment.section(u'=', 0, 0), assignment.section(u'=', 1)));
    // The leading :: reaches the helper function, which the fetched variable of the same name
    // hides here.
    QCOMPARE(
        ::outcomes(workspace, ChannelFieldChange(workspace, request).plan(channels)), outcomes);
}

void TestChannelFieldChange::applyIsOneNamedStep()
{
    Workspace workspace;
    program(workspace);
    const auto before = workspace.image().bytes();
    ChannelFieldChange::Request request;
    request.set(u"power"_qs, u"mid"_qs);
    const ChannelFieldChange change(workspace, request);
    // Channel 3 is empty and skipped, so four planned channels give three changes.
    QCOMPARE(change.apply(change.plan({1, 2, 3, 4})), 3);
    QCOMPARE(workspace.history().undoText(), u"Change 3 channels: TX Power"_qs);
    QCOMPARE(workspace.channel(1).power, Channel::Power::Mid);
    QCOMPARE(workspace.channel(1).name, u"ALPHA"_qs);
    workspace.setLanguage(1);
    // The step was made in English and now reads in Chinese, so its name has to be worked out for
    // the current language and not kept as fixed text.
    QCOMPARE(workspace.history().undoText(), u"更改 3 个信道：发射功率"_qs);
    workspace.undo();
    QCOMPARE(workspace.image().bytes(), before);

    // The request still holds the power setting. With VOX it names two fields, and the step then
    // gives their number instead of a field's name.
    request.set(u"vox"_qs, u"on"_qs);
    const ChannelFieldChange two(workspace, request);
    QCOMPARE(two.apply(two.plan({1})), 1);
    QCOMPARE(workspace.history().undoText(), u"更改 1 个信道：2 项"_qs);
}

QTEST_GUILESS_MAIN(TestChannelFieldChange)
#include "test_channel_field_change.moc"

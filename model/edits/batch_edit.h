#pragma once

#include "model/channels/channel.h"
#include "model/texts/interface_text.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QRandomGenerator;
class Workspace;
struct ChannelWords;

// What the batch edit window holds when Apply is pressed: the channel range, how RX and TX
// step, how the decode and encode tones step, and the list positions of the options that every
// channel of the range gets. Frequency and step fields are the box texts, validated.
struct BatchSettings
{
    enum class TxMode { Default, Offset, OwnStart }; // TX = RX, RX +/- offset, own start and step

    struct ToneSteps
    {
        int start = 0; // index into the tone list
        bool random = false;
        int interval = 0;
        bool descending = false;
    };

    int first = 1;
    int last = ChannelCount;
    QString rxStart = QStringLiteral("100.00000");
    QString rxStepKhz = QStringLiteral("0");
    bool rxDescending = false;
    TxMode txMode = TxMode::Default;
    QString offset = QStringLiteral("0.00000");
    bool offsetMinus = false;
    QString txStart = QStringLiteral("100.00000");
    QString txStepKhz = QStringLiteral("0");
    bool txDescending = false;
    ToneSteps decode;
    bool encodeDefault = true; // encode tone = decode tone
    ToneSteps encode;
    // List positions, see BatchEdit::optionItems().
    int power = 0;
    int bandwidth = 0;
    int scanAdd = 0;
    int beatShift = 0;
    int bcl = 1;
    int vox = 1;
    int option = 0;
    QString name;
};

// Fills a range of channels in one step. Frequencies step in single precision and each is
// written with seven significant digits (100 Hz at these frequencies) and snapped to the
// channel raster before the next step starts from it, so no channel inherits the rounding of
// the one before. A frequency above the upper limit wraps to the lower one and the other way
// round. RX snaps to the nearer raster, TX to the raster of its channel's RX, as in the grid's
// RX and TX columns. Stepped and random tones stay within the first 261 entries of the tone
// list (up to the last standard inverted DCS code); a start tone beyond is used for the first
// channel as chosen.
namespace BatchEdit {

inline constexpr int LastSteppedTone = 260;

enum class OptionList { Power, Bandwidth, ScanAdd, BeatShift, Bcl, Vox, Option };

// The items of an option list in the current language, in list order.
QStringList optionItems(OptionList list, const ChannelWords &words);

// The channels of a fill that got no tone where a user tone was chosen for them, as its slot
// is not set, ascending; and those user tones by their tone list index, each once, ascending.
struct UnsetUserTones
{
    QList<int> channels;
    QList<int> tones;
};

// The channels first..last as the settings fill them. Random tones are drawn from `random`. A
// user tone whose slot is empty is no tone, as the channel's record will read back: what Apply
// stores is what the grid then shows. Those channels and tones go into `unset` when given.
QList<Channel> channels(const BatchSettings &settings, const Workspace &workspace,
    QRandomGenerator &random, UnsetUserTones *unset = nullptr);
// The first frequency of channels filled from channel `first` that lies outside the band of
// the workspace's model, as one line naming the channel, the field and the band ("Channel 2,
// Rx Freq "100.00000": outside the radio's band 400-470 MHz"); nothing when all lie inside.
// Such a channel would be written to the radio as empty.
std::optional<QString> outsideModelBand(
    const Workspace &workspace, int first, const QList<Channel> &channels);
// Stores the channels as one edit named `name`, and tells which got no tone for a user tone
// that is not set. A range outside 1..128 is clipped; an empty one stores nothing.
UnsetUserTones apply(Workspace &workspace, const BatchSettings &settings, QRandomGenerator &random,
    const InterfaceText &name);
// Which channels have the tone None and which user tones were not set, in the current language.
QString unsetUserTonesText(const Workspace &workspace, const UnsetUserTones &unset);

} // namespace BatchEdit

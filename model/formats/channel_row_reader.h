#pragma once

#include "model/channels/channel_codec.h"
#include "model/channels/channel_columns.h"
#include "model/channels/name_shortening.h"
#include "model/formats/import_notes.h"
#include "model/image/memory_image.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class Workspace;
class CsvHeader;
class CsvTable;

// The columns of the exchange format a channel list row is read from, found by name.
namespace ListColumn {
enum : int {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    Skip,
    Power,
    Comment,
    Count,
};
// The names of each column for CsvHeader::match.
const QList<QStringList> &names();
} // namespace ListColumn

// Reads one row of a channel list into a channel, as the radio would hold it,
// and says what became of it. A row the radio cannot hold as it is meant (a mode the radio
// lacks, a receive-only channel, a frequency outside the model's band, a value it cannot
// read) is refused whole with the reason rather than taken as something else. A row taken
// with a value other than the file's (a frequency on the raster, a shortened name, the encode
// tone the radio adds to a decode tone) is taken as changed, each change listed with the value
// it became; Comment text that is not read is listed too.
class ChannelRowReader
{
public:
    enum class Fate { Taken, Changed, Refused };

    struct Outcome
    {
        Fate fate = Fate::Refused;
        Channel channel; // what is written into the channel when taken
        Channel stored; // what the channel holds once written
        QList<ImportNote> notes;
    };

    // The frequencies a row may have: the current model's band (a file, a channel list pasted),
    // or the range typing takes in the grid (the grid's own copy and its rows of texts, so that
    // whatever the grid holds pastes back whole).
    enum class Band { Model, Typing };
    // The lowest and highest whole MHz of `band` for the workspace's model and limits.
    static std::pair<int, int> bandMhz(const Workspace &workspace, Band band);

    ChannelRowReader(const Workspace &workspace, const CsvTable &file, const CsvHeader &header,
        Band band, NameShortening::Mode nameMode = NameShortening::Mode::Shorten);

    Outcome read(int row, int channel) const;

    // What the record of channel `number` stores of `channel` (the radio keeps an encode tone
    // with every decode tone): the channel is encoded into `scratch` and decoded again, and
    // each grid column that differs is noted, from `where`, with the value the channel holds.
    static Channel storedAs(const Workspace &workspace, MemoryImage &scratch, int number,
        const Channel &channel, const ImportNote &where, QList<ImportNote> &notes);
    // Why a name given as `given` is stored as `stored` ("shortened to 5 characters: CALLI",
    // "stored as RSEAU" when characters the radio cannot show were left out, or that it has
    // none the radio can show and is stored empty), or nothing when it is stored as given.
    // `shownLength` counts the characters the radio can show.
    static QString nameChange(
        const Workspace &workspace, const QString &given, int shownLength, const QString &stored);

private:
    class Reading;

    // A copy of the image each row is encoded into, to see what the record would store.
    MemoryImage &scratch() const { return m_scratch; }

    const Workspace &m_workspace;
    const CsvTable &m_file;
    const CsvHeader &m_header;
    mutable MemoryImage m_scratch;
    NameShortening::Mode m_nameMode;
    int m_lowMhz = 0; // the model's band, inside the checked range
    int m_highMhz = 0;
};

/*
 * Turns a settings script key into the caption shown beside its value, and a script value into its
 * shown form. For P1 to P4 and the user tone slots the caption is made from the key itself; the
 * other keys go through a fixed table of text ids, with the scan mode handled first as a case of
 * its own. That table is the only thing kept between calls.
 */
#include "model/settings/settings_captions.h"

#include "model/texts/settings_text_ids.h"
#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

#include <QHash>

namespace {

// The captions that are one text of the table. The scan mode's label joins two texts.
const QHash<QString, int> &captionIds()
{
    // Built on the first call, so a lookup does not depend on the order in which static objects of
    // different source files are initialised.
    static const QHash<QString, int> ids = {
        {u"battery-save"_qs, TextId::BatterySave},
        {u"tot"_qs, TextId::TOT},
        {u"beep"_qs, TextId::Beep},
        {u"voice"_qs, TextId::VoiceAnnounce},
        {u"apo"_qs, TextId::AutoPowerOff},
        {u"work-mode"_qs, TextId::WorkMode},
        {u"vox-gain"_qs, TextId::VoxGainLevel},
        {u"vox-delay"_qs, TextId::VoxDelayTime},
        {u"channel-display"_qs, TextId::ChannelDisplay},
        {u"vox-inhibit"_qs, TextId::VoxInhibitOnReceive},
        {u"poweron-display"_qs, TextId::PowerOnDisplay},
        {u"message"_qs, TextId::DisplayInformation},
        {u"password-on"_qs, TextId::PowerOnPassword},
        {u"password"_qs, TextId::Password},
        {u"freq"_qs, TextId::Current},
        {u"step"_qs, TextId::Step},
        {u"power"_qs, TextId::TxPowerColumn},
        {u"rx-tone"_qs, TextId::RXCTCSS},
        {u"tx-tone"_qs, TextId::TXCTCSS},
        {u"bandwidth"_qs, TextId::BandwidthColumn},
        {u"squelch"_qs, TextId::SquelchLevel},
        {u"user-tones"_qs, TextId::NonstandardTone},
    };
    return ids;
}

} // namespace

QString SettingsCaptions::caption(const QString &key, const TextTable &texts, int language)
{
    if (key == u"scan-mode")
        return texts.text(TextId::ScanModeCaption, language);
    // The keys P1..P4 and the user tone slots QT001..QT016, DT001..DT016.
    if (key.startsWith(u"key-p"))
        return key.mid(4).toUpper();
    // The key has two digits and the caption three: "qt05" becomes "QT005".
    if (isUserToneSlot(key))
        return key.left(2).toUpper() + u'0' + key.mid(2);
    // A VFO field has the same caption in both frames.
    const QString field = key.startsWith(u"vfo-") ? key.mid(6) : key;
    // For "vfo-a.step" the six-character prefix is gone by now and "step" is looked up; a field
    // without an entry yields an empty caption.
    const auto id = captionIds().constFind(field);
    return id == captionIds().cend() ? QString() : texts.text(*id, language);
}

QString SettingsCaptions::vfoTitle(int vfo)
{
    return vfo == 0 ? u"VFO-A"_qs : u"VFO-B"_qs;
}

QString SettingsCaptions::shownValue(const QString &value, const TextTable &texts, int language)
{
    // Letter case matters here: a power-on message "ON" is in capitals and passes through
    // unchanged.
    if (value == u"on")
        return texts.text(TextId::On, language);
    if (value == u"off")
        return texts.text(TextId::Off, language);
    return value;
}

bool SettingsCaptions::isUserToneSlot(const QString &key)
{
    return key.size() == 4 && (key.startsWith(u"qt") || key.startsWith(u"dt"));
}

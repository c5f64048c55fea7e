#include "model/edits/workspace.h"

#include "model/channels/channel_table.h"
#include "model/texts/text_ids.h"

// A fresh workspace holds the default image, clean, as the program has it after start-up.
Workspace::Workspace(QObject *parent)
    : QObject(parent)
    , m_image(defaultImage())
    , m_snapshot(m_image)
    , m_tones(m_texts.text(TextId::NoneTone, 0))
    , m_channels(std::make_unique<ChannelTable>(*this))
    , m_history([this](const ImageDiff &diff, std::optional<int> model) { applyStep(diff, model); })
{
}

Workspace::~Workspace() = default;

bool Workspace::apply(const ImageEdit &edit)
{
    std::optional<UndoHistory::ModelChange> model;
    if (edit.model)
        model = UndoHistory::ModelChange {m_state.model, *edit.model};
    if (edit.diff.isEmpty()) {
        m_state.model = edit.model.value_or(m_state.model);
        return false;
    }
    m_history.record(
        edit.name.isEmpty() ? loadText(TextId::EditStep) : edit.name, edit.diff, model);
    return true;
}

void Workspace::applyStep(const ImageDiff &diff, std::optional<int> model)
{
    m_state.model = model.value_or(m_state.model);
    diff.applyTo(m_image);
    emit imageChanged(diff);
}

bool Workspace::edit(const QString &name, const std::function<void(MemoryImage &)> &change)
{
    MemoryImage changed = m_image;
    change(changed);
    return apply({name, ImageDiff::between(m_image, changed)});
}

void Workspace::replaceImage(const MemoryImage &image, Replacement replacement)
{
    const ImageDiff diff = ImageDiff::between(m_image, image);
    if (replacement == Replacement::Read) {
        m_snapshot = image;
        m_history.record(loadText(TextId::ReadFromRadioStep), diff);
        m_history.markClean();
        return;
    }
    m_image = image;
    if (replacement == Replacement::Clean)
        m_snapshot = m_image;
    m_history.restart(m_image == m_snapshot);
    if (!diff.isEmpty())
        emit imageChanged(diff);
}

void Workspace::takeSnapshot()
{
    m_snapshot = m_image;
    m_history.markClean();
}

void Workspace::setLanguage(int language)
{
    m_state.language = language == 1 ? 1 : 0;
    m_tones.setNoneText(loadText(TextId::NoneTone));
    emit languageChanged();
}

void Workspace::setFileName(const QString &fileName)
{
    if (m_state.fileName == fileName)
        return;
    m_state.fileName = fileName;
    emit titleChanged();
}

void Workspace::setFrequencyLimits()
{
    const FrequencyLimits before = m_state.limits;
    m_state.limits = FrequencyLimits();
    if (before.high != m_state.limits.high || before.low != m_state.limits.low)
        emit titleChanged();
}

QString Workspace::makeTitle()
{
    if (m_state.fileName.endsWith(u'\\'))
        m_state.fileName.chop(1);
    return QStringLiteral("ZR47[%1 - %2 MHz]{ FileName: %3]")
        .arg(m_state.limits.low)
        .arg(m_state.limits.high)
        .arg(m_state.fileName);
}

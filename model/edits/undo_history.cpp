#include "model/edits/undo_history.h"

#include <utility>

namespace {

// What a step costs beyond its bytes and its words: the command and the allocations of its
// buffers, each with the allocator's own header.
constexpr qsizetype StepOverhead = 384;

// The step keeps the change itself: its bytes are shared with the diff it was made from, so the
// step costs no copy. The push applies the change, as QUndoStack calls redo() once on push.
class ImageStep final : public QUndoCommand
{
public:
    ImageStep(const InterfaceText &name, const QString &words, const ImageDiff &diff,
        std::optional<UndoHistory::ModelChange> model, const UndoHistory::Apply &apply)
        : QUndoCommand(words)
        , m_name(name.parts())
        , m_change(diff)
        , m_model(model)
        , m_apply(apply)
    {
    }

    void redo() override
    {
        m_apply(m_change, m_model ? std::optional(m_model->after) : std::nullopt);
    }
    void undo() override
    {
        m_apply(m_change.inverted(), m_model ? std::optional(m_model->before) : std::nullopt);
    }
    // A name from the text table, which a language switch puts into words again.
    std::optional<InterfaceText> translatableName() const
    {
        return m_name.textId ? std::optional(InterfaceText(m_name)) : std::nullopt;
    }
    // The same step for another stack.
    ImageStep *copy() const { return new ImageStep(*this); }
    qsizetype heldBytes() const
    {
        return qsizetype(sizeof(ImageStep)) + text().capacity() * qsizetype(sizeof(QChar))
            + m_change.heldBytes() + StepOverhead;
    }

private:
    ImageStep(const ImageStep &step)
        : QUndoCommand(step.text())
        , m_name(step.m_name)
        , m_change(step.m_change)
        , m_model(step.m_model)
        , m_apply(step.m_apply)
    {
    }

    InterfaceText::Parts m_name; // a name in words stays the command's text as it is
    ImageDiff m_change;
    std::optional<UndoHistory::ModelChange> m_model;
    const UndoHistory::Apply &m_apply; // the history's, which outlives its steps
};

} // namespace

UndoHistory::UndoHistory(Apply apply, Words words)
    : m_apply(std::move(apply))
    , m_stepApply([this](const ImageDiff &diff, std::optional<int> model) {
        if (!m_rebuilding)
            m_apply(diff, model);
    })
    , m_words(std::move(words))
{
}

void UndoHistory::record(
    const InterfaceText &name, const ImageDiff &diff, std::optional<ModelChange> model)
{
    if (diff.isEmpty())
        return;
    // The push drops the steps that were undone.
    while (m_stepBytes.size() > m_stack.index())
        m_heldBytes -= m_stepBytes.takeLast();
    auto *step = new ImageStep(name, m_words(name), diff, model, m_stepApply);
    m_stepBytes.append(step->heldBytes());
    m_heldBytes += m_stepBytes.last();
    m_stack.push(step);
    if (m_heldBytes > MaxBytes)
        dropOldest();
}

// The stack can only lose its newest steps, so it is filled again with the steps kept, which
// are all done (a push has just dropped those undone): their changes are in the image already,
// and are not applied again.
void UndoHistory::dropOldest()
{
    qsizetype dropped = 0;
    while (m_heldBytes > MaxBytes - MaxBytes / 8 && dropped < m_stepBytes.size() - 1)
        m_heldBytes -= m_stepBytes.at(dropped++);
    QList<ImageStep *> kept;
    kept.reserve(m_stack.count() - dropped);
    for (qsizetype i = dropped; i < m_stack.count(); ++i)
        kept.append(static_cast<const ImageStep *>(m_stack.command(int(i)))->copy());
    const qsizetype clean = m_stack.cleanIndex() - dropped; // negative: the saved step is gone
    m_stepBytes.remove(0, dropped);
    m_rebuilding = true;
    m_stack.blockSignals(true);
    m_stack.clear(); // clean at the first step: the state before the oldest step kept
    if (clean != 0)
        m_stack.resetClean();
    for (qsizetype i = 0; i < kept.size(); ++i) {
        m_stack.push(kept.at(i));
        if (i + 1 == clean)
            m_stack.setClean();
    }
    m_stack.blockSignals(false);
    m_rebuilding = false;
    announceStack();
}

void UndoHistory::announceStack()
{
    emit m_stack.indexChanged(m_stack.index());
    emit m_stack.cleanChanged(m_stack.isClean());
    emit m_stack.canUndoChanged(m_stack.canUndo());
    emit m_stack.canRedoChanged(m_stack.canRedo());
    emit m_stack.undoTextChanged(m_stack.undoText());
    emit m_stack.redoTextChanged(m_stack.redoText());
}

void UndoHistory::retranslate()
{
    for (int i = 0; i < m_stack.count(); ++i) {
        // The stack hands its steps out as const; every one is an ImageStep made above.
        auto *step = const_cast<ImageStep *>(static_cast<const ImageStep *>(m_stack.command(i)));
        if (const std::optional<InterfaceText> name = step->translatableName())
            step->setText(m_words(*name));
    }
    // The stack tells of new texts only when its index moves: the Undo and Redo captions are
    // told here.
    emit m_stack.undoTextChanged(m_stack.undoText());
    emit m_stack.redoTextChanged(m_stack.redoText());
}

void UndoHistory::restart(bool clean)
{
    m_stack.clear();
    m_stepBytes.clear();
    m_heldBytes = 0;
    if (!clean)
        m_stack.resetClean();
}

/*
 * Keeps the steps in a deque with an index between the done and the undone ones, and passes each
 * step's bytes to the apply callback. Every change of the steps, index or clean point runs inside
 * changeAndTell, which compares the captions and enabled states before and after and signals the
 * differences; retranslate signals the captions itself. The sum of the steps' sizes decides when
 * old steps are dropped.
 */
#include "model/edits/undo_history.h"

#include <utility>

namespace {

// What a step costs beyond its bytes and its words: the step itself and the allocations of its
// buffers, each with the allocator's own header.
constexpr qsizetype StepOverhead = 256;

} // namespace

UndoHistory::UndoHistory(Apply apply, Words words)
    : m_apply(std::move(apply))
    , m_words(std::move(words))
{
}

UndoHistory::~UndoHistory() = default;

QString UndoHistory::text(int step) const
{
    return step >= 0 && step < count() ? m_steps[static_cast<std::size_t>(step)].words : QString();
}

void UndoHistory::record(
    const InterfaceText &name, const ImageDiff &diff, std::optional<ModelChange> model)
{
    if (diff.isEmpty())
        return;
    changeAndTell([&] {
        // The steps undone are gone, and with them a clean point among them.
        while (count() > m_index) {
            m_heldBytes -= m_steps.back().bytes;
            m_steps.pop_back();
        }
        // Saved at 5, undone to 3, then edited: without this, the second new step would reach
        // index 5 and pass for the saved state.
        if (m_cleanIndex > m_index)
            m_cleanIndex = -1;
        Step step {name.parts(), m_words(name), diff, model};
        step.bytes = qsizetype(sizeof(Step)) + step.words.capacity() * qsizetype(sizeof(QChar))
            + diff.heldBytes() + StepOverhead;
        m_heldBytes += step.bytes;
        m_steps.push_back(std::move(step));
        // The step counts as done before its bytes go out, so whatever the callback sets off
        // already sees the new index.
        m_index = count();
        m_apply(diff, model ? std::optional(model->after) : std::nullopt);
        dropOldest();
    });
}

void UndoHistory::dropOldest()
{
    // The newest step stays even when it alone exceeds MaxBytes, so the last edit can still be
    // undone.
    while (m_heldBytes > MaxBytes && count() > 1) {
        m_heldBytes -= m_steps.front().bytes;
        m_steps.pop_front();
        --m_index;
        // At 0 the clean point was the state before the oldest step: dropped with it.
        m_cleanIndex = m_cleanIndex > 0 ? m_cleanIndex - 1 : -1;
    }
}

void UndoHistory::undo()
{
    if (!canUndo())
        return;
    changeAndTell([this] {
        // The index moves before the callback runs: at index 3, undo takes step 2 and leaves 2,
        // and redo then takes step 2 and leaves 3.
        const Step &step = m_steps[static_cast<std::size_t>(--m_index)];
        m_apply(
            step.change.inverted(), step.model ? std::optional(step.model->before) : std::nullopt);
    });
}

void UndoHistory::redo()
{
    if (!canRedo())
        return;
    changeAndTell([this] {
        const Step &step = m_steps[static_cast<std::size_t>(m_index++)];
        m_apply(step.change, step.model ? std::optional(step.model->after) : std::nullopt);
    });
}

void UndoHistory::markClean()
{
    changeAndTell([this] { m_cleanIndex = m_index; });
}

void UndoHistory::restart(bool clean)
{
    changeAndTell([this, clean] {
        m_steps.clear();
        m_heldBytes = 0;
        m_index = 0;
        m_cleanIndex = clean ? 0 : -1;
    });
}

void UndoHistory::retranslate()
{
    // A step's byte count stays as recorded even if its new words are longer, so what is later
    // subtracted from m_heldBytes equals what was added.
    for (Step &step : m_steps) {
        if (step.name.textId)
            step.words = m_words(InterfaceText(step.name));
    }
    // The texts changed though no step moved.
    emit undoTextChanged(undoText());
    emit redoTextChanged(redoText());
}

void UndoHistory::changeAndTell(const std::function<void()> &change)
{
    const bool couldUndo = canUndo();
    const bool couldRedo = canRedo();
    const QString undoBefore = undoText();
    const QString redoBefore = redoText();
    change();
    if (couldUndo != canUndo())
        emit canUndoChanged(canUndo());
    if (couldRedo != canRedo())
        emit canRedoChanged(canRedo());
    if (undoBefore != undoText())
        emit undoTextChanged(undoText());
    if (redoBefore != redoText())
        emit redoTextChanged(redoText());
}

#include "model/edits/undo_history.h"

namespace {

// The step keeps the change itself: its bytes are shared with the diff it was made from, so the
// step costs no copy. The push applies the change, as QUndoStack calls redo() once on push.
class ImageStep final : public QUndoCommand
{
public:
    ImageStep(const QString &name, const ImageDiff &diff,
        std::optional<UndoHistory::ModelChange> model, const UndoHistory::Apply &apply)
        : QUndoCommand(name)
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

private:
    ImageDiff m_change;
    std::optional<UndoHistory::ModelChange> m_model;
    const UndoHistory::Apply &m_apply; // the history's, which outlives its steps
};

} // namespace

UndoHistory::UndoHistory(Apply apply)
    : m_apply(std::move(apply))
{
}

void UndoHistory::record(
    const QString &name, const ImageDiff &diff, std::optional<ModelChange> model)
{
    if (!diff.isEmpty())
        m_stack.push(new ImageStep(name, diff, model, m_apply));
}

void UndoHistory::restart(bool clean)
{
    m_stack.clear();
    if (!clean)
        m_stack.resetClean();
}

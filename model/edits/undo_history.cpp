#include "model/edits/undo_history.h"

#include <utility>

namespace {

// The change is kept packed, a few bytes in one block, and unpacked when it is undone or redone;
// the push applies the change it was given.
class ImageStep final : public QUndoCommand
{
public:
    ImageStep(const QString &name, const ImageDiff &diff,
        std::optional<UndoHistory::ModelChange> model, const UndoHistory::Apply &apply)
        : QUndoCommand(name)
        , m_change(diff.packed())
        , m_model(model)
        , m_apply(apply)
        , m_pushed(&diff)
    {
    }

    void redo() override
    {
        const std::optional<int> model = m_model ? std::optional(m_model->after) : std::nullopt;
        if (m_pushed) {
            m_apply(*std::exchange(m_pushed, nullptr), model);
            return;
        }
        m_apply(ImageDiff::unpacked(m_change), model);
    }
    void undo() override
    {
        m_apply(ImageDiff::unpacked(m_change).inverted(),
            m_model ? std::optional(m_model->before) : std::nullopt);
    }

private:
    QByteArray m_change;
    std::optional<UndoHistory::ModelChange> m_model;
    const UndoHistory::Apply &m_apply; // the history's, which outlives its steps
    const ImageDiff *m_pushed; // the change being pushed, until the push has applied it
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

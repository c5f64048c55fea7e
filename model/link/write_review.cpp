#include "model/link/write_review.h"

#include "model/edits/workspace.h"
#include "model/link/clone_protocol.h"
#include "model/link/image_differ.h"
#include "model/texts/text_ids.h"

namespace {

QList<ImageRange> readRanges()
{
    QList<ImageRange> ranges;
    for (int step = 1; step < CloneProtocol::ReadSteps; ++step) {
        const CloneBlock block = *readBlock(step);
        if (!ranges.isEmpty() && ranges.last().end() == block.imageAddress)
            ranges.last().count += block.length;
        else
            ranges.append({block.imageAddress, block.length});
    }
    return ranges;
}

} // namespace

namespace WriteReview {

ImageDiff changes(const MemoryImage &lastRead, const MemoryImage &toWrite)
{
    return ImageDiff::between(lastRead, toWrite)
        .restrictedTo(writtenRanges())
        .restrictedTo(readRanges());
}

QString preview(const Workspace &workspace, const std::optional<MemoryImage> &lastRead,
    const MemoryImage &toWrite, int limit)
{
    if (!lastRead)
        return workspace.loadText(TextId::PreviewNothingRead);
    const ImageDiff diff = changes(*lastRead, toWrite);
    if (diff.isEmpty())
        return workspace.loadText(TextId::PreviewNoChanges);
    return workspace.loadText(TextId::PreviewChanges) + u'\n'
        + ImageDiffer::summary(workspace, diff, limit);
}

QString verifyReport(const Workspace &workspace, const ImageDiff &mismatches, int limit)
{
    if (mismatches.isEmpty())
        return workspace.loadText(TextId::VerifyClean);
    return workspace.loadText(TextId::VerifyDifferences) + u'\n'
        + ImageDiffer::summary(workspace, mismatches, limit);
}

} // namespace WriteReview

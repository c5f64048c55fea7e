/*
 * Resets the frequency limits, then applies the difference to the model's default image and the
 * model number as one edit.
 */
#include "model/edits/model_change.h"

#include "model/edits/workspace.h"
#include "model/image/radio_model.h"
#include "model/texts/edit_text_ids.h"

void RadioModel::changeModel(Workspace &workspace, int model)
{
    workspace.setFrequencyLimits();
    workspace.apply({InterfaceText(TextId::ModelStep),
        ImageDiff::between(workspace.image(), defaultImageFor(model)), model});
}

#pragma once

class Workspace;

namespace RadioModel {

// A confirmed model change clears all data, as the New command does, and records the model:
// the frequency limits are reset and the image becomes the model's default image as the undo
// step "Model" (unsaved; file name and snapshot stay). Undoing it gives back the image before,
// channels included, and the model before.
void changeModel(Workspace &workspace, int model);

} // namespace RadioModel

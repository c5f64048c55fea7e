#pragma once

#include "model/settings/key_layout.h"
#include "model/settings/option_values.h"
#include "model/settings/user_tone_table.h"
#include "model/texts/interface_text.h"

#include <QString>

class MemoryImage;
class SettingsScript;
class Workspace;

// Every edit of the radio-wide settings, each one change of the image through the workspace's
// door, as one undo step named after the dialog that makes it ("Optional Features", "Key
// Assignment", "Nonstandard CTS/DCS", "Model"). The dialogs' OK buttons and zr47ctl's set and
// apply call it; a store that changes no byte makes no step. Channels are edited through
// ChannelEdits.
//
//     SettingsEdits(workspace).storeKeys(keys);
class SettingsEdits
{
public:
    explicit SettingsEdits(Workspace &workspace);

    // Optional Features: every option with both VFOs, as its OK stores them.
    bool storeOptions(const OptionValues &values);
    // The boxes Optional Features stores as soon as they are left.
    bool storeMessage(const QString &text);
    bool storePassword(const QString &text);
    bool storeKeys(const KeyLayout::Keys &keys);
    bool storeUserTones(const UserToneTable::Slots &table);
    // A confirmed model change clears all data, as the New command does, and records the
    // model: the frequency limits are reset and the image becomes the model's default image
    // (unsaved; file name and snapshot stay). Undoing it gives back the image before, channels
    // included, and the model before.
    void changeModel(int model);

    // What a settings script was given, as the dialogs' OK buttons store it, as one step named
    // after the dialog of its values ("Edit" when they belong to several).
    bool storeScript(const SettingsScript &script);
    // An image made over the workspace's image elsewhere (a radio text) as one step under
    // `name`; one that records another model changes the model as the model dialog does.
    bool storeImage(const MemoryImage &image, const InterfaceText &name);

private:
    Workspace &m_workspace;
};

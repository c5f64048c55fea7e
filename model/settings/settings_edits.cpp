/*
 * Wraps each change of the radio-wide settings in a workspace call that gets a step name and
 * either a function changing the image or a finished difference between two images. The object
 * holds only a reference to the workspace, which must outlive it. The store methods return the
 * workspace's answer as it is.
 */
#include "model/settings/settings_edits.h"

#include "model/edits/workspace.h"
#include "model/image/radio_model.h"
#include "model/settings/option_layout.h"
#include "model/settings/settings_script.h"
#include "model/texts/text_ids.h"

SettingsEdits::SettingsEdits(Workspace &workspace)
    : m_workspace(workspace)
{
}

bool SettingsEdits::storeOptions(const OptionValues &values)
{
    return m_workspace.edit(InterfaceText(TextId::OptionalFeaturesCaption),
        [&](MemoryImage &image) { OptionLayout::store(image, values); });
}

bool SettingsEdits::storeMessage(const QString &text)
{
    return m_workspace.edit(InterfaceText(TextId::OptionalFeaturesCaption),
        [&](MemoryImage &image) { OptionLayout::writeMessage(image, text); });
}

bool SettingsEdits::storePassword(const QString &text)
{
    return m_workspace.edit(InterfaceText(TextId::OptionalFeaturesCaption),
        [&](MemoryImage &image) { OptionLayout::writePassword(image, text); });
}

bool SettingsEdits::storeKeys(const KeyLayout::Keys &keys)
{
    return m_workspace.edit(InterfaceText(TextId::KeyAssignmentCaption),
        [&](MemoryImage &image) { KeyLayout::storeKeys(image, keys); });
}

bool SettingsEdits::storeUserTones(const UserToneTable::Slots &table)
{
    return m_workspace.edit(InterfaceText(TextId::NonstandardTone),
        [&](MemoryImage &image) { UserToneTable::store(image, table); });
}

void SettingsEdits::changeModel(int model)
{
    m_workspace.setFrequencyLimits();
    // The difference runs from the current image to the default one, so this one step carries both
    // the cleared data and the model number.
    m_workspace.apply({InterfaceText(TextId::ModelStep),
        ImageDiff::between(m_workspace.image(), RadioModel::defaultImageFor(model)), model});
}

bool SettingsEdits::storeScript(const SettingsScript &script)
{
    // The script's check() is not called here; a caller that wants the VFO tones tested has to
    // call it before.
    return m_workspace.edit(script.stepName(), [&](MemoryImage &image) { script.store(image); });
}

bool SettingsEdits::storeImage(const MemoryImage &image, const InterfaceText &name)
{
    // Stays empty when both images carry the same model bits, so the step then names no model.
    std::optional<int> model;
    if (RadioModel::modelBits(image) != RadioModel::modelBits(m_workspace.image()))
        model = RadioModel::modelBits(image);
    return m_workspace.apply({name, ImageDiff::between(m_workspace.image(), image), model});
}

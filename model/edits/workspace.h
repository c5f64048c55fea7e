#pragma once

#include "model/channels/channel.h"
#include "model/channels/tone_table.h"
#include "model/edits/app_state.h"
#include "model/edits/undo_history.h"
#include "model/image/image_diff.h"
#include "model/image/memory_image.h"
#include "model/texts/interface_text.h"
#include "model/texts/text_table.h"

#include <QObject>
#include <functional>
#include <optional>
#include <span>

// One change of the image and its name, as the user would call it ("Edit channel 5 Rx Freq"),
// kept as an interface text so that the undo history follows a language switch.
// A model change also names the model the changed image is for; undoing it gives back the
// model before.
struct ImageEdit
{
    InterfaceText name;
    ImageDiff diff;
    std::optional<int> model = std::nullopt;
};

// The document the program edits: the memory image, its clean snapshot, the application state,
// the interface texts, the tone names and the 128 channels as values. main() creates it and
// hands it to the windows; tests make a fresh one each.
//
// The channels follow the image: every change of the image decodes the records it touched
// before it is announced, so channels() is always what the image holds, and channelsChanged
// names the channels whose values changed. Channels are edited through ChannelEdits, which
// stores them into the image through the door below.
//
// Every change of the image goes through one door: apply() or edit() for a change made in
// place, replaceImage() for a new image as a whole (New, Open, a completed read). Each
// announces the bytes it changed with one imageChanged signal, and every view redraws from
// that signal; a change that changes no byte announces nothing.
//
// The door also keeps the undo history: apply() and edit() record their change as one step
// under its name (a model change, the step "Model", with the model), a completed read is the
// step "Read from radio", and New and Open start a fresh history. Undo and redo come back
// through the same signal.
//
// The application state that views show (language, model, port, file name, the frequency
// limits of the title) changes only through the setters below, each with its signal: views
// follow the signals and are never refreshed by hand.
class Workspace : public QObject
{
    Q_OBJECT

public:
    explicit Workspace(QObject *parent = nullptr);
    ~Workspace() override;

    const MemoryImage &image() const { return m_image; }
    const MemoryImage &snapshot() const { return m_snapshot; }
    const AppState &state() const { return m_state; }
    const TextTable &texts() const { return m_texts; }
    const ToneTable &tones() const { return m_tones; }
    // The channels 1..128 as the image holds them (index 0 is channel 1).
    const ChannelList &channels() const { return m_channels; }
    const Channel &channel(int number) const { return m_channels.at(number - 1); }
    // Stores `channels` as channels first, first + 1, ... into the image as one change named
    // `name`, skipping those equal to what they replace; ChannelEdits is its caller. The beat
    // shift, which the image does not hold, is kept with the channels. False when nothing
    // changed.
    bool storeChannels(const InterfaceText &name, int first, std::span<const Channel> channels);

    // Applies the change as one undo step; false when it changes no byte. A change without a
    // name is called "Edit".
    bool apply(const ImageEdit &edit);
    // Runs `change` on a copy of the image and applies what it changed under `name`.
    bool edit(const InterfaceText &name, const std::function<void(MemoryImage &)> &change);
    // The whole image at once. `Clean` also makes it the snapshot, what a file holds, and
    // starts a fresh history, as `Unsaved` (New) does. `Read` makes it the snapshot, what the
    // radio holds, as the undoable step "Read from radio" after the steps before it: undoing
    // a read gives back the edits it replaced.
    enum class Replacement { Unsaved, Clean, Read };
    void replaceImage(const MemoryImage &image, Replacement replacement = Replacement::Unsaved);

    // The interface text of an English text id in the current language.
    QString loadText(int id) const { return m_texts.text(id, m_state.language); }
    QString loadText(const InterfaceText &text) const
    {
        return text.text(m_texts, m_state.language);
    }
    // Sets the language and renames the tone table's "None" entry to match. A language given
    // for this run only (the command line's) is not saved at exit; any other choice is.
    enum class LanguageChoice { Saved, ForThisRun };
    void setLanguage(int language, LanguageChoice choice = LanguageChoice::Saved);
    // The model a stored preference names; a model change of the image comes with its edit.
    void setModel(int model);
    // Every choice of a port is announced, also of the port already chosen.
    void setPortNumber(int port);
    // A file name ending in a backslash loses that backslash.
    void setFileName(const QString &fileName);
    // Back to the radio's whole span unless other limits are given.
    void setFrequencyLimits(const FrequencyLimits &limits = {});
    // The image is what was saved: the snapshot, and the clean point of the history.
    void takeSnapshot();
    // Compares bytes, so undoing back to the saved image leaves nothing to save.
    bool imageModified() const { return !(m_image == m_snapshot); }

    void undo() { m_history.undo(); }
    void redo() { m_history.redo(); }
    // For the windows' Undo and Redo captions and their enabled states.
    UndoHistory &history() { return m_history; }
    const UndoHistory &history() const { return m_history; }
    // The main window title: the frequency limits and the file name.
    QString title() const;

signals:
    // The image changed: exactly the bytes in `diff`.
    void imageChanged(const ImageDiff &diff);
    // The file name or the frequency limits of the title changed.
    void titleChanged();
    void languageChanged();
    void modelChanged();
    void portChanged();
    // The values of these channels (numbers 1..128, ascending) changed.
    void channelsChanged(const QList<int> &numbers);
    // The clean copy was renewed (a save, an open, a completed read), after the image change
    // that came with it was announced.
    void snapshotChanged();

private:
    void applyStep(const ImageDiff &diff, std::optional<int> model);
    void changeModel(std::optional<int> model);
    // Decodes the channels whose records `diff` touched; the numbers of those that changed.
    QList<int> followImage(const ImageDiff &diff);
    void announceChange(const ImageDiff &diff);

    MemoryImage m_image;
    MemoryImage m_snapshot;
    AppState m_state;
    TextTable m_texts;
    ToneTable m_tones;
    ChannelList m_channels;
    UndoHistory m_history;
};

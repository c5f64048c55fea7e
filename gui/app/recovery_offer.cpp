/*
 * Goes through the recovery journals found in a folder and asks about one at a time until the user
 * accepts one. Each question names the journal's file, and the answer decides between discarding
 * the journal and restoring it into the workspace.
 */
#include "gui/app/recovery_offer.h"

#include "gui/widgets/message_text.h"
#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/formats/recovery_journal.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QDir>
#include <QFileInfo>

namespace RecoveryOffer {

void run(Workspace &workspace, UiServices &ui, QWidget *window, const QString &folder)
{
    std::vector<RecoveryJournal::Left> left = RecoveryJournal::findLeft(folder);
    // With three journals, No to the first discards it and moves on, and Yes to the second
    // restores it and returns, so the third is neither asked about nor discarded.
    for (RecoveryJournal::Left &journal : left) {
        const QString name = OutsideText::name(QDir::toNativeSeparators(journal.fileName));
        UiServices::Message question;
        question.title = UiServices::ProgramTitle;
        question.textId = TextId::RecoveryQuestion;
        question.text = workspace.loadText(question.textId).arg(name);
        if (journal.torn)
            question.informativeText = workspace.loadText(TextId::RecoveryLastChangeTorn);
        question.icon = UiServices::Icon::Question;
        question.buttons = UiServices::Yes | UiServices::No;
        question.defaultButton = UiServices::Yes;
        if (ui.show(window, question) != UiServices::Yes) {
            RecoveryJournal::discard(journal);
            continue;
        }
        const RecoveryJournal::Restored restored
            = RecoveryJournal::restore(workspace, journal, InterfaceText(TextId::RecoveryStep));
        RecoveryJournal::discard(journal);
        // The extra note is for a journal that belonged to a named file but came back as a new
        // document. For an untitled one that is the expected result, so it needs no explanation.
        if (restored == RecoveryJournal::Restored::AsNewDocument
            && journal.fileName != AppState::UntitledFileName) {
            UiServices::Message note = textMessage(workspace, TextId::RecoveryAsNewDocument,
                UiServices::ProgramTitle, UiServices::Icon::Information);
            note.text = note.text.arg(name);
            ui.show(window, note);
        }
        return;
    }
}

} // namespace RecoveryOffer

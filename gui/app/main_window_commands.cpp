/*
 * Describes the whole menu bar as constant data, so that adding or moving a command means editing
 * a row rather than building code. Each drop-down has a key, a caption id and its rows in display
 * order; a row ties a key and a caption to shortcuts and to small functions. Those functions
 * capture nothing and are handed the MainWindow when called, so the table holds no window of its
 * own. Control passes from a row's run function into a window method, the channel editing, the
 * workspace or the clone commands, while enabled functions get a const window and can only read
 * its state.
 */
#include "gui/app/command_table.h"
#include "gui/app/main_window.h"
#include "gui/link/clone_commands.h"
#include "model/edits/workspace.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/compare_window_text_ids.h"
#include "model/texts/text_ids.h"

namespace {

using Kind = Command::Kind;
using ListTool = ChannelEditing::ListTool;

} // namespace

// The menu bar's drop-downs in order, each command once. The Ctrl+Y of Redo is there on every
// desktop beside Ctrl+Shift+Z. The batch edit and model tools carry their windows' captions.
// The image is current after every edit of the channels, so no command has anything to commit
// first.
const QList<CommandMenu> &MainWindow::commandTable()
{
    using W = MainWindow;
    using B = Command::Button;
    // Built once, on the first call, and shared from then on. Designated initializers must follow
    // the order in which Command declares its members (key, textId, shortcuts, kind, run,
    // enabled), so a member written out of order does not compile. An empty {} row leaves every
    // member at its default and stands between groups of commands. The Submenu rows, Recent Files
    // and Language, have no run function because choosing them only opens a further menu, whose
    // entries are not part of this table. A button has a text id of its own, separate from the
    // menu caption: TextId::New beside TextId::MenuNew.
    static const QList<CommandMenu> table = {
        {"miFile", TextId::MenuFile,
            {{.key = "miNew",
                 .textId = TextId::MenuNew,
                 .shortcuts = {QKeySequence::New},
                 .run = [](W &w) { w.newImage(); },
                 .button = B {QStyle::SP_FileIcon, TextId::New}},
                {.key = "miOpen",
                    .textId = TextId::MenuOpen,
                    .shortcuts = {QKeySequence::Open},
                    .run = [](W &w) { w.openDataFile(); },
                    .button = B {QStyle::SP_DialogOpenButton, TextId::Open}},
                {.key = "miOpenBackup",
                    .textId = TextId::MenuOpenBackup,
                    .run =
                        [](W &w) {
                            // The lambdas are written inside a member function of MainWindow, so
                            // they may call its private methods and reach members such as
                            // m_workspace and m_clone. Moved to a free function, the same rows
                            // would need those made accessible.
                            w.openBackup();
                        }},
                {.key = "miCompareWith",
                    .textId = TextId::MenuCompareWith,
                    .run =
                        [](W &w) {
                            w.compareWith();
                        }},
                {.key = "miSave",
                    .textId = TextId::MenuSave,
                    .shortcuts = {QKeySequence::Save},
                    .run = [](W &w) { w.saveDataFile(); },
                    .button = B {QStyle::SP_DialogSaveButton, TextId::Save}},
                {.key = "miSaveAs",
                    .textId = TextId::MenuSaveAs,
                    .shortcuts = {QKeySequence::SaveAs},
                    .run =
                        [](W &w) {
                            // A run function returns nothing, so any result of the window method
                            // is dropped here. A command that fails has to tell the user itself,
                            // because the code that invoked the row cannot learn of it.
                            w.saveDataFileAs();
                        }},
                {},
                {.key = "miImportCsv",
                    .textId = TextId::MenuImportCsv,
                    .run =
                        [](W &w) {
                            // Like most rows, this one sets no enabled condition. Only Undo, Redo
                            // and Restore have one, as their use depends on there being a step or
                            // a backup to go to; any other precondition has to be handled in the
                            // method that is called.
                            w.importCsv();
                        }},
                {.key = "miExportCsv",
                    .textId = TextId::MenuExportCsv,
                    .run =
                        [](W &w) {
                            w.exportCsv();
                        }},
                {.key = "miImportText",
                    .textId = TextId::MenuImportText,
                    .run =
                        [](W &w) {
                            w.importText();
                        }},
                {.key = "miExportText",
                    .textId = TextId::MenuExportText,
                    .run =
                        [](W &w) {
                            w.exportText();
                        }},
                {},
                {.key = "miRecentFiles", .textId = TextId::MenuRecentFiles, .kind = Kind::Submenu},
                {},
                {.key = "miPrint",
                    .textId = TextId::MenuPrint,
                    .shortcuts = {QKeySequence::Print},
                    .run = [](W &w) { w.print(); },
                    .button = B {QStyle::SP_FileDialogDetailedView, TextId::Print}},
                {.key = "miPrintPreview",
                    .textId = TextId::MenuPrintPreview,
                    .run =
                        [](W &w) {
                            // PrintCommands::preview uses this row's caption, MenuPrintPreview, as
                            // its window title too, after removing the '&'. A change to that text
                            // therefore shows in both places.
                            w.showPreview();
                        }},
                {.key = "miExportPdf",
                    .textId = TextId::MenuExportPdf,
                    .run =
                        [](W &w) {
                            w.exportPdf();
                        }},
                {},
                {.key = "miExit",
                    .textId = TextId::MenuExit,
                    .shortcuts = {QKeySequence::Quit},
                    .run =
                        [](W &w) {
                            // Exit closes the window instead of quitting the application directly,
                            // so it takes the same way as the close box and passes through the
                            // window's close event, which can still refuse.
                            w.close();
                        }}}},
        {"miEdit", TextId::EditMenu,
            {{.key = "miUndo",
                 .textId = TextId::MenuUndo,
                 .shortcuts = {QKeySequence::Undo},
                 .run = [](W &w) { w.m_workspace.undo(); },
                 .enabled = [](const W &w) { return w.m_workspace.history().canUndo(); },
                 .button = B {QStyle::SP_ArrowBack, TextId::Undo}},
                {.key = "miRedo",
                    .textId = TextId::MenuRedo,
                    .shortcuts = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                        QKeySequence(Qt::CTRL | Qt::Key_Y)},
                    .run = [](W &w) { w.m_workspace.redo(); },
                    .enabled = [](const W &w) { return w.m_workspace.history().canRedo(); },
                    .button = B {QStyle::SP_ArrowForward, TextId::Redo}},
                {},
                {.key = "miCut",
                    .textId = TextId::MenuCut,
                    .shortcuts = {QKeySequence::Cut},
                    .run =
                        [](W &w) {
                            // The four clipboard and selection rows pass a pointer to a
                            // ChannelEditing member function instead of calling an object. The
                            // table thus needs no ChannelEditing at hand, and onChannels stays the
                            // one place that applies the operation. A new row of this sort needs a
                            // member function with a matching signature.
                            w.onChannels(&ChannelEditing::cut);
                        }},
                {.key = "miCopy",
                    .textId = TextId::MenuCopy,
                    .shortcuts = {QKeySequence::Copy},
                    .run =
                        [](W &w) {
                            w.onChannels(&ChannelEditing::copy);
                        }},
                {.key = "miPaste",
                    .textId = TextId::MenuPaste,
                    .shortcuts = {QKeySequence::Paste},
                    .run =
                        [](W &w) {
                            // A focused Qt text field claims the standard paste key for itself
                            // before a menu shortcut fires, so Ctrl+V while typing in such a field
                            // pastes text there and does not come through this row.
                            w.onChannels(&ChannelEditing::paste);
                        }},
                {},
                {.key = "miSelectAll",
                    .textId = TextId::MenuSelectAll,
                    .shortcuts = {QKeySequence::SelectAll},
                    .run =
                        [](W &w) {
                            w.onChannels(&ChannelEditing::selectAll);
                        }},
                {},
                {.key = "miChangeSelected",
                    .textId = TextId::MenuChangeSelected,
                    .shortcuts = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
                    .run =
                        [](W &w) {
                            // From here to the duplicates search the rows go through runListTool
                            // and differ in the ListTool value they pass. A new list tool needs a
                            // value in that enum and its handling behind runListTool as well as a
                            // row here.
                            w.runListTool(ListTool::ChangeSelected);
                        }},
                {.key = "miSortChannels",
                    .textId = TextId::MenuSortChannels,
                    .run =
                        [](W &w) {
                            w.runListTool(ListTool::Sort);
                        }},
                {.key = "miInsertChannel",
                    .textId = TextId::MenuInsertChannel,
                    .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Insert)},
                    .run =
                        [](W &w) {
                            w.runListTool(ListTool::Insert);
                        }},
                {.key = "miDeleteAndClose",
                    .textId = TextId::MenuDeleteAndClose,
                    .shortcuts = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)},
                    .run =
                        [](W &w) {
                            // Delete is claimed only together with both Ctrl and Shift, so this
                            // row leaves the plain key to whichever widget has the focus.
                            w.runListTool(ListTool::DeleteAndClose);
                        }},
                {.key = "miClearChannels",
                    .textId = TextId::MenuClearChannels,
                    .run =
                        [](W &w) {
                            w.runListTool(ListTool::Clear);
                        }},
                {.key = "miCompactChannels",
                    .textId = TextId::MenuCompactChannels,
                    .run =
                        [](W &w) {
                            w.runListTool(ListTool::Compact);
                        }},
                {},
                {.key = "miFind",
                    .textId = TextId::MenuFind,
                    .shortcuts = {QKeySequence::Find},
                    .run =
                        [](W &w) {
                            w.runListTool(ListTool::Find);
                        }},
                {.key = "miFindNext",
                    .textId = TextId::MenuFindNext,
                    .shortcuts = {QKeySequence(Qt::Key_F3)},
                    .run =
                        [](W &w) {
                            // F3, and Shift+F3 in the next row, are spelled out instead of coming
                            // from QKeySequence::FindNext and FindPrevious, whose bindings differ
                            // between platforms. The pair therefore stays the same everywhere.
                            w.runListTool(ListTool::FindNext);
                        }},
                {.key = "miFindPrevious",
                    .textId = TextId::MenuFindPrevious,
                    .shortcuts = {QKeySequence(Qt::SHIFT | Qt::Key_F3)},
                    .run =
                        [](W &w) {
                            w.runListTool(ListTool::FindPrevious);
                        }},
                {.key = "miDuplicates",
                    .textId = TextId::MenuDuplicates,
                    .run =
                        [](W &w) {
                            w.runListTool(ListTool::Duplicates);
                        }}}},
        {"miProgram", TextId::MenuProgram,
            {{.key = "miCH-Information",
                 .textId = TextId::MenuChannelInformation,
                 .shortcuts = {Qt::Key_F2},
                 .kind = Kind::Checkable,
                 .run =
                     [](W &w) {
                         // Checkable says only that the entry can show a check mark. The table
                         // holds no checked state, so the window has to keep the mark in step with
                         // what is really open, also when that changes by some way other than this
                         // row.
                         w.toggleChannelWindow();
                     }},
                {.key = "miBatchEdit",
                    .textId = TextId::MenuBatchEdit,
                    .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_B)},
                    .kind = Kind::Checkable,
                    .run =
                        [](W &w) {
                            w.toggleBatchEdit();
                        }},
                {.key = "miFunctionSet",
                    .textId = TextId::MenuOptionalFeatures,
                    .shortcuts = {Qt::Key_F4},
                    .kind = Kind::Checkable,
                    .run =
                        [](W &w) {
                            // The key, miFunctionSet, does not resemble the caption id,
                            // MenuOptionalFeatures. Keys are also what ZR47_START_COMMANDS lists
                            // to run commands at start, so renaming one breaks the scripts that
                            // pass it, while changing a caption does not.
                            w.showOptionalFeatures();
                        }},
                {.key = "miKey",
                    .textId = TextId::MenuKeyAssignment,
                    .run =
                        [](W &w) {
                            w.showKeyAssignment();
                        }},
                {.key = "miNons",
                    .textId = TextId::MenuNonstandardTone,
                    .run =
                        [](W &w) {
                            w.showUserTones();
                        }}}},
        {"miClone", TextId::MenuClone,
            {{.key = "miRead",
                 .textId = TextId::MenuReadFromRadio,
                 .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_R)},
                 .run = [](W &w) { w.m_clone->readFromRadio(&w); },
                 .button = B {QStyle::SP_ArrowDown, TextId::Read}},
                {.key = "miWrite",
                    .textId = TextId::MenuWriteToRadio,
                    .shortcuts = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)},
                    .run = [](W &w) { w.m_clone->writeToRadio(&w); },
                    .button = B {QStyle::SP_ArrowUp, TextId::Write}},
                // Restore gives back what the radio held before the last write of this run.
                {.key = "miRestore",
                    .textId = TextId::MenuRestore,
                    .run = [](W &w) { w.m_clone->restoreLastWrite(&w); },
                    .enabled =
                        [](const W &w) {
                            // An empty result means that there is nothing to restore, and the
                            // entry is then disabled. The condition asks m_clone each time it is
                            // evaluated instead of storing an answer, so it can change after a
                            // write without any change to the table.
                            return !w.m_clone->restorableBackup().isEmpty();
                        }}}},
        {"miSetup", TextId::MenuSetup,
            {{.key = "miTestMode",
                 .textId = TextId::MenuTestMode,
                 .run = [](W &w) { w.showTestMode(); },
                 .service = true},
                {.key = "miSeparator", .kind = Kind::Line, .service = true},
                {.key = "miCommunicationPort",
                    .textId = TextId::MenuCommunicationPort,
                    .run =
                        [](W &w) {
                            // The Test Mode row and the line below it both carry the service mark.
                            // They have to keep it together: with the mark on one alone, the line
                            // could appear without the entry it sets apart, or the entry without
                            // its line. This is also why that line is written out with Kind::Line,
                            // not as an empty {} row.
                            w.showPortDialog();
                        }},
                {.key = "miModel",
                    .textId = TextId::MenuModel,
                    .run =
                        [](W &w) {
                            w.showModelDialog();
                        }},
                {.key = "miReadFirst",
                    .textId = TextId::MenuReadBeforeWrite,
                    .kind = Kind::Checkable,
                    .run =
                        [](W &w) {
                            // This flips a setting and opens no window, so here the check mark
                            // shows a choice that is on or off, not something visible on the
                            // screen.
                            w.toggleReadFirst();
                        }},
                {.key = "miLanguage", .textId = TextId::MenuLanguageSetup, .kind = Kind::Submenu}}},
        {"miHelp", TextId::MenuHelp,
            {{.key = "miAbout",
                .textId = TextId::MenuAbout,
                .run = [](W &w) { w.showAbout(); },
                .button = B {QStyle::SP_MessageBoxInformation, TextId::About}}}},
    };
    // The list is const and lives until the program ends, so callers may keep the reference, and
    // pointers to its rows, without copying.
    return table;
}

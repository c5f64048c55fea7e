#pragma once

#include <QString>

class QWidget;
class UiServices;
class Workspace;

// At start, the unsaved changes a program left when it ended without a clean exit (a crash, a
// power cut, a kill), offered from its recovery journal: Yes restores them as one undo step
// (on top of their file, or as a new document when that file changed since), No discards the
// journal. After a restore, journals older than it wait for the next start.
namespace RecoveryOffer {

void run(Workspace &workspace, UiServices &ui, QWidget *window, const QString &folder);

} // namespace RecoveryOffer

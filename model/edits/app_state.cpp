/*
 * Supplies the fixed list of band texts in MHz, ordered by lower and then upper limit.
 */
#include "model/edits/app_state.h"

const QStringList &AppState::bandTexts()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // while the program runs.
    static const QStringList texts = {
        QString(),
        QStringLiteral("136 - 150(MHz)"),
        QStringLiteral("136 - 174(MHz)"),
        QStringLiteral("150 - 174(MHz)"),
        QStringLiteral("216 - 223(MHz)"),
        QStringLiteral("350 - 370(MHz)"),
        QStringLiteral("350 - 390(MHz)"),
        QStringLiteral("370 - 390(MHz)"),
        QStringLiteral("400 - 420(MHz)"),
        QStringLiteral("400 - 470(MHz)"),
        QStringLiteral("440 - 480(MHz)"),
        QStringLiteral("450 - 470(MHz)"),
        QStringLiteral("450 - 490(MHz)"),
        QStringLiteral("470 - 650(MHz)"),
    };
    return texts;
}

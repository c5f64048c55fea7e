/*
 * Builds a small fixed-size dialog from two labels and a button. All texts are fetched once, in
 * the constructor, in the workspace's current language, so an open dialog does not follow a later
 * change of language or gesture.
 */
#include "gui/app/about_dialog.h"

#include "model/edits/workspace.h"
#include "model/preferences/mouse_gesture.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

AboutDialog::AboutDialog(const Workspace &workspace, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(u"aboutDialog"_qs);
    setWindowTitle(workspace.loadText(TextId::About) + u" ZR47"_qs);

    m_aboutText = new QLabel(aboutText(workspace), this);
    m_aboutText->setObjectName(u"aboutText"_qs);
    // The style hint lets Qt choose another sans-serif font when no family of this name exists.
    // 9.75 points are 13 pixels at 96 dpi (9.75 * 96 / 72).
    QFont font(u"Sans Serif"_qs);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    m_aboutText->setFont(font);
    m_aboutText->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Wrapped to the width of the lines above, so that the dialog fits a small screen.
    auto *note = new QLabel(memoryMapNote(workspace), this);
    note->setObjectName(u"memoryMapNote"_qs);
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *close = new QPushButton(workspace.loadText(TextId::OkButton), this);
    close->setObjectName(u"okButton"_qs);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 14);
    layout->addWidget(m_aboutText);
    layout->addSpacing(10);
    layout->addWidget(note);
    layout->addWidget(line);
    layout->addWidget(close, 0, Qt::AlignRight);
    // Ties the dialog to the layout's size hint, so it grows with longer translations and cannot
    // be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The leading spaces are part of the layout: the first line is indented by two, the others by
// three. The empty string leaves a blank line between the version and the release date.
QString AboutDialog::aboutText(const Workspace &workspace)
{
    const QStringList lines = {
        u"  ZR47 "_qs + workspace.loadText(TextId::Software),
        u"   "_qs + workspace.loadText(TextId::VersionPrefix) + u"1.00"_qs,
        QString(),
        u"   "_qs + workspace.loadText(TextId::Released) + u" 2013-12-12"_qs,
        u"   "_qs + workspace.loadText(TextId::Copyright) + u" 2013"_qs,
        u"   "_qs + workspace.loadText(TextId::AllRightsReserved),
    };
    return lines.join(u"\r\n"_qs);
}

// The service tool has no menu entry: this is where a person learns how to open it, with the
// gesture the settings hold.
QString AboutDialog::memoryMapNote(const Workspace &workspace)
{
    // A setting that was never stored reads as an empty string, and the default gesture is passed
    // along with it. QSettings() finds its store through the application's names, which have to be
    // set before this runs.
    const MouseGesture gesture
        = MouseGesture::fromText(QSettings().value(SettingsKeys::MemoryMapGesture).toString(),
            SettingsKeys::DefaultMemoryMapGesture);
    // arg() puts the gesture's text in place of the %1 marker, so each translation of this text
    // needs one.
    return workspace.loadText(TextId::MemoryMapHowToOpen).arg(gesture.toText());
}

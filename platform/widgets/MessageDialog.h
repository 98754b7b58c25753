#pragma once

#include <QMessageBox>
#include <QString>

enum class MessageType { Warning, Error, Information, Confirmation };

// A modal message box in the classic style: the type gives the icon and the caption ("Warning",
// "Error", "Information", "Confirm"); the first of the buttons is the default one and the last the
// one that Escape and the close box press. Returns the button pressed.
QMessageBox::StandardButton MessageDlg(const QString &text, MessageType type,
                                       QMessageBox::StandardButtons buttons);

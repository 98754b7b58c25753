#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Keeps the placement of the window that owns it in one string value of the current user's registry:
// ten integers (flags, show command, minimised x and y, maximised x and y, and the left, top, right
// and bottom of the normal outer rectangle), each followed by the delimiter.
//
// Show commands: 1 normal, 2 minimised, 3 maximised. Qt knows no minimised or maximised positions, so
// both are stored as -1 -1 ("the window system decides"); the flags are 0, or 2 for a minimised
// window that returns maximised. Right and bottom are one past the last pixel, so right - left is
// the outer width.
class TWinPlace : public QObject {
    Q_OBJECT

public:
    explicit TWinPlace(QWidget *owner);

    QString IniFileName; // key path below HKEY_CURRENT_USER
    QString Section;     // subkey of that key
    QString Identifier;  // name of the string value in the subkey
    QString Delimiter;   // written after each number, searched for between numbers

    // Stores the owner's present placement. Raises EAbort "TWinPlace: Unable to retrieve window
    // placement", writing nothing, while the owner has no native window (it has never been shown or
    // created), since the window system then holds no placement for it. Registry errors pass on.
    void SavePlacement();

    // Applies the stored placement when its right edge is greater than its left; otherwise leaves the
    // owner as it is. The rectangle is fitted to the screens first, so that the window is never
    // larger than a screen and its title bar can be reached. A value that cannot be read is taken
    // as absent.
    void RestorePlacement();

    // The stored text; empty when there is none or when the value cannot be read as text (a value
    // of another registry type).
    QString storedPlacement() const;

    // Takes the next number off the front of `s`: the text up to the first delimiter, read by
    // ValToInt (`deflt` when it does not convert); `s` keeps at most 255 characters after that
    // delimiter. Without a delimiter the whole of `s` is the token and `s` stays as it is.
    qint32 NextNumber(QString &s, qint32 deflt) const;

    // `s` followed by the decimal text of `n` and the delimiter.
    QString AppendNumber(const QString &s, qint32 n) const;

private:
    QWidget *m_owner;
};

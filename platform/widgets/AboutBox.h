#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

class QWidget;

// The settings of an about box, and the modal dialog that shows them: the icon, the title and the
// notice in a framed box, the description in a second framed box, and an OK button. The dialog is
// built for each showing and gone when it closes.
class AboutBox : public QObject {
    Q_OBJECT

public:
    explicit AboutBox(QObject *parent = nullptr);

    void setTitle(const QString &title);
    void setDescription(const QString &description);
    void setNotice(const QString &notice);
    void setIcon(const QPixmap &icon);
    void setWidth(int width);

    // Shows the box modally over `parent` and returns when it is closed.
    void execute(QWidget *parent);

private:
    QString m_title;
    QString m_description;
    QString m_notice;
    QPixmap m_icon;
    int m_width = 300;
};

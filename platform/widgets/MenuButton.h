#pragma once

#include <QPushButton>

class QMenu;

// A push button that drops its menu down below itself when pressed (by mouse or keyboard).
class MenuButton : public QPushButton {
    Q_OBJECT

public:
    explicit MenuButton(QWidget *parent = nullptr);

    void setDropDownMenu(QMenu *menu);
};

#include "widgets/MenuButton.h"

#include <QMenu>

MenuButton::MenuButton(QWidget *parent)
    : QPushButton(parent)
{
}

void MenuButton::setDropDownMenu(QMenu *menu)
{
    // QPushButton opens its menu under itself, or above when the screen has no room below.
    setMenu(menu);
}

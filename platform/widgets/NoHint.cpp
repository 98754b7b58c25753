#include "widgets/NoHint.h"

#include <QEvent>
#include <QObject>
#include <QToolTip>
#include <QWidget>

namespace {

class HintStop : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        // A hint still showing from the neighbour the mouse came from goes, as it would over any
        // other control without a hint.
        QToolTip::hideText();
        return true;
    }
};

} // namespace

void showNoHint(QWidget *control)
{
    control->installEventFilter(new HintStop(control));
}

// Routing Qt's events to the window's handlers: clicks and hovers on the
// links and the "?" marks, and presses, moves and releases on the picture.

#include "Unit1.h"

#include "Controls.h"

#include <QLabel>
#include <QMouseEvent>

// Makes the window the event filter of its labels and picture, and turns their raw mouse events
// into calls of the click, hover and drag handlers. Picture events go to pictureEvent alone; a
// label's events pass through linkEvent and then hoverEvent. A link press is kept in m_pressedLink
// until a release reads and clears it. The controls must exist before the filters are installed,
// since their pointers are used here.
void TForm1::wireEvents()
{
    for (QLabel* source : {Label1, Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16}) {
        // Without tracking, Qt reports moves only while a button is held, and a plain hover would
        // show no help text.
        source->setMouseTracking(true);
        source->installEventFilter(this);
    }
    // No tracking for these two: hoverEvent has no move handler for Label17, and a drag of the
    // picture moves with a button held.
    Label17->installEventFilter(this);
    Image1->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1)
        return pictureEvent(event);
    const bool handledAsLink = linkEvent(watched, event);
    const bool handledAsHover = hoverEvent(watched, event);
    return handledAsLink || handledAsHover || QWidget::eventFilter(watched, event);
}

// A click is a left press and a left release over the same link.
bool TForm1::linkEvent(QObject* watched, QEvent* event)
{
    if (watched != Label1 && watched != Label9 && watched != Label17)
        return false;
    // Qt sends the second press of a double-click as MouseButtonDblClick; if it were left out, the
    // release after it would find no pressed link.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick
        && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() != QEvent::MouseButtonRelease) {
        m_pressedLink = watched;
        return true;
    }
    // Qt delivers the release to the pressed label even when the pointer has left it. On Label17,
    // 73 by 19, a release at (80, 5) is outside and does not click.
    const bool inside = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    const bool click = m_pressedLink == watched && inside;
    // Cleared before any handler runs, and after a missed click too, so one press never serves two
    // releases.
    m_pressedLink = nullptr;
    if (!click)
        return true;
    if (watched == Label1)
        Label1Click(watched);
    else if (watched == Label9)
        Label9Click(watched);
    else
        Label17Click(watched);
    return true;
}

bool TForm1::hoverEvent(QObject* watched, QEvent* event)
{
    // Leaving any filtered label, Label17 included, restores the welcome text. Returning false
    // lets the label handle the event as well.
    if (event->type() == QEvent::Leave) {
        Label10MouseLeave(watched);
        return false;
    }
    if (event->type() != QEvent::MouseMove)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const Qt::KeyboardModifiers shift = mouse->modifiers();
    using Handler = void (TForm1::*)(QObject*, Qt::KeyboardModifiers, int, int);
    const std::pair<QLabel*, Handler> sources[] = {
        {Label1, &TForm1::Label1MouseMove},   {Label9, &TForm1::Label9MouseMove},
        {Label10, &TForm1::Label10MouseMove}, {Label11, &TForm1::Label11MouseMove},
        {Label12, &TForm1::Label12MouseMove}, {Label13, &TForm1::Label13MouseMove},
        {Label14, &TForm1::Label14MouseMove}, {Label15, &TForm1::Label15MouseMove},
        {Label16, &TForm1::Label16MouseMove},
    };
    for (const auto& [source, handler] : sources) {
        if (source == watched) {
            (this->*handler)(watched, shift, at.x(), at.y());
            return false;
        }
    }
    return false;
}

// The picture lies at (-2, -2), so its own coordinates are the client
// coordinates plus 2.
bool TForm1::pictureEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // The local point fixes which spot of the picture is held; the global one is passed along
        // with it.
        Image1MouseDown(Image1, mouse->button(), mouse->modifiers(), at.x(), at.y(),
                        mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        Image1MouseMove(Image1, mouse->modifiers(), at.x(), at.y(), mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        Image1MouseUp(Image1, mouse->button(), mouse->modifiers(), at.x(), at.y());
        return true;
    }
    // Everything else, painting included, goes on to the picture itself.
    default:
        return false;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the events of one type a widget receives: paints, for tests of what
// repaints when; double clicks, for tests of what a press sequence does.

#include <QEvent>
#include <QObject>
#include <QWidget>

class EventCounter : public QObject {
public:
    EventCounter(QWidget* widget, QEvent::Type type) : m_type(type) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

class PaintCounter : public EventCounter {
public:
    explicit PaintCounter(QWidget* widget) : EventCounter(widget, QEvent::Paint) {}
    int& paints = count;
};

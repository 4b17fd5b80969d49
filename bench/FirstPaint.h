// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An application object that notes when the first frame has been painted
// (or, asked again, the next one):
// the end of the last paint event of the first paint pass. A paint pass runs
// inside one event of the loop, so a zero timer started at the first paint
// event fires right after the pass, when the frame is complete.

#include "BenchScene.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace bench {

class FirstPaintApplication : public QApplication {
public:
    FirstPaintApplication(int& argc, char** argv)
        : QApplication(argc, argv)
    {
    }

    // Called once, right after the first frame, with the time of its end.
    std::function<void(std::int64_t frameEndNs)> onFirstFrame;

    // Waits for the next frame instead (a window opened later): next is
    // called once, right after it, as onFirstFrame was.
    // Only paints of window's own widgets count then, when it is given.
    void awaitNextFrame(std::function<void(std::int64_t frameEndNs)> next, const QWidget* window = nullptr)
    {
        onFirstFrame = std::move(next);
        m_frameOf = window;
        m_frameDone = false;
        m_scheduled = false;
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(receiver);
        const bool isPaint = event->type() == QEvent::Paint
                             && (!m_frameOf || (widget && widget->window() == m_frameOf));
        const bool result = QApplication::notify(receiver, event);
        if (isPaint && !m_frameDone) {
            m_lastPaintEndNs = MonotonicNs();
            if (!m_scheduled) {
                m_scheduled = true;
                QTimer::singleShot(0, this, [this] {
                    m_frameDone = true;
                    // A copy: the callback may wait for the next frame,
                    // which replaces onFirstFrame while it runs.
                    if (const auto callback = onFirstFrame)
                        callback(m_lastPaintEndNs);
                });
            }
        }
        return result;
    }

private:
    const QWidget* m_frameOf = nullptr;
    bool m_scheduled = false;
    bool m_frameDone = false;
    std::int64_t m_lastPaintEndNs = 0;
};

// The start time the benchmark driver passed as argv[1] (monotonic ns).
inline std::int64_t StartNsFromArgs(int argc, char** argv)
{
    return argc > 1 ? std::stoll(argv[1]) : MonotonicNs();
}

}  // namespace bench

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An application object that notes when the first frame has been painted:
// the end of the last paint event of the first paint pass. A paint pass runs
// inside one event of the loop, so a zero timer started at the first paint
// event fires right after the pass, when the frame is complete.

#include "BenchScene.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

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

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool isPaint = event->type() == QEvent::Paint;
        const bool result = QApplication::notify(receiver, event);
        if (isPaint && !m_frameDone) {
            m_lastPaintEndNs = MonotonicNs();
            if (!m_scheduled) {
                m_scheduled = true;
                QTimer::singleShot(0, this, [this] {
                    m_frameDone = true;
                    if (onFirstFrame)
                        onFirstFrame(m_lastPaintEndNs);
                });
            }
        }
        return result;
    }

private:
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

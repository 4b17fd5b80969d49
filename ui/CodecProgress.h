// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line that tells the player what the codec is doing when a run takes
// longer than about a second, and how to stop it. It appears just
// below the link that started the action and goes when the run ends. Its
// stop link (and Escape, handled by the window) ends the run through the
// run watch.

#include <QFrame>
#include <QTimer>

class QLabel;
class CodecRunWatch;

class CodecProgress : public QFrame {
    Q_OBJECT
public:
    CodecProgress(CodecRunWatch* watch, QWidget* parent);

    // The link the current action was started from; the line shows below it.
    void setAnchor(QWidget* link);

    QLabel* text() const { return m_text; }
    QLabel* stopLink() const { return m_stopLink; }

    static constexpr int kShowAfterMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();  // the stop link's text in the application's language
    void runStarted(const QString& codec, const QString& activity, bool throughWine);
    void runEnded();
    void appear();

    CodecRunWatch* m_watch;
    QWidget* m_anchor = nullptr;
    QLabel* m_text = nullptr;
    QLabel* m_stopLink = nullptr;
    QTimer m_delay;
};

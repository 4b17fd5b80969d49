// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for driving the main window in tests: answering modal dialogs,
// scripted prompts, and a scratch program folder with a sample game.

#include "ActionDoubles.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QWindow;

// Runs answer on the next modal widget as soon as one is open (polling from
// the event loop, so it works inside exec()). done() tells whether it ran.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer);
    ~ModalAnswer();
    bool done() const { return *m_done; }

private:
    std::shared_ptr<bool> m_done;
    class QTimer* m_timer;
};

// Runs step once, from the event loop, as soon as condition holds.
class WhenTrue {
public:
    WhenTrue(std::function<bool()> condition, std::function<void()> step);
    ~WhenTrue();
    bool done() const { return *m_done; }

private:
    std::shared_ptr<bool> m_done;
    class QTimer* m_timer;
};

// A left click through the window, so Qt picks the control under the point.
void ClickAt(QWindow* window, QPoint point);
void ClickOn(QWidget* control);

// A scratch program folder and a sample game folder made by
// tools/make-sample.sh (settings encoded with number 413): either with the
// codec test double as l2encdec.exe in the program folder and the sample in
// the double's form, or with no tool at all and the sample as the game keeps
// it, for the program's own codec.
class ScratchGame {
public:
    enum class Codec { PlayersTool, OwnCodec };
    explicit ScratchGame(Codec codec = Codec::PlayersTool);
    bool ok() const { return m_ok; }
    QString programFolder() const;
    QString gameFolder() const;
    QString gameIniFile() const;
    QString scratchPath(const QString& name) const;

    QByteArray gameFileBytes() const;
    // The game's file decoded in the form it was made in; empty on failure.
    QByteArray decodedGameFile() const;
    // The sample as the tool left it in the game (Windows line ends).
    static QByteArray samplePlainText();

private:
    QTemporaryDir m_dir;
    Codec m_codec;
    bool m_ok = false;
};

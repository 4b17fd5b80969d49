// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "FakeCodec.h"
#include "SettingsCodec.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The timer belongs to qApp, so a QApplication must exist first. The lambda holds its own copies
// of timer, flag and answer and never touches this object.
ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer)
    : m_done(std::make_shared<bool>(false))
    , m_timer(new QTimer(qApp))
{
    m_timer->setInterval(10);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [timer = m_timer, done = m_done, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || *done)
            return;
        *done = true;
        // The flag is set and the timer stopped before answer runs, because answer may spin an
        // event loop of its own in which another tick would call it again.
        timer->stop();
        answer(modal);
    });
    m_timer->start();
}

ModalAnswer::~ModalAnswer()
{
    m_timer->stop();
    // Deletion waits for the event loop, so the object may go away while its own timeout is still
    // being delivered.
    m_timer->deleteLater();
}

WhenTrue::WhenTrue(std::function<bool()> condition, std::function<void()> step)
    : m_done(std::make_shared<bool>(false))
    , m_timer(new QTimer(qApp))
{
    m_timer->setInterval(5);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [timer = m_timer, done = m_done, condition, step] {
        // The condition is asked again on each tick of 5 ms until it holds, so it must bear
        // repeated calls.
        if (*done || !condition())
            return;
        *done = true;
        timer->stop();
        step();
    });
    m_timer->start();
}

WhenTrue::~WhenTrue()
{
    m_timer->stop();
    m_timer->deleteLater();
}

void ClickAt(QWindow* window, QPoint point)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
}

void ClickOn(QWidget* control)
{
    QWidget* top = control->window();
    // The top window needs a native handle by now, which it has once it was shown.
    ClickAt(top->windowHandle(), control->mapTo(top, control->rect().center()));
}

ScratchGame::ScratchGame(Codec codec)
    : m_codec(codec)
{
    // Each early return leaves m_ok false, which tests read through ok().
    if (!m_dir.isValid())
        return;
    QDir root(m_dir.path());
    if (!root.mkpath(QStringLiteral("program")))
        return;
    QStringList arguments = {QStringLiteral(QUELLMARK_SOURCE_DIR "/tools/make-sample.sh"), gameFolder()};
    if (codec == Codec::PlayersTool) {
        const QString tool = QDir(programFolder()).filePath(QStringLiteral("l2encdec.exe"));
        if (!QFile::copy(fakecodec::DoublePath(), tool))
            return;
        // The copied double needs the execute bits to be started as a program.
        QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        arguments << fakecodec::DoublePath();
    }

    QProcess make;
    make.start(QStringLiteral("bash"), arguments);
    // The script reads end of file at once instead of waiting for input.
    make.closeWriteChannel();
    // A script still running after 60 seconds counts as failed, and so does a clean exit that left
    // no game file.
    m_ok = make.waitForFinished(60000) && make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0
           && QFile::exists(gameIniFile());
}

QString ScratchGame::programFolder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("program"));
}

QString ScratchGame::gameFolder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("Lineage II"));
}

QString ScratchGame::gameIniFile() const
{
    return gameFolder() + QStringLiteral("/system/l2.ini");
}

QString ScratchGame::scratchPath(const QString& name) const
{
    return QDir(m_dir.path()).filePath(name);
}

QByteArray ScratchGame::gameFileBytes() const
{
    return ReadBytes(gameIniFile());
}

QByteArray ScratchGame::decodedGameFile() const
{
    if (m_codec == Codec::OwnCodec) {
        const DecodedSettings decoded = DecodeSettingsFile(gameFileBytes());
        // A decoding problem and an empty file look the same to the caller.
        return decoded.problem == DecodeProblem::None ? decoded.text : QByteArray();
    }
    return fakecodec::Decode(gameFileBytes()).value_or(QByteArray());
}

QByteArray ScratchGame::samplePlainText()
{
    return ReadBytes(QStringLiteral(QUELLMARK_SOURCE_DIR "/tools/sample/l2.ini")).replace("\n", "\r\n");
}

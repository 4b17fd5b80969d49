// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodecProgress.h"

#include "Codec.h"
#include "Controls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

CodecProgress::CodecProgress(CodecRunWatch* watch, QWidget* parent)
    : QFrame(parent)
    , m_watch(watch)
{
    setObjectName(QStringLiteral("codecProgress"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("codecProgressText"));
    m_text->setFont(FormFont());
    m_text->setForegroundRole(QPalette::ToolTipText);

    m_stopLink = new QLabel(this);
    m_stopLink->setObjectName(QStringLiteral("codecStopLink"));
    QFont linkFont = FormFont();
    linkFont.setUnderline(true);
    m_stopLink->setFont(linkFont);
    SetTextColour(m_stopLink, QColor::fromRgb(kLinkColour));
    m_stopLink->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter() watches the link's mouse events instead.
    m_stopLink->installEventFilter(this);
    retranslate();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(10);
    layout->addWidget(m_text);
    layout->addWidget(m_stopLink);
    // Hidden explicitly, or showing the parent would show this child with it.
    hide();

    m_delay.setSingleShot(true);
    m_delay.setInterval(kShowAfterMs);
    connect(&m_delay, &QTimer::timeout, this, &CodecProgress::appear);
    connect(watch, &CodecRunWatch::runStarted, this, &CodecProgress::runStarted);
    connect(watch, &CodecRunWatch::runEnded, this, &CodecProgress::runEnded);
}

void CodecProgress::setAnchor(QWidget* link)
{
    m_anchor = link;
}

void CodecProgress::runStarted(const QString& codec, const QString& activity, bool throughWine)
{
    //: %1 names the codec, %2 what it does now ("decodes the settings")
    QString text = tr("%1 %2…").arg(codec, activity);
    // A codec named "abc" that "decodes the settings" gives "Abc decodes the settings…" in
    // English.
    text[0] = text[0].toUpper();
    if (throughWine)
        text += QLatin1Char('\n') + tr("Runs through wine; its first start can take a minute.");
    m_text->setText(text);
    // The text is ready before the wait begins; a run that ends within kShowAfterMs never shows
    // the line.
    m_delay.start();
}

void CodecProgress::runEnded()
{
    // Without this a short run's pending timeout would show the line after the run had ended.
    m_delay.stop();
    hide();
}

void CodecProgress::appear()
{
    // The size must follow the new text first, since the clamping below uses width() and height().
    adjustSize();
    // The anchor's position is used as it is, so the link must share this widget's parent. A link
    // at y 100, 16 high, puts the line at y 118.
    if (m_anchor)
        move(m_anchor->x(), m_anchor->y() + m_anchor->height() + 2);
    // Kept inside the window, whichever link it belongs to.
    if (QWidget* window = parentWidget())
        move(std::max(0, std::min(x(), window->width() - width())),
             std::max(0, std::min(y(), window->height() - height())));
    raise();
    show();
}

void CodecProgress::retranslate()
{
    m_stopLink->setText(tr("Stop (Esc)"));
}

void CodecProgress::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Only the stop link changes at once; the run's text keeps its language until the next run
    // starts.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

bool CodecProgress::eventFilter(QObject* watched, QEvent* event)
{
    // The label still gets the release after the pointer has left it, so dragging off the link
    // before letting go cancels the click.
    if (watched == m_stopLink && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && m_stopLink->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        // This only asks for the stop; the line stays up until runEnded() hides it.
        m_watch->requestStop();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

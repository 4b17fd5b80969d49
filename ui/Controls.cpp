// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QTimer>

#include <algorithm>
#include <limits>

QString FormFontFamily()
{
    // Liberation Sans at 11 px has nearly the same advances as the bitmap
    // font the layout was measured with, and carries Cyrillic letters.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* wanted : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"}) {
            if (installed.contains(QLatin1String(wanted), Qt::CaseInsensitive))
                return QString::fromLatin1(wanted);
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

namespace {

// The layout's own font draws bold letters one overstruck pixel wider than
// regular ones; a stand-in with a real bold face is narrower. Its bold
// letters are widened to the layout's widths (not spaced apart, which reads
// as letter-spaced text).
QFont MakeFont(int pixelSize, bool bold, bool underline, int boldStretch = QFont::Unstretched)
{
    QFont font(FormFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    if (bold && FormFontFamily() != QLatin1String("MS Sans Serif"))
        font.setStretch(boldStretch);
    return font;
}

}  // namespace

QFont FormFont()
{
    return MakeFont(11, false, false);
}
QFont LinkFont()
{
    return MakeFont(13, true, true, 115);
}
QFont MarkFont()
{
    return MakeFont(19, true, false);
}
QFont HeadingFont()
{
    return MakeFont(11, true, false, 113);
}
QFont FolderFont()
{
    return MakeFont(11, false, false);
}

void SetTextColour(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

namespace {

// The line heights the layout was measured with, by character height: the
// stand-in fonts have less leading, and the labels' rectangles (which catch
// the pointer) keep the layout's size.
int LayoutLineHeight(int pixelSize)
{
    switch (pixelSize) {
    case 11:
        return 13;
    case 13:
        return 16;
    case 19:
        return 24;
    default:
        return 0;
    }
}

}  // namespace

void AutoSize(QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const int height = std::max(metrics.height(), LayoutLineHeight(label->font().pixelSize()));
    label->resize(metrics.horizontalAdvance(label->text()), height);
}

// --- PictureBox ---

PictureBox::PictureBox(const QByteArray& jpeg, QWidget* parent)
    : QWidget(parent)
{
    m_picture.load(jpeg);  // header only; a failure paints the fallback
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(pictureSize());
}

QSize PictureBox::pictureSize() const
{
    return m_picture.isLoaded() ? m_picture.size() : QSize(800, 535);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isLoaded()) {
        const QImage& image = m_picture.image();
        if (!image.isNull()) {
            // Logical pixels: at any display scale the picture covers the
            // same part of the window.
            painter.drawImage(QRect(QPoint(0, 0), m_picture.size()), image);
            return;
        }
    }
    paintFallback(painter);
}

void PictureBox::paintFallback(QPainter& painter) const
{
    painter.fillRect(rect(), Qt::white);
    // The frame sits where the real picture has its own: inside the part
    // that shows through the window (the box lies 2 px up and left of it).
    const QRect visible = rect().adjusted(2, 2, 0, -2);
    const int frameWidth = 5;
    const QColor gold(212, 175, 55);
    painter.fillRect(QRect(visible.left(), visible.top(), visible.width(), frameWidth), gold);
    painter.fillRect(QRect(visible.left(), visible.bottom() - frameWidth + 1, visible.width(), frameWidth), gold);
    painter.fillRect(QRect(visible.left(), visible.top(), frameWidth, visible.height()), gold);
    painter.fillRect(QRect(visible.right() - frameWidth + 1, visible.top(), frameWidth, visible.height()), gold);
}

// --- Bevel ---

Bevel::Bevel(QWidget* parent)
    : QWidget(parent)
{
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Highlight first: on a scaled display the two rows may round onto the
    // same device row, and the shadow must still show.
    painter.fillRect(QRect(0, 1, width(), 1), palette().color(QPalette::Light));
    painter.fillRect(QRect(0, 0, width(), 1), palette().color(QPalette::Dark));
}

// The bevel's rectangle takes presses for itself: nothing beneath it (the
// picture in particular) sees them.
void Bevel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
void Bevel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
void Bevel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

// --- HeadingLabel ---

HeadingLabel::HeadingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setEnabled(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HeadingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    const int flags = int(alignment()) | Qt::TextSingleLine;
    painter.setPen(palette().color(QPalette::Active, QPalette::Light));
    painter.drawText(area.translated(1, 1), flags, text());
    painter.setPen(palette().color(QPalette::Active, QPalette::Dark));
    painter.drawText(area, flags, text());
}

// --- LabeledEdit ---

LabeledEdit::LabeledEdit(const QString& name, const QString& caption, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    // QLineEdit would silently cut anything past 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    m_caption = new QLabel(caption, parent);
    m_caption->setObjectName(name + QStringLiteral("Caption"));
    m_caption->setBuddy(this);
    placeCaption();
}

void LabeledEdit::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    placeCaption();  // a hidden widget gets its move event only when shown
}

void LabeledEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    placeCaption();
}

void LabeledEdit::placeCaption()
{
    if (!m_caption)
        return;
    AutoSize(m_caption);
    m_caption->move(x(), y() - kCaptionOffset);
}

// --- TransientNote ---

TransientNote::TransientNote(QWidget* parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void TransientNote::showFor(const QString& text, int milliseconds)
{
    setText(text);
    resize(sizeHint());
    raise();
    show();
    m_timer->start(milliseconds);
}

// --- Tooltips ---

namespace {

class FormStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return kToolTipWakeUpMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // A 13-pixel box with its caption close beside it, so every caption
    // fits the width its check box was laid out with.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
            return 3;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}  // namespace

QProxyStyle* NewFormStyle(QObject* owner)
{
    auto* style = new FormStyle;
    style->setParent(owner);
    return style;
}

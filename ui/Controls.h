// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small widgets the main window is made of: the background picture, the
// etched bevel lines, the greyed section headings and the edit fields that
// carry their own caption, plus the fonts they share.

#include "JpegPicture.h"

#include <QByteArray>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class QProxyStyle;
class QTimer;

// The font family the window is laid out for, or the closest one installed:
// "MS Sans Serif", else a sans-serif with Cyrillic letters of similar widths.
QString FormFontFamily();

// The five fonts of the window. Sizes are character heights in pixels.
QFont FormFont();     // 11 px regular, window-text colour
QFont LinkFont();     // 13 px bold underlined, blue
QFont MarkFont();     // 19 px bold, green
QFont HeadingFont();  // 11 px bold
QFont FolderFont();   // 11 px regular, silver

inline constexpr QRgb kLinkColour = 0xFF0000FF;    // 0, 0, 255
inline constexpr QRgb kMarkColour = 0xFF008000;    // 0, 128, 0
inline constexpr QRgb kFolderColour = 0xFFC0C0C0;  // 192, 192, 192

// Colours a widget's text (all colour groups) without touching anything else.
void SetTextColour(QWidget* widget, QColor colour);

// Sizes a one-line label to its text, as a self-sizing label does: the
// text's advance wide and one line high (at least the layout's line height
// for that font size).
void AutoSize(QLabel* label);

// The background picture. The JPEG header is read when the box is made; the
// pixels are decoded at the first paint and reused afterwards. A picture that
// cannot be decoded paints a plain white field inside a golden frame.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QByteArray& jpeg, QWidget* parent = nullptr);

    JpegPicture& picture() { return m_picture; }
    const JpegPicture& picture() const { return m_picture; }

    // The size the picture asks for (800 x 535 for the window's own picture).
    QSize pictureSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintFallback(QPainter& painter) const;
    JpegPicture m_picture;
};

// A bevel that draws only an etched line along its top edge (shadow colour on
// the top row, highlight below). The rest is see-through, yet the whole
// rectangle catches presses so they start nothing beneath it.
class Bevel : public QWidget {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A disabled section heading: greyed and embossed (a highlight copy of the
// text one pixel down-right, the shadow-coloured text on top). Presses pass
// through it to whatever lies beneath.
class HeadingLabel : public QLabel {
    Q_OBJECT
public:
    explicit HeadingLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An edit field that keeps its caption 16 px above itself (the layout's
// caption height of 13 plus 3, whatever the font's own height), left-aligned
// with it. The caption is a sibling label named
// "<edit name>Caption" so it stacks with the other windowless controls.
// The field takes text of any length.
class LabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    LabeledEdit(const QString& name, const QString& caption, QWidget* parent);

    QLabel* caption() const { return m_caption; }

    // Places the field and its caption together.
    void setBounds(int left, int top, int width, int height);

    static constexpr int kCaptionOffset = 16;

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void placeCaption();

    QLabel* m_caption = nullptr;
};

// A small tooltip-coloured note on the window that hides itself after a
// while; showing it again restarts the time.
class TransientNote : public QLabel {
    Q_OBJECT
public:
    explicit TransientNote(QWidget* parent);
    void showFor(const QString& text, int milliseconds);

private:
    QTimer* m_timer = nullptr;
};

// The window's style for its edit fields and check boxes: tooltips wake after
// 500 ms (each control sets how long its tip stays with setToolTipDuration),
// and check boxes have a 13-pixel box with the caption close beside it.
QProxyStyle* NewFormStyle(QObject* owner);
inline constexpr int kToolTipWakeUpMs = 500;
inline constexpr int kToolTipShowMs = 2500;

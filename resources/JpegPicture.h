// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's background picture, decoded with libjpeg.
//
// load() reads only the JPEG header (size, components); the pixels are
// decoded the first time image() is called and kept for every later paint.
// A corrupt or truncated picture gives a null image and an error text, never
// a crash or half-grey garbage.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class JpegPicture {
public:
    // Reads the header of data. False (and error text) when it is no JPEG.
    bool load(const QByteArray& data, QString* error = nullptr);

    bool isLoaded() const { return m_size.isValid(); }
    QSize size() const { return m_size; }

    // Decodes on the first call and reuses the result afterwards. A null
    // QImage when the data cannot be decoded whole; error() then says why.
    const QImage& image();
    bool isDecoded() const { return m_decodeAttempted; }
    int decodeCount() const { return m_decodeCount; }  // how often pixels were decoded
    const QString& error() const { return m_error; }

private:
    QByteArray m_data;
    QSize m_size;
    QImage m_image;
    QString m_error;
    bool m_decodeAttempted = false;
    int m_decodeCount = 0;
};

// The picture embedded in the program (":/quellmark/background.jpg").
QByteArray EmbeddedBackgroundJpeg();

// The main window places that picture at (-offset, -offset): a point of the
// window lies offset pixels further right and down in the picture.
inline constexpr int kBackgroundPictureOffset = 2;

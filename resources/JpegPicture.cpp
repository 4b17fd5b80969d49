// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegPicture.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>

namespace {

// libjpeg's default error handler ends the process. This one formats the
// message and jumps back to the setjmp in RunJpegJob, which then cleans up.
struct JumpingErrorManager {
    jpeg_error_mgr base;  // first member: libjpeg sees only this part
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void FailJob(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<JumpingErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// A picture cut short or with damaged data only raises warnings, and libjpeg
// would fill the missing rows with grey. A warning is a failure here.
void FailOnWarning(j_common_ptr cinfo, int level)
{
    if (level < 0)
        FailJob(cinfo);
    // Trace messages (level >= 0) are of no interest.
}

// Everything one run of the decompressor needs and gives back. Plain data
// only: the run longjmps out of libjpeg, which must not skip destructors.
struct JpegJob {
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    // Decoding: RGB rows are written here, rowsHeight rows of rowsWidth
    // pixels, bytesPerLine apart. Null: the header is read only.
    unsigned char* pixels = nullptr;
    qsizetype bytesPerLine = 0;
    int rowsWidth = 0;
    int rowsHeight = 0;
    // Out: the picture's size from its header.
    int width = 0;
    int height = 0;
    char message[JMSG_LENGTH_MAX] = {};
};

// Runs the decompressor over job.data: the header always, the scanlines when
// job.pixels is set. False with job.message on any error or warning. Keep
// this function free of C++ objects with destructors (see JpegJob).
bool RunJpegJob(JpegJob& job)
{
    jpeg_decompress_struct cinfo{};  // zeroed, so destroying it is safe at any point
    JumpingErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = FailJob;
    errors.base.emit_message = FailOnWarning;
    errors.message[0] = '\0';

    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(job.message, sizeof job.message, "%s", errors.message);
        return false;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, job.data, job.size);
    jpeg_read_header(&cinfo, TRUE);
    job.width = static_cast<int>(cinfo.image_width);
    job.height = static_cast<int>(cinfo.image_height);

    if (job.pixels) {
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        if (cinfo.output_components != 3 || static_cast<int>(cinfo.output_width) != job.rowsWidth
            || static_cast<int>(cinfo.output_height) != job.rowsHeight) {
            jpeg_destroy_decompress(&cinfo);
            std::snprintf(job.message, sizeof job.message, "%s",
                          "The picture does not decode to RGB rows of the size its header gave");
            return false;
        }
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = job.pixels + static_cast<qsizetype>(cinfo.output_scanline) * job.bytesPerLine;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

bool JpegPicture::load(const QByteArray& data, QString* error)
{
    m_data.clear();
    m_size = QSize();
    m_image = QImage();
    m_error.clear();
    m_decodeAttempted = false;

    JpegJob job;
    job.data = reinterpret_cast<const unsigned char*>(data.constData());
    job.size = static_cast<unsigned long>(data.size());
    if (!RunJpegJob(job) || job.width <= 0 || job.height <= 0) {
        m_error = job.message[0] ? QString::fromLocal8Bit(job.message) : QStringLiteral("The picture has no size");
        if (error)
            *error = m_error;
        return false;
    }
    m_data = data;
    m_size = QSize(job.width, job.height);
    return true;
}

const QImage& JpegPicture::image()
{
    if (m_decodeAttempted || !isLoaded())
        return m_image;
    m_decodeAttempted = true;
    ++m_decodeCount;

    QImage decoded(m_size, QImage::Format_RGB888);
    if (decoded.isNull()) {
        m_error = QStringLiteral("Not enough memory for a %1 x %2 picture").arg(m_size.width()).arg(m_size.height());
        return m_image;
    }
    JpegJob job;
    job.data = reinterpret_cast<const unsigned char*>(m_data.constData());
    job.size = static_cast<unsigned long>(m_data.size());
    job.pixels = decoded.bits();
    job.bytesPerLine = decoded.bytesPerLine();
    job.rowsWidth = m_size.width();
    job.rowsHeight = m_size.height();
    if (!RunJpegJob(job)) {
        m_error = QString::fromLocal8Bit(job.message);
        return m_image;  // stays null: no half-decoded rows on screen
    }
    m_image = decoded;
    m_data.clear();  // the compressed bytes are no longer needed
    return m_image;
}

QByteArray EmbeddedBackgroundJpeg()
{
    QFile file(QStringLiteral(":/quellmark/background.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

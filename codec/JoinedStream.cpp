// SPDX-License-Identifier: GPL-3.0-or-later
#include "JoinedStream.h"

#include <QtEndian>

#include <zlib.h>

#include <cstdint>
#include <new>

namespace {

constexpr qsizetype kLengthFieldSize = 4;
// The first output buffer; it doubles as the text inflates, up to the
// stated length.
constexpr qsizetype kFirstOutputSize = 64 * 1024;

// zlib's stream, ended on every way out.
class Inflater {
public:
    Inflater()
    {
        if (inflateInit(&m_stream) != Z_OK)
            throw std::bad_alloc();
    }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    z_stream* operator->() { return &m_stream; }
    z_stream* get() { return &m_stream; }

private:
    z_stream m_stream{};
};

}  // namespace

QByteArray MakeJoinedStream(QByteArrayView text)
{
    Q_ASSERT(text.size() <= kMaxTextSize);
    uLongf packedSize = compressBound(static_cast<uLong>(text.size()));
    QByteArray joined(kLengthFieldSize + static_cast<qsizetype>(packedSize), Qt::Uninitialized);
    qToLittleEndian(static_cast<std::uint32_t>(text.size()), joined.data());
    const int result = compress2(reinterpret_cast<Bytef*>(joined.data() + kLengthFieldSize), &packedSize,
                                 reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                                 kZlibLevel);
    if (result != Z_OK)  // only Z_MEM_ERROR can happen with a bound-sized buffer
        throw std::bad_alloc();
    joined.truncate(kLengthFieldSize + static_cast<qsizetype>(packedSize));
    return joined;
}

JoinedText ReadJoinedStream(QByteArrayView joined)
{
    if (joined.size() < kLengthFieldSize)
        return {DecodeProblem::StreamEndsEarly, {}};
    const std::uint32_t stated = qFromLittleEndian<std::uint32_t>(joined.data());
    if (stated > static_cast<std::uint64_t>(kMaxTextSize))
        return {DecodeProblem::LengthTooLarge, {}};

    Inflater inflater;
    inflater->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(joined.data() + kLengthFieldSize));
    inflater->avail_in = static_cast<uInt>(joined.size() - kLengthFieldSize);

    QByteArray text(qMin<qsizetype>(stated, kFirstOutputSize), Qt::Uninitialized);
    qsizetype produced = 0;
    for (;;) {
        // Once the stated length is reached, one byte of room more shows
        // whether the stream would give more.
        char beyond = 0;
        if (produced == text.size() && produced < stated)
            text.resize(qMin<qsizetype>(stated, text.size() * 2));
        const bool atStated = produced == stated;
        inflater->next_out = reinterpret_cast<Bytef*>(atStated ? &beyond : text.data() + produced);
        inflater->avail_out = static_cast<uInt>(atStated ? 1 : text.size() - produced);
        const uInt room = inflater->avail_out;

        const int result = inflate(inflater.get(), Z_NO_FLUSH);
        const qsizetype gained = room - inflater->avail_out;
        if (atStated && gained > 0)
            return {DecodeProblem::StreamRunsLong, {}};
        produced += gained;

        switch (result) {
        case Z_STREAM_END:
            if (produced < stated)
                return {DecodeProblem::StreamEndsEarly, {}};
            if (inflater->avail_in > 0)
                return {DecodeProblem::StreamRunsLong, {}};
            text.truncate(produced);
            return {DecodeProblem::None, text};
        case Z_OK:
            break;
        case Z_BUF_ERROR:  // no progress with room to spare: the input ran out
            return {DecodeProblem::StreamEndsEarly, {}};
        case Z_NEED_DICT:
        case Z_DATA_ERROR:
            return {DecodeProblem::NotZlib, {}};
        default:  // Z_MEM_ERROR
            throw std::bad_alloc();
        }
    }
}

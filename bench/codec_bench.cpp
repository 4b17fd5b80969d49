// SPDX-License-Identifier: GPL-3.0-or-later
// The codec on the ~11 KB realistic settings text (tests/codec/known): a
// decode, an encode, and an encode followed by the decode a save runs to
// check its result, each timed over many runs in this one process (the
// first runs, which set libgcrypt up and warm the caches, are not counted).
// Prints figures; passes or fails nothing.
//
//   build-bench/bin/codec_bench [runs]      (default 200)

#include "BenchStats.h"
#include "SettingsCodec.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

double MillisecondsOf(const std::function<bool()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    const bool ok = run();
    const auto end = std::chrono::steady_clock::now();
    if (!ok) {
        std::fprintf(stderr, "codec_bench: a run failed\n");
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void Row(const char* what, int runs, const std::function<bool()>& run)
{
    for (int i = 0; i < 5; ++i)
        MillisecondsOf(run);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i)
        times.push_back(MillisecondsOf(run));
    const bench::Stats s = bench::Summarise(times);
    std::printf("  %-36s median %7.3f   p90 %7.3f   min %7.3f   max %7.3f ms\n", what, s.median, s.p90, s.min, s.max);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QFile file(QStringLiteral(QUELLMARK_SOURCE_DIR "/tests/codec/known/realistic-crlf.plain"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "codec_bench: cannot read %s\n", qPrintable(file.fileName()));
        return 1;
    }
    const QByteArray text = file.readAll();
    // The first encode of a process also splits the tool key's modulus into
    // its primes (kept for later encodes).
    const auto start = std::chrono::steady_clock::now();
    const QByteArray encoded = EncodeSettingsFile(text, 413).file;
    const double firstEncode = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                                   .count();

    std::printf("Codec, %lld-byte settings text, %lld-byte encoded file (%lld blocks), %d runs each\n",
                static_cast<long long>(text.size()), static_cast<long long>(encoded.size()),
                static_cast<long long>((encoded.size() - 48) / 128), runs);
    std::printf("  %-36s %7.3f ms (one run)\n", "first encode in the process", firstEncode);
    Row("decode (tool key)", runs, [&] { return DecodeSettingsFile(encoded).text == text; });
    Row("encode", runs, [&] { return EncodeSettingsFile(text, 413).file == encoded; });
    Row("encode + verifying decode", runs, [&] {
        const EncodedSettings written = EncodeSettingsFile(text, 413);
        return DecodeSettingsFile(written.file).text == text;
    });
    // A file of a key the codec does not know, as large: every key tried,
    // then refused.
    QByteArray unknown = encoded;
    unknown[100] = static_cast<char>(unknown[100] ^ 1);
    Row("refusal of an unknown key", runs,
        [&] { return DecodeSettingsFile(unknown).problem == DecodeProblem::UnknownKey; });
    return 0;
}

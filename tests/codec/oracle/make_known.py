#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Remakes the codec's known answers in ../known with the oracle alone.

  python3 tests/codec/oracle/make_known.py

Inputs kept in ../known: realistic-crlf.plain (a whole settings text, CRLF)
and test-game-key.txt (made once by `codec_oracle.py make-test-key`). Every
other file there is written by this script; running it again gives the same
bytes (the texts are fixed or come from a seeded generator, zlib level 6 and
the block arithmetic have no randomness).

<name>.plain is a text, <name>.encoded its encoded file, and for some
<name>.joined the stream inside the blocks (length + zlib), alone. Files under bad/
are made from a good one by the smallest change that shows one fault; the
MANIFEST lists each with the problem the decoder must report.
"""

import os
import random
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import codec_oracle as oracle  # noqa: E402

KNOWN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "known")
BAD = os.path.join(KNOWN, "bad")

manifest = []


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def good(name, text, protocol, key_name="tool", note="", joined=False):
    key = oracle.test_key() if key_name == "test" else oracle.tool_keys()
    encoded = oracle.encode(text, protocol, key)
    override = (protocol, oracle.test_key()) if key_name == "test" else None
    fitted, decoded = oracle.decode(encoded, override)
    assert decoded == text and fitted == ("game" if key_name == "test" else "tool"), name
    if name != "at-cap":
        write(os.path.join(KNOWN, name + ".plain"), text)
    write(os.path.join(KNOWN, name + ".encoded"), encoded)
    if joined:
        write(os.path.join(KNOWN, name + ".joined"), oracle.joined_stream(text))
    joined = len(oracle.joined_stream(text))
    manifest.append("%-22s %d  %-4s key  text %8d B, stream %6d B, %3d blocks  %s"
                    % (name, protocol, key_name, len(text), joined, len(oracle.chunks(oracle.joined_stream(text))), note))
    return encoded


# What the oracle says for each problem the program's decoder reports.
ORACLE_REASONS = {
    "LengthTooLarge": "tool key: length too large",
    "StreamEndsEarly": "tool key: stream ends early",
    "StreamRunsLong": "tool key: stream runs long",
    "NotZlib": "tool key: not zlib",
    "UnknownKey": "tool key: layout; game key: layout",
}


def bad(name, data, problem, note, game_override=None):
    """A faulty file; the oracle must refuse it for the same reason."""
    try:
        oracle.decode(data, game_override)
    except oracle.FormatError as e:
        assert ORACLE_REASONS[problem] in str(e), "%s: the oracle says %s" % (name, e)
    else:
        raise AssertionError("the oracle decodes the bad file " + name)
    write(os.path.join(BAD, name + ".encoded"), data)
    manifest.append("bad/%-28s %-16s %s" % (name, problem, note))


def text_with_stream_length(target, seed):
    """A text of printable letters whose joined stream is exactly target bytes."""
    rng = random.Random(seed)
    letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789=[]._"
    for attempt in range(1000):
        for length in range(1, 4 * target):
            text = "".join(rng.choice(letters) for _ in range(length)).encode("ascii")
            size = len(oracle.joined_stream(text))
            if size == target:
                return text
            if size > target:
                break
    raise AssertionError("no text gives a stream of %d bytes" % target)


UTF16_TEXT = ("\ufeff[Engine.Engine]\r\nLanguage=rus\r\n\r\n[WinDrv.WindowsClient]\r\n"
              "StartupFullscreen=False\r\nFullscreenViewportX=1920\r\nFullscreenViewportY=1080\r\n"
              "; Настройки экрана\r\n").encode("utf-16-le")
CP1251_TEXT = ("[L2.PlayerInfo]\r\nName=Странник\r\n\r\n[Engine.GameEngine]\r\nCacheSizeMegs=64\r\n"
               "UseSound=True\r\n\r\n[WinDrv.WindowsClient]\r\nGamma=0.800000\r\nBrightness=0.500000\r\n"
               "Contrast=0.500000\r\n; Комментарий игрока\r\n").encode("cp1251")


def layout_fault(joined, change, protocol=413):
    """The joined stream on the test key, with change(plain block) applied to
    the plain form of its first block before that block is encrypted."""
    key = oracle.test_key()
    blocks = [oracle.lay_out(c) for c in oracle.chunks(joined)]
    first = bytearray(blocks[0])
    change(first)
    blocks[0] = bytes(first)
    return oracle.encrypt_blocks(blocks, protocol, key["encode"], key["modulus"])


def main():
    os.makedirs(BAD, exist_ok=True)
    manifest.append("# Made by tests/codec/oracle/make_known.py with zlib %s (level 6)." % zlib.ZLIB_RUNTIME_VERSION)
    manifest.append("# Good files: name, protocol, key, sizes. Bad files: the problem the decoder must report.")

    realistic = read(os.path.join(KNOWN, "realistic-crlf.plain"))
    good("realistic-crlf", realistic, 413, note="a whole settings text, CRLF (and .joined)", joined=True)
    good("utf16-bom", UTF16_TEXT, 411, note="UTF-16LE with a byte-order mark (and .joined)", joined=True)
    good("one-chunk", text_with_stream_length(124, 1), 414, note="the stream fills exactly one chunk")
    good("chunk-plus-one", text_with_stream_length(125, 2), 413, note="the last chunk is one byte")
    good("two-chunks", text_with_stream_length(248, 3), 412, note="the stream fills exactly two chunks")
    good("one-byte", b"x", 413, note="a 1-byte text")
    good("empty", b"", 413, note="an empty text")
    good("at-cap", b"A" * oracle.MAX_TEXT, 413, note="16 MiB of 'A' (no .plain): the largest text")
    good("test-key-413", CP1251_TEXT, 413, "test", "8-bit text (code page 1251) on the test key as 413's key")

    tool = oracle.tool_keys()

    def on_tool(joined):
        return oracle.encode_joined(joined, 413, tool["encode"], tool["modulus"])

    base = oracle.joined_stream(UTF16_TEXT)
    stream = base[4:]
    stated = len(UTF16_TEXT)
    length = lambda n: n.to_bytes(4, "little")  # noqa: E731

    bad("length-huge", on_tool(length(0xFFFFFFF0) + stream), "LengthTooLarge",
        "utf16-bom's stream with the length field 0xFFFFFFF0")
    cap_stream = oracle.joined_stream(b"A" * oracle.MAX_TEXT)[4:]
    bad("length-over-cap", on_tool(length(oracle.MAX_TEXT + 1) + cap_stream), "LengthTooLarge",
        "at-cap's stream with the length field one above 16 MiB")
    bad("length-one-more", on_tool(length(stated + 1) + stream), "StreamEndsEarly",
        "the length field one more than the text")
    bad("stream-cut", on_tool(base[:-5]), "StreamEndsEarly",
        "the stream's last 5 bytes cut off (input runs out)")
    bad("length-field-cut", on_tool(base[:3]), "StreamEndsEarly",
        "only 3 bytes: not even the length field")
    bad("length-one-less", on_tool(length(stated - 1) + stream), "StreamRunsLong",
        "the length field one less than the text")
    bad("bytes-after-stream", on_tool(base + b"\0\0"), "StreamRunsLong",
        "two zero bytes after the stream's end")
    bad("not-zlib", on_tool(length(stated) + UTF16_TEXT), "NotZlib",
        "the text itself after the length field")
    raw = zlib.compressobj(6, zlib.DEFLATED, -15)
    bad("raw-deflate", on_tool(length(stated) + raw.compress(UTF16_TEXT) + raw.flush()), "NotZlib",
        "a deflate stream without zlib's header and checksum")
    bad("bad-checksum", on_tool(base[:-1] + bytes([base[-1] ^ 1])), "NotZlib",
        "the stream's checksum with one bit flipped")

    test_joined = oracle.joined_stream(CP1251_TEXT)
    override = (413, oracle.test_key())
    first_length = len(oracle.chunks(test_joined)[0])
    assert first_length == oracle.CHUNK_SIZE

    def set_byte(index, value):
        def change(block):
            block[index] = value
        return change

    bad("layout-length-zero", layout_fault(test_joined, set_byte(3, 0)), "UnknownKey",
        "test-key-413 with its first block's length byte 0", override)
    bad("layout-length-125", layout_fault(test_joined, set_byte(3, 125)), "UnknownKey",
        "test-key-413 with its first block's length byte 125", override)
    bad("layout-byte-before-length", layout_fault(test_joined, set_byte(1, 1)), "UnknownKey",
        "test-key-413 with a 1 in its first block's byte 1", override)
    # A short chunk leaves zero bytes between the length byte and its start and
    # after its end: a block of 1..3 bytes shows both.
    short = test_joined[:3]
    bad("layout-byte-before-chunk", layout_fault(short, set_byte(123, 1)), "UnknownKey",
        "a 3-byte chunk (offset 124) with a 1 in byte 123", override)
    bad("layout-byte-after-chunk", layout_fault(short, set_byte(127, 1)), "UnknownKey",
        "a 3-byte chunk (offset 124) with a 1 in its padding byte 127", override)
    # A full chunk whose length byte says one less leaves its last byte in
    # the padding, where the layout wants zero.
    assert test_joined[oracle.CHUNK_SIZE - 1] != 0
    bad("layout-length-123", layout_fault(test_joined, set_byte(3, 123)), "UnknownKey",
        "test-key-413 with its first (full) block's length byte 123", override)

    write(os.path.join(KNOWN, "MANIFEST"), ("\n".join(manifest) + "\n").encode("utf-8"))


if __name__ == "__main__":
    main()

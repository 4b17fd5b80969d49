#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second, independent implementation of the encoded settings file, for tests.

It shares no code with codec/: the block arithmetic is Python's pow(), the
stream is Python's zlib, and the keys come from the text files beside it, not
from the program's own table. The known answers in ../known are made with it
(make_known.py), and the codec tests run it to decode what the program
encodes and to encode what the program must match byte for byte.

Only the standard library is used.

Commands:
  codec_oracle.py encode TEXT_FILE PROTOCOL OUT_FILE [--test-key]
      Encodes with the tool key (with --test-key: the test key's private half).
  codec_oracle.py decode ENCODED_FILE OUT_FILE [--test-key-for PROTOCOL]
      Decodes with the tool key, then the game key of the header's protocol
      (with --test-key-for: the test key stands in for that protocol's key).
      Prints "tool" or "game": the key that fitted. Exits 1 when none fits.
  codec_oracle.py make-test-key KEY_FILE
      Makes a fresh test-only key pair (done once; the result is committed).
"""

import os
import secrets
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
KEYS_FILE = os.path.join(HERE, "keys.txt")
TEST_KEY_FILE = os.path.join(HERE, "..", "known", "test-game-key.txt")

HEADER_SIZE = 28
TAIL_SIZE = 20
BLOCK_SIZE = 128
CHUNK_SIZE = 124
MAGIC = "Lineage2Ver"
MAX_TEXT = 16 * 1024 * 1024


class FormatError(Exception):
    pass


def read_hex_table(path):
    """Lines "name: hex" as a dict of integers."""
    table = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, _, value = line.rpartition(":")
            table[name.strip()] = int(value.strip(), 16)
    return table


def tool_keys():
    t = read_hex_table(KEYS_FILE)
    return {
        "modulus": t["l2encdec modulus"],
        "decode": t["l2encdec decode exponent"],
        "encode": t["l2encdec encode exponent"],
    }


def game_keys():
    t = read_hex_table(KEYS_FILE)
    return {p: (t["%d modulus" % p], t["%d exponent" % p]) for p in (411, 412, 413, 414)}


def test_key():
    t = read_hex_table(TEST_KEY_FILE)
    return {"modulus": t["modulus"], "decode": t["public exponent"], "encode": t["private exponent"]}


# --- file level -----------------------------------------------------------

def header(protocol):
    return ("%s%03d" % (MAGIC, protocol)).encode("utf-16-le")


def tail(header_and_body):
    crc = zlib.crc32(header_and_body) & 0xFFFFFFFF
    return bytes(12) + crc.to_bytes(4, "little") + bytes(4)


def protocol_of(data):
    if len(data) < HEADER_SIZE:
        raise FormatError("short")
    try:
        text = data[:HEADER_SIZE].decode("utf-16-le")
    except UnicodeDecodeError:
        raise FormatError("no header")
    if not text.startswith(MAGIC) or not all(c in "0123456789" for c in text[len(MAGIC):]):
        raise FormatError("no header")
    return int(text[len(MAGIC):])


# --- block level ----------------------------------------------------------

def lay_out(chunk):
    """A chunk of 1..124 bytes as the 128-byte plain block."""
    length = len(chunk)
    assert 1 <= length <= CHUNK_SIZE
    block = bytearray(BLOCK_SIZE)
    block[3] = length
    start = BLOCK_SIZE - ((length + 3) & ~3)
    block[start:start + length] = chunk
    return bytes(block)


def chunk_of(block):
    """The chunk a plain block carries, or None when its layout is wrong."""
    length = block[3]
    if not 1 <= length <= CHUNK_SIZE:
        return None
    start = BLOCK_SIZE - ((length + 3) & ~3)
    rest = block[:3] + block[4:start] + block[start + length:]
    if any(rest):
        return None
    return block[start:start + length]


def power(block, exponent, modulus):
    number = int.from_bytes(block, "big")
    if number >= modulus:
        raise FormatError("block out of range")
    return pow(number, exponent, modulus).to_bytes(BLOCK_SIZE, "big")


def encrypt_blocks(plain_blocks, protocol, exponent, modulus):
    """Header + the blocks raised to the exponent + tail."""
    body = b"".join(power(b, exponent, modulus) for b in plain_blocks)
    data = header(protocol) + body
    return data + tail(data)


def chunks(joined):
    return [joined[i:i + CHUNK_SIZE] for i in range(0, len(joined), CHUNK_SIZE)]


def encode_joined(joined, protocol, exponent, modulus):
    return encrypt_blocks([lay_out(c) for c in chunks(joined)], protocol, exponent, modulus)


def joined_stream(text, level=6):
    return len(text).to_bytes(4, "little") + zlib.compress(text, level)


def encode(text, protocol, key=None):
    key = key or tool_keys()
    return encode_joined(joined_stream(text), protocol, key["encode"], key["modulus"])


# --- decoding -------------------------------------------------------------

def unjoin(joined):
    if len(joined) < 4:
        raise FormatError("stream ends early")
    stated = int.from_bytes(joined[:4], "little")
    if stated > MAX_TEXT:
        raise FormatError("length too large")
    inflater = zlib.decompressobj()
    try:
        text = inflater.decompress(joined[4:], stated + 1)
    except zlib.error:
        raise FormatError("not zlib")
    if len(text) > stated:
        raise FormatError("stream runs long")
    if not inflater.eof or len(text) < stated:
        raise FormatError("stream ends early")
    if inflater.unused_data:
        raise FormatError("stream runs long")
    return text


def decode_with(body, exponent, modulus):
    joined = bytearray()
    for i in range(0, len(body), BLOCK_SIZE):
        chunk = chunk_of(power(body[i:i + BLOCK_SIZE], exponent, modulus))
        if chunk is None:
            raise FormatError("layout")
        joined += chunk
    return unjoin(bytes(joined))


def decode(data, game_override=None):
    """(key name, text); game_override = (protocol, key) puts a test key in place."""
    protocol = protocol_of(data)
    if not 411 <= protocol <= 414:
        raise FormatError("other protocol %d" % protocol)
    body = data[HEADER_SIZE:len(data) - TAIL_SIZE]
    if len(data) < HEADER_SIZE + BLOCK_SIZE + TAIL_SIZE or len(body) % BLOCK_SIZE:
        raise FormatError("not whole blocks")
    tool = tool_keys()
    candidates = [("tool", tool["decode"], tool["modulus"])]
    games = {p: (k[1], k[0]) for p, k in game_keys().items()}
    if game_override:
        p, key = game_override
        games[p] = (key["decode"], key["modulus"])
    if protocol in games:
        candidates.append(("game",) + games[protocol])
    problems = []
    for name, exponent, modulus in candidates:
        try:
            return name, decode_with(body, exponent, modulus)
        except FormatError as e:
            problems.append("%s key: %s" % (name, e))
    raise FormatError("; ".join(problems))


# --- test key -------------------------------------------------------------

def probably_prime(n, rounds=40):
    if n < 2:
        return False
    for p in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        if n % p == 0:
            return n == p
    d, s = n - 1, 0
    while d % 2 == 0:
        d, s = d // 2, s + 1
    for _ in range(rounds):
        x = pow(secrets.randbelow(n - 3) + 2, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = pow(x, 2, n)
            if x == n - 1:
                break
        else:
            return False
    return True


def random_prime(bits, exponent):
    while True:
        n = secrets.randbits(bits) | (3 << (bits - 2)) | 1
        if probably_prime(n) and (n - 1) % exponent:
            return n


def make_test_key(path):
    """A 1024-bit pair whose modulus lies between the tool key's and the game
    key's for 413: a file made with it has every block below 413's modulus,
    so with the built-in keys it is an unknown key, never a block out of range."""
    exponent = 65537
    low = tool_keys()["modulus"]
    high = game_keys()[413][0]
    while True:
        p = random_prime(512, exponent)
        q = random_prime(512, exponent)
        n = p * q
        if p != q and n.bit_length() == 1024 and low < n < high:
            break
    d = pow(exponent, -1, (p - 1) * (q - 1))
    with open(path, "w", encoding="ascii") as f:
        f.write("# A test-only key pair; it stands in for a game key in the codec tests.\n")
        f.write("modulus: %0256x\n" % n)
        f.write("public exponent: %x\n" % exponent)
        f.write("private exponent: %0256x\n" % d)


def main(argv):
    if len(argv) >= 4 and argv[1] == "encode":
        with open(argv[2], "rb") as f:
            text = f.read()
        key = test_key() if "--test-key" in argv[5:] else None
        with open(argv[4], "wb") as f:
            f.write(encode(text, int(argv[3]), key))
        return 0
    if len(argv) >= 4 and argv[1] == "decode":
        override = None
        if len(argv) >= 6 and argv[4] == "--test-key-for":
            override = (int(argv[5]), test_key())
        with open(argv[2], "rb") as f:
            data = f.read()
        try:
            name, text = decode(data, override)
        except FormatError as e:
            print("decode failed: %s" % e, file=sys.stderr)
            return 1
        with open(argv[3], "wb") as f:
            f.write(text)
        print(name)
        return 0
    if len(argv) == 3 and argv[1] == "make-test-key":
        make_test_key(argv[2])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets from real armoured blocks,
made by the shared library of a build: make_seeds.py build/bin/libQavlin32.so"""
import ctypes
import pathlib
import sys

lib = ctypes.CDLL(sys.argv[1])
here = pathlib.Path(__file__).resolve().parent


def encrypt(text: bytes, password: bytes) -> bytes:
    out = ctypes.create_string_buffer(16000)
    assert lib.TextEncryptC(out, text, len(text) + 1, password, 0) == 0
    return out.value


def payload(armoured: bytes) -> bytes:
    body = armoured.split(b"\r\n", 1)[1]
    return bytes(c for c in body if 33 <= c <= 125)


texts = [
    (b"", b""),
    (b"abc", b"pw"),
    ("こんにちは、世界\r\n".encode("cp932") * 20, "秘密".encode("cp932")),
    (bytes(range(1, 256)), b"0123456789abcdef"),
    (b"x" * 300 + b"y" * 300, b"password-longer-than-21-bytes"),
]
out = here / "corpus" / "text_decrypt"
out.mkdir(parents=True, exist_ok=True)
for i, (text, password) in enumerate(texts):
    block = encrypt(text, password)
    # Plain mode: password length, password, the block inside a mail.
    (out / f"block{i}").write_bytes(bytes([len(password)]) + password + b"Hi,\r\n" + block + b"bye\r\n")
    # Sealed mode: prefix and shifted characters without the check string.
    p = payload(block)
    (out / f"sealed{i}").write_bytes(bytes([0x80 | len(password)]) + password + p[:7] + p[57:])


def make_public_key(bits: int, password: bytes) -> bytes:
    out = ctypes.create_string_buffer(4096)
    assert lib.MakePublicKeyC(out, bits, password, 0) == 0
    return out.value


def make_encrypt_key(public_key: bytes) -> bytes:
    stream, shared = ctypes.create_string_buffer(4096), ctypes.create_string_buffer(1024)
    assert lib.MakeEncryptKeyC(stream, shared, 0, public_key, 0) == 0
    return stream.value


def after_header(stream: bytes) -> bytes:
    # The body after the two header lines.
    return stream.split(b"\r\n", 2)[2]


out_public = here / "corpus" / "make_encrypt_key"
out_encryption = here / "corpus" / "get_decrypt_key"
for d in (out_public, out_encryption):
    d.mkdir(parents=True, exist_ok=True)
for bits, password in [(64, b"pw"), (256, "鍵".encode("cp932")), (1024, b"\x80last byte high\xff")]:
    public = make_public_key(bits, password)
    encryption = make_encrypt_key(public)
    (out_public / f"stream{bits}").write_bytes(b"\x00Forwarded key:\r\n" + public)
    (out_public / f"body{bits}").write_bytes(b"\x01" + after_header(public))
    (out_encryption / f"stream{bits}").write_bytes(bytes([len(password)]) + password + encryption)
    (out_encryption / f"body{bits}").write_bytes(bytes([0x80 | len(password)]) + password + after_header(encryption))

out_text = here / "corpus" / "large_int_text"
out_text.mkdir(parents=True, exist_ok=True)
for i, text in enumerate([b"0", b"-2147483648", b"12345678901234567890", b"-0007", b"9" * 1640,
                          b"1" + b"0" * 1640, b"123abc", b"--5"]):
    (out_text / f"number{i}").write_bytes(text)

out_engine = here / "corpus" / "fixed_engine"
out_engine.mkdir(parents=True, exist_ok=True)
p1024 = (1 << 1024) + 643  # a 1025-bit odd modulus
for i, (mode, a, b, c) in enumerate([(1, 1 << 2047, p1024, 0), (1, 12345678, 65536, 0),
                                     (0, 4, 13, 497), (0, 10, 1, 7), (0, 3, (1 << 127) + 1, p1024)]):
    words = lambda n, count: b"".join(((n >> (16 * k)) & 0xFFFF).to_bytes(2, "little") for k in range(count))
    if mode == 1:
        body = bytes([1, 127, 64]) + words(a, 128) + words(b, 65)
    else:
        body = bytes([0, 64, 7]) + words(a, 65) + words(b, 8) + words(c, 255)
    (out_engine / f"case{i}").write_bytes(body)

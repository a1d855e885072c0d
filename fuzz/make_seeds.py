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

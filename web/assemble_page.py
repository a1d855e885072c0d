#!/usr/bin/env python3
"""Writes the offline page: the template with its style, the module's
loader, the WebAssembly (base64, as a data block) and the page script
inlined, and a Content-Security-Policy that allows exactly those inline
scripts and that style (by their SHA-256) and nothing from anywhere."""
import argparse
import base64
import hashlib


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode('utf-8')).digest()).decode('ascii') + "'"


def main():
    parser = argparse.ArgumentParser()
    for name in ('template', 'style', 'script', 'loader', 'wasm', 'output'):
        parser.add_argument('--' + name, required=True)
    args = parser.parse_args()

    def read(path):
        with open(path, encoding='utf-8') as f:
            return f.read()

    style = read(args.style)
    loader = read(args.loader)
    script = read(args.script)
    with open(args.wasm, 'rb') as f:
        binary = base64.b64encode(f.read()).decode('ascii')
    for text in (loader, script):
        if '</script' in text.lower():
            raise SystemExit('assemble_page.py: a script holds "</script", which would end it early')

    # default-src 'none' forbids every fetch, connection, frame, font, image
    # and worker; 'wasm-unsafe-eval' allows compiling the embedded module
    # without allowing eval().
    policy = '; '.join([
        "default-src 'none'",
        "script-src " + digest(loader) + ' ' + digest(script) + " 'wasm-unsafe-eval'",
        "style-src " + digest(style),
        "img-src data:",
        "connect-src 'none'",
        "form-action 'none'",
        "base-uri 'none'",
    ])
    page = read(args.template)
    for marker, value in (('@CONTENT_SECURITY_POLICY@', policy), ('@PAGE_STYLE@', style),
                          ('@MODULE_BINARY@', binary), ('@MODULE_LOADER@', loader),
                          ('@PAGE_SCRIPT@', script)):
        if page.count(marker) != 1:
            raise SystemExit('assemble_page.py: the template must hold ' + marker + ' once')
        page = page.replace(marker, value)
    with open(args.output, 'w', encoding='utf-8') as f:
        f.write(page)


if __name__ == '__main__':
    main()

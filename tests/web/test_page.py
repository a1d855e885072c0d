#!/usr/bin/python3
"""Drives the offline page in headless Chromium, as a user would: encrypts a
Japanese text and decrypts the downloaded block with qavlin, decrypts
qavlin's blocks (also one quoted in a mail reply), and checks the refusals,
the keyboard, the clearing of secrets and that the page made no request.

    tests/web/test_page.py PAGE QAVLIN [--screenshots DIR]

With --screenshots it also writes docs/screenshots/web-*.png style pictures
of every step at desktop and phone width."""
import argparse
import base64
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# The text, password and block that the wizard's tests exchange with the
# page: the page must make exactly this block, and Lumeric too.
FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lumeric_exchange')
with open(os.path.join(FIXTURE, 'text.txt'), encoding='utf-8') as f:
    JAPANESE = f.read()
with open(os.path.join(FIXTURE, 'password.txt'), encoding='utf-8') as f:
    PASSWORD = f.readline().rstrip('\n')
with open(os.path.join(FIXTURE, 'block.txt'), 'rb') as f:
    LUMERIC_BLOCK = f.read()
WIDTHS = {'desktop': (1024, 768, False), 'phone': (360, 740, True)}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Page:
    def __init__(self, page_path, downloads, width):
        self.downloads = downloads
        os.makedirs(downloads, exist_ok=True)
        self.seen = []
        self.profile = tempfile.mkdtemp(prefix='lumeric-web-profile-')
        options = webdriver.ChromeOptions()
        for argument in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
                         '--disable-component-update', '--disable-sync', '--no-first-run',
                         '--disable-default-apps', '--lang=ja', '--user-data-dir=' + self.profile):
            options.add_argument(argument)
        options.binary_location = '/usr/bin/chromium'
        options.add_experimental_option('prefs', {'download.default_directory': downloads,
                                                  'download.prompt_for_download': False})
        options.set_capability('goog:loggingPrefs', {'performance': 'ALL', 'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
        w, h, mobile = WIDTHS[width]
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                    {'width': w, 'height': h, 'deviceScaleFactor': 1, 'mobile': mobile})
        self.url = 'file://' + os.path.abspath(page_path)
        self.driver.get_log('performance')  # what the browser loaded before the page
        self.driver.get(self.url)
        self.wait_for(lambda: self.status() != '', 'the page never showed its first status line')
        self.history = self.driver.execute_script('return history.length')

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def el(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def wait_for(self, condition, message, timeout=10):
        try:
            WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(lambda _: condition())
        except Exception:
            raise Failure(message + ' (status line: ' + self.status() + ')')

    def status(self):
        return self.driver.find_element(By.ID, 'status').text

    def title(self):
        return self.el('step-title').text

    def active_id(self):
        return self.driver.execute_script('return document.activeElement.id')

    def next_enabled(self):
        return self.el('next').is_enabled()

    def set_text(self, element_id, text):
        # Typing thousands of characters key by key is slow; the field gets
        # its value and the input event a typing user's change would fire.
        self.driver.execute_script(
            'const e = document.getElementById(arguments[0]); e.value = arguments[1];'
            'e.dispatchEvent(new Event("input", {bubbles: true}));', element_id, text)

    def wait_status(self, expected):
        self.wait_for(lambda: expected in self.status(), 'expected the status line to say ' + expected)

    def start_over(self):
        self.el('finish' if self.el('finish').is_displayed() else 'cancel').click()
        self.wait_for(lambda: self.title() == 'Lumeric 開始', 'the page did not start over')

    def goto_text(self, task):
        self.start_over()
        self.el('choose-' + task).click()
        self.el('next').click()
        self.wait_for(lambda: self.title().startswith('Lumeric ' + ('暗号化' if task == 'encrypt' else '復号化')),
                      'the text step did not appear')

    def run(self, task, text, password):
        self.goto_text(task)
        self.set_text('text-box', text)
        self.wait_for(self.next_enabled, 'Next stayed disabled on the text step')
        self.el('next').click()
        self.set_text('password', password)
        if task == 'encrypt':
            self.set_text('password-again', password)
        self.wait_for(self.next_enabled, 'Next stayed disabled on the password step')
        self.el('next').click()
        self.wait_for(lambda: self.title().endswith('3/3'), 'the result step did not appear')

    def result(self):
        return self.el('result-box').get_attribute('value')

    def failure(self):
        return self.el('result-description').text, self.el('result-reason').text

    def download(self):
        before = set(os.listdir(self.downloads))
        self.el('save').click()
        deadline = time.time() + 10
        while time.time() < deadline:
            new = [n for n in set(os.listdir(self.downloads)) - before if not n.endswith('.crdownload')]
            if new:
                path = os.path.join(self.downloads, new[0])
                time.sleep(0.2)
                with open(path, 'rb') as f:
                    return new[0], f.read()
            time.sleep(0.05)
        raise Failure('the save button downloaded nothing')

    def requests(self):
        """Every URL the page asked the browser to load."""
        urls = self.seen
        for entry in self.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message['method'] == 'Network.requestWillBeSent':
                urls.append(message['params']['request']['url'])
        return urls

    def screenshot(self, directory, name):
        if not directory:
            return
        shot = self.driver.execute_cdp_cmd('Page.captureScreenshot', {'format': 'png', 'captureBeyondViewport': True})
        with open(os.path.join(directory, name + '.png'), 'wb') as f:
            f.write(base64.b64decode(shot['data']))


def qavlin(binary, args, data, password):
    with tempfile.NamedTemporaryFile('w', suffix='.pw', delete=False) as pw:
        pw.write(password + '\n')
    try:
        done = subprocess.run([binary] + args + ['--password-file', pw.name], input=data, capture_output=True)
    finally:
        os.unlink(pw.name)
    check(done.returncode == 0, 'qavlin ' + ' '.join(args) + ' failed: ' + done.stderr.decode(errors='replace'))
    return done.stdout


WATCH_MODULE_MEMORY = """
    window.moduleMemories = [];
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function (...args) {
      return instantiate.apply(this, args).then((instance) => {
        for (const value of Object.values(instance.exports))
          if (value instanceof WebAssembly.Memory) window.moduleMemories.push(value);
        return instance;
      });
    };"""

# How often each secret occurs in the memory of the module instances that
# the page made since WATCH_MODULE_MEMORY.
COUNT_IN_MODULE_MEMORY = """
    const secrets = arguments[0].map((s) => new Uint8Array(s));
    const found = secrets.map(() => 0);
    for (const memory of window.moduleMemories) {
      const bytes = new Uint8Array(memory.buffer);
      secrets.forEach((secret, k) => {
        for (let i = bytes.indexOf(secret[0]); i >= 0; i = bytes.indexOf(secret[0], i + 1))
          if (secret.every((b, j) => bytes[i + j] === b)) found[k]++;
      });
    }
    return [window.moduleMemories.length, window.moduleMemories.every((m) => m.buffer.byteLength > 0), found];"""


def test_encrypt_in_page_decrypt_with_qavlin(page, binary, shots, width):
    page.driver.execute_script(WATCH_MODULE_MEMORY)
    page.goto_text('encrypt')
    page.screenshot(shots, 'web-%s-encrypt-1-text' % width)
    page.set_text('text-box', JAPANESE)
    page.wait_status('「次へ」ボタンを押して、パスワード設定を行います。')
    page.el('next').click()
    check(page.active_id() == 'password', 'the password step did not put the focus into the password field')
    page.wait_status('パスワードが設定されていません。')
    check(not page.next_enabled(), 'Next was enabled without a password')
    page.el('password').send_keys(PASSWORD)
    page.el('password-again').send_keys(PASSWORD + 'x')
    page.wait_status('パスワードが一致していません。')
    page.screenshot(shots, 'web-%s-encrypt-2-password-mismatch' % width)
    page.el('password-again').send_keys(Keys.BACKSPACE)
    page.wait_status('「次へ」ボタンを押して、暗号化を開始します。')
    page.screenshot(shots, 'web-%s-encrypt-2-password' % width)
    page.el('password-again').send_keys(Keys.ENTER)
    page.wait_for(lambda: page.title() == 'Lumeric 暗号化 3/3', 'Enter did not run the encryption')
    block = page.result()
    check('\n' in block and '\r' not in block, 'the result field does not show the block with line breaks')
    page.screenshot(shots, 'web-%s-encrypt-3-result' % width)
    name, saved = page.download()
    check(name.endswith('.txt'), 'the download is not a .txt file: ' + name)
    check(b'\r\n' in saved and saved.replace(b'\r\n', b'').find(b'\n') < 0, 'the saved block has no CR LF line breaks')
    check(saved.decode('ascii').replace('\r\n', '\n') == block, 'the saved block differs from the one shown')
    # Every call ran in an instance of its own, zeroed once its result was out.
    secrets = [list(PASSWORD.encode('ascii')), list(JAPANESE.split('\n')[0].encode('utf-8')), list(saved[60:90])]
    instances, readable, found = page.driver.execute_script(COUNT_IN_MODULE_MEMORY, secrets)
    check(instances >= 3 and readable, 'the module instances were not seen (%d)' % instances)
    check(found == [0, 0, 0], 'the module memory still holds the password, text or block: %s' % found)
    decrypted = qavlin(binary, ['decrypt'], saved, PASSWORD).decode('utf-8')
    check(decrypted.rstrip('\n') == JAPANESE, 'qavlin decrypted the page\'s block to %r' % decrypted)
    # Encryption is deterministic: the page's block is qavlin's block.
    theirs = qavlin(binary, ['encrypt'], JAPANESE.encode('utf-8'), PASSWORD)
    check(theirs.replace(b'\n', b'\r\n') == saved, 'the page and qavlin made different blocks of the same text')
    check(saved == LUMERIC_BLOCK, 'the page\'s block differs from the one Lumeric makes (tests/web/lumeric_exchange)')
    page.el('next').click()
    page.wait_for(lambda: page.title() == 'Lumeric 完了', 'Next did not lead to the finish step')
    page.screenshot(shots, 'web-%s-encrypt-4-finish' % width)
    check(page.driver.execute_script(
        'return ["text-box","password","password-again","result-box"].every(i => document.getElementById(i).value === "")'),
        'the finish step left text or passwords in the page')
    return saved


def test_decrypt_qavlin_blocks(page, binary, shots, width):
    block = qavlin(binary, ['encrypt'], JAPANESE.encode('utf-8'), PASSWORD).decode('ascii')
    mail = ('田中様\n\nお世話になっております。以下の暗号文をご確認ください。\n\n' + block +
            '\nよろしくお願いいたします。\n鈴木 🌸\n')
    page.goto_text('decrypt')
    page.set_text('text-box', mail)
    page.wait_status('「次へ」ボタンを押して、パスワード入力を行います。')
    check(page.next_enabled(), 'a mail with an emoji around the block disabled Next on decryption')
    page.screenshot(shots, 'web-%s-decrypt-1-text' % width)
    page.el('next').click()
    check(page.active_id() == 'password', 'the decryption password step did not focus the password field')
    page.el('password').send_keys(PASSWORD)
    page.screenshot(shots, 'web-%s-decrypt-2-password' % width)
    page.el('password').send_keys(Keys.ENTER)
    page.wait_for(lambda: page.title() == 'Lumeric 復号化 3/3', 'Enter did not run the decryption')
    check(page.result().rstrip('\n') == JAPANESE, 'the page decrypted qavlin\'s block to %r' % page.result())
    page.screenshot(shots, 'web-%s-decrypt-3-result' % width)
    name, saved = page.download()
    # The library's own bytes: code page 932 (Microsoft's: 髙 is 0xFBFC), CR LF.
    check(saved == qavlin(binary, ['decrypt', '--raw'], block.encode('ascii'), PASSWORD),
          'the saved text is not the decrypted code page 932 text: %r' % saved[:80])

    # Lumeric's block of the same text (the wizard's tests make it).
    page.run('decrypt', LUMERIC_BLOCK.decode('ascii'), PASSWORD)
    check(page.result().rstrip('\n') == JAPANESE, 'Lumeric\'s block did not decrypt: %r' % (page.failure(),))

    # One call decrypts one block, and the page says that more follow.
    page.run('decrypt', block + '\n' + block, PASSWORD)
    check(page.result().rstrip('\n') == JAPANESE, 'the first of two blocks did not decrypt')
    page.wait_status('ほかに1個の暗号文があります。')

    quoted = '鈴木様\n\n> 以下の暗号文をご確認ください。\n>\n' + ''.join('> ' + line + '\n' for line in block.splitlines())
    page.run('decrypt', quoted, PASSWORD)
    check(page.result().rstrip('\n') == JAPANESE, 'a block quoted with "> " did not decrypt: %r' % (page.failure(),))


def test_copy_and_paste(page):
    page.run('encrypt', JAPANESE, PASSWORD)
    page.el('copy').click()
    page.wait_status('クリップボードにコピーしました。')
    page.goto_text('decrypt')
    page.el('text-box').send_keys(Keys.CONTROL, 'v')
    page.wait_for(lambda: page.el('text-box').get_attribute('value').startswith('/*TEXT-ENCRYPTION'),
                  'Ctrl+V did not paste the copied block')
    page.el('next').click()
    page.el('password').send_keys(PASSWORD, Keys.ENTER)
    page.wait_for(lambda: page.result().rstrip('\n') == JAPANESE, 'the copied block did not decrypt')


def test_refusals(page, binary, shots, width):
    block = qavlin(binary, ['encrypt'], JAPANESE.encode('utf-8'), PASSWORD).decode('ascii')

    page.run('decrypt', block, PASSWORD + 'x')
    description, reason = page.failure()
    check(description == '復号化に失敗しました。もう一度やり直してください。', 'wrong password: ' + description)
    check(reason == '理由：パスワードが違うか、暗号文が壊れています。', 'wrong password gave the reason ' + reason)
    check(not page.el('result-box').is_displayed() and not page.el('save').is_displayed(),
          'a failed decryption still shows the result field or the save button')
    page.screenshot(shots, 'web-%s-decrypt-4-wrong-password' % width)
    page.el('back').click()
    check(page.el('password').get_attribute('value') == PASSWORD + 'x',
          'Back after a failure lost the password the user typed')
    page.set_text('password', PASSWORD)
    page.el('next').click()
    page.wait_for(lambda: page.result().rstrip('\n') == JAPANESE, 'the corrected password did not decrypt')

    page.run('decrypt', '暗号文のないメールです。\n', PASSWORD)
    check(page.failure()[1] == '理由：文章の中に暗号文が見つかりません。', 'no block gave the reason ' + page.failure()[1])
    page.screenshot(shots, 'web-%s-decrypt-4-no-block' % width)

    page.goto_text('encrypt')
    page.set_text('text-box', 'あ' * 2000)
    page.wait_status('「次へ」ボタンを押して、パスワード設定を行います。')
    check(page.next_enabled(), '2000 double-byte characters (4000 bytes) disabled Next')
    page.set_text('text-box', 'あ' * 1999 + '\nx')
    page.wait_status('4000文字を超えています。文字数を減らしてください。')
    check(not page.next_enabled(), '4001 bytes (a line break counts two) left Next enabled')
    page.screenshot(shots, 'web-%s-encrypt-1-too-long' % width)

    page.set_text('text-box', '今日は\n晴れ 😀 です')
    page.wait_status('U+1F600')
    check(page.status() == '2行目4文字目のU+1F600 (😀)はShift_JISで表せません。その文字を削除してください。',
          'the emoji was not named with its place: ' + page.status())
    check(not page.next_enabled(), 'an emoji left Next enabled')
    page.screenshot(shots, 'web-%s-encrypt-1-emoji' % width)
    # The JIS-style wave dash is written as code page 932's one, as Windows does.
    page.set_text('text-box', '10時〜12時')
    page.wait_status('「次へ」ボタンを押して、パスワード設定を行います。')

    page.el('next').click()
    page.set_text('password', 'a' * 17)
    page.set_text('password-again', 'abc')
    page.wait_status('16文字を超えています。文字数を減らしてください。')
    page.set_text('password', 'パスワード１２３')  # 8 double-byte characters: 16 bytes
    page.set_text('password-again', 'パスワード１２３')
    page.wait_status('「次へ」ボタンを押して、暗号化を開始します。')
    page.set_text('password', 'パスワード１２３４')
    page.set_text('password-again', 'パスワード１２３４')
    page.wait_status('16文字を超えています。文字数を減らしてください。')
    page.set_text('password', '鍵😀')
    page.set_text('password-again', '鍵😀')
    page.wait_status('U+1F600')
    check(not page.next_enabled(), 'a password with an emoji left Next enabled')


def test_files(page, binary, shots, width, work):
    sjis = os.path.join(work, 'sjis.txt')
    with open(sjis, 'wb') as f:
        f.write('一行目\r\n二行目～①\r\n'.encode('cp932') + b'\x1a' + b'ignored')
    utf8 = os.path.join(work, 'utf8.txt')
    with open(utf8, 'wb') as f:
        f.write('こんにちは\n最後の行'.encode('utf-8'))
    page.goto_text('encrypt')
    for path, expected in ((sjis, '一行目\n二行目～①\n'), (utf8, 'こんにちは\n最後の行\n')):
        page.el('file-picker').send_keys(path)
        page.wait_for(lambda: page.el('text-box').get_attribute('value') == expected,
                      'opening %s gave %r' % (os.path.basename(path), page.el('text-box').get_attribute('value')))
    page.screenshot(shots, 'web-%s-encrypt-1-opened-file' % width)


def test_keyboard_and_secrets(page, binary, shots, width):
    page.start_over()
    page.screenshot(shots, 'web-%s-start' % width)
    check(page.active_id() == 'choose-encrypt', 'the start step did not focus the first choice')
    page.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
    page.driver.switch_to.active_element.send_keys(Keys.ENTER)
    page.wait_for(lambda: page.title() == 'Lumeric 復号化 1/3', 'arrow and Enter did not choose decryption')
    check(page.active_id() == 'text-box', 'the text step did not focus the text field')
    page.driver.switch_to.active_element.send_keys('secret text')
    page.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
    page.wait_for(lambda: page.title() == 'Lumeric 開始', 'Escape did not start over')
    check(page.el('text-box').get_attribute('value') == '', 'starting over left the text in its field')
    page.driver.execute_cdp_cmd('Emulation.setEmulatedMedia',
                                {'features': [{'name': 'prefers-color-scheme', 'value': 'dark'}]})
    dark = page.driver.execute_script('return getComputedStyle(document.querySelector("main")).backgroundColor')
    page.screenshot(shots, 'web-%s-start-dark' % width)
    page.driver.execute_cdp_cmd('Emulation.setEmulatedMedia',
                                {'features': [{'name': 'prefers-color-scheme', 'value': 'light'}]})
    light = page.driver.execute_script('return getComputedStyle(document.querySelector("main")).backgroundColor')
    check(light == 'rgb(255, 255, 255)' and dark != light, 'no dark scheme: %s in both' % light)
    labelled = page.driver.execute_script(
        'return [...document.querySelectorAll("textarea, input:not([type=file])")]'
        '.filter(e => !(e.labels && e.labels.length && e.labels[0].textContent.trim())).map(e => e.id)')
    check(labelled == [], 'fields without a label: %s' % labelled)


def test_nothing_requested_or_stored(page):
    stored = page.driver.execute_script(
        'return [localStorage.length, sessionStorage.length, document.cookie, history.length]')
    check(stored == [0, 0, '', page.history], 'the page stored something: %s' % stored)
    blocked = page.driver.execute_async_script(
        'const done = arguments[0];'
        'fetch("https://example.com/").then(() => done("fetched"), () => done("blocked"));')
    check(blocked == 'blocked', 'a fetch from the page was not blocked by its policy')
    policy = page.driver.execute_script(
        'return document.querySelector("meta[http-equiv=Content-Security-Policy]").content')
    check("default-src 'none'" in policy and "connect-src 'none'" in policy, 'weak policy: ' + policy)
    foreign = [u for u in page.requests() if u != page.url and not u.startswith(('blob:', 'data:'))]
    check(foreign == [], 'the page requested %s' % foreign)
    errors = [e['message'] for e in page.driver.get_log('browser')
              if e['level'] == 'SEVERE' and 'example.com' not in e['message']]
    check(errors == [], 'the console reported %s' % errors)


def test_leaving_clears(page):
    fields = 'return ["text-box","password","password-again","result-box"].map(i => document.getElementById(i).value)'
    # The page clears its fields as it is left (pagehide), before a browser
    # keeps it in its back-forward cache or saves its form fields.
    page.run('decrypt', LUMERIC_BLOCK.decode('ascii'), PASSWORD)
    page.driver.execute_script('window.dispatchEvent(new PageTransitionEvent("pagehide", {persisted: true}))')
    check(page.driver.execute_script(fields) == ['', '', '', ''], 'leaving the page left its fields filled')
    # Run last: leaving and coming back adds a history entry.
    page.run('decrypt', LUMERIC_BLOCK.decode('ascii'), PASSWORD)
    page.driver.get('about:blank')
    page.driver.back()
    page.wait_for(lambda: page.title() == 'Lumeric 開始', 'coming back did not show the start step')
    left = page.driver.execute_script(fields)
    check(left == ['', '', '', ''], 'coming back to the page showed %s' % left)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('qavlin')
    parser.add_argument('--screenshots', help='write pictures of every step into this folder')
    parser.add_argument('--widths', default='desktop,phone')
    args = parser.parse_args()
    binary = os.path.abspath(args.qavlin)
    failures = 0
    for width in args.widths.split(','):
        work = tempfile.mkdtemp(prefix='lumeric-web-')
        page = Page(args.page, os.path.join(work, 'downloads'), width)
        try:
            tests = [
                ('keyboard and secrets', lambda: test_keyboard_and_secrets(page, binary, args.screenshots, width)),
                ('encrypt in the page, decrypt with qavlin',
                 lambda: test_encrypt_in_page_decrypt_with_qavlin(page, binary, args.screenshots, width)),
                ('decrypt qavlin blocks', lambda: test_decrypt_qavlin_blocks(page, binary, args.screenshots, width)),
                ('copy and paste', lambda: test_copy_and_paste(page)),
                ('refusals', lambda: test_refusals(page, binary, args.screenshots, width)),
                ('files', lambda: test_files(page, binary, args.screenshots, width, work)),
                ('nothing requested or stored', lambda: test_nothing_requested_or_stored(page)),
                ('leaving clears', lambda: test_leaving_clears(page)),
            ]
            for name, test in tests:
                try:
                    test()
                    print('ok   %s: %s' % (width, name))
                except Exception as error:
                    failures += 1
                    print('FAIL %s: %s: %s' % (width, name, error))
                    if not isinstance(error, Failure):
                        traceback.print_exc()
        finally:
            page.quit()
            shutil.rmtree(work, ignore_errors=True)
    print('%d failed' % failures)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())

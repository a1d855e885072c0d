'use strict';
// The wizard's flow on one page. Every rule about texts (code page 932, line
// breaks, limits, mail quotes, finding the block) runs in the compiled
// library; this script only moves text between the fields and the module.
(function () {
  const MSG = {
    startNext: '「次へ」ボタンを押して、選択した作業を行います。',
    encryptText: '暗号化を施す文章を入力してください。クリップボードから貼り付けたり、テキストファイルから開くことも可能です。なお、処理速度の関係上、入力可能な文字数は、半角4000文字以内に制限しています。',
    decryptText: '復号化を施す文章を入力してください。クリップボードから貼り付けたり、テキストファイルから開くことも可能です。なお、1回で復号可能な暗号文は1つだけです。',
    encryptTextNext: '「次へ」ボタンを押して、パスワード設定を行います。',
    decryptTextNext: '「次へ」ボタンを押して、パスワード入力を行います。',
    tooLong: '4000文字を超えています。文字数を減らしてください。',
    unencodable: 'Shift_JISで表せない文字が含まれています。その文字を削除してください。',
    unencodableAt: '{line}行目{column}文字目の{character}はShift_JISで表せません。その文字を削除してください。',
    encryptPassword: 'パスワードを設定してください。パスワードは、英数文字16文字以内にするようお願いします。また、大文字と小文字が区別されます。',
    encryptPasswordAgain: '誤入力を避けるため、「再入力」ボックスにも再度パスワードを入力してください。なお、パスワードはセキュリティーに配慮し、「*****」のように隠し表示をしています。',
    decryptPassword: 'パスワードを入力してください。大文字と小文字は区別されます。',
    passwordTooLong: '16文字を超えています。文字数を減らしてください。',
    passwordMismatch: 'パスワードが一致していません。',
    passwordEmpty: 'パスワードが設定されていません。',
    encryptNext: '「次へ」ボタンを押して、暗号化を開始します。',
    decryptNext: '「次へ」ボタンを押して、復号化を開始します。',
    encryptDone: '暗号化が完了しました。クリップボードへのコピーとテキストファイルへの保存が可能です。なお、この暗号文を改竄しないでください。Lumericで復号不能になります。',
    decryptDone: '復号化が完了しました。クリップボードへのコピーとテキストファイルへの保存が可能です。ボックス下部のボタンから行ってください。',
    encryptFailed: '暗号化に失敗しました。もう一度やり直してください。',
    decryptFailed: '復号化に失敗しました。もう一度やり直してください。',
    resultNext: '「次へ」ボタンを押して、完了処理を行います。',
    moreBlocks: '最初の暗号文を復号しました。ほかに{n}個の暗号文があります。1回で復号可能な暗号文は1つだけです。',
    failedBack: '「戻る」ボタンで入力を直せます。',
    finishNext: '「完了」ボタンを押して、最初の画面に戻ります。',
    openFailed: 'ファイルを開けませんでした。ファイルを確かめてください。',
    fileTooLarge: 'ファイルが大きすぎます。1 MiB 以下のテキストファイルを選んでください。',
    pasteFailed: '貼り付けできませんでした。Ctrl+V で貼り付けてください。',
    copied: 'クリップボードにコピーしました。',
    copyFailed: 'コピーできませんでした。文章を選択して Ctrl+C でコピーしてください。',
    saved: 'ファイル「{name}」を保存しました（Shift_JIS、改行 CR LF）。',
    moduleFailed: '理由：暗号ライブラリを読み込めませんでした。ページを開き直してください。',
    reasonWrongPassword: '理由：パスワードが違うか、暗号文が壊れています。',
    reasonNoBlock: '理由：文章の中に暗号文が見つかりません。',
    reasonTooLong: '理由：文章が長すぎます。',
    reasonOther: '理由：暗号ライブラリがエラー（コード {code}）を返しました。',
  };
  const TITLES = {
    start: 'Lumeric 開始',
    'encrypt-text': 'Lumeric 暗号化 1/3', 'encrypt-password': 'Lumeric 暗号化 2/3', 'encrypt-result': 'Lumeric 暗号化 3/3',
    'decrypt-text': 'Lumeric 復号化 1/3', 'decrypt-password': 'Lumeric 復号化 2/3', 'decrypt-result': 'Lumeric 復号化 3/3',
    finish: 'Lumeric 完了',
  };
  // Codes of the page's own checks; the library's result codes are positive.
  const CHECK = { ok: 0, textTooLong: -1, unencodable: -2, passwordTooLong: -3, mismatch: -4, emptyPassword: -5 };
  const LIBRARY = { wrongPassword: 501, noBlock: 502, tooLong: 503, damaged: 601 };
  // A file picker may offer anything; a text the page can take is far smaller.
  const MAX_FILE_BYTES = 1 << 20;

  const $ = (id) => document.getElementById(id);
  const el = {
    title: $('step-title'), status: $('status'),
    start: $('step-start'), text: $('step-text'), password: $('step-password'), result: $('step-result'), finish: $('step-finish'),
    chooseEncrypt: $('choose-encrypt'), chooseDecrypt: $('choose-decrypt'),
    textBox: $('text-box'), textLabel: $('text-label'), textDescription: $('text-description'),
    paste: $('paste'), open: $('open'), filePicker: $('file-picker'),
    passwordDescription: $('password-description'), passwordAgainDescription: $('password-again-description'),
    pw: $('password'), pwAgain: $('password-again'), pwAgainLabel: $('password-again-label'),
    resultDescription: $('result-description'), resultReason: $('result-reason'), resultBox: $('result-box'),
    resultLabel: $('result-label'), resultButtons: $('result-buttons'), copy: $('copy'), save: $('save'),
    back: $('back'), next: $('next'), finishButton: $('finish'), cancel: $('cancel'),
  };

  // The compiled library: compiled once, instantiated afresh for every call,
  // and its whole memory zeroed as soon as the call's outcome is copied out,
  // so no text or password stays in the module between calls.
  let compiled = null;
  function compileModule() {
    if (!compiled) {
      const base64 = $('module-binary').textContent.trim();
      const binary = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      compiled = WebAssembly.compile(binary);
    }
    return compiled;
  }
  async function withModule(work) {
    const wasm = await compileModule();
    const module = await CreateLumericModule({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm));
        return {};
      },
    });
    try {
      return work(new Binding(module));
    } finally {
      new Uint8Array(module.HEAPU8.buffer).fill(0);
    }
  }
  class Binding {
    constructor(module) { this.m = module; }
    put(bytes) {
      const p = this.m._malloc(bytes.length + 1);
      this.m.HEAPU8.set(bytes, p);
      this.m.HEAPU8[p + bytes.length] = 0;
      return p;
    }
    putText(text) { return this.put(new TextEncoder().encode(text)); }
    bytes(pointer, size) { return this.m.HEAPU8.slice(pointer, pointer + size); }
    outcome(code) {
      const m = this.m;
      const file = this.bytes(m._LumericOutcomeFile(), m._LumericOutcomeFileSize());
      const text = new TextDecoder().decode(this.bytes(m._LumericOutcomeText(), m._LumericOutcomeTextSize()));
      return { code, text, file, line: m._LumericOutcomeLine(), column: m._LumericOutcomeColumn(),
        moreBlocks: m._LumericOutcomeMoreBlocks() };
    }
    call(name, ...texts) {
      const args = texts.map((t) => (typeof t === 'string' ? this.putText(t) : this.put(t)));
      const extra = texts.length === 1 && typeof texts[0] !== 'string' ? [texts[0].length] : [];
      return this.outcome(this.m['_' + name](...args, ...extra));
    }
  }
  const run = (name, ...texts) => withModule((binding) => binding.call(name, ...texts));

  // What the user has entered and what the last call gave back.
  const state = { step: 'start', task: 'encrypt', result: null, succeeded: false, failure: null, checkSerial: 0 };

  // The status line is a live region: set only when it changes, so a screen
  // reader does not repeat it on every keystroke.
  function setStatus(text) { if (el.status.textContent !== text) el.status.textContent = text; }
  // The exchange rules name the character ("U+1F600 (😀)"); a password's
  // characters are hidden, so only the place of its text is named.
  function unencodableMessage(outcome, inPassword) {
    if (inPassword) return MSG.unencodable + '［パスワード: ' + outcome.text + '］';
    return MSG.unencodableAt.replace('{line}', outcome.line).replace('{column}', outcome.column)
      .replace('{character}', outcome.text);
  }

  function show(step) {
    state.step = step;
    const [task, page] = step.includes('-') ? step.split('-') : [null, step];
    el.title.textContent = TITLES[step];
    document.title = TITLES[step];
    for (const section of [el.start, el.text, el.password, el.result, el.finish]) section.hidden = true;
    el.back.hidden = step === 'finish';
    el.next.hidden = step === 'finish';
    el.finishButton.hidden = step !== 'finish';
    el.cancel.hidden = step === 'finish';
    if (page === 'start') showStart();
    if (page === 'text') showText(task);
    if (page === 'password') showPassword(task);
    if (page === 'result') showResult(task);
    if (page === 'finish') showFinish();
  }
  function enable(back, next) { el.back.disabled = !back; el.next.disabled = !next; }

  function showStart() {
    el.start.hidden = false;
    enable(false, true);
    setStatus(MSG.startNext);
    (el.chooseDecrypt.checked ? el.chooseDecrypt : el.chooseEncrypt).focus();
  }

  function showText(task) {
    el.text.hidden = false;
    el.textDescription.textContent = task === 'encrypt' ? MSG.encryptText : MSG.decryptText;
    el.textLabel.textContent = task === 'encrypt' ? '暗号化する文章' : '復号化する暗号文';
    checkText();
    el.textBox.focus();
  }
  // Encryption refuses what the library cannot take; decryption checks
  // nothing, the library's answer decides.
  async function checkText() {
    if (state.step === 'decrypt-text') {
      enable(true, true);
      setStatus(MSG.decryptTextNext);
      return;
    }
    const serial = ++state.checkSerial;
    const outcome = await run('LumericCheckText', el.textBox.value);
    if (serial !== state.checkSerial || state.step !== 'encrypt-text') return;
    if (outcome.code === CHECK.unencodable) {
      enable(true, false);
      setStatus(unencodableMessage(outcome));
    } else if (outcome.code === CHECK.textTooLong) {
      enable(true, false);
      setStatus(MSG.tooLong);
    } else {
      enable(true, true);
      setStatus(MSG.encryptTextNext);
    }
  }

  function showPassword(task) {
    el.password.hidden = false;
    const encrypting = task === 'encrypt';
    el.passwordDescription.textContent = encrypting ? MSG.encryptPassword : MSG.decryptPassword;
    el.passwordAgainDescription.textContent = encrypting ? MSG.encryptPasswordAgain : '';
    el.passwordAgainDescription.hidden = !encrypting;
    el.pwAgain.hidden = !encrypting;
    el.pwAgainLabel.hidden = !encrypting;
    checkPassword();
    el.pw.focus();
  }
  async function checkPassword() {
    if (state.step === 'decrypt-password') {
      enable(true, true);
      setStatus(MSG.decryptNext);
      return;
    }
    const serial = ++state.checkSerial;
    const outcome = await run('LumericCheckPassword', el.pw.value, el.pwAgain.value);
    if (serial !== state.checkSerial || state.step !== 'encrypt-password') return;
    const messages = {
      [CHECK.passwordTooLong]: MSG.passwordTooLong, [CHECK.mismatch]: MSG.passwordMismatch,
      [CHECK.emptyPassword]: MSG.passwordEmpty,
    };
    enable(true, outcome.code === CHECK.ok);
    if (outcome.code === CHECK.ok) setStatus(MSG.encryptNext);
    else if (outcome.code === CHECK.unencodable) setStatus(unencodableMessage(outcome, true));
    else setStatus(messages[outcome.code]);
  }

  async function runOperation(task) {
    enable(false, false);
    let outcome;
    try {
      outcome = task === 'encrypt'
        ? await run('LumericEncrypt', el.textBox.value, el.pw.value)
        : await run('LumericDecrypt', el.textBox.value, el.pw.value);
    } catch (error) {
      outcome = { code: null };
    }
    forgetResult();
    state.succeeded = outcome.code === 0;
    state.failure = state.succeeded ? null : outcome;
    if (state.succeeded) state.result = outcome;
    show(task + '-result');
  }
  function failureReason(outcome) {
    if (outcome.code === null) return MSG.moduleFailed;
    if (outcome.code === CHECK.unencodable) return unencodableMessage(outcome);
    if (outcome.code === CHECK.textTooLong) return MSG.tooLong;
    if (outcome.code === LIBRARY.wrongPassword || outcome.code === LIBRARY.damaged) return MSG.reasonWrongPassword;
    if (outcome.code === LIBRARY.noBlock) return MSG.reasonNoBlock;
    if (outcome.code === LIBRARY.tooLong) return MSG.reasonTooLong;
    return MSG.reasonOther.replace('{code}', String(outcome.code));
  }
  function showResult(task) {
    el.result.hidden = false;
    const encrypting = task === 'encrypt';
    el.resultLabel.textContent = encrypting ? '暗号文' : '復号化した文章';
    if (state.succeeded) {
      el.resultDescription.textContent = encrypting ? MSG.encryptDone : MSG.decryptDone;
      el.resultReason.hidden = true;
      el.resultBox.hidden = false;
      el.resultButtons.hidden = false;
      el.resultBox.value = state.result.text;
      enable(false, true);
      setStatus(MSG.resultNext);
      el.resultBox.focus();
      el.resultBox.setSelectionRange(0, 0);
      el.resultBox.scrollTop = 0;
      if (state.result.moreBlocks > 0) setStatus(MSG.moreBlocks.replace('{n}', String(state.result.moreBlocks)) + MSG.resultNext);
    } else {
      // A failed run keeps what was entered: Back leads to it for a correction.
      el.resultDescription.textContent = encrypting ? MSG.encryptFailed : MSG.decryptFailed;
      el.resultReason.textContent = failureReason(state.failure);
      el.resultReason.hidden = false;
      el.resultBox.hidden = true;
      el.resultButtons.hidden = true;
      enable(true, true);
      setStatus(MSG.failedBack + MSG.resultNext);
      el.title.focus();
    }
  }
  function showFinish() {
    forgetEverything();
    el.finish.hidden = false;
    setStatus(MSG.finishNext);
    el.finishButton.focus();
  }

  // Secrets: the fields, the result and the file bytes kept for saving.
  function forgetResult() {
    if (state.result) state.result.file.fill(0);
    state.result = null;
    state.failure = null;
    state.succeeded = false;
    el.resultBox.value = '';
  }
  function forgetEverything() {
    forgetResult();
    el.textBox.value = '';
    el.pw.value = '';
    el.pwAgain.value = '';
    el.filePicker.value = '';
    state.checkSerial++;
  }
  function startOver() {
    forgetEverything();
    el.chooseEncrypt.checked = true;
    show('start');
  }

  function goNext() {
    if (el.next.disabled || el.next.hidden) return;
    const step = state.step;
    if (step === 'start') {
      state.task = el.chooseDecrypt.checked ? 'decrypt' : 'encrypt';
      if (state.task === 'decrypt') el.pwAgain.value = '';
      show(state.task + '-text');
    } else if (step.endsWith('-text')) {
      show(state.task + '-password');
    } else if (step.endsWith('-password')) {
      runOperation(state.task);
    } else if (step.endsWith('-result')) {
      show('finish');
    }
  }
  function goBack() {
    if (el.back.disabled || el.back.hidden) return;
    const step = state.step;
    if (step.endsWith('-text')) show('start');
    else if (step.endsWith('-password')) show(state.task + '-text');
    else if (step.endsWith('-result')) { forgetResult(); show(state.task + '-password'); }
  }

  async function openFile() {
    const file = el.filePicker.files[0];
    el.filePicker.value = '';
    if (!file) return;
    if (file.size > MAX_FILE_BYTES) { setStatus(MSG.fileTooLarge); return; }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      setStatus(MSG.openFailed);
      return;
    }
    const outcome = await run('LumericReadTextFile', bytes);
    bytes.fill(0);
    el.textBox.value = outcome.text;
    outcome.file.fill(0);
    checkText();
    el.textBox.focus();
  }
  async function paste() {
    try {
      const text = await navigator.clipboard.readText();
      el.textBox.setRangeText(text, el.textBox.selectionStart, el.textBox.selectionEnd, 'end');
      checkText();
    } catch (error) {
      setStatus(MSG.pasteFailed);
    }
    el.textBox.focus();
  }
  async function copy() {
    try {
      await navigator.clipboard.writeText(el.resultBox.value);
      setStatus(MSG.copied);
    } catch (error) {
      el.resultBox.focus();
      el.resultBox.select();
      setStatus(document.execCommand('copy') ? MSG.copied : MSG.copyFailed);
    }
  }
  function save() {
    // The bytes the library gave: code page 932 with CR LF, as the wizard saves.
    const name = state.task === 'encrypt' ? '暗号文.txt' : '復号文.txt';
    const url = URL.createObjectURL(new Blob([state.result.file], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
    setStatus(MSG.saved.replace('{name}', name));
  }

  el.next.addEventListener('click', goNext);
  el.back.addEventListener('click', goBack);
  el.cancel.addEventListener('click', startOver);
  el.finishButton.addEventListener('click', startOver);
  el.textBox.addEventListener('input', checkText);
  el.pw.addEventListener('input', checkPassword);
  el.pwAgain.addEventListener('input', checkPassword);
  el.open.addEventListener('click', () => el.filePicker.click());
  el.filePicker.addEventListener('change', openFile);
  el.paste.addEventListener('click', paste);
  el.copy.addEventListener('click', copy);
  el.save.addEventListener('click', save);
  document.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    const inTextBox = event.target instanceof HTMLTextAreaElement;
    if (event.key === 'Escape') {
      event.preventDefault();
      if (state.step === 'finish') startOver(); else el.cancel.click();
    } else if (event.key === 'Enter' && (!inTextBox || event.ctrlKey) && !(event.target instanceof HTMLButtonElement)) {
      event.preventDefault();
      if (state.step === 'finish') startOver(); else goNext();
    } else if (event.altKey && !event.ctrlKey && (event.key === 'n' || event.key === 'N')) {
      event.preventDefault();
      goNext();
    } else if (event.altKey && !event.ctrlKey && (event.key === 'b' || event.key === 'B')) {
      event.preventDefault();
      goBack();
    }
  });
  // Leaving the page (closing, reloading, navigating away) clears every
  // field, so a page restored from the back-forward cache holds nothing.
  window.addEventListener('pagehide', forgetEverything);
  window.addEventListener('pageshow', (event) => { if (event.persisted) startOver(); });

  compileModule().catch(() => setStatus(MSG.moduleFailed));
  show('start');
})();

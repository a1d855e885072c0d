/*
 * Turns a library result code into the reason line the failure page shows under its message. The
 * program's own load and lookup codes and the library's error codes each get a fixed line, and any
 * other code is shown by its number.
 */
#include "failure_reason.h"

#include "library_call.h"
#include "qavlin32.h"

namespace qavlin::lumeric {

QString FailureReason(int code)
{
    switch (code) {
    case kNoLibrary:
        return QStringLiteral("理由：暗号ライブラリ Qavlin32 を読み込めませんでした。"
                              "Lumericと同じフォルダーにあるか確かめてください。");
    case kMissingExport:
        return QStringLiteral("理由：暗号ライブラリ Qavlin32 に必要な機能がありません。"
                              "Lumericと同じ版のライブラリを置いてください。");
    // Both codes share one line that names both causes.
    case QAVLIN_ERR_WRONG_PASSWORD:
    case QAVLIN_ERR_DAMAGED:
        return QStringLiteral("理由：パスワードが違うか、暗号文が壊れています。");
    case QAVLIN_ERR_NO_CIPHERTEXT:
        return QStringLiteral("理由：文章の中に暗号文が見つかりません。");
    default:
        return QStringLiteral("理由：暗号ライブラリがエラー（コード %1）を返しました。").arg(code);
    }
}

}  // namespace qavlin::lumeric

// The terms are those of the Japanese README: キー割り当てファイル (the key map file), 値 (an
// entry's value), キー文字列 (the key-string language), 組み込みのキー (the built-in keys),
// 置き換え (remapping), キー イベント, and the buttons 音量ダウン, 音量アップ, ミュート and
// キー 255. キー alone is a key of the keyboard. The wording is that of the system's own messages
// (不明な, 見つかりません), not of speech.
#include "language/example_key_map.h"
#include "language/texts.h"

namespace nubric {

// Supplies each text the program shows a Japanese user, as one constant that TextsFor returns for
// Language::Japanese. The designated initializers must follow the order of the fields in Texts,
// while the strings inside each array are matched by position alone. Adjacent literals join, so a
// comma lost between two array entries merges them and moves each later text one place up, leaving
// a null pointer at the end. Sentences built from parts have to read correctly once joined:
// heldComma and heldAnd both close one bracket and open the next, and hiddenOne and hiddenMany are
// equal because the wording does not change with the number.
constexpr Texts kJapaneseTexts{
    .problems =
        {
            "不明なセクション「[%n]」です。使えるセクションは [Default]、[A]、[B] とプログラム"
            "（名前.exe）です。\n%g",
            "セクションの行が「]」で終わっていません。\n次のセクションまでの行は無視します。",
            "この行は最初のセクション（[Default]、[A]、[B]）より前にあります。\n%h",
            "この行は「ボタン名 = キー文字列」でも [セクション] でもコメント（; または #）でも"
            "ありません。\n%h",
            "不明なボタン名「%n」です。使えるボタン名は VolumeDown、VolumeUp、Mute、Button255 "
            "です。\n%h",
            "%e が 2 回書かれています。\n%l 行目の値を使い、この行は無視します。",
            "値に NUL 文字が含まれています。UTF-16 のファイルは、メモ帳の「UTF-16 LE」で保存し"
            "てください。\n%f",
            "文字「%c」（%j）は、この Windows の文字コード（日本語版では Shift-JIS）にないため、"
            "値に使えません。\n%f",
            "「%c」は全角文字です。日本語入力をオフにして、半角で書いてください。\n%g",
            "「%c」は全角文字です。日本語入力をオフにして、半角で書いてください。\n%h",
            "「%c」は全角文字です。日本語入力をオフにして、半角で書いてください。\n%f",
            "値が %b バイトあります。値は 256 バイトまでです（半角文字は 1 文字 1 バイト、全角"
            "文字は 2 バイト）。\n%f",
            "値に、使用中のキーボード レイアウトでは入力できない文字があります"
            "（範囲チェックエラー）。\n%f",
            "1 回押すたびに送るキー イベントの数（%m）が、上限の 1,000 を超えています。\n%f",
            "セクションのあるプログラムが 32 個を超えています。\n%g",
            "「[%n]」はファイル名として長すぎます。\n%g",
        },
    .failures =
        {
            "アクセスが拒否されました。\n",
            "ほかのプログラムがファイルを開いています。\n",
            "同じ名前のフォルダーがあります。\n",
            "ファイルが大きすぎます（64 KB まで）。\n",
        },
    .entry = "[%p] の %o",
    .sendsBuiltIn = "%e には、代わりに組み込みのキー（%k）を使います。",
    .sendsModes =
        "%e には、代わりに起動したモードのキー（モードのセクションの値、なければ組み込みの"
        "キー）を使います。",
    .sectionIgnored = "このセクションの行は無視します。",
    .lineIgnored = "この行は無視します。",
    .timesBefore = " を ",
    .timesAfter = " 回",
    .moreThanBefore = "",
    .moreThanAfter = " 超",
    .problemsApplied =
        "キー割り当てファイルに問題があります。NUBRIC はこのまま動作します。問題"
        "ごとに、代わりに使うものを示します。\n",
    .problemsRejected =
        "キー割り当てファイルに問題があります。問題のないファイルが保存されるまで、"
        "前のキーをそのまま使います。\n",
    .problemLine = "\n%a の %d 行目:\n    %i\n",
    .hiddenBefore = "\nほかに ",
    .hiddenOne = " 件の問題があります（表示していません）。\n",
    .hiddenMany = " 件の問題があります（表示していません）。\n",
    .changesApply = "\nファイルの変更は、保存したときに反映されます。",
    .cannotRead = "キー割り当てファイルを読み込めません:\n",
    .builtInKeys = "NUBRIC は組み込みのキーで動作します。",
    .keysFromBefore = "もう一度保存されるまで、前のキーをそのまま使います。",
    .buttons = {"音量ダウン", "音量アップ", "ミュート", "キー 255"},
    .heldBefore = "ほかのプログラムが「",
    .heldComma = "」「",
    .heldAnd = "」「",
    .heldOne =
        "」のボタンをホットキーとして使っているため、NUBRIC はこのボタンを置き換えられませ"
        "ん。そのプログラムがこのボタンを使わなくなりしだい、NUBRIC が受け取ります。それまで"
        "の間も、ほかのボタンは使えます。",
    .heldMany =
        "」のボタンをホットキーとして使っているため、NUBRIC はこれらのボタンを置き換えら"
        "れません。そのプログラムがこれらのボタンを使わなくなりしだい、NUBRIC が受け取りま"
        "す。それまでの間も、ほかのボタンは使えます。",
    .stateBefore = "\n置き換え ",
    .stateAfter = "",
    .modes = {"\n標準モード", "\nモード -A", "\nモード -B"},
    .menu = {"置き換え ON", "キー割り当てファイルを開く\u2026", "キーの設定\u2026",
             "キー割り当てファイルの問題\u2026", "NUBRIC について\u2026", "終了"},
    .aboutVersion = "NUBRIC(QV508用) バージョン ",
    .aboutKeyMap = "\nキー割り当てファイル:\n    ",
    .aboutReadme = "\n\n使い方:\n    ",
    .readme = "\\README.ja.md",
    .settings = {"NUBRIC キーの設定", "キーを使う場所:", "削除",
                 "開いているウィンドウのプログラムを選ぶか、名前を入力して追加:", "追加",
                 "音量ダウン", "音量アップ", "ミュート", "キー 255",
                 "ミュートは、何を送る設定でもオン/オフの操作の前半です。", "保存", "閉じる"},
    .keysBuiltIn = "組み込み",
    .keysOfMode = "モードと同じ",
    .keysNothing = "何もしない",
    .keysOwn = "自分で入力\u2026",
    .keyNames = {"\u2193",  "\u2191",     "\u2190",     "\u2192",       "Page Down",
                 "Page Up", "Home",       "End",        "スペース",     "Shift+スペース",
                 "Enter",   "Backspace",  "Esc",        "Ctrl+C",       "Ctrl+Z",
                 "Ctrl+Y",  "Alt+\u2190", "Alt+\u2192", "Shift+\u2192", "Ctrl"},
    .sendsBefore = "押すと ",
    .sendsAfter = " を送ります。",
    .sendsNothing = "押しても何も送りません。",
    .saveChanged =
        "このウィンドウで読み込んだあと、ほかのプログラムがキー割り当てファイルを変更しました。"
        "その変更の上にこのキーを保存しますか?",
    .saveFailed = "キー割り当てファイルに書き込めません。ファイルは元のままです。",
    .saveFailures = {"このウィンドウを開いたときに読み込めなかったため、保存すると中の設定が失われ"
                     "ます。このウィンドウを閉じて、もう一度開いてください。",
                     "このユーザーにはファイルまたはフォルダーを変更する権限がないか、ファイルが"
                     "読み取り専用です。",
                     "ディスクがいっぱいです。",
                     "ほかのプログラムが使用中です。少し待ってからもう一度保存してください。",
                     "ファイルの文字コードで読めないバイトが含まれているため、保存すると変わって"
                     "しまいます。",
                     "キーまたはプログラム名に、ファイルの文字コード (この Windows の ANSI コード"
                     "ページ) で表せない文字があります。先にエディターで UTF-8 で保存し直してく"
                     "ださい。",
                     "プログラムのセクションは 32 個までです。",
                     "ファイルが 64 KB を超えてしまいます。"},
    .exampleKeyMap = kExampleKeyMap,
};

}  // namespace nubric

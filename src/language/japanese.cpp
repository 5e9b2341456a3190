// The terms are those of the Japanese README: キー割り当てファイル (the key map file), 組み込みの
// キー (the built-in keys), 置き換え (remapping), キー イベント, and the buttons 音量ダウン,
// 音量アップ, ミュート and キー 255.
#include "language/texts.h"

namespace nubric {

// Must keep the positions of the English table in problems, failures and buttons, while the %
// fields may change places: entry names the section before the button. The fragments carry the
// grammar. The limit word follows its number, so moreThanBefore is empty and moreThanAfter is "
// 超". heldBefore ends with an opening bracket and heldOne and heldMany begin with the closing one,
// so heldComma and heldAnd are both "」「" and two buttons read 「音量ダウン」「ミュート」. hiddenOne and
// hiddenMany are alike because the noun has no plural form, but both must be filled, or one would
// be a null pointer.
constexpr Texts kJapaneseTexts{
    .problems =
        {
            "知らないセクション「[%n]」です。セクションは [Default]、[A]、[B] とプログラム"
            "（名前.exe）です。\n%g",
            "セクションの行は「]」で終わる必要があります。\n次のセクションまでの行は無視します。",
            "この行は最初のセクション（[Default]、[A]、[B]）より前にあります。\n%h",
            "この行は「ボタン = キー」でも [セクション] でもコメント（; または #）でもありません。"
            "\n%h",
            "知らないボタン「%n」です。ボタンは VolumeDown、VolumeUp、Mute、Button255 です。\n%h",
            "%e が 2 回書かれています。\n%l 行目のものを使い、この行は無視します。",
            "キーに NUL 文字が含まれています（UTF-16 のファイルにはバイト オーダー マークが必要"
            "です）。\n%f",
            "文字「%c」（%j）はシステムのコード ページにありません。\n%f",
            "キーが %b バイトあります。256 バイトまでです。\n%f",
            "使用中のキーボード レイアウトには、このキーの文字を打つキーがありません"
            "（範囲チェックエラー）。\n%f",
            "1 回押すごとに送るキー イベントの数（%m）が上限の 1000 を超えています。\n%f",
            "セクションのあるプログラムが 32 個を超えています。\n%g",
            "「[%n]」はファイル名として長すぎます。\n%g",
        },
    .failures =
        {
            "アクセスが拒否されました。\n",
            "ほかのプログラムがファイルを開いています。\n",
            "これはフォルダーです。\n",
            "ファイルが 64 KB より大きくなっています。\n",
        },
    .entry = "[%p] の %o",
    .sendsBuiltIn = "%e は代わりに組み込みのキーを送ります: %k",
    .sendsModes = "%e は代わりにモードのキーを送ります。",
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
        "ん。そのプログラムがボタンを放すとすぐに、NUBRIC が受け取ります。それまでの間も、"
        "ほかのボタンは使えます。",
    .heldMany =
        "」のボタンをホットキーとして使っているため、NUBRIC はこれらのボタンを置き換えら"
        "れません。そのプログラムがボタンを放すとすぐに、NUBRIC が受け取ります。それまで"
        "の間も、ほかのボタンは使えます。",
};

}  // namespace nubric

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name>Calculation</name>
    <message>
        <source>エラー：録画時間が小さ過ぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エラー：ビットレートが小さ過ぎます</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--compute には capacity, video, audio, time のどれかを指定します: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の値がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時間（H:MM:SS）ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fps には正の数を指定します: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--container には %1 のどれかを指定します: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContainerMenu</name>
    <message>
        <source>コンテナ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開いた録画の実測：%1ストリームの %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実測 ×%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実測 ×%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コンテナ：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Containers</name>
    <message>
        <source>計算式どおり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-TS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blu-ray (M2TS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD (MPEG-PS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matroska (MKV)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaPresets</name>
    <message>
        <source>メディアの容量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2 MBytes）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quorvane</name>
    <message>
        <source>%1 --help で使い方を表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオ録画時間・記憶容量・ビットレート計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この使い方を表示して終了します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>製品名とバージョンを表示して終了します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定ファイルとして FILE を読み書きします。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--settings に設定ファイルの名前がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画ファイル FILE... の再生時間・サイズ・ビットレートを JSON で 1 行ずつ表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUANTITY（capacity, video, audio, time）を残りの値から計算して表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記憶容量（MBytes）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオビットレート（KBit/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音声ビットレート（KBit/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画時間（H:MM:SS）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--info と --compute は一緒に使えません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 は --compute と一緒に使います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--info に録画ファイルの名前がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定のない値を録画ファイル FILE から読みます。何度でも指定でき、全部を 1 組として合計します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオのフレームレート（既定 29.97）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値を読み込む録画ファイル（複数は 1 組として合計）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KIND（%1）のファイルとして記憶容量を計算します。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>ビデオビットレート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音声ビットレート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画時間（24 時間以上）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオや音声のあるファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開けません（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダーです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空のファイルです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取りに失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオや音声のデータがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 秒に満たない断片です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MediaInfo ライブラリを読み込めません（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MediaInfo ライブラリ %1 に必要な関数がありません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>（MBytes）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（KBit/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（hh:mm:ss）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオ録画時間・記憶容量･ビットレート計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記憶容量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオビットレート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音声ビットレート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 から録画の値を読めません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 から次の値を読めませんでした：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画ファイルを読んでいます…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> — %n 件の録画から</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> — 録画時間は全部で %1（時刻欄は 1 日未満の部分）</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n 件の録画</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rtl</name>
    <message>
        <source>%1 は時刻ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリが不足しています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>予期しないエラーが発生しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダー %1 を同期できません: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 に書き込めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は浮動小数点数ではありません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Calculation</name>
    <message>
        <source>エラー：録画時間が小さ過ぎます</source>
        <translation>Error: the recording time is too short</translation>
    </message>
    <message>
        <source>エラー：ビットレートが小さ過ぎます</source>
        <translation>Error: the bit rates are too low</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--compute には capacity, video, audio, time のどれかを指定します: %1</source>
        <translation>--compute takes one of capacity, video, audio, time: %1</translation>
    </message>
    <message>
        <source>%1 の値がありません</source>
        <translation>No value for %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は時間（H:MM:SS）ではありません</source>
        <translation>&apos;%1&apos; is not a duration (H:MM:SS)</translation>
    </message>
    <message>
        <source>--fps には正の数を指定します: %1</source>
        <translation>--fps takes a positive number: %1</translation>
    </message>
    <message>
        <source>--container には %1 のどれかを指定します: %2</source>
        <translation>--container takes one of %1: %2</translation>
    </message>
</context>
<context>
    <name>ContainerMenu</name>
    <message>
        <source>コンテナ</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>開いた録画の実測：%1ストリームの %2 %</source>
        <translation>Measured from the opened recordings: %1%2 % of their streams</translation>
    </message>
    <message>
        <source>実測 ×%1</source>
        <translation>measured ×%1</translation>
    </message>
    <message>
        <source>実測 ×%1（%2）</source>
        <translation>measured ×%1 from %2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>コンテナ：%1</source>
        <translation>Container: %1</translation>
    </message>
</context>
<context>
    <name>Containers</name>
    <message>
        <source>計算式どおり</source>
        <translation>As designed (formula)</translation>
    </message>
    <message>
        <source>MPEG-TS</source>
        <translation>MPEG-TS</translation>
    </message>
    <message>
        <source>Blu-ray (M2TS)</source>
        <translation>Blu-ray (M2TS)</translation>
    </message>
    <message>
        <source>DVD (MPEG-PS)</source>
        <translation>DVD (MPEG-PS)</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>Matroska (MKV)</source>
        <translation>Matroska (MKV)</translation>
    </message>
</context>
<context>
    <name>MediaPresets</name>
    <message>
        <source>メディアの容量</source>
        <translation>Media capacity</translation>
    </message>
    <message>
        <source>%1（%2 MBytes）</source>
        <translation>%1 (%2 MB)</translation>
    </message>
</context>
<context>
    <name>Quorvane</name>
    <message>
        <source>%1 --help で使い方を表示します。</source>
        <translation>Run %1 --help for usage.</translation>
    </message>
    <message>
        <source>ビデオ録画時間・記憶容量・ビットレート計算</source>
        <translation>Calculator of video recording time, storage size and bit rates</translation>
    </message>
    <message>
        <source>この使い方を表示して終了します。</source>
        <translation>Print the usage and exit.</translation>
    </message>
    <message>
        <source>製品名とバージョンを表示して終了します。</source>
        <translation>Print the product name and version and exit.</translation>
    </message>
    <message>
        <source>設定ファイルとして FILE を読み書きします。</source>
        <translation>Read and write the settings in FILE.</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>Unexpected arguments: %1</translation>
    </message>
    <message>
        <source>--settings に設定ファイルの名前がありません。</source>
        <translation>--settings needs the name of a settings file.</translation>
    </message>
    <message>
        <source>録画ファイル FILE... の再生時間・サイズ・ビットレートを JSON で 1 行ずつ表示します。</source>
        <translation>Print the duration, size and bit rates of each recording FILE... as one line of JSON.</translation>
    </message>
    <message>
        <source>QUANTITY（capacity, video, audio, time）を残りの値から計算して表示します。</source>
        <translation>Compute QUANTITY (capacity, video, audio, time) from the other values and print it.</translation>
    </message>
    <message>
        <source>記憶容量（MBytes）</source>
        <translation>Storage size (MB)</translation>
    </message>
    <message>
        <source>ビデオビットレート（KBit/s）</source>
        <translation>Video bit rate (kbit/s)</translation>
    </message>
    <message>
        <source>音声ビットレート（KBit/s）</source>
        <translation>Audio bit rate (kbit/s)</translation>
    </message>
    <message>
        <source>録画時間（H:MM:SS）</source>
        <translation>Recording time (H:MM:SS)</translation>
    </message>
    <message>
        <source>--info と --compute は一緒に使えません。</source>
        <translation>--info and --compute cannot be used together.</translation>
    </message>
    <message>
        <source>--%1 は --compute と一緒に使います。</source>
        <translation>--%1 goes with --compute.</translation>
    </message>
    <message>
        <source>--info に録画ファイルの名前がありません。</source>
        <translation>--info needs the name of a recording.</translation>
    </message>
    <message>
        <source>指定のない値を録画ファイル FILE から読みます。何度でも指定でき、全部を 1 組として合計します。</source>
        <translation>Read the values not given from the recording FILE. May be given several times; the recordings are added up as one set.</translation>
    </message>
    <message>
        <source>ビデオのフレームレート（既定 29.97）</source>
        <translation>Frame rate of the video (default 29.97)</translation>
    </message>
    <message>
        <source>値を読み込む録画ファイル（複数は 1 組として合計）</source>
        <translation>The recordings to read the values from (several are added up as one set)</translation>
    </message>
    <message>
        <source>KIND（%1）のファイルとして記憶容量を計算します。</source>
        <translation>Calculate the capacity as a file of KIND (%1).</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>ビデオビットレート</source>
        <translation>video bit rate</translation>
    </message>
    <message>
        <source>音声ビットレート</source>
        <translation>audio bit rate</translation>
    </message>
    <message>
        <source>録画時間</source>
        <translation>recording time</translation>
    </message>
    <message>
        <source>録画時間（24 時間以上）</source>
        <translation>recording time (24 hours or more)</translation>
    </message>
    <message>
        <source>ビデオや音声のあるファイルではありません</source>
        <translation>not a file with video or audio</translation>
    </message>
    <message>
        <source>開けません（%1）</source>
        <translation>cannot be opened (%1)</translation>
    </message>
    <message>
        <source>フォルダーです</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>空のファイルです</source>
        <translation>empty file</translation>
    </message>
    <message>
        <source>読み取りに失敗しました</source>
        <translation>reading failed</translation>
    </message>
    <message>
        <source>ビデオや音声のデータがありません</source>
        <translation>no video or audio data</translation>
    </message>
    <message>
        <source>1 秒に満たない断片です</source>
        <translation>a fragment shorter than a second</translation>
    </message>
    <message>
        <source>MediaInfo ライブラリを読み込めません（%1）</source>
        <translation>the MediaInfo library cannot be loaded (%1)</translation>
    </message>
    <message>
        <source>MediaInfo ライブラリ %1 に必要な関数がありません</source>
        <translation>the MediaInfo library %1 lacks functions it needs</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>（MBytes）</source>
        <translation>(MB)</translation>
    </message>
    <message>
        <source>（KBit/s）</source>
        <translation>(kbit/s)</translation>
    </message>
    <message>
        <source>（hh:mm:ss）</source>
        <translation>(h:mm:ss)</translation>
    </message>
    <message>
        <source>ビデオ録画時間・記憶容量･ビットレート計算</source>
        <translation>Video recording time, size and bit rates</translation>
    </message>
    <message>
        <source>計算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>記憶容量</source>
        <translation>Storage size</translation>
    </message>
    <message>
        <source>ビデオビットレート</source>
        <translation>Video bit rate</translation>
    </message>
    <message>
        <source>音声ビットレート</source>
        <translation>Audio bit rate</translation>
    </message>
    <message>
        <source>録画時間</source>
        <translation>Recording time</translation>
    </message>
    <message>
        <source>%1 から録画の値を読めません：%2</source>
        <translation>Cannot read the values of a recording from %1: %2</translation>
    </message>
    <message>
        <source>%1 から次の値を読めませんでした：%2</source>
        <translation>Could not read these values from %1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>録画ファイルを読んでいます…</source>
        <translation>Reading the recordings…</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source> — %n 件の録画から</source>
        <translation>
            <numerusform> — from %n recording</numerusform>
            <numerusform> — from %n recordings</numerusform>
        </translation>
    </message>
    <message>
        <source> — 録画時間は全部で %1（時刻欄は 1 日未満の部分）</source>
        <translation> — the whole recording time is %1 (the time field holds what is below a day)</translation>
    </message>
    <message numerus="yes">
        <source>%n 件の録画</source>
        <translation>
            <numerusform>%n recording</numerusform>
            <numerusform>%n recordings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rtl</name>
    <message>
        <source>%1 は時刻ではありません</source>
        <translation>%1 is not a valid time</translation>
    </message>
    <message>
        <source>メモリが不足しています</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>予期しないエラーが発生しました</source>
        <translation>An unexpected error occurred</translation>
    </message>
    <message>
        <source>フォルダー %1 を同期できません: %2</source>
        <translation>Cannot sync the folder %1: %2</translation>
    </message>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>%1 は浮動小数点数ではありません</source>
        <translation>%1 is not a valid number</translation>
    </message>
</context>
</TS>

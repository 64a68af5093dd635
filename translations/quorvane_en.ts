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
        <source>%1 に書き込めません</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>%1 は浮動小数点数ではありません</source>
        <translation>%1 is not a valid number</translation>
    </message>
</context>
</TS>

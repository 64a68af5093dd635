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
        <source>%1 に書き込めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は浮動小数点数ではありません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

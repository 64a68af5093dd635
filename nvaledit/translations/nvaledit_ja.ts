<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name>TNValEdit</name>
    <message>
        <source>MaxDigits, FixDecimal と矛盾します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrmtNegative と矛盾します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxDigits と矛盾します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FixDecimal と矛盾します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxDigits は 1 から 15 までです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小数桁指定と矛盾しています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大桁数を超えるため Value をゼロにします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値が不正です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value の小数桁数を指定桁数に変更します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value を正の数に変換します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべて選択(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>TNValEdit</name>
    <message>
        <source>MaxDigits, FixDecimal と矛盾します</source>
        <translation>Conflicts with MaxDigits and FixDecimal</translation>
    </message>
    <message>
        <source>PrmtNegative と矛盾します</source>
        <translation>Conflicts with PrmtNegative</translation>
    </message>
    <message>
        <source>MaxDigits と矛盾します</source>
        <translation>Conflicts with MaxDigits</translation>
    </message>
    <message>
        <source>FixDecimal と矛盾します</source>
        <translation>Conflicts with FixDecimal</translation>
    </message>
    <message>
        <source>MaxDigits は 1 から 15 までです。</source>
        <translation>MaxDigits must be from 1 to 15.</translation>
    </message>
    <message>
        <source>小数桁指定と矛盾しています</source>
        <translation>Conflicts with the number of decimals set</translation>
    </message>
    <message>
        <source>最大桁数を超えるため Value をゼロにします</source>
        <translation>Value has more digits than allowed and is set to zero</translation>
    </message>
    <message>
        <source>値が不正です</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Value の小数桁数を指定桁数に変更します</source>
        <translation>Value is changed to the set number of decimals</translation>
    </message>
    <message>
        <source>Value を正の数に変換します</source>
        <translation>Value is changed to a positive number</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>すべて選択(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
</context>
</TS>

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
        <source>--container には %1 のどれかを指定します: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fps には %1 から %2 までの数を指定します: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エラー：結果が負の値 %1 になります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エラー：結果 %1 は欄の桁数に収まりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の値が大き過ぎます: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fit には --capacity, --medium, --capacity-of のどれか 1 つを指定します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacity には正の数を指定します: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--medium には %1 のどれかを指定します: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fit の --container には %1 のどれかを指定します: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--same には quality か rate を指定します: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--audio には 0 以上の数を指定します: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--margin には 0 以上 50 未満の数を指定します: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 音声ビットレートが分かりません。--audio で指定します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面サイズ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオ kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音声 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビット/画素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイズ MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記憶容量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空き</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB（余裕 %2 %）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コンテナ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>揃えたもの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画質（ビット/画素）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオビットレート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 のビデオの上限 %2 kbit/s で抑えた録画: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 のビデオと音声の上限 %2 kbit/s で抑えた録画: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最低の画質 %1 ビット/画素まで上げた録画: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--same quality には画面サイズとフレームレートが要ります。分からない録画: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スクリプトを書けません：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元のビデオビットレートで抑えた録画: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコーダーの上限 %1 kbit/s で抑えた録画: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>形式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--image はディスクの --medium と一緒に使います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blu-ray のディスクイメージは作れません（BDMV を作る Debian のツールがありません）。データの BD には --container を付けます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tv には %1 のどれかを指定します: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tv は DVD-Video の計画（--medium dvd か dvd-dl、--container なし）で使います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テレビ方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--least-bpp は --discs と一緒に使います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--discs は --medium か --capacity と一緒に使います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--discs には auto か 1 以上の整数を指定します: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--least-bpp には %1 以上の数を指定します: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスク %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB ／ %2 MB、空き %3 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n 枚</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最低の画質</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ビット/画素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオのない録画に付けた黒い静止画: %1</source>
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
    <name>DiscImageWriter</name>
    <message>
        <source>ディスクイメージ %1 を作れません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もうあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダーがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 が見つかりません。ディスクイメージを作るには %1 をインストールしてください（Debian では %1 パッケージ：sudo apt install %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 が失敗しました：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イメージが %1 バイトで、ディスクの %2 バイトより大きくなりました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 がもうあります。このプログラムのエンコードのフォルダーではありません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscSplit</name>
    <message>
        <source>%1: 画質 %2 ビット/画素 では、ディスク 1 枚にこの録画だけでも入りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最低の画質が正しくありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画 %1 件を %2 枚のディスクには分けられません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画質 %1 ビット/画素 を保つには、ディスクが %2 枚要ります（%3 枚には入りません）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeCommand</name>
    <message>
        <source>2 パス目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 %3、%4 %5 %、%6 / %7 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、残り %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計画ビデオ kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実測ビデオ kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計画 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実測 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合計 %1 MB、記憶容量 %2 MB から余裕を引いた %3 MB の %4 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダー %1 を作れません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードを中止しました。できあがった出力は残し、次に同じコマンドで続けます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクイメージ %1 を作っています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクイメージ %1：%2 MB、ディスク %3 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードした出力は %1 にあります。同じコマンドでそこからイメージを作ります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-Video: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスク %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeFolder</name>
    <message>
        <source>%1 はフォルダーではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダー %1 を開けません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダー %1 に書けません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作業フォルダー %1 を開けません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダー %1 には別のエンコードが書き出しています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作業フォルダー %1 をロックできません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を読めません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を %2 にできません：%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録 %1 を書けません：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeLoop</name>
    <message>
        <source>%1: エンコードしても %2 MB より小さくならず、残りの容量に入りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出来上がった出力だけで %1 MB になり、容量から余裕を引いた %2 MB を超えます</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeRunner</name>
    <message>
        <source>ffmpeg が見つかりません。ffmpeg をインストールしてください（Debian では ffmpeg パッケージ：sudo apt install ffmpeg）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画 %1 を読めません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画 %1 は通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は録画のひとつです。出力をそこには書きません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は通常のファイルではありません。出力をそこには書きません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 のエンコードで ffmpeg が異常終了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 のエンコードで ffmpeg が失敗しました（終了コード %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を書き終えられません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の出力を読み返せません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の出力の長さが %2 秒で、録画の %3 秒と合いません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の出力にビデオがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の出力の音声が %2 本で、%3 本のはずです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は %2 回エンコードしても計画の大きさになりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音声のみ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 パス目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 パス目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 パス目をやり直し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dvdauthor が見つかりません。DVD-Video を作るには dvdauthor をインストールしてください（Debian では dvdauthor パッケージ：sudo apt install dvdauthor）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 がすでにあります。DVD-Video をそこには作りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を書けません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dvdauthor が DVD-Video を作れませんでした：
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-Video を作成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）を起動できません：%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeScript</name>
    <message>
        <source>%1/%2: ビデオ %3 kbit/s、音声 %4 kbit/s、予測 %5 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すでにあるので、上書きせずにこの録画を飛ばします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スクリプト %1 を書けません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画 %1 そのものです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を作れません。止まった実行が残したものなら、消してからもう一度実行してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2: 出力 %3 MB、予測 %4 MB：2 パス目をやり直します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2: コピーした %3 MB では残りの録画が入らないので、エンコードします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 が途中でできていたので、書き出した出力を置けません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane の計画どおり、録画 %1 件を ffmpeg でエンコードし、このスクリプトを実行したフォルダーに書き出します。出力ができるたびにその大きさを測り、外れた出力をやり直し、残りの録画を残りの容量に合わせ直します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力がすでにある録画は飛ばし、その大きさを数えます。ffmpeg が失敗したらそこで止まり、書きかけの出力を消します。出力の合計が容量を超えたら、そう言って終了コード 3 で終わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力の合計 %1 MB が容量 %2 MB を %3 MB 超えます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力の合計 %1 MB、容量 %2 MB の %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dvdauthor がないので DVD-Video（VIDEO_TS）は作りません。dvdauthor をインストールしてもう一度実行すると、できた出力はそのままに作ります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO_TS か AUDIO_TS がすでにあるので、DVD-Video は作りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-Video: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane の計画どおり、ディスク %1 枚に分けた録画 %2 件を ffmpeg でエンコードし、このスクリプトを実行したフォルダーの中のディスクごとのフォルダーに書き出します。ディスクごとに、出力ができるたびにその大きさを測り、外れた出力をやり直し、そのディスクの残りの録画を残りの容量に合わせ直します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスク %1/%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>CD-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD 4.7 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD DL 8.5 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BD 25 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BD DL 50 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BD XL 100 GB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaPresets</name>
    <message>
        <source>メディアの記憶容量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2 MBytes）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダーの空き容量…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空き容量を調べるフォルダー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の空き容量を読めません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanTarget</name>
    <message>
        <source>%1: フォルダーがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 はファイルのコンテナにできません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1、データ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 空き容量を読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記憶容量 %1 MB では計画できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の空き容量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-Video のタイトルは %1 までですが、録画が %2 あります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 画面サイズが分からないので、%2 の映像にできません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>録画時間がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音声ビットレートが正しくありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面サイズかフレームレートが正しくありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計画にはコンテナが要ります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記憶容量が負です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余裕は 0 以上 100 % 未満です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音声だけで %1 の上限 %2 kbit/s に達します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面サイズかフレームレートが分からないので、画質を揃えられません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値が大き過ぎて計画できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音声だけで %1 MB になり、記憶容量 %2 MB に入りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最低の画質（%1 ビット/画素、画面サイズが分からないものは %2 kbit/s）でも %3 MB 多過ぎて入りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の録画時間が分からないので計画できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の音声ビットレートが分からないので計画できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオビットレートが正しくありません</source>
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
        <source>録画ファイル FILE... の録画時間・サイズ・ビットレートを JSON で 1 行ずつ表示します。</source>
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
    <message>
        <source>録画ファイル FILE... が記憶容量に収まる各録画のビットレートを計画します。--container がなければ Matroska、--medium dvd, dvd-dl では DVD-Video、bd, bd-dl, bd-xl では Blu-ray です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスク MEDIUM（%1）の記憶容量で計画します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダー PATH の空き容量で計画します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各録画で揃えるもの: quality（画素あたりのビット数。画面サイズとフレームレートが分かる時の既定）か rate（ビデオビットレート）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fit と --compute の結果を JSON で 1 行ずつ表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計画どおりにエンコードする ffmpeg のシェルスクリプトを FILE に書きます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--info, --compute, --fit はどれか 1 つだけ使えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 は --fit と一緒に使います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 は --compute か --fit と一緒に使います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fit に録画ファイルの名前がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードの誤差のために空けておく記憶容量の割合（既定 1 %）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計画どおりに ffmpeg でエンコードし、出力をフォルダー FOLDER に書きます。出力ごとに実際のサイズを測って残りを計画し直し、容量を守ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードした出力のディスクイメージを FILE に作ります（--medium のディスク。--encode がなければ、出力はイメージができるまで隣の隠しフォルダーに置きます）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-Video のテレビ方式 SYSTEM（%1）。既定は録画のフレームレートの多い方（25 と 50 fps は pal、ほかは ntsc）です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画を順に --medium のディスク（または --capacity の記憶容量）N 枚に分けます。auto では、どの録画も --least-bpp の画質を保てる最も少ない枚数です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--discs で各録画が保つ最低の画質（ビット/画素。既定は H.264 で 0.08、DVD-Video の MPEG-2 で 0.2）</source>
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
    <name>RecordingFiles</name>
    <message>
        <source>%1 から録画の値を読めません：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingSetDialog</name>
    <message>
        <source>ビデオの上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合計の上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイズ
（MB）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオ
（kbit/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音声
（kbit/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面サイズ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フレーム
レート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビット/画素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計画ビデオ
（kbit/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計画音声
（kbit/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>予測サイズ
（MB）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画の一覧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画ファイルを一覧に加えます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選んだ録画を一覧から外します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記憶容量欄の値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダーの空き容量…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画質（ビット/画素）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビデオビットレート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合わせる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選んだメディアに入るよう、各録画のビットレートを決めます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコード用スクリプトを書き出す…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メディア(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>形式(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各録画で揃えるもの(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画を加える</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画 (*.ts *.m2ts *.mts *.mpg *.mpeg *.vob *.mp4 *.m4v *.mov *.mkv *.webm *.avi);;すべてのファイル (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画ファイルを読んでいます…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコード用スクリプトを書き出す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シェルスクリプト (*.sh);;すべてのファイル (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出しました：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の空き容量（%2 MB）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ディスク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記憶容量欄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n 件の録画、全部で %1、%2 MB</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>予測の合計 %1 MB ／ %2：%3 MB、空き %4 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上限・下限に掛かった録画：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実測ビデオ
（kbit/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実測サイズ
（MB）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元のレート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコーダーの上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコード…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計画どおりに各録画を ffmpeg でエンコードし、選んだフォルダーに書き出します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードの進み具合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードを中止し、書きかけの出力を消します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードの書き出し先</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードを始めています…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 にエンコードしています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 %3 %4 %5 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残り %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残り時間を見積もっています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 件目 %3（%4）%5 %、%6 MB ／ %7 MB、%8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実測の合計 %1 MB ／ %2：%3 MB（%4 % を使用）、空き %5 MB
書き出し先：%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードを中止しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードできませんでした：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>できあがった %n 件の出力（%1 MB）は %2 にあります</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>エンコード中です。エンコードを中止して閉じますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードが終わるか中止されるまで使えません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードが終わるか中止されるまで、録画を加えられません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクイメージを作る…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計画どおりにエンコードし、選んだディスクのイメージファイルにまとめます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクイメージの書き出し先</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクイメージ (*.iso);;すべてのファイル (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクイメージ %1 を作っています…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクイメージを作りました：%1（%2 MB ／ ディスク %3 MB）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blu-ray の形式：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画に合わせる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-Video のテレビ方式。録画に合わせると、25 と 50 fps の録画が多ければ PAL、ほかは NTSC です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テレビ方式(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 に DVD-Video を作成しています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-Video：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2、%3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n 枚</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>録画を順にこの枚数のディスクに分けます。自動では、どの録画も最低の画質を保てる最も少ない枚数です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>既定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>枚数(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最低の画質(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクに分けた時に各録画が保つ最低の画質（ビット/画素）。既定はこの形式で %1 です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスク %1/%2：%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>ディスク %n 枚、最低の画質 %1 ビット/画素</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ディスク %1：%n 件、予測 %2 MB ／ %3 MB、空き %4 MB</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>ディスク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンコードした出力は %1 にあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静止画</source>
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
    <message>
        <source>録画の一覧…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>録画の一覧（%n 件）…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>録画の一覧のエンコードが終わるか中止されるまで、録画を開けません</source>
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

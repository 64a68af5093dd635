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
        <translation>&apos;%1&apos; is not a time (H:MM:SS)</translation>
    </message>
    <message>
        <source>--container には %1 のどれかを指定します: %2</source>
        <translation>--container takes one of %1: %2</translation>
    </message>
    <message>
        <source>--fps には %1 から %2 までの数を指定します: %3</source>
        <translation>--fps takes a number from %1 to %2: %3</translation>
    </message>
    <message>
        <source>エラー：結果が負の値 %1 になります</source>
        <translation>Error: the result would be negative, %1</translation>
    </message>
    <message>
        <source>エラー：結果 %1 は欄の桁数に収まりません</source>
        <translation>Error: the result %1 has more digits than its field holds</translation>
    </message>
    <message>
        <source>%1 の値が大き過ぎます: %2</source>
        <translation>%1 is too large: %2</translation>
    </message>
    <message>
        <source>--fit には --capacity, --medium, --capacity-of のどれか 1 つを指定します</source>
        <translation>--fit takes exactly one of --capacity, --medium, --capacity-of</translation>
    </message>
    <message>
        <source>--capacity には正の数を指定します: %1</source>
        <translation>--capacity takes a positive number: %1</translation>
    </message>
    <message>
        <source>--medium には %1 のどれかを指定します: %2</source>
        <translation>--medium takes one of %1: %2</translation>
    </message>
    <message>
        <source>--fit の --container には %1 のどれかを指定します: %2</source>
        <translation>--container with --fit takes one of %1: %2</translation>
    </message>
    <message>
        <source>--same には quality か rate を指定します: %1</source>
        <translation>--same takes quality or rate: %1</translation>
    </message>
    <message>
        <source>--audio には 0 以上の数を指定します: %1</source>
        <translation>--audio takes a number of 0 or more: %1</translation>
    </message>
    <message>
        <source>--margin には 0 以上 50 未満の数を指定します: %1</source>
        <translation>--margin takes a number from 0 to below 50: %1</translation>
    </message>
    <message>
        <source>%1: 音声ビットレートが分かりません。--audio で指定します</source>
        <translation>%1: the audio bit rate is not known; give it with --audio</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>録画時間</source>
        <translation>Recording time</translation>
    </message>
    <message>
        <source>画面サイズ</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>ビデオ kbit/s</source>
        <translation>Video kbit/s</translation>
    </message>
    <message>
        <source>音声 kbit/s</source>
        <translation>Audio kbit/s</translation>
    </message>
    <message>
        <source>ビット/画素</source>
        <translation>Bits/pixel</translation>
    </message>
    <message>
        <source>サイズ MB</source>
        <translation>Size MB</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>記憶容量</source>
        <translation>Storage size</translation>
    </message>
    <message>
        <source>%1 MB（%2）</source>
        <translation>%1 MB (%2)</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>%1 MB（余裕 %2 %）</source>
        <translation>%1 MB (margin %2 %)</translation>
    </message>
    <message>
        <source>コンテナ</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>揃えたもの</source>
        <translation>Same for all</translation>
    </message>
    <message>
        <source>画質（ビット/画素）</source>
        <translation>quality (bits per pixel)</translation>
    </message>
    <message>
        <source>ビデオビットレート</source>
        <translation>video bit rate</translation>
    </message>
    <message>
        <source>%1 のビデオの上限 %2 kbit/s で抑えた録画: %3</source>
        <translation>Held at the %1 video limit of %2 kbit/s: %3</translation>
    </message>
    <message>
        <source>%1 のビデオと音声の上限 %2 kbit/s で抑えた録画: %3</source>
        <translation>Held at the %1 limit of %2 kbit/s for video and audio: %3</translation>
    </message>
    <message>
        <source>最低の画質 %1 ビット/画素まで上げた録画: %2</source>
        <translation>Raised to the lowest quality of %1 bits per pixel: %2</translation>
    </message>
    <message>
        <source>--same quality には画面サイズとフレームレートが要ります。分からない録画: %1</source>
        <translation>--same quality needs the picture size and frame rate; not known for: %1</translation>
    </message>
    <message>
        <source>スクリプトを書けません：%1</source>
        <translation>Cannot write the script: %1</translation>
    </message>
    <message>
        <source>元のビデオビットレートで抑えた録画: %1</source>
        <translation>Held at their own video rate: %1</translation>
    </message>
    <message>
        <source>エンコーダーの上限 %1 kbit/s で抑えた録画: %2</source>
        <translation>Held at the encoder&apos;s limit of %1 kbit/s: %2</translation>
    </message>
    <message>
        <source>形式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>--image はディスクの --medium と一緒に使います。</source>
        <translation>--image goes with a disc&apos;s --medium.</translation>
    </message>
    <message>
        <source>Blu-ray のディスクイメージは作れません（BDMV を作る Debian のツールがありません）。データの BD には --container を付けます。</source>
        <translation>A Blu-ray disc image cannot be made (no Debian tool authors a BDMV). For a BD of data, give --container.</translation>
    </message>
    <message>
        <source>--tv には %1 のどれかを指定します: %2</source>
        <translation>--tv takes one of %1: %2</translation>
    </message>
    <message>
        <source>--tv は DVD-Video の計画（--medium dvd か dvd-dl、--container なし）で使います</source>
        <translation>--tv goes with a DVD-Video plan (--medium dvd or dvd-dl, no --container)</translation>
    </message>
    <message>
        <source>テレビ方式</source>
        <translation>TV system</translation>
    </message>
    <message>
        <source>--least-bpp は --discs と一緒に使います</source>
        <translation>--least-bpp goes with --discs</translation>
    </message>
    <message>
        <source>--discs は --medium か --capacity と一緒に使います</source>
        <translation>--discs goes with --medium or --capacity</translation>
    </message>
    <message>
        <source>--discs には auto か 1 以上の整数を指定します: %1</source>
        <translation>--discs takes auto or a whole number of 1 or more: %1</translation>
    </message>
    <message>
        <source>--least-bpp には %1 以上の数を指定します: %2</source>
        <translation>--least-bpp takes a number of %1 or more: %2</translation>
    </message>
    <message>
        <source>ディスク</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>ディスク %1</source>
        <translation>Disc %1</translation>
    </message>
    <message>
        <source>%1 MB ／ %2 MB、空き %3 MB</source>
        <translation>%1 MB / %2 MB, %3 MB free</translation>
    </message>
    <message numerus="yes">
        <source>%n 枚</source>
        <translation>
            <numerusform>%n disc</numerusform>
            <numerusform>%n discs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>最低の画質</source>
        <translation>Least quality</translation>
    </message>
    <message>
        <source>%1 ビット/画素</source>
        <translation>%1 bits per pixel</translation>
    </message>
    <message>
        <source>ビデオのない録画に付けた黒い静止画: %1</source>
        <translation>A black still picture given to the recordings without video: %1</translation>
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
    <name>DiscImageWriter</name>
    <message>
        <source>ディスクイメージ %1 を作れません：%2</source>
        <translation>Cannot make the disc image %1: %2</translation>
    </message>
    <message>
        <source>もうあります</source>
        <translation>it exists already</translation>
    </message>
    <message>
        <source>フォルダーがありません</source>
        <translation>its folder is not there</translation>
    </message>
    <message>
        <source>%1 が見つかりません。ディスクイメージを作るには %1 をインストールしてください（Debian では %1 パッケージ：sudo apt install %1）</source>
        <translation>%1 was not found. Install %1 to make disc images (on Debian the %1 package: sudo apt install %1)</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>%1 が失敗しました：%2</source>
        <translation>%1 failed: %2</translation>
    </message>
    <message>
        <source>イメージが %1 バイトで、ディスクの %2 バイトより大きくなりました</source>
        <translation>the image came to %1 bytes, more than the disc&apos;s %2</translation>
    </message>
    <message>
        <source>%1 がもうあります。このプログラムのエンコードのフォルダーではありません</source>
        <translation>%1 exists already and is not a folder of this program&apos;s encodes</translation>
    </message>
</context>
<context>
    <name>DiscSplit</name>
    <message>
        <source>%1: 画質 %2 ビット/画素 では、ディスク 1 枚にこの録画だけでも入りません</source>
        <translation>%1: at a quality of %2 bits per pixel this recording alone does not fit onto a disc</translation>
    </message>
    <message>
        <source>最低の画質が正しくありません</source>
        <translation>The least quality is not valid</translation>
    </message>
    <message>
        <source>録画 %1 件を %2 枚のディスクには分けられません</source>
        <translation>%1 recordings cannot be split onto %2 discs</translation>
    </message>
    <message>
        <source>画質 %1 ビット/画素 を保つには、ディスクが %2 枚要ります（%3 枚には入りません）</source>
        <translation>A quality of %1 bits per pixel needs %2 discs (the set does not fit onto %3)</translation>
    </message>
</context>
<context>
    <name>EncodeCommand</name>
    <message>
        <source>2 パス目</source>
        <translation>pass 2</translation>
    </message>
    <message>
        <source>%1/%2 %3、%4 %5 %、%6 / %7 MB</source>
        <translation>%1/%2 %3, %4 %5 %, %6 / %7 MB</translation>
    </message>
    <message>
        <source>、残り %1</source>
        <translation>, %1 left</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>計画ビデオ kbit/s</source>
        <translation>Planned video kbit/s</translation>
    </message>
    <message>
        <source>実測ビデオ kbit/s</source>
        <translation>Measured video kbit/s</translation>
    </message>
    <message>
        <source>計画 MB</source>
        <translation>Planned MB</translation>
    </message>
    <message>
        <source>実測 MB</source>
        <translation>Measured MB</translation>
    </message>
    <message>
        <source>前回</source>
        <translation>earlier</translation>
    </message>
    <message>
        <source>合計 %1 MB、記憶容量 %2 MB から余裕を引いた %3 MB の %4 %</source>
        <translation>Total %1 MB, %4 % of the %3 MB the storage size of %2 MB leaves after the margin</translation>
    </message>
    <message>
        <source>フォルダー %1 を作れません</source>
        <translation>Cannot make the folder %1</translation>
    </message>
    <message>
        <source>エンコードを中止しました。できあがった出力は残し、次に同じコマンドで続けます</source>
        <translation>The encodes were stopped. The finished outputs stay; the same command goes on from them</translation>
    </message>
    <message>
        <source>ディスクイメージ %1 を作っています</source>
        <translation>Making the disc image %1</translation>
    </message>
    <message>
        <source>ディスクイメージ %1：%2 MB、ディスク %3 MB</source>
        <translation>Disc image %1: %2 MB, disc %3 MB</translation>
    </message>
    <message>
        <source>エンコードした出力は %1 にあります。同じコマンドでそこからイメージを作ります</source>
        <translation>The encoded outputs are in %1. The same command makes the image from them</translation>
    </message>
    <message>
        <source>DVD-Video: %1</source>
        <translation>DVD-Video: %1</translation>
    </message>
    <message>
        <source>ディスク %1</source>
        <translation>Disc %1</translation>
    </message>
</context>
<context>
    <name>EncodeFolder</name>
    <message>
        <source>%1 はフォルダーではありません</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>フォルダー %1 を開けません：%2</source>
        <translation>Cannot open the folder %1: %2</translation>
    </message>
    <message>
        <source>フォルダー %1 に書けません：%2</source>
        <translation>Cannot write into the folder %1: %2</translation>
    </message>
    <message>
        <source>作業フォルダー %1 を開けません：%2</source>
        <translation>Cannot open the work folder %1: %2</translation>
    </message>
    <message>
        <source>フォルダー %1 には別のエンコードが書き出しています</source>
        <translation>Another encode is writing into the folder %1</translation>
    </message>
    <message>
        <source>作業フォルダー %1 をロックできません：%2</source>
        <translation>Cannot lock the work folder %1: %2</translation>
    </message>
    <message>
        <source>%1 を読めません：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 を %2 にできません：%3</source>
        <translation>Cannot rename %1 to %2: %3</translation>
    </message>
    <message>
        <source>記録 %1 を書けません：%2</source>
        <translation>Cannot write the record %1: %2</translation>
    </message>
</context>
<context>
    <name>EncodeLoop</name>
    <message>
        <source>%1: エンコードしても %2 MB より小さくならず、残りの容量に入りません</source>
        <translation>%1: encoded again, the output stays at %2 MB and does not fit into the room left</translation>
    </message>
    <message>
        <source>出来上がった出力だけで %1 MB になり、容量から余裕を引いた %2 MB を超えます</source>
        <translation>The outputs already made take %1 MB, more than the %2 MB the capacity leaves after the margin</translation>
    </message>
</context>
<context>
    <name>EncodeRunner</name>
    <message>
        <source>ffmpeg が見つかりません。ffmpeg をインストールしてください（Debian では ffmpeg パッケージ：sudo apt install ffmpeg）</source>
        <translation>ffmpeg was not found. Install ffmpeg (on Debian the ffmpeg package: sudo apt install ffmpeg)</translation>
    </message>
    <message>
        <source>録画 %1 を読めません：%2</source>
        <translation>Cannot read the recording %1: %2</translation>
    </message>
    <message>
        <source>録画 %1 は通常のファイルではありません</source>
        <translation>The recording %1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 は録画のひとつです。出力をそこには書きません</source>
        <translation>%1 is one of the recordings; no output is written there</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではありません。出力をそこには書きません</source>
        <translation>%1 is not a regular file; no output is written there</translation>
    </message>
    <message>
        <source>%1 のエンコードで ffmpeg が異常終了しました</source>
        <translation>ffmpeg crashed while encoding %1</translation>
    </message>
    <message>
        <source>%1 のエンコードで ffmpeg が失敗しました（終了コード %2）</source>
        <translation>ffmpeg failed while encoding %1 (exit status %2)</translation>
    </message>
    <message>
        <source>%1 を書き終えられません：%2</source>
        <translation>Cannot finish writing %1: %2</translation>
    </message>
    <message>
        <source>%1 の出力を読み返せません：%2</source>
        <translation>Cannot read back the output of %1: %2</translation>
    </message>
    <message>
        <source>%1 の出力の長さが %2 秒で、録画の %3 秒と合いません</source>
        <translation>The output of %1 lasts %2 s, not the recording&apos;s %3 s</translation>
    </message>
    <message>
        <source>%1 の出力にビデオがありません</source>
        <translation>The output of %1 has no video</translation>
    </message>
    <message>
        <source>%1 の出力の音声が %2 本で、%3 本のはずです</source>
        <translation>The output of %1 has %2 audio streams instead of %3</translation>
    </message>
    <message>
        <source>%1 は %2 回エンコードしても計画の大きさになりません</source>
        <translation>%1 does not come out at its planned size after %2 encodes</translation>
    </message>
    <message>
        <source>音声のみ</source>
        <translation>audio only</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>1 パス目</source>
        <translation>pass 1</translation>
    </message>
    <message>
        <source>2 パス目</source>
        <translation>pass 2</translation>
    </message>
    <message>
        <source>2 パス目をやり直し</source>
        <translation>pass 2 again</translation>
    </message>
    <message>
        <source>dvdauthor が見つかりません。DVD-Video を作るには dvdauthor をインストールしてください（Debian では dvdauthor パッケージ：sudo apt install dvdauthor）</source>
        <translation>dvdauthor was not found. To make a DVD-Video, install dvdauthor (on Debian the dvdauthor package: sudo apt install dvdauthor)</translation>
    </message>
    <message>
        <source>%1 がすでにあります。DVD-Video をそこには作りません</source>
        <translation>%1 is there already. The DVD-Video is not made over it</translation>
    </message>
    <message>
        <source>%1 を書けません：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>dvdauthor が DVD-Video を作れませんでした：
%1</source>
        <translation>dvdauthor could not make the DVD-Video:
%1</translation>
    </message>
    <message>
        <source>DVD-Video を作成</source>
        <translation>Making the DVD-Video</translation>
    </message>
    <message>
        <source>%1（%2）を起動できません：%3</source>
        <translation>Cannot start %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>EncodeScript</name>
    <message>
        <source>%1/%2: ビデオ %3 kbit/s、音声 %4 kbit/s、予測 %5 MB</source>
        <translation>%1/%2: video %3 kbit/s, audio %4 kbit/s, predicted %5 MB</translation>
    </message>
    <message>
        <source>すでにあるので、上書きせずにこの録画を飛ばします</source>
        <translation>already there: not overwritten, this recording is skipped</translation>
    </message>
    <message>
        <source>スクリプト %1 を書けません：%2</source>
        <translation>Cannot write the script %1: %2</translation>
    </message>
    <message>
        <source>録画 %1 そのものです</source>
        <translation>it is the recording %1</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>%1 を作れません。止まった実行が残したものなら、消してからもう一度実行してください</source>
        <translation>%1 cannot be made: where a run that stopped left it, remove it and run the script again</translation>
    </message>
    <message>
        <source>%1/%2: 出力 %3 MB、予測 %4 MB：2 パス目をやり直します</source>
        <translation>%1/%2: output %3 MB, predicted %4 MB: the second pass is run again</translation>
    </message>
    <message>
        <source>%1/%2: コピーした %3 MB では残りの録画が入らないので、エンコードします</source>
        <translation>%1/%2: copied, its %3 MB leave the other recordings too little room: encoded instead</translation>
    </message>
    <message>
        <source>%1 が途中でできていたので、書き出した出力を置けません</source>
        <translation>%1 appeared meanwhile: the output written cannot take its place</translation>
    </message>
    <message>
        <source>Quorvane の計画どおり、録画 %1 件を ffmpeg でエンコードし、このスクリプトを実行したフォルダーに書き出します。出力ができるたびにその大きさを測り、外れた出力をやり直し、残りの録画を残りの容量に合わせ直します。</source>
        <translation>Encodes %1 recording(s) with ffmpeg as Quorvane planned, into the folder this script is run in. Each output is measured as it comes: one that misses its plan is made again, and the recordings still to come are planned again on the room left.</translation>
    </message>
    <message>
        <source>出力がすでにある録画は飛ばし、その大きさを数えます。ffmpeg が失敗したらそこで止まり、書きかけの出力を消します。出力の合計が容量を超えたら、そう言って終了コード 3 で終わります。</source>
        <translation>A recording whose output is there already is skipped, and its size counts. Where ffmpeg fails the script stops and removes the output it was writing. Where the outputs together pass the storage size, it says so and ends with status 3.</translation>
    </message>
    <message>
        <source>出力の合計 %1 MB が容量 %2 MB を %3 MB 超えます</source>
        <translation>The outputs take %1 MB: %3 MB more than the storage size of %2 MB</translation>
    </message>
    <message>
        <source>出力の合計 %1 MB、容量 %2 MB の %3 %</source>
        <translation>The outputs take %1 MB, %3 % of the storage size of %2 MB</translation>
    </message>
    <message>
        <source>dvdauthor がないので DVD-Video（VIDEO_TS）は作りません。dvdauthor をインストールしてもう一度実行すると、できた出力はそのままに作ります</source>
        <translation>dvdauthor is not installed, so the DVD-Video (VIDEO_TS) is not made. Install dvdauthor and run this again: it makes it of the outputs as they are</translation>
    </message>
    <message>
        <source>VIDEO_TS か AUDIO_TS がすでにあるので、DVD-Video は作りません</source>
        <translation>VIDEO_TS or AUDIO_TS is there already, so the DVD-Video is not made</translation>
    </message>
    <message>
        <source>DVD-Video: %1</source>
        <translation>DVD-Video: %1</translation>
    </message>
    <message>
        <source>Quorvane の計画どおり、ディスク %1 枚に分けた録画 %2 件を ffmpeg でエンコードし、このスクリプトを実行したフォルダーの中のディスクごとのフォルダーに書き出します。ディスクごとに、出力ができるたびにその大きさを測り、外れた出力をやり直し、そのディスクの残りの録画を残りの容量に合わせ直します。</source>
        <translation>Encodes %2 recordings split onto %1 discs with ffmpeg as Quorvane planned them, into a folder for each disc inside the folder this script is run in. On each disc it measures every output as it is made, redoes an output that misses its plan, and fits the disc&apos;s recordings still to come into the room that is left.</translation>
    </message>
    <message>
        <source>ディスク %1/%2: %3</source>
        <translation>Disc %1/%2: %3</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>CD-R</source>
        <translation>CD-R</translation>
    </message>
    <message>
        <source>DVD 4.7 GB</source>
        <translation>DVD 4.7 GB</translation>
    </message>
    <message>
        <source>DVD DL 8.5 GB</source>
        <translation>DVD DL 8.5 GB</translation>
    </message>
    <message>
        <source>BD 25 GB</source>
        <translation>BD 25 GB</translation>
    </message>
    <message>
        <source>BD DL 50 GB</source>
        <translation>BD DL 50 GB</translation>
    </message>
    <message>
        <source>BD XL 100 GB</source>
        <translation>BD XL 100 GB</translation>
    </message>
</context>
<context>
    <name>MediaPresets</name>
    <message>
        <source>メディアの記憶容量</source>
        <translation>Storage size of a medium</translation>
    </message>
    <message>
        <source>%1（%2 MBytes）</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>フォルダーの空き容量…</source>
        <translation>Free space of a folder…</translation>
    </message>
    <message>
        <source>空き容量を調べるフォルダー</source>
        <translation>Folder whose free space to take</translation>
    </message>
    <message>
        <source>%1 の空き容量を読めません</source>
        <translation>Cannot read the free space of %1</translation>
    </message>
</context>
<context>
    <name>PlanTarget</name>
    <message>
        <source>%1: フォルダーがありません</source>
        <translation>%1: no such folder</translation>
    </message>
    <message>
        <source>%1 はファイルのコンテナにできません</source>
        <translation>%1 cannot hold the files</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1、データ</source>
        <translation>%1, data</translation>
    </message>
    <message>
        <source>%1: 空き容量を読めません</source>
        <translation>%1: the free space cannot be read</translation>
    </message>
    <message>
        <source>記憶容量 %1 MB では計画できません</source>
        <translation>Cannot plan on a storage size of %1 MB</translation>
    </message>
    <message>
        <source>%1 の空き容量</source>
        <translation>Free space of %1</translation>
    </message>
    <message>
        <source>DVD-Video のタイトルは %1 までですが、録画が %2 あります</source>
        <translation>A DVD-Video holds up to %1 titles, but there are %2 recordings</translation>
    </message>
    <message>
        <source>%1: 画面サイズが分からないので、%2 の映像にできません</source>
        <translation>%1: its picture size is unknown, so it cannot be made into the %2 picture</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>録画時間がありません</source>
        <translation>no recording time</translation>
    </message>
    <message>
        <source>音声ビットレートが正しくありません</source>
        <translation>the audio bit rate is not valid</translation>
    </message>
    <message>
        <source>画面サイズかフレームレートが正しくありません</source>
        <translation>the picture size or frame rate is not valid</translation>
    </message>
    <message>
        <source>計画にはコンテナが要ります</source>
        <translation>A plan needs a container</translation>
    </message>
    <message>
        <source>記憶容量が負です</source>
        <translation>The storage size is negative</translation>
    </message>
    <message>
        <source>余裕は 0 以上 100 % 未満です</source>
        <translation>The margin is from 0 to below 100 %</translation>
    </message>
    <message>
        <source>音声だけで %1 の上限 %2 kbit/s に達します</source>
        <translation>the audio alone reaches the %1 limit of %2 kbit/s</translation>
    </message>
    <message>
        <source>画面サイズかフレームレートが分からないので、画質を揃えられません</source>
        <translation>the picture size or frame rate is not known, so the quality cannot be the same for all</translation>
    </message>
    <message>
        <source>値が大き過ぎて計画できません</source>
        <translation>The values are too large to plan</translation>
    </message>
    <message>
        <source>音声だけで %1 MB になり、記憶容量 %2 MB に入りません</source>
        <translation>The audio alone takes %1 MB, more than the storage size of %2 MB</translation>
    </message>
    <message>
        <source>最低の画質（%1 ビット/画素、画面サイズが分からないものは %2 kbit/s）でも %3 MB 多過ぎて入りません</source>
        <translation>Even at the lowest quality (%1 bits per pixel, %2 kbit/s where the picture size is not known) the recordings are %3 MB too many</translation>
    </message>
    <message>
        <source>%1 の録画時間が分からないので計画できません</source>
        <translation>Cannot plan %1: its recording time is unknown</translation>
    </message>
    <message>
        <source>%1 の音声ビットレートが分からないので計画できません</source>
        <translation>Cannot plan %1: its audio bit rate is unknown</translation>
    </message>
    <message>
        <source>ビデオビットレートが正しくありません</source>
        <translation>the video bit rate is not valid</translation>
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
        <source>録画ファイル FILE... の録画時間・サイズ・ビットレートを JSON で 1 行ずつ表示します。</source>
        <translation>Print the recording time, size and bit rates of each recording FILE... as one line of JSON.</translation>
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
        <translation>Calculate the storage size as a file of KIND (%1).</translation>
    </message>
    <message>
        <source>録画ファイル FILE... が記憶容量に収まる各録画のビットレートを計画します。--container がなければ Matroska、--medium dvd, dvd-dl では DVD-Video、bd, bd-dl, bd-xl では Blu-ray です。</source>
        <translation>Plan the bit rate of each recording FILE... so that they fit the storage size: as Matroska without --container, as DVD-Video with --medium dvd, dvd-dl, as Blu-ray with bd, bd-dl, bd-xl.</translation>
    </message>
    <message>
        <source>ディスク MEDIUM（%1）の記憶容量で計画します。</source>
        <translation>Plan for the storage size of the disc MEDIUM (%1).</translation>
    </message>
    <message>
        <source>フォルダー PATH の空き容量で計画します。</source>
        <translation>Plan for the free space of the folder PATH.</translation>
    </message>
    <message>
        <source>各録画で揃えるもの: quality（画素あたりのビット数。画面サイズとフレームレートが分かる時の既定）か rate（ビデオビットレート）</source>
        <translation>What is the same for every recording: quality (bits per pixel; the default where the picture sizes and frame rates are known) or rate (video bit rate)</translation>
    </message>
    <message>
        <source>--fit と --compute の結果を JSON で 1 行ずつ表示します。</source>
        <translation>Print the result of --fit and --compute as lines of JSON.</translation>
    </message>
    <message>
        <source>計画どおりにエンコードする ffmpeg のシェルスクリプトを FILE に書きます。</source>
        <translation>Write a shell script to FILE that encodes the recordings with ffmpeg as planned.</translation>
    </message>
    <message>
        <source>--info, --compute, --fit はどれか 1 つだけ使えます。</source>
        <translation>Only one of --info, --compute, --fit can be used.</translation>
    </message>
    <message>
        <source>--%1 は --fit と一緒に使います。</source>
        <translation>--%1 goes with --fit.</translation>
    </message>
    <message>
        <source>--%1 は --compute か --fit と一緒に使います。</source>
        <translation>--%1 goes with --compute or --fit.</translation>
    </message>
    <message>
        <source>--fit に録画ファイルの名前がありません。</source>
        <translation>--fit needs the names of recordings.</translation>
    </message>
    <message>
        <source>エンコードの誤差のために空けておく記憶容量の割合（既定 1 %）</source>
        <translation>Percent of the storage size kept free for the encoder&apos;s error (default 1 %)</translation>
    </message>
    <message>
        <source>計画どおりに ffmpeg でエンコードし、出力をフォルダー FOLDER に書きます。出力ごとに実際のサイズを測って残りを計画し直し、容量を守ります。</source>
        <translation>Encodes the plan with ffmpeg into the folder FOLDER, measuring each output and planning the rest again so that the storage size is kept.</translation>
    </message>
    <message>
        <source>エンコードした出力のディスクイメージを FILE に作ります（--medium のディスク。--encode がなければ、出力はイメージができるまで隣の隠しフォルダーに置きます）。</source>
        <translation>Makes the disc image of the encoded outputs in FILE (the --medium disc; without --encode the outputs wait in a hidden folder beside it until the image holds them).</translation>
    </message>
    <message>
        <source>DVD-Video のテレビ方式 SYSTEM（%1）。既定は録画のフレームレートの多い方（25 と 50 fps は pal、ほかは ntsc）です。</source>
        <translation>The DVD-Video&apos;s TV system SYSTEM (%1). By default the one most of the recordings&apos; frame rates belong to (25 and 50 fps pal, the others ntsc).</translation>
    </message>
    <message>
        <source>録画を順に --medium のディスク（または --capacity の記憶容量）N 枚に分けます。auto では、どの録画も --least-bpp の画質を保てる最も少ない枚数です。</source>
        <translation>Splits the recordings in their order onto N discs of --medium (or of --capacity); auto: the fewest on which every recording keeps the quality of --least-bpp.</translation>
    </message>
    <message>
        <source>--discs で各録画が保つ最低の画質（ビット/画素。既定は H.264 で 0.08、DVD-Video の MPEG-2 で 0.2）</source>
        <translation>The least quality each recording keeps with --discs (bits per pixel; by default 0.08 for H.264, 0.2 for the MPEG-2 of DVD-Video)</translation>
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
    <name>RecordingFiles</name>
    <message>
        <source>%1 から録画の値を読めません：%2</source>
        <translation>Cannot read the values of a recording from %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordingSetDialog</name>
    <message>
        <source>ビデオの上限</source>
        <translation>Video limit</translation>
    </message>
    <message>
        <source>合計の上限</source>
        <translation>Total limit</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>録画時間</source>
        <translation>Recording
time</translation>
    </message>
    <message>
        <source>サイズ
（MB）</source>
        <translation>Size
(MB)</translation>
    </message>
    <message>
        <source>ビデオ
（kbit/s）</source>
        <translation>Video
(kbit/s)</translation>
    </message>
    <message>
        <source>音声
（kbit/s）</source>
        <translation>Audio
(kbit/s)</translation>
    </message>
    <message>
        <source>画面サイズ</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>フレーム
レート</source>
        <translation>Frame
rate</translation>
    </message>
    <message>
        <source>ビット/画素</source>
        <translation>Bits/pixel</translation>
    </message>
    <message>
        <source>計画ビデオ
（kbit/s）</source>
        <translation>Planned video
(kbit/s)</translation>
    </message>
    <message>
        <source>計画音声
（kbit/s）</source>
        <translation>Planned audio
(kbit/s)</translation>
    </message>
    <message>
        <source>予測サイズ
（MB）</source>
        <translation>Predicted size
(MB)</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>録画の一覧</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>追加…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>録画ファイルを一覧に加えます</source>
        <translation>Adds recording files to the list</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>選んだ録画を一覧から外します</source>
        <translation>Takes the selected recordings off the list</translation>
    </message>
    <message>
        <source>記憶容量欄の値</source>
        <translation>Value of the storage size field</translation>
    </message>
    <message>
        <source>フォルダーの空き容量…</source>
        <translation>Free space of a folder…</translation>
    </message>
    <message>
        <source>画質（ビット/画素）</source>
        <translation>Quality (bits per pixel)</translation>
    </message>
    <message>
        <source>ビデオビットレート</source>
        <translation>Video bit rate</translation>
    </message>
    <message>
        <source>合わせる</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>選んだメディアに入るよう、各録画のビットレートを決めます</source>
        <translation>Chooses each recording&apos;s bit rates so that the set fits the chosen medium</translation>
    </message>
    <message>
        <source>エンコード用スクリプトを書き出す…</source>
        <translation>Export encode script…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>メディア(&amp;M)</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>形式(&amp;F)</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>各録画で揃えるもの(&amp;S)</source>
        <translation>&amp;Same for each recording</translation>
    </message>
    <message>
        <source>録画を加える</source>
        <translation>Add recordings</translation>
    </message>
    <message>
        <source>録画 (*.ts *.m2ts *.mts *.mpg *.mpeg *.vob *.mp4 *.m4v *.mov *.mkv *.webm *.avi);;すべてのファイル (*)</source>
        <translation>Recordings (*.ts *.m2ts *.mts *.mpg *.mpeg *.vob *.mp4 *.m4v *.mov *.mkv *.webm *.avi);;All files (*)</translation>
    </message>
    <message>
        <source>録画ファイルを読んでいます…</source>
        <translation>Reading the recordings…</translation>
    </message>
    <message>
        <source>エンコード用スクリプトを書き出す</source>
        <translation>Export encode script</translation>
    </message>
    <message>
        <source>シェルスクリプト (*.sh);;すべてのファイル (*)</source>
        <translation>Shell scripts (*.sh);;All files (*)</translation>
    </message>
    <message>
        <source>書き出しました：%1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>%1 の空き容量（%2 MB）</source>
        <translation>Free space of %1 (%2 MB)</translation>
    </message>
    <message>
        <source>%1 ファイル</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>%1 ディスク</source>
        <translation>%1 disc</translation>
    </message>
    <message>
        <source>記憶容量欄</source>
        <translation>the storage size field</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n 件の録画、全部で %1、%2 MB</source>
        <translation>
            <numerusform>%n recording, %1 in all, %2 MB</numerusform>
            <numerusform>%n recordings, %1 in all, %2 MB</numerusform>
        </translation>
    </message>
    <message>
        <source>予測の合計 %1 MB ／ %2：%3 MB、空き %4 MB</source>
        <translation>Predicted total %1 MB / %2: %3 MB, %4 MB free</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>上限・下限に掛かった録画：%1</source>
        <translation>Held at a limit or the floor: %1</translation>
    </message>
    <message>
        <source>実測ビデオ
（kbit/s）</source>
        <translation>Measured video
(kbit/s)</translation>
    </message>
    <message>
        <source>実測サイズ
（MB）</source>
        <translation>Measured size
(MB)</translation>
    </message>
    <message>
        <source>元のレート</source>
        <translation>Own rate</translation>
    </message>
    <message>
        <source>エンコーダーの上限</source>
        <translation>Encoder limit</translation>
    </message>
    <message>
        <source>エンコード…</source>
        <translation>Encode…</translation>
    </message>
    <message>
        <source>計画どおりに各録画を ffmpeg でエンコードし、選んだフォルダーに書き出します</source>
        <translation>Encodes each recording with ffmpeg as planned into the chosen folder</translation>
    </message>
    <message>
        <source>エンコードの進み具合</source>
        <translation>Encode progress</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>エンコードを中止し、書きかけの出力を消します</source>
        <translation>Stops the encode and removes the output being written</translation>
    </message>
    <message>
        <source>エンコードの書き出し先</source>
        <translation>Folder for the encodes</translation>
    </message>
    <message>
        <source>エンコードを始めています…</source>
        <translation>Starting the encode…</translation>
    </message>
    <message>
        <source>%1 にエンコードしています</source>
        <translation>Encoding into %1</translation>
    </message>
    <message>
        <source>%1/%2 %3 %4 %5 %</source>
        <translation>%1/%2 %3 %4 %5 %</translation>
    </message>
    <message>
        <source>残り %1</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>残り時間を見積もっています</source>
        <translation>estimating the time left</translation>
    </message>
    <message>
        <source>%1/%2 件目 %3（%4）%5 %、%6 MB ／ %7 MB、%8</source>
        <translation>%1 of %2: %3 (%4) %5 %, %6 MB / %7 MB, %8</translation>
    </message>
    <message>
        <source>実測の合計 %1 MB ／ %2：%3 MB（%4 % を使用）、空き %5 MB
書き出し先：%6</source>
        <translation>Measured total %1 MB / %2: %3 MB (%4 % filled), %5 MB free
Written to: %6</translation>
    </message>
    <message>
        <source>エンコードを中止しました</source>
        <translation>Encode cancelled</translation>
    </message>
    <message>
        <source>エンコードできませんでした：%1</source>
        <translation>The encode failed: %1</translation>
    </message>
    <message numerus="yes">
        <source>できあがった %n 件の出力（%1 MB）は %2 にあります</source>
        <translation>
            <numerusform>The finished output (%1 MB) is in %2</numerusform>
            <numerusform>The %n finished outputs (%1 MB) are in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>エンコード中です。エンコードを中止して閉じますか？</source>
        <translation>The list is encoding. Stop the encode and close?</translation>
    </message>
    <message>
        <source>エンコードが終わるか中止されるまで使えません</source>
        <translation>Not available until the encode ends or is cancelled</translation>
    </message>
    <message>
        <source>エンコードが終わるか中止されるまで、録画を加えられません</source>
        <translation>Recordings cannot be added until the encode ends or is cancelled</translation>
    </message>
    <message>
        <source>ディスクイメージを作る…</source>
        <translation>Make disc image…</translation>
    </message>
    <message>
        <source>計画どおりにエンコードし、選んだディスクのイメージファイルにまとめます</source>
        <translation>Encodes as planned and puts the outputs into an image file of the chosen disc</translation>
    </message>
    <message>
        <source>ディスクイメージの書き出し先</source>
        <translation>Save the disc image as</translation>
    </message>
    <message>
        <source>ディスクイメージ (*.iso);;すべてのファイル (*)</source>
        <translation>Disc images (*.iso);;All files (*)</translation>
    </message>
    <message>
        <source>ディスクイメージ %1 を作っています…</source>
        <translation>Making the disc image %1…</translation>
    </message>
    <message>
        <source>ディスクイメージを作りました：%1（%2 MB ／ ディスク %3 MB）</source>
        <translation>Made the disc image %1 (%2 MB / disc %3 MB)</translation>
    </message>
    <message>
        <source>Blu-ray の形式：%1</source>
        <translation>Blu-ray formats: %1</translation>
    </message>
    <message>
        <source>録画に合わせる</source>
        <translation>As the recordings</translation>
    </message>
    <message>
        <source>DVD-Video のテレビ方式。録画に合わせると、25 と 50 fps の録画が多ければ PAL、ほかは NTSC です</source>
        <translation>The DVD-Video&apos;s TV system. As the recordings: PAL where most of them are at 25 or 50 fps, else NTSC</translation>
    </message>
    <message>
        <source>テレビ方式(&amp;T)</source>
        <translation>&amp;TV system</translation>
    </message>
    <message>
        <source>%1 に DVD-Video を作成しています</source>
        <translation>Making the DVD-Video in %1</translation>
    </message>
    <message>
        <source>DVD-Video：%1</source>
        <translation>DVD-Video: %1</translation>
    </message>
    <message>
        <source>%1（%2、%3）</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n 枚</source>
        <translation>
            <numerusform>%n disc</numerusform>
            <numerusform>%n discs</numerusform>
        </translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>録画を順にこの枚数のディスクに分けます。自動では、どの録画も最低の画質を保てる最も少ない枚数です</source>
        <translation>Splits the recordings in their order onto this many discs. Auto: the fewest on which every recording keeps the least quality</translation>
    </message>
    <message>
        <source>既定</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>枚数(&amp;D)</source>
        <translation>&amp;Discs</translation>
    </message>
    <message>
        <source>最低の画質(&amp;Q)</source>
        <translation>Least &amp;quality</translation>
    </message>
    <message>
        <source>ディスクに分けた時に各録画が保つ最低の画質（ビット/画素）。既定はこの形式で %1 です</source>
        <translation>The least quality each recording keeps on discs (bits per pixel). For this format the default is %1</translation>
    </message>
    <message>
        <source>ディスク %1/%2：%3</source>
        <translation>Disc %1/%2: %3</translation>
    </message>
    <message numerus="yes">
        <source>ディスク %n 枚、最低の画質 %1 ビット/画素</source>
        <translation>
            <numerusform>%n disc, least quality %1 bits per pixel</numerusform>
            <numerusform>%n discs, least quality %1 bits per pixel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ディスク %1：%n 件、予測 %2 MB ／ %3 MB、空き %4 MB</source>
        <translation>
            <numerusform>Disc %1: %n recording, predicted %2 MB / %3 MB, %4 MB free</numerusform>
            <numerusform>Disc %1: %n recordings, predicted %2 MB / %3 MB, %4 MB free</numerusform>
        </translation>
    </message>
    <message>
        <source>ディスク</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>エンコードした出力は %1 にあります</source>
        <translation>The encoded outputs are in %1</translation>
    </message>
    <message>
        <source>静止画</source>
        <translation>Still picture</translation>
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
    <message>
        <source>録画の一覧…</source>
        <translation>Recordings…</translation>
    </message>
    <message numerus="yes">
        <source>録画の一覧（%n 件）…</source>
        <translation>
            <numerusform>Recordings (%n)…</numerusform>
            <numerusform>Recordings (%n)…</numerusform>
        </translation>
    </message>
    <message>
        <source>録画の一覧のエンコードが終わるか中止されるまで、録画を開けません</source>
        <translation>Recordings cannot be opened until the list&apos;s encode ends or is cancelled</translation>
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

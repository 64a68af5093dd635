// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The yardstick for the program's start-up: a bare Qt window with one Japanese label.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("ビデオ録画時間・記憶容量・ビットレート計算"));
    label.show();
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The runner in a process of its own, for what a test cannot do to itself: be killed, or write into a small file
// system of its own. Usage: quorvane_encode_probe FOLDER RECORDING... Encodes at 1000 kbit/s of video and 128 of
// audio and prints how the run ended, its error, each recording's output and what the loop was told was finished
// (one line each, tab-separated).
#include "EncodeRunner.h"
#include "StandInLoop.h"
#include "TestPlans.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: quorvane_encode_probe FOLDER RECORDING...\n");
        return 2;
    }
    const QString folder = arguments.takeFirst();
    const PlanRequest request = RequestOf(arguments);
    standin::EncodeLoop loop(request, PlanAt(request, 1000, 128));
    const std::shared_ptr<const standin::LoopLog> log = loop.Log();
    const EncodeResult result = RunEncodes(ScheduleOf(std::move(loop)), folder);

    const char *const ends[] = {"done", "failed", "cancelled"};
    std::printf("end\t%s\n", ends[static_cast<int>(result.end)]);
    std::printf("error\t%s\n", qUtf8Printable(QString(result.error).replace(u'\n', u' ')));
    for (const EncodedRecording &recording : result.recordings)
        std::printf("output\t%s\t%lld\t%d\n", qUtf8Printable(recording.output), static_cast<long long>(recording.bytes),
                    recording.earlier ? 1 : 0);
    for (const auto &[index, bytes] : log->finished)
        std::printf("finished\t%lld\t%lld\n", static_cast<long long>(index), static_cast<long long>(bytes));
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Which options go with which command, the arguments each command gets as typed, and the command lines that are
// usage errors.
#include "Answers.h"
#include "CaseName.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

// Typed command lines go through Parsed, Asked or ReadCommandLine, and the tests look at which
// alternative of the returned variant comes back and what it holds. Parsed is handed the arguments
// alone, while ReadCommandLine also gets the program's name in front. Reading yields a command's
// arguments as text, a window to start, an answer for the terminal or a usage problem.
// ReadCommandLine turns commands and usage problems alike into a TerminalAnswer, which has no
// effect on the terminal until it is called. Two tables of cases drive the parameterized tests,
// one for options against commands and one for messages.
struct OptionCase {
    std::string name;
    const char *option;
    const char *value; // null for a switch
    bool compute;      // --compute takes it
    bool fit;          // --fit takes it
};

class OptionBelongingTest : public ::testing::TestWithParam<OptionCase> {};

// Tries the option on four command lines: one per command, and one that has only a recording. A
// row therefore proves both where the option is accepted and the wording of its refusal elsewhere.
TEST_P(OptionBelongingTest, IsTakenByItsCommandsAndRefusedElsewhere)
{
    const auto &c = GetParam();
    const QString option = QLatin1String(c.option);
    // The value follows as an argument of its own, as in "--capacity 4700"; a switch such as
    // --json adds just the one argument.
    QStringList given{QStringLiteral("--") + option};
    if (c.value)
        given << QString::fromUtf8(c.value);
    // The refusal names the commands that do take the option, so it depends on the row and not on
    // the command line tried. The last branch stands for --fit alone, so a row needs at least one
    // of its two flags set. The %1 stays open until the comparison fills in the option's name.
    const QString refusal = c.compute && c.fit ? QStringLiteral("--%1 は --compute か --fit と一緒に使います。")
                            : c.compute        ? QStringLiteral("--%1 は --compute と一緒に使います。")
                                               : QStringLiteral("--%1 は --fit と一緒に使います。");
    // Without the option these are complete command lines, so a problem can only come from what is
    // added. --info and the plain window start take none of the options in the table, hence the
    // fixed false. The row for --time also yields "--compute time --time 1:00:00", which must pass
    // here: reading does not object to a value for the very quantity asked for.
    const std::vector<std::pair<QStringList, bool>> commandLines{
        {{QStringLiteral("--compute"), QStringLiteral("time")}, c.compute},
        {{QStringLiteral("--fit"), QStringLiteral("a.ts")}, c.fit},
        {{QStringLiteral("--info"), QStringLiteral("a.ts")}, false},
        {{QStringLiteral("a.ts")}, false}};
    for (const auto &[commandLine, takes] : commandLines) {
        const QStringList arguments = commandLine + given;
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const CommandLineRequest request = Parsed(arguments);
        const auto *problem = std::get_if<UsageProblem>(&request);
        if (takes) {
            // The message is streamed only when the expectation fails, which is when the pointer
            // is not null, so it is not dereferenced on success.
            EXPECT_EQ(problem, nullptr) << problem->message.toStdString();
        } else {
            // ASSERT leaves the test body here, so the next line cannot read through a null
            // pointer. The command lines after the failing one are then not tried.
            ASSERT_NE(problem, nullptr);
            EXPECT_EQ(problem->message, refusal.arg(option));
        }
    }
}

// The two flags at the end of a row are compute and fit, in that order. Four options go with both
// commands, four with --compute alone and eight with --fit alone. A new option needs a row here to
// have its refusals checked.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionBelongingTest,
    ::testing::Values(
        OptionCase{"Capacity", "capacity", "4700", true, true}, OptionCase{"Video", "video", "5000", true, false},
        OptionCase{"Audio", "audio", "192", true, true}, OptionCase{"Time", "time", "1:00:00", true, false},
        OptionCase{"From", "from", "b.ts", true, false}, OptionCase{"Container", "container", "ts", true, true},
        OptionCase{"Fps", "fps", "25", true, false}, OptionCase{"Json", "json", nullptr, true, true},
        OptionCase{"Medium", "medium", "dvd", false, true},
        OptionCase{"CapacityOf", "capacity-of", "/media/disc", false, true},
        OptionCase{"Same", "same", "rate", false, true}, OptionCase{"Margin", "margin", "1", false, true},
        OptionCase{"Script", "script", "encode.sh", false, true}, OptionCase{"Encode", "encode", "out", false, true},
        OptionCase{"Discs", "discs", "auto", false, true}, OptionCase{"LeastBpp", "least-bpp", "0.1", false, true}),
    CaseName{});

TEST(ComputeArguments, AreTheOptionsAsTyped)
{
    // Mixes the two ways to give a value, "--audio 192" and "--time=1:45:00", and repeats --from.
    // The comma in "4,700" must survive, because reading hands on text and turns nothing into a
    // number.
    const ComputeArguments asked = Asked<ComputeArguments>(
        {QStringLiteral("--compute"), QStringLiteral("video"), QStringLiteral("--capacity"), QStringLiteral("4,700"),
         QStringLiteral("--audio"), QStringLiteral("192"), QStringLiteral("--time=1:45:00"), QStringLiteral("--from"),
         QStringLiteral("a.ts"), QStringLiteral("--from"), QStringLiteral("b.ts"), QStringLiteral("--container"),
         QStringLiteral("m2ts"), QStringLiteral("--fps"), QStringLiteral("29.97"), QStringLiteral("--json")});

    // The word after --compute is its value, the quantity to work out, and does not count as a
    // file.
    EXPECT_EQ(asked.unknown, QStringLiteral("video"));
    EXPECT_EQ(asked.capacity, QStringLiteral("4,700"));
    // An option that was not typed is nullopt, which keeps it apart from one typed with an empty
    // value.
    EXPECT_EQ(asked.video, std::nullopt);
    EXPECT_EQ(asked.audio, QStringLiteral("192"));
    EXPECT_EQ(asked.time, QStringLiteral("1:45:00"));
    EXPECT_EQ(asked.container, QStringLiteral("m2ts"));
    EXPECT_EQ(asked.fps, QStringLiteral("29.97"));
    // A repeated --from adds to the list in the order typed instead of replacing the earlier
    // value. The outer parentheses are needed because the macro would otherwise split its
    // arguments at the comma inside the braces.
    EXPECT_EQ(asked.from, (QStringList{QStringLiteral("a.ts"), QStringLiteral("b.ts")}));
    EXPECT_TRUE(asked.json);
}

TEST(ComputeArguments, LeaveWhatIsNotGivenEmptyAndAnEmptyValueGiven)
{
    // "--video=" gives the option with nothing after the equals sign, which must not look like
    // leaving it out.
    const ComputeArguments asked =
        Asked<ComputeArguments>({QStringLiteral("--compute"), QStringLiteral("time"), QStringLiteral("--video=")});

    EXPECT_EQ(asked.unknown, QStringLiteral("time"));
    EXPECT_EQ(asked.capacity, std::nullopt);
    // An optional without a value is not equal to any QString, so this passes only if the option
    // counts as given. A null and an empty QString compare equal, so either may be held.
    EXPECT_EQ(asked.video, QString());
    EXPECT_EQ(asked.audio, std::nullopt);
    EXPECT_EQ(asked.time, std::nullopt);
    EXPECT_EQ(asked.container, std::nullopt);
    EXPECT_EQ(asked.fps, std::nullopt);
    // The sources are a plain list with no optional around it; none given is simply an empty list.
    EXPECT_TRUE(asked.from.isEmpty());
    EXPECT_FALSE(asked.json);
}

TEST(FitArguments, AreTheOptionsAsTypedAndTheFilesInTheirOrder)
{
    // Files stand before, between and after the options. --fit is a switch and takes no value, so
    // b.ts in front of it is as much a file as c.ts near the end, while "mkv" and "plan.sh" belong
    // to the options before them.
    const FitArguments asked =
        Asked<FitArguments>({QStringLiteral("b.ts"),        QStringLiteral("--fit"),       QStringLiteral("--medium"),
                             QStringLiteral("dvd-dl"),      QStringLiteral("--container"), QStringLiteral("mkv"),
                             QStringLiteral("a.ts"),        QStringLiteral("--same"),      QStringLiteral("rate"),
                             QStringLiteral("--audio"),     QStringLiteral("96"),          QStringLiteral("--margin"),
                             QStringLiteral("5"),           QStringLiteral("--json"),      QStringLiteral("--script"),
                             QStringLiteral("plan.sh"),     QStringLiteral("c.ts"),        QStringLiteral("--encode"),
                             QStringLiteral("out"),         QStringLiteral("--discs"),     QStringLiteral("3"),
                             QStringLiteral("--least-bpp"), QStringLiteral("0.1")});

    // The order is the one typed, b, a, c; sorting the names would fail here.
    EXPECT_EQ(asked.files, (QStringList{QStringLiteral("b.ts"), QStringLiteral("a.ts"), QStringLiteral("c.ts")}));
    EXPECT_EQ(asked.capacity, std::nullopt);
    EXPECT_EQ(asked.medium, QStringLiteral("dvd-dl"));
    EXPECT_EQ(asked.capacityOf, std::nullopt);
    EXPECT_EQ(asked.container, QStringLiteral("mkv"));
    EXPECT_EQ(asked.same, QStringLiteral("rate"));
    EXPECT_EQ(asked.audio, QStringLiteral("96"));
    EXPECT_EQ(asked.margin, QStringLiteral("5"));
    EXPECT_TRUE(asked.json);
    EXPECT_EQ(asked.script, QStringLiteral("plan.sh"));
    EXPECT_EQ(asked.encode, QStringLiteral("out"));
    EXPECT_EQ(asked.discs, QStringLiteral("3"));
    EXPECT_EQ(asked.leastBpp, QStringLiteral("0.1"));
}

// Whether the room is given once is the command's to say, after the options are read.
TEST(FitArguments, KeepEveryRoomGiven)
{
    const FitArguments asked =
        Asked<FitArguments>({QStringLiteral("--fit"), QStringLiteral("--capacity"), QStringLiteral("700"),
                             QStringLiteral("--capacity-of"), QStringLiteral("/media/disc"), QStringLiteral("a.ts")});

    // Both are kept, each in its own field, although one option's name begins with the other's.
    // Reading neither picks one nor reports a problem.
    EXPECT_EQ(asked.capacity, QStringLiteral("700"));
    EXPECT_EQ(asked.capacityOf, QStringLiteral("/media/disc"));
    EXPECT_EQ(asked.medium, std::nullopt);
    EXPECT_EQ(asked.same, std::nullopt);
    EXPECT_EQ(asked.audio, std::nullopt);
    EXPECT_EQ(asked.margin, std::nullopt);
    EXPECT_EQ(asked.script, std::nullopt);
    EXPECT_EQ(asked.discs, std::nullopt);
    EXPECT_EQ(asked.leastBpp, std::nullopt);
    EXPECT_FALSE(asked.json);
}

TEST(InfoArguments, AreTheFilesInTheirOrder)
{
    // --info is a switch too: were a.ts taken as its value, only b.ts would be left in the list.
    EXPECT_EQ(Asked<InfoArguments>({QStringLiteral("b.ts"), QStringLiteral("--info"), QStringLiteral("a.ts")}).files,
              (QStringList{QStringLiteral("b.ts"), QStringLiteral("a.ts")}));
}

TEST(WindowStart, TakesTheSettingsFileAndTheRecordingsButNotQtsOwnOptions)
{
    // Qt's own options come in three shapes here: with a separate value, with a joined value and
    // with none. "offscreen" has to go together with -platform, or it would be left over as a
    // recording.
    const CommandLineRequest request =
        Parsed({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("a.ts"),
                QStringLiteral("-style=Fusion"), QStringLiteral("-reverse"), QStringLiteral("--settings"),
                QStringLiteral("q.ini"), QStringLiteral("b.ts")});
    const auto *start = std::get_if<WindowStart>(&request);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->settingsFile, QStringLiteral("q.ini"));
    EXPECT_EQ(start->recordings, (QStringList{QStringLiteral("a.ts"), QStringLiteral("b.ts")}));

    // No arguments at all is a valid command line that opens the window. The ASSERT guards the
    // std::get calls below, which throw if the variant holds something else.
    const CommandLineRequest bare = Parsed({});
    ASSERT_TRUE(std::holds_alternative<WindowStart>(bare));
    // An empty name means that --settings was not given, since "--settings=" is refused as a usage
    // problem.
    EXPECT_EQ(std::get<WindowStart>(bare).settingsFile, QString());
    EXPECT_TRUE(std::get<WindowStart>(bare).recordings.isEmpty());
}

struct ProblemCase {
    std::string name;
    // What is typed after the program's name, one element per argument.
    std::vector<const char *> arguments;
    const char *problem;
};

class UsageProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(UsageProblemTest, SaysWhatIsWrong)
{
    QStringList arguments;
    for (const char *argument : GetParam().arguments)
        arguments << QString::fromUtf8(argument);
    const CommandLineRequest request = Parsed(arguments);
    const auto *problem = std::get_if<UsageProblem>(&request);
    ASSERT_NE(problem, nullptr);
    // The whole message is compared, so a change of wording has to be made in the table too. The
    // text is UTF-8 because most of the messages are Japanese.
    EXPECT_EQ(problem->message, QString::fromUtf8(GetParam().problem));
}

// Some rows also fix which problem is reported first. "--help -x" is an unknown option, so reading
// must succeed before help is answered. "--fit --compute time" also lacks files, yet the clash of
// commands is what gets reported. In "--fit --capacity 100" the 100 is the option's value and does
// not pass for a file.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageProblemTest,
    ::testing::Values(
        ProblemCase{"UnknownOption", {"--bogus"}, "Unknown option 'bogus'."},
        ProblemCase{"UnknownOptionBeforeHelp", {"--help", "-x"}, "Unknown option 'x'."},
        ProblemCase{"MissingValue", {"--settings"}, "Missing value after '--settings'."},
        ProblemCase{"EmptySettingsFile", {"--settings="}, "--settings に設定ファイルの名前がありません。"},
        ProblemCase{"InfoAndCompute",
                    {"--info", "a.ts", "--compute", "time"},
                    "--info, --compute, --fit はどれか 1 つだけ使えます。"},
        ProblemCase{
            "FitAndCompute", {"--fit", "--compute", "time"}, "--info, --compute, --fit はどれか 1 つだけ使えます。"},
        ProblemCase{"FitAndInfo", {"--fit", "--info", "a.ts"}, "--info, --compute, --fit はどれか 1 つだけ使えます。"},
        ProblemCase{"FilesToCompute", {"--compute", "time", "a.ts", "b.ts"}, "余分な引数があります: a.ts b.ts"},
        ProblemCase{"FitWithoutFiles", {"--fit", "--capacity", "100"}, "--fit に録画ファイルの名前がありません。"},
        ProblemCase{"InfoWithoutFiles", {"--info"}, "--info に録画ファイルの名前がありません。"}),
    CaseName{});

// --help and --version answer whatever else the command line holds, once it can be read.
TEST(ParseCommandLine, AnswersHelpAndVersionBeforeAnyOtherCheck)
{
    // Each line would be a usage problem without its first argument: --info without files, two
    // commands at once, an empty settings name, and --medium without --fit.
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--help"), QStringLiteral("--info")},
          QStringList{QStringLiteral("-h"), QStringLiteral("--compute"), QStringLiteral("time"),
                      QStringLiteral("--fit")},
          QStringList{QStringLiteral("--version"), QStringLiteral("--settings=")},
          QStringList{QStringLiteral("-v"), QStringLiteral("--medium"), QStringLiteral("dvd")}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_TRUE(std::holds_alternative<TerminalAnswer>(Parsed(arguments)));
    }
}

namespace {

// What the program says on standard error as it ends for a usage error.
std::string SaidWithTheHint(const QString &message)
{
    // The name is read from the application and not written out, so the expected text follows
    // whatever name is set.
    const QString said =
        Said(message) + QCoreApplication::applicationName() + QStringLiteral(" --help で使い方を表示します。\n");
    // Gives UTF-8 bytes, the form in which the death test compares the captured standard error.
    return said.toStdString();
}

// Puts a program name in front, as ReadCommandLine expects. The list is taken by value, so the
// caller's own is left as it was.
QStringList Program(QStringList arguments)
{
    arguments.prepend(QStringLiteral("Quorvane"));
    return arguments;
}

} // namespace

TEST(ReadCommandLineDeathTest, AUsageProblemEndsTheProgramWithTheHint)
{
    // In this style the child process runs the test binary anew up to the EXPECT_EXIT instead of
    // going on from a bare fork, which is unreliable once threads exist. The lines before it
    // therefore run in the child as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto answer = ReadCommandLine(Program({QStringLiteral("--info")}));
    ASSERT_TRUE(std::holds_alternative<TerminalAnswer>(answer));
    // Calling the answer is what ends the process, so it has to happen inside the macro. Eq asks
    // for the entire standard error; a plain string would be a pattern found anywhere in it.
    EXPECT_EXIT(std::get<TerminalAnswer>(answer)(), ::testing::ExitedWithCode(1),
                ::testing::Eq(SaidWithTheHint(QStringLiteral("--info に録画ファイルの名前がありません。"))));
}

TEST(ReadCommandLineDeathTest, ACommandsUsageErrorEndsTheProgramWithTheHint)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The option is well formed, but its value is none of the four quantities. The message lists
    // them and ends with the word typed, and the exit code and hint match those of a problem found
    // in reading.
    const auto answer = ReadCommandLine(Program({QStringLiteral("--compute"), QStringLiteral("speed")}));
    ASSERT_TRUE(std::holds_alternative<TerminalAnswer>(answer));
    EXPECT_EXIT(std::get<TerminalAnswer>(answer)(), ::testing::ExitedWithCode(1),
                ::testing::Eq(SaidWithTheHint(
                    QStringLiteral("--compute には capacity, video, audio, time のどれかを指定します: speed"))));
}

TEST(ReadCommandLine, AnswersACommandOrStartsTheWindow)
{
    const auto computed = ReadCommandLine(Program(
        {QStringLiteral("--compute"), QStringLiteral("time"), QStringLiteral("--capacity"), QStringLiteral("4700"),
         QStringLiteral("--video"), QStringLiteral("5000"), QStringLiteral("--audio"), QStringLiteral("192")}));
    ASSERT_TRUE(std::holds_alternative<TerminalAnswer>(computed));
    // Runs the answer and collects its exit status and both streams. 4700 at 5000 + 192 comes to
    // about 0.0840625 of a day, or 7263 seconds, which prints as 2:01:03.
    const Answer answer = AnswerOf(std::get<TerminalAnswer>(computed));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.out, QStringLiteral("2:01:03\n"));
    EXPECT_EQ(answer.err, QString());

    // The settings option after the recording, with its value joined, has to read the same as the
    // separate form before it.
    const auto window = ReadCommandLine(Program({QStringLiteral("a.ts"), QStringLiteral("--settings=q.ini")}));
    ASSERT_TRUE(std::holds_alternative<WindowStart>(window));
    EXPECT_EQ(std::get<WindowStart>(window).settingsFile, QStringLiteral("q.ini"));
    EXPECT_EQ(std::get<WindowStart>(window).recordings, QStringList{QStringLiteral("a.ts")});
}

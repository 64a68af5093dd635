// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The JSON the commands print: strings escaped as JSON needs, numbers with their decimals or in full, null for
// what is unknown, and objects in the keys' order.
#include "Json.h"
#include "CaseName.h"
#include "QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

// What a JSON reader makes of `json` as an array's one element; fails the test where it is no JSON.
QJsonValue ReadBack(const QString &json)
{
    QJsonParseError error{};
    // A QJsonDocument holds only an object or an array at its top, so a bare string or number is
    // wrapped in an array to be read.
    const QString array = u'[' + json + u']';
    const QJsonDocument document = QJsonDocument::fromJson(array.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString() << ": " << error.errorString().toStdString();
    // After a parse error the array is empty and at(0) gives an undefined value, which the
    // callers' own checks then see as well.
    return document.array().at(0);
}

} // namespace

// A text and its one expected spelling in JSON, with the quotes around it.
struct StringCase {
    std::string name;
    QString text;
    QString json;
};

class JsonStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonStringTest, EscapesWhatJsonNeedsAndKeepsTheRest)
{
    const auto &c = GetParam();
    // JSON allows several spellings of the same string, so the first check pins the one that is
    // printed and the second shows that a reader gets the text back.
    EXPECT_EQ(JsonString(c.text), c.json);
    EXPECT_EQ(ReadBack(JsonString(c.text)).toString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringTest,
    ::testing::Values(StringCase{"Plain", QStringLiteral("two-audio.ts"), QStringLiteral("\"two-audio.ts\"")},
                      StringCase{"Empty", QString(), QStringLiteral("\"\"")},
                      StringCase{"Quotes", QStringLiteral("say \"hi\".ts"), QStringLiteral("\"say \\\"hi\\\".ts\"")},
                      StringCase{"Backslash", QStringLiteral("a\\b"), QStringLiteral("\"a\\\\b\"")},
                      StringCase{"SlashKept", QStringLiteral("/media/a.ts"), QStringLiteral("\"/media/a.ts\"")},
                      StringCase{"LineEndsAndTab", QStringLiteral("a\nb\r\tc"), QStringLiteral("\"a\\nb\\r\\tc\"")},
                      StringCase{"OtherControlCharacters", QStringLiteral("\x01\x1b[2J\x1f"),
                                 QStringLiteral("\"\\u0001\\u001b[2J\\u001f\"")},
                      StringCase{"Nul", QString(QChar(u'\0')) + QStringLiteral("x"), QStringLiteral("\"\\u0000x\"")},
                      StringCase{"Japanese", QStringLiteral("録画（1）.ts"), QStringLiteral("\"録画（1）.ts\"")},
                      StringCase{"Accented", QStringLiteral("café.mkv"), QStringLiteral("\"café.mkv\"")},
                      StringCase{"BeyondTheBasicPlane", QStringLiteral("\U0001F4FC.mp4"),
                                 QStringLiteral("\"\U0001F4FC.mp4\"")}),
    CaseName{});

// Goes through all 32 characters below 0x20, which JSON forbids unescaped in a string. The letters
// on both sides show that an escape neither swallows nor joins its neighbours.
TEST(JsonString, LeavesNoControlCharacterInTheLine)
{
    for (char16_t c = 0; c < 0x20; ++c) {
        const QString text = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
        const QString json = JsonString(text);
        SCOPED_TRACE(json.toStdString());
        for (const QChar shown : json)
            EXPECT_GE(shown.unicode(), 0x20);
        EXPECT_EQ(ReadBack(json).toString(), text);
    }
}

// An empty value stands for an unknown one, whatever the number of decimals.
struct DecimalsCase {
    std::string name;
    std::optional<double> value;
    int decimals;
    const char *json;
};

class JsonDecimalsTest : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(JsonDecimalsTest, WritesTheDecimalsOrNull)
{
    const auto &c = GetParam();
    EXPECT_EQ(JsonNumber(c.value, c.decimals), QString::fromLatin1(c.json));
    // null is no number, so only a known value is read back as one.
    if (c.value) {
        EXPECT_TRUE(ReadBack(JsonNumber(c.value, c.decimals)).isDouble());
    }
}

// Zeros at the end are kept, so 4.0 with three decimals is 4.000. Values are rounded and not cut:
// 4.0075 gives 4.008. 1e20 is written out in digits without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonDecimalsTest,
    ::testing::Values(DecimalsCase{"Seconds", 4.0, 3, "4.000"}, DecimalsCase{"SecondsRounded", 4.0075, 3, "4.008"},
                      DecimalsCase{"MBytes", 0.7285, 6, "0.728500"}, DecimalsCase{"Kbps", 1059.04, 1, "1059.0"},
                      DecimalsCase{"NoVideo", 0.0, 1, "0.0"}, DecimalsCase{"Large", 1e20, 1, "100000000000000000000.0"},
                      DecimalsCase{"Unknown", std::nullopt, 1, "null"}),
    CaseName{});

// The comparison is exact, with no tolerance: the text has to carry enough digits to give the same
// double again. 0.1 and 1/3 have no exact binary form, and 1e-7, 1e300 and the largest double try
// the ends of the range. A whole number gets no decimals here, so 4.0 is "4" where three decimals
// would give "4.000".
TEST(JsonNumber, InFullReadsBackAsTheSameDouble)
{
    for (const double value : {0.0, 4.0, 0.1, 1.0 / 3, 7263.0039840281161, 5795.0134932595474, -137.5, 1e-7, 1e300,
                               std::numeric_limits<double>::max()}) {
        const QString json = JsonNumber(value);
        SCOPED_TRACE(json.toStdString());
        const QJsonValue read = ReadBack(json);
        EXPECT_TRUE(read.isDouble());
        EXPECT_EQ(read.toDouble(), value);
    }
    EXPECT_EQ(JsonNumber(4.0), QStringLiteral("4"));
    EXPECT_EQ(JsonNumber(std::nullopt), QStringLiteral("null"));
}

// The values are JSON already and go in as they are, so a caller must pass text through JsonString
// first; "null" stands here without quotes and reads back as null.
TEST(JsonObject, KeepsTheKeysInTheirOrderWithTheirValuesAsGiven)
{
    const QString json = JsonObject({{"quantity", JsonString(QStringLiteral("time"))},
                                     {"value", JsonNumber(7263.0039840281161)},
                                     {"held", QStringLiteral("null")},
                                     {"audio_kbps", JsonNumber(192.0, 1)}});

    // The order can be checked only in the text, as QJsonObject sorts its keys when it reads them.
    EXPECT_EQ(json, QStringLiteral(R"({"quantity": "time", "value": 7263.0039840281161, "held": null, )"
                                   R"("audio_kbps": 192.0})"));
    const QJsonObject read = ReadBack(json).toObject();
    EXPECT_EQ(read.keys().size(), 4);
    EXPECT_EQ(read.value(QStringLiteral("quantity")).toString(), QStringLiteral("time"));
    EXPECT_TRUE(read.value(QStringLiteral("held")).isNull());
    EXPECT_EQ(JsonObject({}), QStringLiteral("{}"));
}

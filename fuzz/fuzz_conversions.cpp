// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The number, time and integer text conversions on any text: each reads its text or refuses it with its
// conversion error, and what it reads writes back to a text that reads the same.
#include "Check.h"

#include "DateTime.h"
#include "Exception.h"
#include "FloatText.h"
#include "IniFile.h"
#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Turns an rtl::Exception into an empty optional, so callers skip refused text as a normal
// outcome. Anything else thrown is not caught here and ends the run.
template <class Read>
auto ReadOrRefuse(Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const rtl::Exception &) {
        return std::nullopt;
    }
}

void Numbers(const QString &text)
{
    // U+202F, the narrow no-break space, lies outside Latin-1, so a separator need not fit in one
    // byte.
    const rtl::NumberSeparators localesLike[] = {
        {}, {QStringLiteral(","), QStringLiteral(".")}, {QStringLiteral(","), QStringLiteral("\u202f")}};
    for (const auto &separators : localesLike) {
        const auto value = ReadOrRefuse([&] { return rtl::TextToNumber(text, separators); });
        if (!value)
            continue;
        Check(std::isfinite(*value), "TextToNumber gives a finite value", text);
        const QString written = rtl::NumberToText(*value, separators);
        const auto reread = ReadOrRefuse([&] { return rtl::TextToNumber(written, separators); });
        Check(reread.has_value(), "NumberToText's text reads as a number", written);
        // Texts are compared, not values, because writing rounds to 15 digits: 0.1234567890123456
        // becomes 0.123456789012346, which must then stay as it is. The check before this one
        // aborts on an empty reread, so the dereference holds.
        Check(rtl::NumberToText(*reread, separators) == written, "NumberToText's text reads back to itself", written);
    }
}

void PlainNumbers(const std::string &bytes)
{
    const auto value = nvaledit::TextToFloat(bytes);
    if (!value)
        return;
    Check(std::isfinite(*value), "TextToFloat gives a finite value", QString::fromLatin1(bytes));
    // Text that already has a sign is left out, as "-5" would become "--5". The emptiness test
    // must come first, since front() needs a character.
    if (!bytes.empty() && bytes.front() != '-' && bytes.front() != '+') {
        const auto negated = nvaledit::TextToFloat("-" + bytes);
        Check(negated && *negated == -*value, "a minus sign negates exactly", QString::fromLatin1(bytes));
    }
    const std::string plain = nvaledit::PlainText(*value);
    // Asks only that the text is readable, not that it gives the same value.
    Check(nvaledit::TextToFloat(plain).has_value(), "PlainText reads as a number", QString::fromStdString(plain));
}

void Times(const QString &text)
{
    for (const QString &separator : {QStringLiteral(":"), QStringLiteral(".")}) {
        const auto time = ReadOrRefuse([&] { return rtl::TextToTime(text, separator); });
        if (!time)
            continue;
        // A time is a fraction of a day, from 0 for midnight up to but not including 1.
        Check(*time >= 0 && *time < 1, "TextToTime gives a time of day", text);
        const QString written = rtl::TimeToText(*time, separator);
        const auto reread = ReadOrRefuse([&] { return rtl::TextToTime(written, separator); });
        // Stricter than for numbers: the value itself must come back exactly, with no tolerance.
        Check(reread && *reread == *time, "TimeToText's text reads back to the same time", written);
    }
}

void Integers(const QString &text)
{
    const auto value = rtl::TextToInteger(text);
    if (!value)
        return;
    // Comparing the optional itself makes a refusal fail as well as a different integer.
    Check(rtl::TextToInteger(QString::number(*value)) == value, "an integer's decimal text reads back to it", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built with an explicit size, so zero bytes inside the input are kept.
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    // Malformed UTF-8 becomes replacement characters here, so only PlainNumbers sees the raw
    // bytes.
    const QString text = QString::fromUtf8(bytes);
    Numbers(text);
    PlainNumbers(bytes);
    Times(text);
    Integers(text);
    return 0;
}

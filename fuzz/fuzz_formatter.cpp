// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The number formatter against an exact decimal reference: every finite 80-bit value is m * 2^q with a 64-bit
// integer m, so its decimal expansion is exact in big-integer arithmetic.
#include "Check.h"

#include "FloatText.h"
#include "NumberText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A non-negative integer in base 10^9 limbs, least significant first.
class BigDecimal {
public:
    explicit BigDecimal(uint64_t n)
    {
        do {
            limbs_.push_back(static_cast<uint32_t>(n % Base));
            n /= Base;
        } while (n != 0);
    }

    // The reference's own branches are no target for the fuzzer, and tracing them would take most of its time.
    __attribute__((no_sanitize("coverage"))) void Multiply(uint32_t factor)
    {
        uint64_t carry = 0;
        for (uint32_t &limb : limbs_) {
            const uint64_t product = uint64_t(limb) * factor + carry;
            limb = static_cast<uint32_t>(product % Base);
            carry = product / Base;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<uint32_t>(carry % Base));
            carry /= Base;
        }
    }

    // Multiplies by base^exponent for a base below 10.
    void MultiplyByPower(uint32_t base, int exponent)
    {
        uint32_t chunk = 1;
        int chunkExponent = 0;
        while (uint64_t(chunk) * base < Base) {
            chunk *= base;
            ++chunkExponent;
        }
        for (; exponent >= chunkExponent; exponent -= chunkExponent)
            Multiply(chunk);
        for (; exponent > 0; --exponent)
            Multiply(base);
    }

    std::string Digits() const
    {
        std::string text = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string limb = std::to_string(*it);
            text.append(9 - limb.size(), '0').append(limb);
        }
        return text;
    }

private:
    static constexpr uint32_t Base = 1000000000;
    std::vector<uint32_t> limbs_;
};

// A positive value as significant digits (no leading zeros) and the power of ten of the first digit.
struct Significand {
    std::string digits;
    int exponent;
};

Significand ExactDecimal(uint64_t mantissa, int binaryExponent)
{
    BigDecimal n(mantissa);
    int shift = 0; // the value is n / 10^shift
    if (binaryExponent >= 0) {
        n.MultiplyByPower(2, binaryExponent);
    } else {
        n.MultiplyByPower(5, -binaryExponent); // m / 2^k = m * 5^k / 10^k
        shift = -binaryExponent;
    }
    std::string digits = n.Digits();
    const int exponent = static_cast<int>(digits.size()) - 1 - shift;
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

// Adds one in the last place; returns true when the carry leaves the front (all nines became zeros).
bool Increment(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// Rounded to n significant digits, halves to even, padded with zeros to exactly n.
Significand RoundHalfEven(Significand s, size_t n)
{
    if (s.digits.size() > n) {
        const char first = s.digits[n];
        const bool moreBeyond = s.digits.find_first_not_of('0', n + 1) != std::string::npos;
        const bool up = first > '5' || (first == '5' && (moreBeyond || (s.digits[n - 1] - '0') % 2 == 1));
        s.digits.resize(n);
        if (up && Increment(s.digits)) {
            s.digits.insert(s.digits.begin(), '1');
            s.digits.pop_back();
            ++s.exponent;
        }
    }
    s.digits.resize(n, '0');
    return s;
}

// FormatFixed as its contract states it, from the 18 significant digits.
std::string ReferenceFixed(bool negative, const Significand &s18, int decimals, bool grouped)
{
    // The digits from 10^max(exponent, 0) down to 10^-decimals, then halves away from zero on the next one.
    const int top = std::max(s18.exponent, 0);
    const auto digitAt = [&](int power) {
        const int index = s18.exponent - power;
        return index >= 0 && index < static_cast<int>(s18.digits.size()) ? s18.digits[static_cast<size_t>(index)] : '0';
    };
    std::string digits;
    for (int power = top; power >= -decimals; --power)
        digits += digitAt(power);
    int integerDigits = top + 1;
    if (digitAt(-decimals - 1) >= '5' && Increment(digits)) {
        digits.insert(digits.begin(), '1');
        ++integerDigits;
    }

    std::string out = negative && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
    for (int k = 0; k < integerDigits; ++k) {
        if (grouped && k > 0 && (integerDigits - k) % 3 == 0)
            out += ',';
        out += digits[static_cast<size_t>(k)];
    }
    if (decimals > 0)
        out.append(".").append(digits, static_cast<size_t>(integerDigits));
    return out;
}

// NumberToText as its contract states it: 15 digits of the 18, halves away from zero, "." as the separator.
std::string ReferenceGeneral(bool negative, const Significand &s18)
{
    Significand s15{s18.digits.substr(0, 15), s18.exponent};
    if (s18.digits[15] >= '5' && Increment(s15.digits)) {
        s15.digits.insert(s15.digits.begin(), '1');
        s15.digits.pop_back();
        ++s15.exponent;
    }
    s15.digits.erase(s15.digits.find_last_not_of('0') + 1);
    const std::string &d = s15.digits;
    const int e = s15.exponent;
    std::string out = negative ? "-" : "";
    if (e >= 15 || e < -4) {
        out += d.substr(0, 1);
        if (d.size() > 1)
            out.append(".").append(d, 1);
        return out.append("E").append(std::to_string(e));
    }
    if (e < 0)
        return out.append("0.").append(static_cast<size_t>(-e - 1), '0').append(d);
    const auto integerDigits = static_cast<size_t>(e + 1);
    if (d.size() <= integerDigits)
        return out.append(d).append(integerDigits - d.size(), '0');
    return out.append(d, 0, integerDigits).append(".").append(d, integerDigits);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto mantissa = input.ConsumeIntegral<uint64_t>();
    // Half the runs stay within a few hundred powers of two of 1, where the program's values are and the
    // reference is quick; the others cover the whole range.
    const bool wholeRange = input.ConsumeBool();
    auto signAndExponent = input.ConsumeIntegral<uint16_t>();
    if (!wholeRange)
        signAndExponent = static_cast<uint16_t>((signAndExponent & 0x8000) | (16383 - 256 + (signAndExponent & 0x1FF)));
    const int decimals = input.ConsumeIntegralInRange(0, 40);
    const bool grouped = input.ConsumeBool();

    const int biased = signAndExponent & 0x7FFF;
    if (biased == 0x7FFF || mantissa == 0)
        return 0;
    // The explicit integer bit is set exactly for normal numbers; other patterns are not values of the format.
    const uint64_t bits = biased == 0 ? mantissa & ~(uint64_t(1) << 63) : mantissa | (uint64_t(1) << 63);
    if (bits == 0)
        return 0;
    long double value = 0;
    std::memcpy(&value, &bits, sizeof bits);
    std::memcpy(reinterpret_cast<char *>(&value) + sizeof bits, &signAndExponent, sizeof signAndExponent);
    const bool negative = (signAndExponent & 0x8000) != 0;
    // A denormal has the exponent of the smallest normal number.
    const int binaryExponent = std::max(biased, 1) - 16383 - 63;

    const Significand s18 = RoundHalfEven(ExactDecimal(bits, binaryExponent), 18);
    const std::string fixed = nvaledit::FormatFixed(value, decimals, grouped);
    const std::string expectedFixed = ReferenceFixed(negative, s18, decimals, grouped);
    Check(fixed == expectedFixed, "FormatFixed gives the exact decimal rounded as stated",
          QString::fromStdString(fixed + " expected " + expectedFixed));

    const QString general = rtl::NumberToText(value, rtl::NumberSeparators{});
    const std::string expectedGeneral = ReferenceGeneral(negative, s18);
    Check(general == QString::fromStdString(expectedGeneral), "NumberToText gives the exact decimal rounded as stated",
          general + QStringLiteral(" expected ") + QString::fromStdString(expectedGeneral));
    return 0;
}

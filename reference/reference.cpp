// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>

namespace korpometer::reference {
namespace {

// The x87 extended format in MPFR's terms: 64-bit significands, values below 2^16384 and
// subnormals down to 2^-16445 (MPFR writes x = m * 2^e with 1/2 <= m < 1).
constexpr mpfr_prec_t kPrecision = 64;
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;

// Owns one MPFR number. Constructing it also sets MPFR's exponent range, which is shared state
// that outlives the object, so arithmetic on these values runs under the extended limits. Copying
// is deleted because two copies would clear the same memory.
class Extended {
public:
    Extended() {
        mpfr_set_emin(kEmin);
        mpfr_set_emax(kEmax);
        mpfr_init2(value, kPrecision);
    }
    ~Extended() { mpfr_clear(value); }
    Extended(const Extended&) = delete;
    Extended& operator=(const Extended&) = delete;

    mpfr_t value;
};

Outcome<long double> Failed(FailureKind kind) { return {kind, 0}; }

// The text as the rules read it, into "digits" and a power of ten, or nothing.
struct Decimal {
    bool negative = false;
    std::string digits; // without leading zeros; empty for zero
    // The value is digits, read as a whole number, times ten to this power: "72.5" gives digits
    // "725" and exponent -1.
    long long exponent = 0;
};

// Gives the text trimmed and with '.' as its decimal separator, or nothing if a separator is out
// of place. Only the first decimal separator is replaced, so "1,2,3" becomes "1.2,3" under a
// decimal comma and ReadNumber's pattern refuses it.
std::optional<std::string> Prepared(std::string_view text, const NumberFormatSettings& settings) {
    const char decimal = settings.decimalSeparator;
    const char thousands = settings.thousandsSeparator;
    if (thousands != decimal && text.find(thousands) != std::string_view::npos) return std::nullopt;
    // Has to come before the replacement below, which writes a '.' itself; with a decimal comma
    // "72.5" is refused here.
    if (decimal != '.' && text.find('.') != std::string_view::npos) return std::nullopt;
    std::string s(text);
    const auto at = s.find(decimal);
    if (at != std::string::npos) s[at] = '.';
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && static_cast<unsigned char>(s[first]) < 33) ++first;
    while (last > first && static_cast<unsigned char>(s[last - 1]) < 33) --last;
    s = s.substr(first, last - first);
    // The limit applies after trimming, so surrounding blanks don't count towards it.
    if (s.size() > 255) return std::nullopt;
    return s;
}

long long ExponentValue(const std::string& written) {
    long long value = 0;
    // Capping at every step keeps the product from overflowing, however many digits are written.
    // No digits at all give 0, so "1e+" reads as 1.
    for (char c : written) value = std::min(value * 10 + (c - '0'), 1000000LL);
    return value;
}

// The significand rounded to 28 digits: the 29th rounds half to even, later ones break ties.
void RoundTo28Digits(Decimal& d) {
    // For a text of zeros the search finds nothing and the minimum erases the whole string,
    // leaving the empty digits that stand for zero.
    d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
    if (d.digits.size() <= 28) return;
    const char decider = d.digits[28];
    const bool beyond = d.digits.find_first_not_of('0', 29) != std::string::npos;
    // Each dropped digit is worth a factor of ten: cutting 30 digits to 28 adds 2. This needs the
    // old length, so it precedes the resize.
    d.exponent += static_cast<long long>(d.digits.size()) - 28;
    d.digits.resize(28);
    const bool up = decider > '5' || (decider == '5' && (beyond || (d.digits.back() - '0') % 2 == 1));
    if (!up) return;
    int i = 27;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
    // Twenty-eight nines turn into a 1 and 28 zeros. That is 29 digits, but the value is right
    // with the exponent unchanged.
    if (i < 0) d.digits.insert(d.digits.begin(), '1');
    else ++d.digits[static_cast<std::size_t>(i)];
}

// Clears MPFR's flags, runs the operation, rounds it to the extended format and says which of
// the failing conditions it raised. A NaN operand gives NaN quietly.
template <typename Operation>
std::optional<FailureKind> Run(mpfr_t result, bool nanOperand, Operation operation) {
    // MPFR's flags are sticky, so one left by an earlier operation would be taken for a failure of
    // this one.
    mpfr_clear_flags();
    const int inexact = operation();
    // Needs the operation's own inexact result, so that a value in the subnormal range is not
    // rounded twice.
    mpfr_subnormalize(result, inexact, MPFR_RNDN);
    if (mpfr_divby0_p()) return FailureKind::DivisionByZero;
    if (mpfr_nanflag_p() && !nanOperand) return FailureKind::InvalidOperation;
    if (mpfr_overflow_p()) return FailureKind::Overflow;
    return std::nullopt;
}

} // namespace

Outcome<long double> ReadNumber(std::string_view text, const NumberFormatSettings& settings) {
    const auto prepared = Prepared(text, settings);
    if (!prepared) return Failed(FailureKind::Conversion);

    static const std::regex kSpecial(R"(([+-]?)(inf|nan))", std::regex::icase);
    static const std::regex kNumber(R"(([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?)([0-9]*))?)");
    std::smatch match;
    if (std::regex_match(*prepared, match, kSpecial)) {
        if (match[2].str()[0] == 'n' || match[2].str()[0] == 'N') return {std::nullopt, std::numeric_limits<long double>::quiet_NaN()};
        const long double infinity = std::numeric_limits<long double>::infinity();
        return {std::nullopt, match[1] == "-" ? -infinity : infinity};
    }
    // The pattern lets the exponent's digits be absent, so a text ending in a bare "e" has to be
    // refused separately.
    const bool bareE = !prepared->empty() && (prepared->back() == 'e' || prepared->back() == 'E');
    if (!std::regex_match(*prepared, match, kNumber) || bareE || prepared->empty() || *prepared == "+" || *prepared == "-") {
        return Failed(FailureKind::Conversion);
    }

    Decimal d;
    d.negative = match[1] == "-";
    d.digits = match[2].str() + match[3].str();
    d.exponent = -static_cast<long long>(match[3].length());
    const long long written = ExponentValue(match[5].str());
    d.exponent += match[4] == "-" ? -written : written;
    RoundTo28Digits(d);
    // Tested only after RoundTo28Digits has stripped the leading zeros. The sign survives, so "-0"
    // gives negative zero.
    if (d.digits.empty()) return {std::nullopt, d.negative ? -0.0L : 0.0L};

    Extended x;
    // With at most 29 digits, a power of ten at either bound is already far outside the extended
    // range, so clamping doesn't change the result: infinity or zero.
    const std::string scientific = d.digits + "e" + std::to_string(std::clamp(d.exponent, -100000LL, 100000LL));
    mpfr_subnormalize(x.value, mpfr_strtofr(x.value, scientific.c_str(), nullptr, 10, MPFR_RNDN), MPFR_RNDN);
    const long double magnitude = mpfr_get_ld(x.value, MPFR_RNDN);
    return {std::nullopt, d.negative ? -magnitude : magnitude};
}

// The height is read and squared before the weight is looked at, so its failure is the one
// reported when both are bad. Every step rounds on its own: 70 and 175 go through 1.75, 306.25 and
// 3.0625 to 22.857, which rounds to 23.
Outcome<double> ComputeBmi(std::string_view weight, std::string_view height, const NumberFormatSettings& settings) {
    const auto h = ReadNumber(height, settings);
    if (h.failure) return {h.failure, 0};
    Extended hv, hundred, a, product, b, w, bmi;
    mpfr_set_ld(hv.value, h.value, MPFR_RNDN);
    mpfr_set_ui(hundred.value, 100, MPFR_RNDN);
    const bool hNan = std::isnan(h.value);
    if (auto f = Run(a.value, hNan, [&] { return mpfr_div(a.value, hv.value, hundred.value, MPFR_RNDN); })) return {f, 0};
    if (auto f = Run(product.value, hNan, [&] { return mpfr_mul(product.value, hv.value, a.value, MPFR_RNDN); })) return {f, 0};
    if (auto f = Run(b.value, hNan, [&] { return mpfr_div(b.value, product.value, hundred.value, MPFR_RNDN); })) return {f, 0};

    const auto wr = ReadNumber(weight, settings);
    if (wr.failure) return {wr.failure, 0};
    mpfr_set_ld(w.value, wr.value, MPFR_RNDN);
    const bool nanOperand = std::isnan(wr.value) || mpfr_nan_p(b.value);
    if (auto f = Run(bmi.value, nanOperand, [&] { return mpfr_div(bmi.value, w.value, b.value, MPFR_RNDN); })) return {f, 0};

    // Infinities and NaNs read from the texts pass through Run without a failure and are stopped
    // here.
    if (!mpfr_number_p(bmi.value)) return {FailureKind::InvalidOperation, 0};
    Extended whole;
    // Halves go to the even whole number: 22.5 becomes 22.
    mpfr_rint(whole.value, bmi.value, MPFR_RNDN);
    Extended limit;
    mpfr_set_ui_2exp(limit.value, 1, 63, MPFR_RNDN);
    // The accepted range is that of a signed 64-bit integer: 2^63 itself is refused, while -2^63
    // passes the check below.
    if (mpfr_cmp(whole.value, limit.value) >= 0) return {FailureKind::InvalidOperation, 0};
    mpfr_neg(limit.value, limit.value, MPFR_RNDN);
    if (mpfr_cmp(whole.value, limit.value) < 0) return {FailureKind::InvalidOperation, 0};
    // A small negative quotient such as -0.4 rounds to negative zero; this returns plain zero
    // instead.
    if (mpfr_zero_p(whole.value)) return {std::nullopt, 0.0};
    return {std::nullopt, mpfr_get_d(whole.value, MPFR_RNDN)};
}

std::string WriteNumber(double value, const NumberFormatSettings& settings) {
    if (std::isnan(value)) return "Nan";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    if (value == 0) return "0";

    // The exact decimal expansion: no double has more than 767 significant digits.
    mpfr_t x;
    mpfr_init2(x, 53);
    mpfr_set_d(x, std::fabs(value), MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    char* raw = mpfr_get_str(nullptr, &exponent, 10, 800, x, MPFR_RNDN);
    std::string digits(raw);
    mpfr_free_str(raw);
    mpfr_clear(x);
    // MPFR puts the point before the first digit, hence the one less.
    long long e = exponent - 1; // value = d.ddd * 10^e

    // To 17 digits, exact halves to even; then to 15, halves up.
    auto roundAt = [&](std::size_t keep, bool halfUp) {
        const char decider = digits[keep];
        const bool beyond = digits.find_first_not_of('0', keep + 1) != std::string::npos;
        digits.resize(keep);
        const bool up = decider > '5' || (decider == '5' && (halfUp || beyond || (digits.back() - '0') % 2 == 1));
        if (!up) return;
        int i = static_cast<int>(keep) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            // All nines carry into a new leading 1; dropping the last zero keeps the length, and
            // the exponent takes the carry, as when 9.99 becomes 10.0.
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++e;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    };
    roundAt(17, false);
    // The two steps can differ from a single one: digits going on as 499 after the 15th become 50
    // at 17 digits, and then round up.
    roundAt(15, true);
    digits.erase(digits.find_last_not_of('0') + 1);

    const std::string sign = value < 0 ? "-" : "";
    const std::string point(1, settings.decimalSeparator);
    // 123456789012345 has e = 14 and is written out, 1e15 becomes "1E15"; 0.00001 is written out,
    // 0.000001 becomes "1E-6".
    if (e >= 15 || e <= -6) {
        return sign + digits.substr(0, 1) + (digits.size() > 1 ? point + digits.substr(1) : "") + "E" + std::to_string(e);
    }
    if (e < 0) return sign + "0" + point + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(e) + 1;
    // Puts back zeros stripped above: 700000 has the single digit 7 and e = 5, so five zeros
    // follow.
    if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
    return sign + digits.substr(0, whole) + point + digits.substr(whole);
}

} // namespace korpometer::reference

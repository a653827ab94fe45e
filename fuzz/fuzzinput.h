#pragma once
// What the harnesses share: a reader that takes numbers, choices and text from the front of a
// fuzzer's input, and a check that ends the run with a message when an invariant breaks.

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace qx::fuzz {

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }

    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // One of n choices (n >= 1).
    int choice(int n) { return n <= 1 ? 0 : byte() % n; }

    // Any double the eight bytes spell, infinity and NaN included.
    double anyDouble() {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= uint64_t(byte()) << (8 * i);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    // A finite double: mostly plain magnitudes around 1, sometimes any finite bit pattern.
    double finiteDouble() {
        switch (choice(4)) {
        case 0: {
            const double v = anyDouble();
            return std::isfinite(v) ? v : 0;
        }
        case 1:
            return double(int8_t(byte()));
        default: {
            const int mantissa = int16_t(byte() | (byte() << 8));
            const int exponent = int(int8_t(byte())) % 40;
            return mantissa * std::pow(10.0, exponent);
        }
        }
    }

    // A string of at most max UTF-16 units from the next bytes (read as UTF-8).
    QString text(int max) {
        const size_t wanted = size_t(byte()) % (size_t(max) + 1); // read before the rest
        const size_t n = std::min(size_ - pos_, wanted);
        QString s = QString::fromUtf8(reinterpret_cast<const char*>(data_ + pos_), qsizetype(n));
        pos_ += n;
        return s;
    }

    // The rest of the input as UTF-8 text.
    QString rest() {
        QString s =
            QString::fromUtf8(reinterpret_cast<const char*>(data_ + pos_), qsizetype(size_ - pos_));
        pos_ = size_;
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Ends the run (the fuzzer keeps the input) when an invariant does not hold.
inline void check(bool ok, const char* what, const QString& detail = {}) {
    if (ok)
        return;
    std::fprintf(stderr, "invariant broken: %s\n%s\n", what, qPrintable(detail));
    std::abort();
}

// Whether a text shows infinity or NaN as a number.
inline bool showsNonNumber(const QString& text) {
    return text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

// |back - value| within rel of |value| plus abs.
inline bool near(double back, double value, double rel, double abs = 0) {
    return std::fabs(back - value) <= std::fabs(value) * rel + abs;
}

} // namespace qx::fuzz

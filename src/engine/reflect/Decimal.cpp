#include "engine/reflect/Decimal.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/NumberText.h"

namespace engine {

namespace {

using u128 = unsigned __int128;

// Wide enough for every intermediate: a 96-bit mantissa times 10^47 or a
// product of two mantissas, with room to spare.
struct U256 {
    uint64_t w[4] = {0, 0, 0, 0};

    static U256 From(u128 v) {
        U256 r;
        r.w[0] = static_cast<uint64_t>(v);
        r.w[1] = static_cast<uint64_t>(v >> 64);
        return r;
    }
    bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    bool Fits96() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
    u128 Low128() const { return (static_cast<u128>(w[1]) << 64) | w[0]; }
    int BitLength() const {
        for (int i = 3; i >= 0; --i)
            if (w[i]) return i * 64 + 64 - __builtin_clzll(w[i]);
        return 0;
    }
    // Returns false when the product leaves 256 bits.
    bool MulSmall(uint64_t m) {
        u128 carry = 0;
        for (auto& x : w) {
            u128 p = static_cast<u128>(x) * m + carry;
            x = static_cast<uint64_t>(p);
            carry = p >> 64;
        }
        return carry == 0;
    }
    uint64_t DivSmall(uint64_t d) {
        u128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            u128 cur = (rem << 64) | w[i];
            w[i] = static_cast<uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<uint64_t>(rem);
    }
    void Add(const U256& o) {
        u128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            u128 s = static_cast<u128>(w[i]) + o.w[i] + carry;
            w[i] = static_cast<uint64_t>(s);
            carry = s >> 64;
        }
    }
    void Sub(const U256& o) {  // requires *this >= o
        uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            u128 d = static_cast<u128>(w[i]) - o.w[i] - borrow;
            w[i] = static_cast<uint64_t>(d);
            borrow = (d >> 64) ? 1 : 0;
        }
    }
    static int Cmp(const U256& a, const U256& b) {
        for (int i = 3; i >= 0; --i)
            if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
        return 0;
    }
    void Shl1() {
        for (int i = 3; i > 0; --i) w[i] = (w[i] << 1) | (w[i - 1] >> 63);
        w[0] <<= 1;
    }
    bool Bit(int i) const { return (w[i / 64] >> (i % 64)) & 1; }
    void SetBit(int i) { w[i / 64] |= 1ull << (i % 64); }
    // Schoolbook shift-subtract: quotient into q, remainder into r.
    static void DivMod(const U256& n, const U256& d, U256& q, U256& r) {
        q = U256();
        r = U256();
        for (int i = n.BitLength() - 1; i >= 0; --i) {
            r.Shl1();
            if (n.Bit(i)) r.w[0] |= 1;
            if (Cmp(r, d) >= 0) {
                r.Sub(d);
                q.SetBit(i);
            }
        }
    }
    static U256 Mul(u128 a, u128 b) {
        uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
        uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
        U256 r;
        auto addAt = [&r](int pos, u128 v) {
            for (int i = pos; i < 4 && v; ++i) {
                u128 s = static_cast<u128>(r.w[i]) + static_cast<uint64_t>(v);
                r.w[i] = static_cast<uint64_t>(s);
                v = (v >> 64) + (s >> 64);
            }
        };
        addAt(0, static_cast<u128>(a0) * b0);
        addAt(1, static_cast<u128>(a0) * b1);
        addAt(1, static_cast<u128>(a1) * b0);
        addAt(2, static_cast<u128>(a1) * b1);
        return r;
    }
};

bool MulPow10(U256& v, int k) {
    for (; k > 0; --k)
        if (!v.MulSmall(10)) return false;
    return true;
}

}  // namespace

struct DecimalAccess {
    static u128 Mant(const Decimal& d) { return (static_cast<u128>(d.hi_) << 64) | d.lo_; }
    static Decimal Make(u128 m, int scale, bool neg) {
        Decimal d;
        d.lo_ = static_cast<uint64_t>(m);
        d.hi_ = static_cast<uint32_t>(m >> 64);
        d.scale_ = static_cast<uint8_t>(scale);
        d.negative_ = neg && m != 0;
        return d;
    }
    // Brings a wide mantissa to at most 96 bits and kMaxScale digits, rounding
    // half to even; `sticky` says digits already dropped were non-zero.
    static DecimalStatus Normalize(U256 m, int scale, bool neg, bool sticky, Decimal& out) {
        int dropped = 0;  // digits removed here
        uint64_t last = 0;
        while (scale > Decimal::kMaxScale || !m.Fits96()) {
            if (scale == 0) return DecimalStatus::Overflow;
            if (dropped > 0 && last != 0) sticky = true;
            last = m.DivSmall(10);
            --scale;
            ++dropped;
        }
        if (dropped > 0) {
            bool odd = m.w[0] & 1;
            if (last > 5 || (last == 5 && (sticky || odd))) {
                m.Add(U256::From(1));
                if (!m.Fits96()) {
                    if (scale == 0) return DecimalStatus::Overflow;
                    m.DivSmall(10);  // 2^96 rounds to a number ending in 0
                    --scale;
                }
            }
        }
        out = Make(m.Low128(), scale, neg);
        return DecimalStatus::Ok;
    }
    // Both mantissas at the common (larger) scale.
    static int Align(const Decimal& a, const Decimal& b, U256& ma, U256& mb) {
        int s = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
        ma = U256::From(Mant(a));
        mb = U256::From(Mant(b));
        MulPow10(ma, s - a.scale_);
        MulPow10(mb, s - b.scale_);
        return s;
    }
    static DecimalStatus AddSigned(const Decimal& a, const Decimal& b, bool negateB, Decimal& out) {
        U256 ma, mb;
        int s = Align(a, b, ma, mb);
        bool na = a.negative_, nb = b.negative_ != negateB;
        if (na == nb) {
            ma.Add(mb);
            return Normalize(ma, s, na, false, out);
        }
        if (U256::Cmp(ma, mb) >= 0) {
            ma.Sub(mb);
            return Normalize(ma, s, na, false, out);
        }
        mb.Sub(ma);
        return Normalize(mb, s, nb, false, out);
    }
};

using DA = DecimalAccess;

namespace {
// printf may use the process locale's decimal mark; read it back as ".".
DecimalStatus ParsePrinted(char* buf, Decimal& out) {
    for (char* c = buf; *c; ++c)
        if (*c == ',') *c = '.';
    Decimal d;
    DecimalStatus st = Decimal::Parse(buf, d, true);
    if (st != DecimalStatus::Ok) return st;
    // A converted real carries no trailing zeros: 0.1 rather than 0.100000000000000.
    std::string text = d.ToString();
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return Decimal::Parse(text, out, false);
}
}  // namespace

Decimal Decimal::FromInt64(int64_t v) {
    u128 m = v < 0 ? static_cast<u128>(-(static_cast<__int128>(v))) : static_cast<u128>(v);
    return DA::Make(m, 0, v < 0);
}

Decimal Decimal::FromUInt64(uint64_t v) { return DA::Make(v, 0, false); }

DecimalStatus Decimal::FromDouble(double v, Decimal& out) {
    if (!std::isfinite(v) || std::fabs(v) >= 7.9228162514264337593543950335e28) return DecimalStatus::Overflow;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    return ParsePrinted(buf, out);
}

DecimalStatus Decimal::FromFloat(float v, Decimal& out) {
    if (!std::isfinite(v) || std::fabs(v) >= 7.9228162514264337593543950335e28f) return DecimalStatus::Overflow;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(v));
    return ParsePrinted(buf, out);
}

DecimalStatus Decimal::Parse(std::string_view text, Decimal& out, bool allowExponent) {
    size_t i = 0, n = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (i < n && blank(text[i])) ++i;
    while (n > i && blank(text[n - 1])) --n;
    bool neg = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
    U256 m;
    int digits = 0, scale = 0, significant = 0;
    bool sticky = false, seenPoint = false;
    uint64_t lastDropped = 0;
    // 70 significant digits stay below 2^256; later ones only decide rounding.
    constexpr int kMaxDigits = 70;
    for (; i < n; ++i) {
        char c = text[i];
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        ++digits;
        if (significant == 0 && c == '0') {
            if (seenPoint) ++scale;
            continue;
        }
        if (significant < kMaxDigits) {
            m.MulSmall(10);
            m.Add(U256::From(static_cast<uint64_t>(c - '0')));
            ++significant;
            if (seenPoint) ++scale;
        } else {
            if (lastDropped) sticky = true;
            if (!seenPoint) {
                // An integer digit beyond what we keep: the number is far too large anyway.
                return DecimalStatus::Overflow;
            }
            if (c != '0') sticky = true;
        }
    }
    (void)lastDropped;
    if (digits == 0) return DecimalStatus::Format;
    int exponent = 0;
    if (i < n && allowExponent && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) eneg = text[i++] == '-';
        if (i >= n) return DecimalStatus::Format;
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > 1000) return eneg ? (out = Decimal(), DecimalStatus::Ok) : DecimalStatus::Overflow;
        }
        if (eneg) exponent = -exponent;
    }
    if (i != n) return DecimalStatus::Format;
    scale -= exponent;
    if (scale < 0) {
        if (!MulPow10(m, -scale)) return DecimalStatus::Overflow;
        scale = 0;
    }
    // Far more digits after the point than we keep: drop them up front.
    while (scale > Decimal::kMaxScale + 80) {
        if (m.DivSmall(10)) sticky = true;
        --scale;
    }
    return DA::Normalize(m, scale, neg, sticky, out);
}

DecimalStatus Decimal::Add(const Decimal& a, const Decimal& b, Decimal& out) {
    return DA::AddSigned(a, b, false, out);
}

DecimalStatus Decimal::Subtract(const Decimal& a, const Decimal& b, Decimal& out) {
    return DA::AddSigned(a, b, true, out);
}

DecimalStatus Decimal::Multiply(const Decimal& a, const Decimal& b, Decimal& out) {
    U256 p = U256::Mul(DA::Mant(a), DA::Mant(b));
    return DA::Normalize(p, a.scale_ + b.scale_, a.negative_ != b.negative_, false, out);
}

DecimalStatus Decimal::Divide(const Decimal& a, const Decimal& b, Decimal& out) {
    if (b.IsZero()) return DecimalStatus::DivideByZero;
    if (a.IsZero()) {
        out = Decimal();
        return DecimalStatus::Ok;
    }
    U256 n = U256::From(DA::Mant(a));
    // Aim one digit past the widest scale, limited by what 256 bits can hold.
    int k = Decimal::kMaxScale + 1 - a.scale_ + b.scale_;
    int room = static_cast<int>((250 - n.BitLength()) / 3.33);
    if (k > room) k = room;
    MulPow10(n, k);
    int scale = a.scale_ - b.scale_ + k;
    U256 q, r;
    U256::DivMod(n, U256::From(DA::Mant(b)), q, r);
    bool exact = r.IsZero();
    if (scale < 0) {
        if (!MulPow10(q, -scale)) return DecimalStatus::Overflow;
        scale = 0;
    }
    if (exact) {
        // An exact quotient carries no trailing zeros: 10 / 4 is 2.5, 6 / 2 is 3.
        while (scale > 0) {
            U256 t = q;
            if (t.DivSmall(10) != 0) break;
            q = t;
            --scale;
        }
    }
    return DA::Normalize(q, scale, a.negative_ != b.negative_, !exact, out);
}

DecimalStatus Decimal::Remainder(const Decimal& a, const Decimal& b, Decimal& out) {
    if (b.IsZero()) return DecimalStatus::DivideByZero;
    U256 ma, mb;
    int s = DA::Align(a, b, ma, mb);
    U256 q, r;
    U256::DivMod(ma, mb, q, r);
    return DA::Normalize(r, s, a.negative_, false, out);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    if (a.IsZero() && b.IsZero()) return 0;
    if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
    U256 ma, mb;
    DA::Align(a, b, ma, mb);
    int c = U256::Cmp(ma, mb);
    return a.negative_ ? -c : c;
}

Decimal Decimal::Negated() const { return DA::Make(DA::Mant(*this), scale_, !negative_); }

Decimal Decimal::Truncated() const {
    U256 m = U256::From(DA::Mant(*this));
    for (int i = 0; i < scale_; ++i) m.DivSmall(10);
    return DA::Make(m.Low128(), 0, negative_);
}

Decimal Decimal::RoundHalfEven() const {
    Decimal out;
    U256 m = U256::From(DA::Mant(*this));
    bool sticky = false;
    uint64_t last = 0;
    for (int i = 0; i < scale_; ++i) {
        if (last) sticky = true;
        last = m.DivSmall(10);
    }
    if (last > 5 || (last == 5 && (sticky || (m.w[0] & 1)))) m.Add(U256::From(1));
    return DA::Make(m.Low128(), 0, negative_);
}

DecimalStatus Decimal::ToInt64(int64_t& out) const {
    Decimal r = RoundHalfEven();
    u128 m = DA::Mant(r);
    if (r.negative_) {
        if (m > static_cast<u128>(INT64_MAX) + 1) return DecimalStatus::Overflow;
        out = static_cast<int64_t>(-static_cast<__int128>(m));
    } else {
        if (m > static_cast<u128>(INT64_MAX)) return DecimalStatus::Overflow;
        out = static_cast<int64_t>(m);
    }
    return DecimalStatus::Ok;
}

DecimalStatus Decimal::ToUInt64(uint64_t& out) const {
    Decimal r = RoundHalfEven();
    u128 m = DA::Mant(r);
    if ((r.negative_ && m != 0) || m > static_cast<u128>(UINT64_MAX)) return DecimalStatus::Overflow;
    out = static_cast<uint64_t>(m);
    return DecimalStatus::Ok;
}

double Decimal::ToDouble() const {
    // Through the text form: strtod rounds correctly, repeated division would not.
    double d = 0;
    NumberText::TryParseDouble(ToString(), d);
    return d;
}

std::string Decimal::ToString() const {
    U256 m = U256::From(DA::Mant(*this));
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + m.DivSmall(10)));
    } while (!m.IsZero());
    while (static_cast<int>(digits.size()) <= scale_) digits.insert(digits.begin(), '0');
    if (scale_ > 0) digits.insert(digits.end() - scale_, '.');
    if (negative_) digits.insert(digits.begin(), '-');
    return digits;
}

size_t Decimal::Hash() const {
    // Equal values with different scales must hash alike: hash the value without trailing zeros.
    U256 m = U256::From(DA::Mant(*this));
    int s = scale_;
    while (s > 0) {
        U256 t = m;
        if (t.DivSmall(10) != 0) break;
        m = t;
        --s;
    }
    size_t h = std::hash<uint64_t>()(m.w[0]) ^ (std::hash<uint64_t>()(m.w[1]) * 31) ^ (static_cast<size_t>(s) << 7);
    return negative_ ? ~h : h;
}

}  // namespace engine

#include "exact/real.h"

#include "exact/bound.h"

#include <cfloat>
#include <cmath>

namespace qx::exact {

// One step of an expression. Nodes are handed out as pointers to const, so several values can
// share a subtree without copying it.
struct Node {
    enum class Op { Leaf, Add, Mul, Div, Neg, Sqrt, Tan, Atan };
    Op op = Op::Leaf;
    mpq_class q; // Leaf: q * pi^k
    long k = 0;  //
    // The operands: a leaf has neither, and Neg, Sqrt, Tan and Atan use a alone.
    std::shared_ptr<const Node> a, b;
};

namespace {

using Op = Node::Op;

std::shared_ptr<const Node> leaf(mpq_class q, long k = 0) {
    auto n = std::make_shared<Node>();
    // Comparisons and the root test below rely on lowest terms with a positive denominator, and
    // power can pass a fraction with a negative one.
    q.canonicalize();
    n->q = std::move(q);
    // Zero drops its power of pi, so pi - pi is the rational 0 and isRational holds for it.
    n->k = sgn(n->q) == 0 ? 0 : k;
    return n;
}

std::shared_ptr<const Node> node(Op op, std::shared_ptr<const Node> a,
                                 std::shared_ptr<const Node> b = {}) {
    auto n = std::make_shared<Node>();
    n->op = op;
    n->a = std::move(a);
    n->b = std::move(b);
    return n;
}

bool isLeaf(const Node& n) {
    return n.op == Op::Leaf;
}

// The square root of a non-negative rational when it is rational.
std::optional<mpq_class> rationalRoot(const mpq_class& q) {
    // In lowest terms a fraction is a square only if its numerator and denominator both are: 4/9
    // gives 2/3, while 2/9 gives nothing.
    if (sgn(q) < 0 || !mpz_perfect_square_p(q.get_num_mpz_t()) ||
        !mpz_perfect_square_p(q.get_den_mpz_t()))
        return std::nullopt;
    mpz_class n, d;
    mpz_sqrt(n.get_mpz_t(), q.get_num_mpz_t());
    mpz_sqrt(d.get_mpz_t(), q.get_den_mpz_t());
    return mpq_class(n, d);
}

// Interval arithmetic. Every end is rounded outward, so the interval holds the true value.
void pick(mpfr_ptr lo, mpfr_ptr hi, mpfr_srcptr a, mpfr_srcptr b, mpfr_srcptr c, mpfr_srcptr d) {
    // lo is written before c and d are read, so it must not be the same variable as either of
    // them.
    mpfr_min(lo, a, b, MPFR_RNDD);
    mpfr_min(lo, lo, c, MPFR_RNDD);
    mpfr_min(lo, lo, d, MPFR_RNDD);
    mpfr_max(hi, a, b, MPFR_RNDU);
    mpfr_max(hi, hi, c, MPFR_RNDU);
    mpfr_max(hi, hi, d, MPFR_RNDU);
}

// The signs decide which products of ends are the extremes, so all four are formed: [-2, 3] times
// [-1, 4] gives 2, -8, -3 and 12, hence [-8, 12]. They are computed twice, rounded down for lo and
// up for hi. lo is set while x and y are still needed, so it must not be one of their ends.
void multiply(mpfr_ptr lo, mpfr_ptr hi, const Bound& x, const Bound& y) {
    const mpfr_prec_t p = mpfr_get_prec(lo);
    Bound down(p), up(p);
    mpfr_mul(down.lo, x.lo, y.lo, MPFR_RNDD);
    mpfr_mul(down.hi, x.lo, y.hi, MPFR_RNDD);
    mpfr_mul(up.lo, x.hi, y.lo, MPFR_RNDD);
    mpfr_mul(up.hi, x.hi, y.hi, MPFR_RNDD);
    Bound d(p);
    pick(d.lo, d.hi, down.lo, down.hi, up.lo, up.hi);
    mpfr_set(lo, d.lo, MPFR_RNDD);
    mpfr_mul(down.lo, x.lo, y.lo, MPFR_RNDU);
    mpfr_mul(down.hi, x.lo, y.hi, MPFR_RNDU);
    mpfr_mul(up.lo, x.hi, y.lo, MPFR_RNDU);
    mpfr_mul(up.hi, x.hi, y.hi, MPFR_RNDU);
    pick(d.lo, d.hi, down.lo, down.hi, up.lo, up.hi);
    mpfr_set(hi, d.hi, MPFR_RNDU);
}

// Evaluates the operands first, at the precision of lo, which hi is expected to share. False means
// that no interval was found at this precision; a higher one may still succeed. Operands count as
// independent, so the difference of two equal roots yields a narrow interval around 0, not 0
// itself.
bool bounds(const Node& n, mpfr_ptr lo, mpfr_ptr hi) {
    const mpfr_prec_t p = mpfr_get_prec(lo);
    switch (n.op) {
    case Op::Leaf: {
        Bound q(p);
        mpfr_set_q(q.lo, n.q.get_mpq_t(), MPFR_RNDD);
        mpfr_set_q(q.hi, n.q.get_mpq_t(), MPFR_RNDU);
        if (n.k == 0) {
            mpfr_set(lo, q.lo, MPFR_RNDD);
            mpfr_set(hi, q.hi, MPFR_RNDU);
            return true;
        }
        Bound pi(p);
        mpfr_const_pi(pi.lo, MPFR_RNDD);
        mpfr_const_pi(pi.hi, MPFR_RNDU);
        Bound power(p);
        if (n.k > 0) {
            mpfr_pow_si(power.lo, pi.lo, n.k, MPFR_RNDD);
            mpfr_pow_si(power.hi, pi.hi, n.k, MPFR_RNDU);
        } else { // x^k falls as x grows
            mpfr_pow_si(power.lo, pi.hi, n.k, MPFR_RNDD);
            mpfr_pow_si(power.hi, pi.lo, n.k, MPFR_RNDU);
        }
        multiply(lo, hi, q, power);
        return true;
    }
    case Op::Neg: {
        Bound x(p);
        if (!bounds(*n.a, x.lo, x.hi))
            return false;
        // The ends swap: [2, 3] becomes [-3, -2].
        mpfr_neg(lo, x.hi, MPFR_RNDD);
        mpfr_neg(hi, x.lo, MPFR_RNDU);
        return true;
    }
    case Op::Add: {
        Bound x(p), y(p);
        if (!bounds(*n.a, x.lo, x.hi) || !bounds(*n.b, y.lo, y.hi))
            return false;
        mpfr_add(lo, x.lo, y.lo, MPFR_RNDD);
        mpfr_add(hi, x.hi, y.hi, MPFR_RNDU);
        return true;
    }
    case Op::Mul: {
        Bound x(p), y(p);
        if (!bounds(*n.a, x.lo, x.hi) || !bounds(*n.b, y.lo, y.hi))
            return false;
        multiply(lo, hi, x, y);
        return true;
    }
    case Op::Div: {
        Bound x(p), y(p);
        if (!bounds(*n.a, x.lo, x.hi) || !bounds(*n.b, y.lo, y.hi))
            return false;
        if (mpfr_sgn(y.lo) <= 0 && mpfr_sgn(y.hi) >= 0)
            return false; // the divisor's sign is not known at this precision
        Bound r(p);       // 1/y falls as y grows on either side of zero
        mpfr_ui_div(r.lo, 1, y.hi, MPFR_RNDD);
        mpfr_ui_div(r.hi, 1, y.lo, MPFR_RNDU);
        multiply(lo, hi, x, r);
        return true;
    }
    case Op::Sqrt: {
        Bound x(p);
        if (!bounds(*n.a, x.lo, x.hi) || mpfr_sgn(x.hi) < 0)
            return false;
        // Outward rounding can push the lower end of a tiny or zero operand below 0, where
        // mpfr_sqrt would give NaN. Only an interval that is negative throughout is refused.
        if (mpfr_sgn(x.lo) < 0)
            mpfr_set_zero(x.lo, 1);
        mpfr_sqrt(lo, x.lo, MPFR_RNDD);
        mpfr_sqrt(hi, x.hi, MPFR_RNDU);
        return true;
    }
    case Op::Tan: {
        // tan rises on each branch and a pole between the ends of an interval narrower than
        // 1 leaves tan(lo) above tan(hi) by more than 1: so ends in order mean one branch.
        Bound x(p);
        if (!bounds(*n.a, x.lo, x.hi))
            return false;
        Bound width(p);
        mpfr_sub(width.lo, x.hi, x.lo, MPFR_RNDU);
        // The order test below proves nothing for wide intervals. For [1.5, 1.6] the tangents are
        // about 14.1 and -34.2, out of order, so the pole between them is noticed.
        if (mpfr_cmp_ui(width.lo, 1) >= 0)
            return false;
        mpfr_tan(lo, x.lo, MPFR_RNDD);
        mpfr_tan(hi, x.hi, MPFR_RNDU);
        return mpfr_cmp(lo, hi) <= 0 && mpfr_number_p(lo) && mpfr_number_p(hi);
    }
    case Op::Atan: {
        Bound x(p);
        if (!bounds(*n.a, x.lo, x.hi))
            return false;
        // The arctangent rises over the whole line, so the ends map to the ends.
        mpfr_atan(lo, x.lo, MPFR_RNDD);
        mpfr_atan(hi, x.hi, MPFR_RNDU);
        return true;
    }
    }
    return false;
}

QString rationalText(const mpq_class& q) {
    return QString::fromStdString(q.get_str());
}

// Writes the tree with enough parentheses to keep its structure. Real::parse reads pi and sqrt but
// has no tan or atan, so text holding those two cannot be read back.
QString text(const Node& n) {
    switch (n.op) {
    case Op::Leaf: {
        if (n.k == 0)
            return rationalText(n.q);
        const QString pi = n.k == 1 || n.k == -1 ? QStringLiteral("pi")
                                                 : QStringLiteral("pi^%1").arg(std::labs(n.k));
        const mpz_class& num = n.q.get_num();
        const mpz_class& den = n.q.get_den();
        QString s;
        // 3/4 * pi is written 3*pi/4, and a factor of 1 is left out.
        if (n.k > 0) {
            if (num == 1)
                s = pi;
            else if (num == -1)
                s = QStringLiteral("-") + pi;
            else
                s = QString::fromStdString(num.get_str()) + QStringLiteral("*") + pi;
            if (den != 1)
                s += QStringLiteral("/") + QString::fromStdString(den.get_str());
        } else {
            // A negative power goes into the denominator: 3/4 * pi^-2 is 3/(4*pi^2). Without the
            // parentheses it would read as 3/4 times pi^2.
            s = QString::fromStdString(num.get_str()) + QStringLiteral("/");
            s += den == 1
                     ? pi
                     : QStringLiteral("(%1*%2)").arg(QString::fromStdString(den.get_str()), pi);
        }
        return s;
    }
    case Op::Neg:
        return QStringLiteral("-(%1)").arg(text(*n.a));
    case Op::Add:
        return QStringLiteral("(%1+%2)").arg(text(*n.a), text(*n.b));
    case Op::Mul:
        return QStringLiteral("(%1)*(%2)").arg(text(*n.a), text(*n.b));
    case Op::Div:
        return QStringLiteral("(%1)/(%2)").arg(text(*n.a), text(*n.b));
    case Op::Sqrt:
        return QStringLiteral("sqrt(%1)").arg(text(*n.a));
    case Op::Tan:
        return QStringLiteral("tan(%1)").arg(text(*n.a));
    case Op::Atan:
        return QStringLiteral("atan(%1)").arg(text(*n.a));
    }
    return {};
}

} // namespace

Real::Real() : node_(leaf(0)) {}
Real::Real(long value) : node_(leaf(value)) {}
Real::Real(const mpq_class& q) : node_(leaf(q)) {}

std::optional<Real> Real::fromDouble(double d) {
    // mpq_set_d needs a finite number. The result is the double's own value, so 0.1 becomes
    // 3602879701896397/36028797018963968 and not 1/10.
    if (!std::isfinite(d))
        return std::nullopt;
    mpq_class q;
    mpq_set_d(q.get_mpq_t(), d); // exact: every finite double is a dyadic rational
    return Real(q);
}

Real Real::pi() {
    return Real(leaf(1, 1));
}

bool Real::isRational() const {
    return isLeaf(*node_) && node_->k == 0;
}
const mpq_class& Real::rational() const {
    // Meaningful only when isRational() holds: a pi leaf would lose its power here, and an inner
    // node has an unused q of 0.
    return node_->q;
}
bool Real::isZero() const {
    // Looks at the form, not the value: an expression that happens to equal 0, such as sqrt(2) -
    // sqrt(2), is not recognized.
    return isLeaf(*node_) && sgn(node_->q) == 0;
}
bool Real::isQPiPower() const {
    return isLeaf(*node_);
}
long Real::piPower() const {
    return node_->k;
}
const mpq_class& Real::coefficient() const {
    return node_->q;
}

Real Real::operator-() const {
    if (isLeaf(*node_))
        return Real(leaf(-node_->q, node_->k));
    // A double negation returns the original operand, so repeated sign changes do not deepen the
    // tree.
    if (node_->op == Op::Neg)
        return Real(node_->a);
    return Real(node(Op::Neg, node_));
}

Real operator+(const Real& a, const Real& b) {
    // Zero has k = 0, so without these two tests 0 + pi would become an Add node.
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    // Only equal powers of pi combine: 2*pi + 3*pi is 5*pi, but pi + 1 stays a node.
    if (isLeaf(*a.node_) && isLeaf(*b.node_) && a.node_->k == b.node_->k)
        return Real(leaf(a.node_->q + b.node_->q, a.node_->k));
    return Real(node(Op::Add, a.node_, b.node_));
}

Real operator-(const Real& a, const Real& b) {
    return a + (-b);
}

Real operator*(const Real& a, const Real& b) {
    if (a.isZero() || b.isZero())
        return Real();
    // The powers of pi add up, so 2*pi times 3/pi is the rational 6.
    if (isLeaf(*a.node_) && isLeaf(*b.node_))
        return Real(leaf(a.node_->q * b.node_->q, a.node_->k + b.node_->k));
    if (a.isRational() && a.rational() == 1)
        return b;
    if (b.isRational() && b.rational() == 1)
        return a;
    return Real(node(Op::Mul, a.node_, b.node_));
}

Real operator/(const Real& a, const Real& b) {
    if (a.isZero())
        return Real();
    // b must not be zero, since GMP cannot divide by it; convert and the parser test isZero()
    // before they divide.
    if (isLeaf(*a.node_) && isLeaf(*b.node_))
        return Real(leaf(a.node_->q / b.node_->q, a.node_->k - b.node_->k));
    if (b.isRational() && b.rational() == 1)
        return a;
    return Real(node(Op::Div, a.node_, b.node_));
}

Real Real::reciprocal() const {
    return Real(1) / *this;
}

Real Real::power(long exponent) const {
    if (isLeaf(*node_)) {
        mpz_class num, den;
        const unsigned long e = std::labs(exponent);
        mpz_pow_ui(num.get_mpz_t(), node_->q.get_num_mpz_t(), e);
        mpz_pow_ui(den.get_mpz_t(), node_->q.get_den_mpz_t(), e);
        // A negative exponent swaps numerator and denominator: (2/3)^-2 is 9/4. A zero base would
        // put 0 in the denominator, so the parser refuses that case before calling.
        mpq_class q = exponent >= 0 ? mpq_class(num, den) : mpq_class(den, num);
        return Real(leaf(q, node_->k * exponent));
    }
    // Other expressions are multiplied out, giving a chain as long as the exponent that bounds
    // walks in full. The parser therefore limits these exponents to 64.
    Real r(1);
    for (long i = 0; i < std::labs(exponent); ++i)
        r = r * *this;
    return exponent >= 0 ? r : r.reciprocal();
}

Real Real::sqrt(const Real& x) {
    // An even power of pi halves exactly, so sqrt(4*pi^2) is 2*pi. With an odd power, as in
    // sqrt(pi), the root stays a node.
    if (isLeaf(*x.node_) && x.node_->k % 2 == 0)
        if (auto root = rationalRoot(x.node_->q))
            return Real(leaf(*root, x.node_->k / 2));
    return Real(node(Op::Sqrt, x.node_));
}

std::optional<Real> Real::tan(const Real& x) {
    if (x.isZero())
        return Real();
    if (isLeaf(*x.node_) && x.node_->k == 1) {
        // tan(q pi) has the period 1 in q: rational at q = 0, 1/4, 3/4 (Niven), a pole at 1/2.
        mpz_class whole;
        // Rounding down puts r in [0, 1) for negative angles too: -1/4 leaves 3/4 and gives -1,
        // and 5/4 leaves 1/4 and gives 1.
        mpz_fdiv_q(whole.get_mpz_t(), x.node_->q.get_num_mpz_t(), x.node_->q.get_den_mpz_t());
        const mpq_class r = x.node_->q - mpq_class(whole);
        if (r == 0)
            return Real();
        if (r == mpq_class(1, 4))
            return Real(1);
        if (r == mpq_class(1, 2))
            return std::nullopt;
        if (r == mpq_class(3, 4))
            return Real(-1);
    }
    return Real(node(Op::Tan, x.node_));
}

Real Real::atan(const Real& x) {
    if (x.isZero())
        return Real();
    // Folding to a multiple of pi lets the pi cancel later: 1/4 * pi times 180/pi is exactly 45.
    if (x.isRational() && (x.rational() == 1 || x.rational() == -1))
        return Real(leaf(mpq_class(x.rational() / 4), 1));
    return Real(node(Op::Atan, x.node_));
}

bool Real::bounds(mpfr_ptr lo, mpfr_ptr hi) const {
    // The qualified name is needed because the member bounds hides the function that walks the
    // nodes.
    return qx::exact::bounds(*node_, lo, hi);
}

std::optional<int> Real::sign() const {
    // Every power of pi is positive, so q alone decides.
    if (isLeaf(*node_))
        return sgn(node_->q);
    for (mpfr_prec_t p = 64; p <= kMaxPrecision; p *= 2) {
        Bound b(p);
        if (!bounds(b.lo, b.hi))
            continue;
        if (mpfr_sgn(b.lo) > 0)
            return 1;
        if (mpfr_sgn(b.hi) < 0)
            return -1;
    }
    // Reached when the interval never leaves 0, as for an expression whose value is 0 without
    // being a leaf.
    return std::nullopt;
}

std::optional<double> Real::toDouble() const {
    if (isZero())
        return 0.0;
    // Rounded once from the value to 53 bits: for a rational at once; for any other value the
    // ends of ever narrower intervals until both round to the same double. MPFR's exponent
    // range is far wider than a double's, so no second rounding follows.
    std::optional<double> d;
    if (isRational()) {
        mpfr_t x;
        mpfr_init2(x, DBL_MANT_DIG);
        // This is the one rounding; x has a double's 53 bits, so the call below passes it on
        // unchanged.
        mpfr_set_q(x, node_->q.get_mpq_t(), MPFR_RNDN);
        d = mpfr_get_d(x, MPFR_RNDN);
        mpfr_clear(x);
    } else {
        for (mpfr_prec_t p = 96; p <= kMaxPrecision && !d; p *= 2) {
            Bound b(p);
            if (!bounds(b.lo, b.hi))
                continue;
            Bound r(DBL_MANT_DIG);
            // Both ends are rounded to nearest here, not outward. If they meet, every value
            // between them rounds to that double as well.
            mpfr_set(r.lo, b.lo, MPFR_RNDN);
            mpfr_set(r.hi, b.hi, MPFR_RNDN);
            if (mpfr_equal_p(r.lo, r.hi))
                d = mpfr_get_d(r.lo, MPFR_RNDN);
        }
    }
    // Below DBL_MIN a double has fewer than 53 bits and would need a second rounding, so such
    // values give nothing, like those too large for a double. An exact zero was answered at the
    // top.
    if (!d || !std::isfinite(*d) || std::fabs(*d) < DBL_MIN)
        return std::nullopt;
    return d;
}

QString Real::toString() const {
    return text(*node_);
}

} // namespace qx::exact

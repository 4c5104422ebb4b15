#!/usr/bin/env python3
"""Writes decimal_cases.txt: random operations on 96-bit decimals with results
computed exactly (fractions) and rounded half to even to the largest scale <= 28
that fits in 96 bits. decimal_cases_test.cpp checks the decimal type against it.

The first 3000 lines give the plain text of the value. The lines after them have
five fields and give the result at its exact scale (trailing zeros kept) and, for
products and quotients, whether rounding changed the exact value ("rounded" or
"exact"; "." otherwise). Their operands are written at their scale too, and they
aim at the rounding paths: full-width magnitudes, products that drop 1 to 38
digits, ties exactly at the rounding point, results at the 96-bit limit, sums of
very different scales, quotients by powers of 2 and 5, long digit texts.

    python3 decimal_cases.py > decimal_cases.txt
"""
import random
from decimal import Decimal
from fractions import Fraction

MAX = 2**96 - 1


def round_half_even(f):
    q, r = divmod(abs(f.numerator), f.denominator)
    if 2 * r > f.denominator or (2 * r == f.denominator and q % 2 == 1):
        q += 1
    return q if f >= 0 else -q


def text(q, s):
    if q == 0:
        return "0"
    sign = "-" if q < 0 else ""
    digits = str(abs(q)).rjust(s + 1, "0")
    whole, frac = digits[: len(digits) - s], digits[len(digits) - s:].rstrip("0")
    return sign + whole + ("." + frac if frac else "")


def to_decimal(f):
    for s in range(28, -1, -1):
        q = round_half_even(f * 10**s)
        if abs(q) <= MAX:
            return text(q, s)
    return "overflow"


def operand(rng):
    bits = rng.choice([0, 1, 3, 10, 20, 32, 40, 53, 63, 64, 65, 80, 90, 95, 96, 96, 96])
    m = rng.getrandbits(bits) if bits else 0
    if rng.random() < 0.3:
        m = rng.choice([5, 15, 25, 125, 2, 4, 8, 3, 7, 55, 45, 65, 1, 10, 100]) * 10 ** rng.randint(0, 5)
    if rng.random() < 0.05:
        m = MAX
    s = rng.choice([0, 1, 2, 28]) if rng.random() < 0.3 else rng.randint(0, 28)
    if rng.random() < 0.5:
        m = -m
    return text(m, s), Fraction(m, 10**s)


def number_text(rng, digits, exp_low, exp_high):
    """The digits with a point somewhere (mostly), an exponent (sometimes) and a
    sign (half the time)."""
    point = rng.randint(0, len(digits))
    t = digits[:point] + "." + digits[point:] if rng.random() < 0.8 else digits
    if rng.random() < 0.3:
        t += "E" + str(rng.randint(exp_low, exp_high))
    if rng.random() < 0.5:
        t = "-" + t
    return t


def main():
    rng = random.Random(2)
    for _ in range(2500):
        op = rng.choice("+-*/")
        (a, fa), (b, fb) = operand(rng), operand(rng)
        if op == "+":
            r = to_decimal(fa + fb)
        elif op == "-":
            r = to_decimal(fa - fb)
        elif op == "*":
            r = to_decimal(fa * fb)
        else:
            r = "division-by-zero" if fb == 0 else to_decimal(fa / fb)
        print(a, op, b, r)
    for _ in range(500):
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 40)))
        t = number_text(rng, digits, -40, 30)
        print(t, "=", "-", to_decimal(Fraction(Decimal(t))))
    scaled_cases(rng, 6000)
    parse_cases(rng, 1500)


def scaled_text(q, s):
    """q / 10^s with exactly s fraction digits."""
    sign = "-" if q < 0 else ""
    digits = str(abs(q)).rjust(s + 1, "0")
    whole, frac = digits[: len(digits) - s], digits[len(digits) - s:]
    return sign + whole + ("." + frac if frac else "")


def fit(f, top):
    """f rounded half to even to the largest scale <= top (and <= 28) that fits in
    96 bits: (magnitude with sign, scale), or None on overflow."""
    for s in range(min(top, 28), -1, -1):
        q = round_half_even(f * 10**s)
        if abs(q) <= MAX:
            return q, s
    return None


def result(f, top, flag):
    r = fit(f, top)
    if r is None:
        return "overflow ."
    q, s = r
    text = scaled_text(q, s) if q != 0 else scaled_text(0, s)
    if not flag:
        return text + " ."
    return text + (" exact" if Fraction(q, 10**s) == f else " rounded")


MAX_TIMES_POW10 = [(2**128 - 1) // 10**j for j in range(20)]


def quotient_scale(ma, sa, mb, sb):
    """The scale at which the long division of the magnitudes stops: digits come
    in steps (up to 19 for a 64-bit divisor while q * 10^j stays within 128 bits,
    9 for a wider one) until 28 decimals, an exact quotient or more than 96 bits;
    None on overflow."""
    scale = sa - sb
    q, r = divmod(ma, mb)
    while True:
        if scale < 0:
            if q > MAX:
                return None
        elif r == 0 or scale >= 28 or q > MAX:
            return scale
        want = (0 if r == 0 else 28) - scale
        if mb < 2**64:
            j = min(19, want)
            while q > MAX_TIMES_POW10[j]:
                j -= 1
        else:
            j = min(9, want)
        d, r = divmod(r * 10**j, mb)
        q = q * 10**j + d
        scale += j


def scaled_operand(rng):
    kind = rng.randrange(10)
    if kind == 0:
        m = MAX - rng.randrange(3)
    elif kind == 1:
        m = 10 ** rng.randint(0, 28) + rng.randint(-1, 1)
    elif kind == 2:
        m = rng.choice([5, 15, 25, 125, 2, 4, 8, 3, 7, 55, 45, 65, 1]) * 10 ** rng.randint(0, 26)
    elif kind == 3:
        m = 5 ** rng.randint(0, 41)
    elif kind == 4:
        m = 2 ** rng.randint(0, 95)
    elif kind == 5:
        m = 10**27 + rng.getrandbits(80)  # 27 to 28 digits, as deviations are
    elif kind == 6:
        m = rng.getrandbits(rng.randint(0, 96)) // 10 ** rng.randint(0, 19) * 10 ** rng.randint(0, 19)
    else:
        m = rng.getrandbits(96 if rng.random() < 0.4 else rng.randint(0, 96))
    m = max(0, min(m, MAX))
    s = rng.choice([0, 28, rng.randint(20, 28)]) if rng.random() < 0.4 else rng.randint(0, 28)
    if m == 0:
        s = 0  # "0.000" reads as 0
    return m, s, rng.random() < 0.5


def tie_pair(rng):
    """5^e and 2^(e-1) times an odd number: the product ends in 5 followed by e-1
    zeros, a tie wherever exactly e digits go."""
    e = rng.randint(1, 41)
    r = rng.getrandbits(rng.randint(1, 97 - e)) | 1
    b = min(MAX, (r << (e - 1)) + rng.choice([0, 0, 0, -1, 1]))
    return 5**e, max(b, 0)


def scaled_cases(rng, count):
    for _ in range(count):
        (ma, sa, na), (mb, sb, nb) = scaled_operand(rng), scaled_operand(rng)
        mode = rng.randrange(8)
        op = rng.choice("+-*/")
        if mode == 0:
            ma, mb = tie_pair(rng)
            op = "*"
        elif mode == 1:
            mb = min(MAX, 2 ** rng.randint(0, 60) * 5 ** rng.randint(0, 30))
            op = "/"
        if ma == 0:
            sa = 0
        if mb == 0:
            sb = 0
        a, b = scaled_text(-ma if na else ma, sa), scaled_text(-mb if nb else mb, sb)
        fa, fb = Fraction(-ma if na else ma, 10**sa), Fraction(-mb if nb else mb, 10**sb)
        if op in "+-":
            fb2 = fb if op == "+" else -fb
            if mb == 0:
                r = result(fa, sa, False)
            elif ma == 0:
                r = result(fb2, sb, False)
            else:
                r = result(fa + fb2, max(sa, sb), False)
        elif op == "*":
            r = result(fa * fb, sa + sb, True)
        elif mb == 0:
            r = "division-by-zero ."
        elif ma == 0:
            r = "0 exact"
        else:
            s = quotient_scale(ma, sa, mb, sb)
            r = "overflow ." if s is None else result(fa / fb, s, True)
        print(a, op, b, r)


def parse_scale(t):
    """The scale the reader gives the text before rounding: 30 significant digits
    are kept; None when it overflows at once."""
    body, _, exp = t.replace("e", "E").partition("E")
    body = body.lstrip("+-")
    whole, _, frac = body.partition(".")
    digits = (whole + frac).lstrip("0")
    dropped = max(0, len(digits) - 30)
    return len(frac) - (int(exp) if exp else 0) - dropped, dropped


def parse_cases(rng, count):
    for _ in range(count):
        n = rng.randint(1, 45)
        zeros = rng.randint(0, 30) if rng.random() < 0.3 else 0
        digits = "".join("0" if i < zeros else rng.choice("0123456789") for i in range(n))
        if rng.random() < 0.2:
            digits += "0" * rng.randint(1, 20)
        if rng.random() < 0.2:
            digits = digits[:-1] + "5" + "0" * rng.randint(0, 5)
        t = number_text(rng, digits, -60, 40)
        f = Fraction(Decimal(t))
        scale, dropped = parse_scale(t)
        if f == 0:
            r = "0 ."
        elif scale < 0 and (scale < -30 or dropped != 0):
            r = "overflow ."
        elif scale > 28 + 62:
            r = "0 ."
        else:
            r = result(f, max(scale, 0), False)
        print(t, "=", "-", r)


if __name__ == "__main__":
    main()

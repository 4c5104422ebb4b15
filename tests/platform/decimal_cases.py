#!/usr/bin/env python3
"""Writes decimal_cases.txt: random operations on 96-bit decimals with results
computed exactly (fractions) and rounded half to even to the largest scale <= 28
that fits in 96 bits. decimal_cases_test.cpp checks the decimal type against it.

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
        point = rng.randint(0, len(digits))
        t = digits[:point] + "." + digits[point:] if rng.random() < 0.8 else digits
        if rng.random() < 0.3:
            t += "E" + str(rng.randint(-40, 30))
        if rng.random() < 0.5:
            t = "-" + t
        print(t, "=", "-", to_decimal(Fraction(Decimal(t))))


if __name__ == "__main__":
    main()

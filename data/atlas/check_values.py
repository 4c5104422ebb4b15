#!/usr/bin/env python3
"""Check values of the shipped formulas, worked out here with Python's math
module independently of the program: each line prints the inputs and the
expected outputs as they stand after "检验 =" in the module texts.
Angles given as packed degrees (117.4515857 is 117°45'15.857") are converted
here; results are rounded to 8 decimals like the atlas's output statements."""
import math

def packed_to_deg(p):
    sign = -1 if p < 0 else 1
    p = abs(p)
    d = int(p)
    rest = round((p - d) * 100, 10)
    m = int(rest)
    s = (rest - m) * 100
    return sign * (d + m / 60 + s / 3600)

def deg_to_packed(x):
    sign = -1 if x < 0 else 1
    x = abs(x)
    d = int(x)
    m = int((x - d) * 60)
    s = ((x - d) * 60 - m) * 60
    return sign * (d + m / 100 + s / 10000)

def f(v, places=8):
    t = f"{v:.{places}f}".rstrip("0").rstrip(".")
    return "0" if t in ("-0", "") else t

def show(name, inputs, outputs):
    ins = "; ".join(f"{k}={v}" for k, v in inputs)
    outs = "; ".join(f"{k} = {f(v)}" if k else f(v) for k, v in outputs)
    print(f"{name}: 检验 = {ins} => {outs}")

rad, sin, cos, tan, atan, sqrt, pi = math.radians, math.sin, math.cos, math.tan, math.atan, math.sqrt, math.pi

# Quadratic equation
for a, b, c in [(1, -3, 2), (1, 2, 5), (2, 1, -1)]:
    d = b * b - 4 * a * c
    p, q = -b / (2 * a), sqrt(abs(d)) / (2 * a)
    s, t = (q, 0) if d >= 0 else (0, q)
    show("ShuXue0100001", [("X", a), ("Y", b), ("Z", c)], [("D", d), ("X1", p + s), ("X2", p - s), ("IM", t)])
show("ShuXue0100002", [], [("PHI", (1 + sqrt(5)) / 2), ("R", (sqrt(5) - 1) / 2)])
# Law of cosines, degrees
for a, b, C in [(3, 4, 90), (7, 9, 50)]:
    c = sqrt(a * a + b * b - 2 * a * b * cos(rad(C)))
    A = math.degrees(math.acos((b * b + c * c - a * a) / (2 * b * c)))
    show("ShuXue0200001", [("X", a), ("Y", b), ("Z", C)],
         [("C", c), ("A", A), ("B", 180 - C - A), ("S", a * b * sin(rad(C)) / 2)])
# Geometric series
for a1, q, n in [(2, 3, 5), (5, 1, 4), (1, 0.5, 10)]:
    sn = a1 * n if q == 1 else a1 * (1 - q ** n) / (1 - q)
    show("ShuXue0300001", [("X", a1), ("Y", q), ("Z", n)], [("AN", a1 * q ** (n - 1)), ("SN", sn)])
# Standard normal probability between two limits
for a, b in [(-1, 1), (0, 1.96)]:
    p = (math.erf(b / sqrt(2)) - math.erf(a / sqrt(2))) / 2
    print(f"ShuXue0400001: 检验 = X={a}; Y={b}; 小数=6 => P = {p:.6f}")
# Heron
for a, b, c in [(3, 4, 5), (5, 6, 7)]:
    s = (a + b + c) / 2
    show("JiHe0100001", [("X", a), ("Y", b), ("Z", c)], [("S", s), ("AREA", sqrt(s * (s - a) * (s - b) * (s - c)))])
# Sector and segment, radians
for r, th in [(10, 1), (2.5, 2.0943951)]:
    show("JiHe0100002", [("X", r), ("Y", th)],
         [("L", r * th), ("C", 2 * r * sin(th / 2)), ("S", r * r * th / 2), ("SG", r * r * (th - sin(th)) / 2)])
# Frustum of a cone
for R, r, h in [(3, 2, 4), (1.5, 0.8, 2.2)]:
    l = sqrt((R - r) ** 2 + h * h)
    show("JiHe0200001", [("X", R), ("Y", r), ("Z", h)],
         [("V", pi * h * (R * R + R * r + r * r) / 3), ("L", l), ("SL", pi * (R + r) * l)])
# Cone surface and development angle
for r, h in [(3, 4), (1.2, 2.5)]:
    l = sqrt(r * r + h * h)
    show("JiHe0300001", [("X", r), ("Y", h)],
         [("L", l), ("SL", pi * r * l), ("ST", pi * r * (r + l)), ("THETA", 360 * r / l)])
# Forward coordinates, packed bearing
for xa, ya, al, d in [(1000, 2000, "30", 100), (3456.789, 5678.123, "135.3015", 234.567)]:
    a = rad(packed_to_deg(float(al)))
    show("CeLiang0100001", [("X", xa), ("Y", ya), ("Z", al), ("M", d)],
         [("XB", xa + d * cos(a)), ("YB", ya + d * sin(a))])
# Inverse coordinates, decimal degrees
for xa, ya, xb, yb in [(0, 0, 3, 4), (0, 0, -100, -100), (0, 0, -50, 0), (500, 500, 400, 620)]:
    dx, dy = xb - xa, yb - ya
    az = math.degrees(math.atan2(dy, dx)) % 360
    show("CeLiang0100002", [("X", xa), ("Y", ya), ("Z", xb), ("M", yb)],
         [("D", math.hypot(dx, dy)), ("A", az), ("DMS", deg_to_packed(az))])
# Trigonometric levelling
for d, al, i, v, ha, k, R in [(1000, "2.3", 1.5, 2.0, 100, 0.14, 6371000), (2350.5, "-1.1530", 1.45, 1.8, 512.3, 0.13, 6371000)]:
    fcr = (1 - k) * d * d / (2 * R)
    h = d * tan(rad(packed_to_deg(float(al)))) + i - v + fcr
    show("CeLiang0200001", [("X", d), ("Y", al), ("Z", i), ("M", v), ("N", ha), ("A", k), ("B", R)],
         [("F", fcr), ("H", h), ("HB", ha + h)])
# Circular curve elements, packed deflection
for R, al in [(500, "30.3"), (800, "12.2436")]:
    a = packed_to_deg(float(al))
    T = R * tan(rad(a / 2))
    L = pi * R * a / 180
    show("CeLiang0300001", [("X", R), ("Y", al)],
         [("T", T), ("L", L), ("E", R * (1 / cos(rad(a / 2)) - 1)), ("J", 2 * T - L)])
# Weighted mean
show("CeLiang0400001", [("X", 10.5), ("Y", 10.7), ("Z", 10.6), ("A", 1), ("B", 2), ("C", 1)],
     [("PSUM", 4), ("MEAN", (10.5 + 21.4 + 10.6) / 4)])
show("CeLiang0400001", [("X", 20.2), ("A", 1), ("U", "20.1, 20.3"), ("V", "2, 3")],
     [("PSUM", 6), ("MEAN", (20.2 + 40.2 + 60.9) / 6)])
# Mean and standard errors of equal-weight observations
for obs in [[1, 2, 3, 4], [125.431, 125.437, 125.428, 125.433, 125.436]]:
    n = len(obs)
    mean = sum(obs) / n
    m = sqrt(sum((x - mean) ** 2 for x in obs) / (n - 1))
    show("CeLiang0400002", [("U", ", ".join(str(x) for x in obs))], [("N", n), ("MEAN", mean), ("M", m), ("MX", m / sqrt(n))])
# Inclined plane, degrees
for G, th, mu in [(1000, 30, 0.2), (250, 12.5, 0.35)]:
    t = rad(th)
    show("LiXue0100001", [("X", G), ("Y", th), ("Z", mu)],
         [("N", G * cos(t)), ("GT", G * sin(t)), ("F", mu * G * cos(t)), ("P", G * (sin(t) + mu * cos(t)))])
# Simply supported beam under a uniform load
for q, L, E, I in [(10, 6, "2.06E8", "8E-5"), (25, 4.5, "3E7", "0.0054")]:
    e, i = float(E), float(I)
    show("LiXue0200001", [("X", q), ("Y", L), ("A", E), ("B", I)],
         [("M", q * L * L / 8), ("V", q * L / 2), ("F", 5 * q * L ** 4 / (384 * e * i) * 1000)])
# Rankine active earth pressure
for g, H, phi, c in [(18, 6, 30, 0), (18, 6, 30, 10), (19.5, 8, 24, 12)]:
    K = tan(rad(45 - phi / 2)) ** 2
    pa = g * H * K - 2 * c * sqrt(K)
    z0 = 2 * c / (g * sqrt(K))
    show("LiXue0300001", [("X", g), ("Y", H), ("Z", phi), ("M", c)],
         [("KA", K), ("PA", pa), ("Z0", z0), ("EA", pa * (H - z0) / 2)])
# Apparent dip, packed
for al, om in [("45", "30"), ("62.1530", "48.3")]:
    b = math.degrees(atan(tan(rad(packed_to_deg(float(al)))) * sin(rad(packed_to_deg(float(om))))))
    show("DiZhi0100001", [("X", al), ("Y", om)], [("BETA", deg_to_packed(b))])
# True dip and thickness, packed
for be, om, L in [("30", "60", 10), ("25.3", "41.15", 36.8)]:
    w = rad(packed_to_deg(float(om)))
    a = atan(tan(rad(packed_to_deg(float(be)))) / sin(w))
    show("DiZhi0700001", [("X", be), ("Y", om), ("Z", L)],
         [("ALPHA", deg_to_packed(math.degrees(a))), ("H", L * sin(w) * sin(a)), ("HV", L * sin(w) * tan(a))])
# Ore reserve of a block
for S, m, d, c in [(12500, 3.2, 2.8, 1.25), (8460.5, 1.85, 3.1, 0.42)]:
    show("DiZhi0300001", [("X", S), ("Y", m), ("Z", d), ("M", c)],
         [("V", S * m), ("Q", S * m * d), ("P", S * m * d * c / 100)])
# Borehole segment, packed
for L, th, az in [(50, "5.3", "120"), (37.5, "12.1545", "247.303")]:
    t, z = rad(packed_to_deg(float(th))), rad(packed_to_deg(float(az)))
    show("DiZhi0400001", [("X", L), ("Y", th), ("Z", az)],
         [("H", L * cos(t)), ("DX", L * sin(t) * cos(z)), ("DY", L * sin(t) * sin(z))])
# Projectile, degrees
for v0, th, g in [(20, 45, 9.80665), (35, 30, 9.8)]:
    t = rad(th)
    show("WuLi0100001", [("X", v0), ("Y", th), ("Z", g)],
         [("T", 2 * v0 * sin(t) / g), ("HMAX", (v0 * sin(t)) ** 2 / (2 * g)), ("R", v0 * v0 * sin(2 * t) / g)])
# Ideal gas
for p, V, t in [(101.325, 1, 0), (250, 0.05, 35)]:
    n = p * 1000 * V / (8.314462618 * (t + 273.15))
    show("WuLi0200001", [("X", p), ("Y", V), ("Z", t)], [("N", n), ("M", n * 28.9647 / 1000)])
# Resistors
for rs in [[10, 20, 30], [4.7, 10, 22, 47]]:
    show("WuLi0300001", [("U", ", ".join(str(r) for r in rs))], [("RS", sum(rs)), ("RP", 1 / sum(1 / r for r in rs))])
# Darcy-Weisbach
for lam, L, d, v in [(0.02, 1000, 0.5, 2), (0.025, 350, 0.3, 1.4)]:
    show("ShuiLi0100001", [("X", lam), ("Y", L), ("Z", d), ("M", v)],
         [("HF", lam * L / d * v * v / (2 * 9.80665)), ("Q", v * pi * d * d / 4)])
# Manning, trapezoidal channel
for b, h, m, n, i in [(2, 1, 1.5, 0.025, 0.001), (5, 1.8, 0, 0.014, 0.0004)]:
    A = (b + m * h) * h
    P = b + 2 * h * sqrt(1 + m * m)
    R = A / P
    V = R ** (2 / 3) * sqrt(i) / n
    show("ShuiLi0200001", [("X", b), ("Y", h), ("Z", m), ("M", n), ("N", i)],
         [("A", A), ("R", R), ("V", V), ("Q", A * V)])
# Compound interest
for P, i, n in [(10000, 5, 10), (2500, 3.6, 7)]:
    show("JingJi0100001", [("X", P), ("Y", i), ("Z", n)], [("F", P * (1 + i / 100) ** n), ("PV", P / (1 + i / 100) ** n)])
# Level payments
for P, y, years in [(1000000, 4.9, 30), (200000, 6, 5)]:
    r, N = y / 1200, years * 12
    A = P * r * (1 + r) ** N / ((1 + r) ** N - 1)
    show("JingJi0100002", [("X", P), ("Y", y), ("Z", years)], [("PAY", A), ("TOTAL", A * N), ("INTR", A * N - P)])
# Depreciation
for C, S, n, k in [(100000, 5000, 5, 2), (48000, 3000, 8, 3)]:
    show("JingJi0200001", [("X", C), ("Y", S), ("Z", n), ("M", k)],
         [("SL", (C - S) / n), ("DDB", C * (1 - 2 / n) ** (k - 1) * 2 / n), ("SYD", (C - S) * (n - k + 1) / (n * (n + 1) / 2))])
# The user's module: examples
show("ZiBian0100001", [("X", 3), ("Y", 4)], [("S", 7), ("P", 12)])
for kg, cm in [(70, 175), (50, 172), (92, 178)]:
    b = kg / (cm / 100) ** 2
    show("ZiBian0100002", [("X", kg), ("Y", cm)], [("BMI", b), ("LEVEL", 0 if b < 18.5 else 1 if b < 24 else 2)])
show("ZiBian0100003", [("X", 100)], [("F", 212), ("K", 373.15)])
show("ZiBian0100003", [("X", -40)], [("F", -40), ("K", 233.15)])

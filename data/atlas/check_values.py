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
    if isinstance(v, str):
        return v  # an output without a value, as the page names it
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
# Heron
for a, b, c in [(3, 4, 5), (5, 6, 7)]:
    s = (a + b + c) / 2
    show("JiHe0100001", [("X", a), ("Y", b), ("Z", c)], [("S", s), ("AREA", sqrt(s * (s - a) * (s - b) * (s - c)))])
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
# Rankine active earth pressure: the pressure triangle below the tension crack
# (none when the crack is deeper than the wall)
for g, H, phi, c in [(18, 6, 30, 0), (18, 6, 30, 10), (19.5, 8, 24, 12), (18, 1, 30, 10)]:
    K = tan(rad(45 - phi / 2)) ** 2
    pa = g * H * K - 2 * c * sqrt(K)
    z0 = 2 * c / (g * sqrt(K))
    show("LiXue0300001", [("X", g), ("Y", H), ("Z", phi), ("M", c)],
         [("KA", K), ("PA", pa), ("Z0", z0), ("EA", max(pa, 0) * max(H - z0, 0) / 2)])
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
# Ore reserve of a block: a horizontal projection with the vertical thickness
# m / cos(dip)
for S, m, d, c, dip in [(12500, 3.2, 2.8, 1.25, 0), (8460.5, 1.85, 3.1, 0.42, 0), (12500, 3.2, 2.8, 1.25, 40)]:
    v = S * m / cos(rad(dip))
    show("DiZhi0300001", [("X", S), ("Y", m), ("Z", d), ("M", c), ("N", dip)],
         [("V", v), ("Q", v * d), ("P", v * d * c / 100)])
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
# The user's module: examples
show("ZiBian0100001", [("X", 3), ("Y", 4)], [("S", 7), ("P", 12)])
for kg, cm in [(70, 175), (50, 172), (92, 178)]:
    b = kg / (cm / 100) ** 2
    show("ZiBian0100002", [("X", kg), ("Y", cm)], [("BMI", b), ("LEVEL", 0 if b < 18.5 else 1 if b < 24 else 2)])
show("ZiBian0100003", [("X", 100)], [("F", 212), ("K", 373.15)])
show("ZiBian0100003", [("X", -40)], [("F", -40), ("K", 233.15)])

# ---------------------------------------------------------------------------
# Mathematics
# Two linear equations: the first solved for x, put into the second (a
# singular system has no unique solution and is refused)
for a1, b1, c1, a2, b2, c2 in [(2, 3, 8, 1, -1, -1), (3.2, -1.5, 4.1, 0.7, 2.3, 5.6), (1, 1, 1, 1, -1, 3)]:
    det = a1 * b2 - b1 * a2
    y = (c2 - a2 * c1 / a1) / (b2 - a2 * b1 / a1)
    x = (c1 - b1 * y) / a1
    show("ShuXue0100003", [("X", a1), ("Y", b1), ("Z", c1), ("A", a2), ("B", b2), ("C", c2)],
         [("DET", det), ("X", x), ("Y", y)])
# Law of sines: two angles and the side between them, packed degrees
for A, B, c in [("60", "60", 10), ("52.1523", "71.4208", 356.782)]:
    a_, b_ = packed_to_deg(float(A)), packed_to_deg(float(B))
    C = 180 - a_ - b_
    sa, sb = c * sin(rad(a_)) / sin(rad(C)), c * sin(rad(b_)) / sin(rad(C))
    show("ShuXue0200002", [("X", A), ("Y", B), ("Z", c)],
         [("C", deg_to_packed(C)), ("SA", sa), ("SB", sb), ("S", sa * sb * sin(rad(C)) / 2)])
# Angle units from packed degrees
for p in ["30", "123.453", "-0.3015"]:
    d = packed_to_deg(float(p))
    show("ShuXue0200003", [("X", p)], [("D", d), ("RAD", rad(d)), ("GON", d * 400 / 360), ("MIL", d * 6000 / 360)])
# Arithmetic series
for a1, d, n in [(2, 3, 10), (100, -2.5, 25)]:
    an = a1 + (n - 1) * d
    show("ShuXue0300002", [("X", a1), ("Y", d), ("Z", n)], [("AN", an), ("SN", n * (a1 + an) / 2)])
# Length of a parabolic cable of span L and sag f: √(1 + y′²) integrated by
# Simpson's rule over 100 000 steps
def cable(L, fs, n=100000):
    m = 4 * fs / L
    g = lambda t: sqrt(1 + (m * (1 - 2 * t)) ** 2)
    return L * (g(0) + g(1) + sum((4 if k % 2 else 2) * g(k / n) for k in range(1, n))) / (3 * n)
for L, fs, places in [(100, 10, 4), (50, 2.5, 4), (120.5, 9.25, 8)]:
    digits = "; 小数=4" if places == 4 else ""
    print(f"ShuXue0400002: 检验 = X={L}; Y={fs}{digits} => S = {f(cable(L, fs), places)}; "
          f"S0 = {f(L + 8 * fs * fs / (3 * L), places)}")

# ---------------------------------------------------------------------------
# Areas and volumes
# Area from offsets at equal spacing: Simpson's rule and the trapezoidal rule
for d, ys in [(1, [0, 1, 4, 9, 16]), (5, [3.2, 4.1, 5.6, 4.8, 3.9, 2.7, 1.5]), (10, [2, 5, 3])]:
    odd, even = ys[1:-1:2], ys[2:-1:2]
    simpson = d / 3 * (ys[0] + ys[-1] + 4 * sum(odd) + 2 * sum(even))
    trapez = d * (sum(ys) - (ys[0] + ys[-1]) / 2)
    arrays = [("U", ", ".join(map(str, odd)))] + ([("V", ", ".join(map(str, even)))] if even else [])
    show("JiHe0100004", [("X", d), ("Y", ys[0]), ("Z", ys[-1])] + arrays,
         [("S1", simpson), ("S2", trapez)])
# Earthwork between two cross-sections: average end areas and frustum
for a1, a2, L in [(20, 30, 25), (48.6, 12.3, 20)]:
    show("JiHe0200002", [("X", a1), ("Y", a2), ("Z", L)],
         [("V1", (a1 + a2) / 2 * L), ("V2", L / 3 * (a1 + a2 + sqrt(a1 * a2)))])
# Liquid in a horizontal cylindrical tank: circular segment area times length
# (also the full tank, h = 2R, and a film on the bottom of a large one)
for R, L, h in [(1, 5, 1), (1.2, 6, 0.45), (0.8, 3, 1.5), (1, 5, 2)]:
    theta = 2 * math.acos((R - h) / R)           # central angle of the wetted segment
    A = R * R * (theta - sin(theta)) / 2
    show("JiHe0200003", [("X", R), ("Y", L), ("Z", h)], [("A", A), ("V", A * L), ("P", A / (pi * R * R) * 100)])
R, L, h = 1000, 10, 0.001  # to 12 decimals
theta = 2 * math.acos((R - h) / R)
A = R * R * (theta - sin(theta)) / 2
print(f"JiHe0200003: 检验 = X={R}; Y={L}; Z={h}; 小数=12 => A = {f(A, 12)}; V = {f(A * L, 12)}; P = {f(A / (pi * R * R) * 100, 12)}")
# Spherical cap: base radius, curved surface, volume
for R, h in [(5, 5), (10, 2)]:
    show("JiHe0300002", [("X", R), ("Y", h)],
         [("A", sqrt(h * (2 * R - h))), ("S", 2 * pi * R * h), ("V", pi * h * h * (3 * R - h) / 3)])

# ---------------------------------------------------------------------------
# Surveying
# Closed traverse: angular misclosure (seconds), its limit 40"√n, linear
# misclosure and the relative accuracy 1/K
for sb, n, fx, fy, sd in [("539.593", 5, 0.08, -0.06, 1200), ("720.0042", 6, -0.052, 0.117, 1568.39)]:
    fb = (packed_to_deg(float(sb)) - (n - 2) * 180) * 3600
    fd = math.hypot(fx, fy)
    show("CeLiang0100003", [("X", sb), ("Y", n), ("Z", fx), ("M", fy), ("N", sd)],
         [("FB", fb), ("FBR", 40 * sqrt(n)), ("FBR2", 60 * sqrt(n)), ("FD", fd), ("K", sd / fd)])
# Forward intersection: P seen from A at angle α from AB (to the left), from B at
# angle β from BA; intersect the two rays
def azimuth(x1, y1, x2, y2):
    return math.atan2(y2 - y1, x2 - x1)
for xa, ya, xb, yb, al, be in [(3646.35, 1054.54, 3873.96, 1772.68, "64.033", "59.4640"),
                               (1000, 1000, 1000, 1500, "45", "45")]:
    a1 = azimuth(xa, ya, xb, yb) - rad(packed_to_deg(float(al)))
    a2 = azimuth(xb, yb, xa, ya) + rad(packed_to_deg(float(be)))
    # xa + t cos a1 = xb + s cos a2, ya + t sin a1 = yb + s sin a2
    det = cos(a1) * (-sin(a2)) - (-cos(a2)) * sin(a1)
    t = ((xb - xa) * (-sin(a2)) - (-cos(a2)) * (yb - ya)) / det
    show("CeLiang0100004", [("X", xa), ("Y", ya), ("Z", xb), ("M", yb), ("A", al), ("B", be)],
         [("XP", xa + t * cos(a1)), ("YP", ya + t * sin(a1))])
# Steel tape: tape, temperature (α = 1.25E-5, 20 °C) and slope corrections
for d, dl, l0, t, h in [(124.387, 0.005, 30, 26.5, -0.86), (49.9275, -0.0035, 30, 8.4, 1.21)]:
    cl, ct, ch = dl / l0 * d, 1.25e-5 * (t - 20) * d, -h * h / (2 * d)
    show("CeLiang0100005", [("X", d), ("Y", dl), ("Z", l0), ("M", t), ("N", h)],
         [("DL", cl), ("DT", ct), ("DH", ch), ("D", d + cl + ct + ch)])
# Levelling line: misclosure (mm), its limit 40√L mm, correction per km
for ha, hb, hs, ls in [(100, 100, [1.224, -0.851, 2.306, -2.665], [0.8, 1.2, 0.9, 1.1]),
                       (45.286, 49.579, [2.331, 2.813, -2.244, 1.43], [1.6, 2.1, 1.7, 2.0])]:
    fh = sum(hs) - (hb - ha)
    show("CeLiang0200002", [("X", ha), ("Y", hb), ("U", ", ".join(map(str, hs))), ("V", ", ".join(map(str, ls)))],
         [("FH", fh * 1000), ("FHR", 40 * sqrt(sum(ls))), ("VK", -fh / sum(ls) * 1000)])
# Stadia: horizontal distance and height difference, packed vertical angle
for l, al, i, v, ha, k in [(0.568, "3.15", 1.45, 1.56, 125.34, 100), (1.274, "-5.4212", 1.52, 2.0, 86.117, 100)]:
    a = rad(packed_to_deg(float(al)))
    D = k * l * cos(a) ** 2
    h = k * l * sin(2 * a) / 2 + i - v
    show("CeLiang0200003", [("X", l), ("Y", al), ("Z", i), ("M", v), ("N", ha), ("A", k)],
         [("D", D), ("H", h), ("HB", ha + h)])
# Circular curve with transition spirals: main elements
for R, al, l0 in [(500, "28.362", 60), (800, "15.4006", 100)]:
    a = packed_to_deg(float(al))
    p = l0 * l0 / (24 * R)
    q = l0 / 2 - l0 ** 3 / (240 * R * R)
    b0 = math.degrees(l0 / (2 * R))
    T = (R + p) * tan(rad(a / 2)) + q
    L = pi * R * (a - 2 * b0) / 180 + 2 * l0
    show("CeLiang0300002", [("X", R), ("Y", al), ("Z", l0)],
         [("B0", deg_to_packed(b0)), ("P", p), ("Q", q), ("T", T), ("L", L), ("E", (R + p) / cos(rad(a / 2)) - R), ("J", 2 * T - L)])
# Detail points of a circular curve from its start: deflection angle and chord,
# tangent offsets
for R, l in [(500, 20), (300, 47.35)]:
    phi = l / R
    show("CeLiang0300003", [("X", R), ("Y", l)],
         [("D", deg_to_packed(math.degrees(phi / 2))), ("C", 2 * R * sin(phi / 2)), ("XT", R * sin(phi)), ("YT", R * (1 - cos(phi)))])
# Standard error from the differences of double observations
for first, second in [([1.234, 0.876, -0.542], [1.238, 0.871, -0.540]), ([10, 20], [10.3, 19.6])]:
    d = [a - b for a, b in zip(first, second)]
    m = sqrt(sum(x * x for x in d) / (2 * len(d)))
    show("CeLiang0400003", [("U", ", ".join(map(str, first))), ("V", ", ".join(map(str, second)))],
         [("N", len(d)), ("M", m), ("MX", m / sqrt(2))])
# Propagation of standard errors through a linear function
for ks, ms in [([1, 1, 1], [3, 4, 12]), ([2, -0.5, 4], [0.8, 2.2, 0.35])]:
    show("CeLiang0400004", [("U", ", ".join(map(str, ks))), ("V", ", ".join(map(str, ms)))],
         [("MZ", sqrt(sum((k * m) ** 2 for k, m in zip(ks, ms))))])

# ---------------------------------------------------------------------------
# Mechanics
# Resultant of two concurrent forces and its angle from F1, degrees
for f1, f2, th in [(3, 4, 90), (10, 8, 120), (5, 10, 150)]:
    rx, ry = f1 + f2 * cos(rad(th)), f2 * sin(rad(th))
    show("LiXue0100002", [("X", f1), ("Y", f2), ("Z", th)],
         [("R", math.hypot(rx, ry)), ("PHI", math.degrees(math.atan2(ry, rx)))])
# Simply supported beam, one point load: reactions from the moment equations
for P, L, a in [(100, 6, 2), (36.5, 7.2, 4.85)]:
    b = L - a
    rb = P * a / L            # moments about A
    ra = P - rb               # vertical equilibrium
    show("LiXue0100003", [("X", P), ("Y", L), ("Z", a)], [("RA", ra), ("RB", rb), ("M", ra * a)])
# Cantilever with an end load
for P, L, E, I in [(10, 3, "2.06E8", "3.4E-5"), (4.5, 1.8, "2.8E7", "0.000675")]:
    e, i = float(E), float(I)
    show("LiXue0200002", [("X", P), ("Y", L), ("A", E), ("B", I)],
         [("M", P * L), ("F", P * L ** 3 / (3 * e * i) * 1000), ("THETA", math.degrees(P * L * L / (2 * e * i)))])
# Rectangular section properties, mm
# (exact quotients: the moments of inertia exceed a double's 8 decimals)
from decimal import Decimal
for b, h in [(200, 500), (120, 80)]:
    show("LiXue0200003", [("X", b), ("Y", h)],
         [("A", b * h), ("IX", Decimal(b * h ** 3) / 12), ("WX", Decimal(b * h * h) / 6), ("IY", Decimal(h * b ** 3) / 12),
          ("WY", Decimal(h * b * b) / 6), ("RX", h / sqrt(12))])
# Euler buckling load of a pin-ended or restrained strut
for E, I, A, L, mu, lp in [(206000, "2.5E6", 2800, 4.5, 1, 100), (206000, "1.22E7", 3550, 3, 0.7, 100)]:
    I_ = float(I)
    le = mu * L * 1000
    lam = le / sqrt(I_ / A)
    pcr = pi ** 2 * E * I_ / le ** 2 / 1000
    show("LiXue0200004", [("X", E), ("Y", I), ("Z", A), ("M", L), ("N", mu), ("A", lp)],
         [("PCR", pcr), ("LAM", lam), ("SCR", pcr * 1000 / A), ("OK", 1 if lam >= lp else 0)])
# Ultimate bearing capacity of a strip footing (Prandtl-Reissner Nq and Nc, Vesic Nγ)
for c, phi, g, g0, d, b, K in [(10, 20, 18, 17.5, 1.5, 2, 2.5), (25, 0, 19, 18, 2, 3, 2), (0, 32, 19.5, 18.5, 1.2, 1.8, 3)]:
    t = tan(rad(phi))
    nq = math.exp(pi * t) * tan(rad(45 + phi / 2)) ** 2
    nc = (nq - 1) / t if phi else pi + 2
    ng = 2 * (nq + 1) * t
    pu = c * nc + g0 * d * nq + 0.5 * g * b * ng
    show("LiXue0300002", [("X", c), ("Y", phi), ("Z", g), ("M", g0), ("N", d), ("A", b), ("B", K)],
         [("NQ", nq), ("NC", nc), ("NG", ng), ("PU", pu), ("FA", pu / K)])
# Compressibility from an oedometer test and the settlement of one layer
for e1, e2, p1, p2, H in [(0.85, 0.78, 100, 200, 3), (0.712, 0.695, 100, 200, 2.4), (1.05, 0.99, 100, 200, 1.5)]:
    a = (e1 - e2) / (p2 - p1) * 1000       # 1/MPa
    level = 1 if a < 0.1 else 2 if a < 0.5 else 3
    show("LiXue0300003", [("X", e1), ("Y", e2), ("Z", p1), ("M", p2), ("N", H)],
         [("A", a), ("ES", (1 + e1) / a), ("S", (e1 - e2) / (1 + e1) * H * 1000), ("LV", level)])
# Three-phase relations of a soil from density, water content and specific gravity
for rho, w, gs in [(1.85, 25, 2.70), (1.96, 18.4, 2.72)]:
    ww = w / 100
    e = gs * (1 + ww) / rho - 1
    show("LiXue0300004", [("X", rho), ("Y", w), ("Z", gs)],
         [("RD", rho / (1 + ww)), ("E", e), ("N", e / (1 + e) * 100), ("SR", ww * gs / e * 100), ("RS", (gs + e) / (1 + e))])

# ---------------------------------------------------------------------------
# Geology (x north, y east, z up; angles in decimal degrees)
def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def attitude(n):
    """Dip direction and dip of the plane with normal n."""
    if n[2] < 0:
        n = tuple(-c for c in n)
    dd = math.degrees(math.atan2(n[1], n[0])) % 360
    return dd, math.degrees(math.atan2(math.hypot(n[0], n[1]), n[2]))
# True dip from two apparent dips: the plane through the two apparent dip lines
for b1, t1, b2, t2 in [(20, 90, 30, 180), (12.5, 10, -8, 250), (35, 300, 28, 20)]:
    l1 = (cos(rad(b1)) * cos(rad(t1)), cos(rad(b1)) * sin(rad(t1)), -sin(rad(b1)))
    l2 = (cos(rad(b2)) * cos(rad(t2)), cos(rad(b2)) * sin(rad(t2)), -sin(rad(b2)))
    dd, dip = attitude(cross(l1, l2))
    show("DiZhi0100002", [("X", b1), ("Y", t1), ("Z", b2), ("M", t2)], [("QX", dd), ("QJ", dip), ("ZX", (dd - 90) % 360)])
# Three-point problem: the plane z = a + b x + c y through three points; the dip
# points down the gradient
def plane3(p):
    (x1, y1, z1), (x2, y2, z2), (x3, y3, z3) = p
    det = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)
    b = ((z2 - z1) * (y3 - y1) - (z3 - z1) * (y2 - y1)) / det
    c = ((x2 - x1) * (z3 - z1) - (x3 - x1) * (z2 - z1)) / det
    return math.degrees(math.atan2(-c, -b)) % 360, math.degrees(atan(math.hypot(b, c)))
for pts in [[(0, 0, 100), (100, 0, 100), (0, 100, 50)],
            [(2530.4, 4120.8, 312.5), (2710.2, 4185.6, 268.1), (2605.7, 4390.3, 241.9)]]:
    dd, dip = plane3(pts)
    show("DiZhi0100003", [(k, p[0]) for k, p in zip("XYZ", pts)] + [(k, p[1]) for k, p in zip("ABC", pts)]
         + [(k, p[2]) for k, p in zip("HIJ", pts)], [("QX", dd), ("QJ", dip), ("ZX", (dd - 90) % 360)])
# True thickness of a layer cut by an inclined borehole: the hole's length inside
# the layer projected on the layer's normal (dip direction taken as 0°)
for L, al, th, ga in [(12.5, 35, 10, 40), (8.2, 62, 15, 180), (20, 0, 12, 90),
                      (12.5, 89.5, 0, 0)]:
    n = (sin(rad(al)), 0, cos(rad(al)))
    b = (sin(rad(th)) * cos(rad(ga)), sin(rad(th)) * sin(rad(ga)), -cos(rad(th)))
    h = L * abs(sum(p * q for p, q in zip(n, b)))
    show("DiZhi0200001", [("X", L), ("Y", al), ("Z", th), ("M", ga)], [("H", h), ("HV", h / cos(rad(al)))])
# True thickness from a slope distance across the outcrop: strike along x, dip
# towards +y; the traverse makes γ with the strike and climbs at β
for L, al, be, ga in [(30, 40, 15, 90), (30, 40, -15, 90), (46.3, 28, 12.5, 65)]:
    n = (0, sin(rad(al)), cos(rad(al)))
    t = (cos(rad(be)) * cos(rad(ga)), cos(rad(be)) * sin(rad(ga)), sin(rad(be)))
    show("DiZhi0200002", [("X", L), ("Y", al), ("Z", be), ("M", ga)], [("H", L * abs(sum(p * q for p, q in zip(n, t))))])
# Reserve between two sections: average area, or the frustum when the areas
# differ by more than 40 %
for s1, s2, L, d, c in [(1200, 1000, 50, 2.8, 1.2), (1500, 600, 50, 2.8, 1.2), (420, 760, 25, 3.2, 0.85)]:
    big, small = max(s1, s2), min(s1, s2)
    diff = (big - small) / big
    v = L * (s1 + s2 + sqrt(s1 * s2)) / 3 if diff > 0.4 else (s1 + s2) / 2 * L
    show("DiZhi0300002", [("X", s1), ("Y", s2), ("Z", L), ("M", d), ("N", c)],
         [("RD", diff * 100), ("V", v), ("Q", v * d), ("P", v * d * c / 100)])
# Thickness-weighted mean grade
for cs, ms in [([1.2, 0.8, 2.5], [1.5, 2.0, 0.8]), ([0.35, 0.62, 0.48, 0.29], [2.1, 1.4, 3.6, 0.9])]:
    mp = sum(c * m for c, m in zip(cs, ms))
    show("DiZhi0300003", [("U", ", ".join(map(str, cs))), ("V", ", ".join(map(str, ms)))],
         [("M", sum(ms)), ("MP", mp), ("C", mp / sum(ms))])
# Minimum curvature between two survey stations of a borehole
def unit(th, az):
    return (sin(rad(th)) * cos(rad(az)), sin(rad(th)) * sin(rad(az)), cos(rad(th)))  # z downwards
for L, t1, a1, t2, a2 in [(30, 10, 45, 14, 52), (25, 8, 120, 8, 120), (50, 3.5, 350, 6, 15)]:
    u, w = unit(t1, a1), unit(t2, a2)
    beta = math.atan2(math.sqrt(sum(c * c for c in cross(u, w))), sum(p * q for p, q in zip(u, w)))
    rf = 2 / beta * tan(beta / 2) if beta else 1
    dx, dy, dz = (L / 2 * (p + q) * rf for p, q in zip(u, w))
    show("DiZhi0400002", [("X", L), ("Y", t1), ("Z", a1), ("M", t2), ("N", a2)],
         [("B", math.degrees(beta)), ("DX", dx), ("DY", dy), ("H", dz)])

# ---------------------------------------------------------------------------
# Physics
# Uniformly accelerated motion
for v0, a, t in [(5, 2, 10), (30, -4.5, 4)]:
    v = v0 + a * t
    s = v0 * t + a * t * t / 2
    show("WuLi0100002", [("X", v0), ("Y", a), ("Z", t)], [("V", v), ("S", s), ("VM", s / t)])
# Gravity from a pendulum: length and the time of n swings
for L, t, n in [(1, 20.0708, 10), (0.8254, 36.42, 20)]:
    T = t / n
    show("WuLi0100003", [("X", L), ("Y", t), ("Z", n)], [("T", T), ("G", 4 * pi * pi * L / T / T)])
# Steady conduction through a plane wall
for lam, A, d, t1, t2 in [(0.8, 12, 0.24, 20, -5), (0.045, 35.5, 0.08, 22, 31)]:
    q = lam * (t1 - t2) / d
    show("WuLi0200002", [("X", lam), ("Y", A), ("Z", d), ("M", t1), ("N", t2)], [("Q", q), ("PHI", q * A), ("R", d / lam)])
# Linear expansion; α given in 1E-6 per °C
for a, L, t0, t in [(12, 30, 20, 35), (23.1, 6.5, 15, -20)]:
    dl = a * 1e-6 * L * (t - t0)
    show("WuLi0200003", [("X", a), ("Y", L), ("Z", t0), ("M", t)], [("DL", dl * 1000), ("LT", L + dl)])
# Ohm's law, power and energy
for U, I, h in [(220, 5, 8), (36, 2.5, 0.5)]:
    P = U * I
    show("WuLi0300002", [("X", U), ("Y", I), ("Z", h)], [("R", U / I), ("P", P), ("W", P * h / 1000)])
# Resistance of a conductor at 20 °C and at the working temperature, voltage drop
for rho, L, S, a, t, I in [(0.0175, 100, 2.5, 0.00393, 20, 10), (0.0283, 350, 16, 0.00403, 55, 42)]:
    r20 = rho * L / S
    rt = r20 * (1 + a * (t - 20))
    show("WuLi0300003", [("X", rho), ("Y", L), ("Z", S), ("M", a), ("N", t), ("A", I)],
         [("R20", r20), ("RT", rt), ("DU", I * rt)])
# Three-phase power from line voltage, line current and power factor
for U, I, pf in [(380, 10, 0.85), (10000, 52.5, 0.92)]:
    S = sqrt(3) * U * I / 1000
    P = S * pf
    show("WuLi0300004", [("X", U), ("Y", I), ("Z", pf)], [("P", P), ("S", S), ("Q", sqrt(S * S - P * P))])

# ---------------------------------------------------------------------------
# Hydraulics (g = 9.80665)
G = 9.80665
# Hazen-Williams head loss (SI)
for Q, d, L, C in [(0.05, 0.25, 1000, 130), (0.012, 0.1, 450, 100)]:
    hf = 10.67 * L * Q ** 1.852 / (C ** 1.852 * d ** 4.87)
    show("ShuiLi0100002", [("X", Q), ("Y", d), ("Z", L), ("M", C)],
         [("HF", hf), ("V", 4 * Q / (pi * d * d)), ("I", hf / L * 1000)])
# Reynolds number and the friction factor: 64/Re below 2000, else Swamee-Jain
for v, d, nu, eps in [(1.2, 0.2, 1.007, 0.2), (0.01, 0.05, 1.31, 0.1), (2.5, 0.5, 1.007, 0.05)]:
    re = v * d / (nu * 1e-6)
    lam = 64 / re if re < 2000 else 0.25 / math.log10(eps / 1000 / (3.7 * d) + 5.74 / re ** 0.9) ** 2
    show("ShuiLi0100003", [("X", v), ("Y", d), ("Z", nu), ("M", eps)], [("RE", re), ("LAM", lam)])
# Small orifice discharging freely
for mu, d, H in [(0.62, 0.05, 2), (0.82, 0.1, 0.75)]:
    v = sqrt(2 * G * H)
    q = mu * pi * d * d / 4 * v
    show("ShuiLi0100004", [("X", mu), ("Y", d), ("Z", H)], [("V", v), ("Q", q * 1000), ("QH", q * 3600)])
# Pipe diameter from the discharge and the chosen velocity
for Q, v, D in [(25, 1.2, 160), (3.6, 1.0, 65)]:
    q = Q / 1000
    show("ShuiLi0100005", [("X", Q), ("Y", v), ("Z", D)],
         [("D", sqrt(4 * q / (pi * v)) * 1000), ("V", 4 * q / (pi * (D / 1000) ** 2))])
# Circular pipe flowing part full (Manning)
for D, h, n, i in [(1, 0.5, 0.013, 0.002), (0.6, 0.42, 0.014, 0.003), (0.4, 0.4, 0.013, 0.005)]:
    th = 2 * math.acos(1 - 2 * h / D)
    A = D * D / 8 * (th - sin(th))
    R = A / (D * th / 2)
    V = R ** (2 / 3) * sqrt(i) / n
    show("ShuiLi0200002", [("X", D), ("Y", h), ("Z", n), ("M", i)], [("A", A), ("R", R), ("V", V), ("Q", A * V)])
# Rectangular sharp-crested weir, Rehbock's discharge coefficient
for b, H, P in [(1.5, 0.3, 0.6), (0.8, 0.12, 0.4)]:
    m0 = 0.403 + 0.053 * H / P + 0.0007 / H
    show("ShuiLi0200003", [("X", b), ("Y", H), ("Z", P)], [("M0", m0), ("Q", m0 * b * sqrt(2 * G) * H ** 1.5)])
# Rectangular channel: critical depth and the Froude number of the given depth
for Q, b, h in [(12, 4, 1.5), (30, 5, 0.6)]:
    q = Q / b
    fr = q / h / sqrt(G * h)
    show("ShuiLi0200004", [("X", Q), ("Y", b), ("Z", h)],
         [("HK", (q * q / G) ** (1 / 3)), ("V", q / h), ("FR", fr), ("LT", 1 if fr < 1 else 0 if fr == 1 else 2)])
# Hydraulic jump in a rectangular channel
for Q, b, h1 in [(20, 5, 0.4), (8.4, 3, 0.25)]:
    v1 = Q / b / h1
    fr = v1 / sqrt(G * h1)
    h2 = h1 / 2 * (sqrt(1 + 8 * fr * fr) - 1)
    show("ShuiLi0200005", [("X", Q), ("Y", b), ("Z", h1)],
         [("FR", fr), ("H2", h2), ("DE", (h2 - h1) ** 3 / (4 * h1 * h2)), ("LJ", 6.9 * (h2 - h1))])

# ---------------------------------------------------------------------------
# Engineering economy (rates in per cent)
# Uniform series: future and present worth of an annuity, by summing the payments
for A, i, n in [(1000, 5, 10), (12000, 6.5, 8)]:
    r = i / 100
    show("JingJi0100003", [("X", A), ("Y", i), ("Z", n)],
         [("F", sum(A * (1 + r) ** (n - t) for t in range(1, n + 1))), ("P", sum(A / (1 + r) ** t for t in range(1, n + 1)))])
# Capital recovery of a present sum and sinking fund of a future sum
for P, F, i, n in [(100000, 100000, 8, 10), (500000, 2000000, 4.5, 15)]:
    r = i / 100
    k = (1 + r) ** n
    show("JingJi0100004", [("X", P), ("Y", F), ("Z", i), ("M", n)], [("AP", P * r * k / (k - 1)), ("AF", F * r / (k - 1))])
# Effective annual rate from a nominal rate compounded m times, and continuously
for rn, m in [(12, 12), (6, 4), (4.35, 365)]:
    show("JingJi0100005", [("X", rn), ("Y", m)],
         [("I", ((1 + rn / 100 / m) ** m - 1) * 100), ("IC", (math.exp(rn / 100) - 1) * 100)])
# Net present value of cash flows at given times, and the present worth index
for inv, i, cf, t in [(1000, 10, [300, 400, 500], [1, 2, 3]), (250000, 8, [60000, 75000, 80000, 80000, 90000], [1, 2, 3, 4, 5])]:
    pv = sum(c / (1 + i / 100) ** k for c, k in zip(cf, t))
    show("JingJi0100006", [("X", inv), ("Y", i), ("U", ", ".join(map(str, cf))), ("V", ", ".join(map(str, t)))],
         [("PV", pv), ("NPV", pv - inv), ("PI", pv / inv)])
# Level principal repayment, month by month
for P, y, years in [(1000000, 4.9, 30), (300000, 3.6, 10)]:
    r, N = y / 1200, years * 12
    interest = sum((P - P / N * k) * r for k in range(N))
    show("JingJi0100007", [("X", P), ("Y", y), ("Z", years)],
         [("FIRST", P / N + P * r), ("DROP", P / N * r), ("LAST", P / N * (1 + r)), ("INTR", interest)])
# Depreciation by units of production
for C, rs, Q, q in [(500000, 5, 200000, 18000), (86000, 4, 1500, 240)]:
    u = C * (1 - rs / 100) / Q
    show("JingJi0200002", [("X", C), ("Y", rs), ("Z", Q), ("M", q)], [("UD", u), ("D", u * q)])
# Fixed-percentage declining balance: the rate that leaves the salvage value
for C, S, n, k in [(100000, 10000, 5, 1), (48000, 3000, 8, 3)]:
    r = 1 - (S / C) ** (1 / n)
    bv = C
    for _ in range(k - 1):
        bv *= 1 - r
    show("JingJi0200004", [("X", C), ("Y", S), ("Z", n), ("M", k)], [("R", r * 100), ("D", bv * r), ("BV", bv * (1 - r))])

# ---------------------------------------------------------------------------
# Book modules: mathematics, areas and volumes, mechanics, physics, economy
def fixed(v, places):
    t = f"{v:.{places}f}".rstrip("0").rstrip(".")
    return "0" if t in ("-0", "") else t
def lst(xs):
    return ", ".join(str(x) for x in xs)

# Mathematics
# Linear interpolation: the point on the line through the two given points,
# found from the two-point form solved for y with Cramer's rule
for x1, y1, x2, y2, x in [(20, 0.342, 21, 0.358, 20.4), (105.3, 412.58, 98.7, 436.02, 101.25), (0, 10, 100, 20, 150)]:
    det = x1 - x2                      # the line y = p + k x through both points
    p0, k = (y2 * x1 - y1 * x2) / det, (y1 - y2) / det
    show("ShuXue0100002", [("X", x1), ("Y", y1), ("Z", x2), ("M", y2), ("N", x)], [("Y", p0 + k * x), ("K", k)])
# Least-squares line from the normal equations on centred data; r from the
# centred sums, s from the residuals
# (all y equal: the horizontal line; r is undefined and the page shows 0)
for xs, ys in [([1, 2, 3, 4, 5], [2.1, 3.9, 6.2, 7.8, 10.1]),
               ([0, 10, 20, 30, 40, 50], [100.012, 100.009, 100.0035, 100.001, 99.9962, 99.9925]),
               ([1, 2, 3, 4], [7, 7, 7, 7])]:
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    sxx = sum((x - mx) ** 2 for x in xs)
    syy = sum((y - my) ** 2 for y in ys)
    sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    b = sxy / sxx
    a = my - b * mx
    s = sqrt(sum((y - a - b * x) ** 2 for x, y in zip(xs, ys)) / (n - 2))
    show("ShuXue0100004", [("U", lst(xs)), ("V", lst(ys))], [("A", a), ("B", b), ("R", sxy / sqrt(sxx * syy) if syy else 0), ("S", s)])
# Standard normal probability between two limits, from the error function
# (a large negative a stands for −∞)
for a, b, places in [(-1, 1, 8), (0, 1.96, 8), (-1.645, 1.645, 9), (-3, 0.5, 9), (-1000, 1.5, 9), (-100, 1.5, 9),
                     (-10000, 1.5, 9), (1.5, 1000, 9), (-50, 50, 9), (9, 12, 9)]:
    p = (math.erf(b / sqrt(2)) - math.erf(a / sqrt(2))) / 2
    print(f"ShuXue0400001: 检验 = X={a}; Y={b}" + (f"; 小数={places}" if places != 8 else "") + f" => P = {fixed(p, places)}")

# Areas and volumes
# Polygon area: the sum of the signed triangles from the first vertex
# (fan triangulation, each by its cross product)
for xs, ys in [([0, 0, 10, 10], [0, 10, 10, 0]),
               ([3512.34, 3560.82, 3498.55], [2845.16, 2901.47, 2960.03]),
               ([500, 586.21, 602.35, 540.18, 478.60], [500, 531.47, 618.90, 655.32, 590.44]),
               ([0, 40, 40, 25, 25, 15, 15, 0], [0, 0, 30, 30, 12, 12, 30, 30])]:
    n = len(xs)
    s2 = sum((xs[k] - xs[0]) * (ys[k + 1] - ys[0]) - (xs[k + 1] - xs[0]) * (ys[k] - ys[0]) for k in range(1, n - 1))
    s = abs(s2) / 2
    show("JiHe0100003", [("U", lst(xs)), ("V", lst(ys))], [("S", s), ("MU", s * 0.0015), ("HA", s / 10000), ("N", n)])
xs30 = [round(100 * cos(2 * pi * k / 30), 3) for k in range(30)]
ys30 = [round(100 * sin(2 * pi * k / 30), 3) for k in range(30)]
s30 = abs(sum((xs30[k] - xs30[0]) * (ys30[k + 1] - ys30[0]) - (xs30[k + 1] - xs30[0]) * (ys30[k] - ys30[0])
              for k in range(1, 29))) / 2
show("JiHe0100003", [("U", lst(xs30)), ("V", lst(ys30))], [("S", s30), ("MU", s30 * 0.0015), ("HA", s30 / 10000), ("N", 30)])
# Sector and segment, the angle in degrees: the segment as the sector less the
# triangle of the two radii
for r, deg in [(10, 57.29577951308232), (2.5, 120), (8, 37.5)]:
    th = rad(deg)
    tri = r * r * sin(th) / 2
    show("JiHe0100002", [("X", r), ("Y", deg)],
         [("L", r * th), ("C", 2 * r * sin(th / 2)), ("S", r * r * th / 2), ("SG", r * r * th / 2 - tri),
          ("H", r - sqrt(r * r - (r * sin(th / 2)) ** 2))])

# Engineering economy
# Depreciation schedules year by year: double declining balance switching to
# straight line over the last two years (over the whole life when it is one or
# two years), never charging the book value below the salvage value; the charge
# of year k and the book value at its end, with straight line and the sum of the
# years' digits
def schedules(C, S, n):
    ddb, bv = [], C
    tail = min(n, 2)
    for year in range(1, n + 1):
        if year <= n - tail:
            d = min(bv * 2 / n, bv - S)
        elif year == n - tail + 1:
            d = last = (bv - S) / tail
        else:
            d = last
        ddb.append(d)
        bv -= d
    syd = [(C - S) * (n - j + 1) / (n * (n + 1) / 2) for j in range(1, n + 1)]
    return ddb, syd
for C, S, n, k in [(100000, 5000, 5, 2), (48000, 3000, 8, 3), (100000, 5000, 5, 4), (100000, 5000, 5, 5), (48000, 3000, 8, 8),
                   (100000, 5000, 1, 1), (100000, 5000, 2, 1), (100000, 5000, 2, 2), (100000, 5000, 3, 1),
                   (100000, 30000, 5, 3), (100000, 30000, 5, 4), (100000, 21600, 5, 4), (100000, 100000, 5, 1)]:
    ddb, syd = schedules(C, S, n)
    show("JingJi0200001", [("X", C), ("Y", S), ("Z", n), ("M", k)], [("SL", (C - S) / n), ("DDB", ddb[k - 1]), ("SYD", syd[k - 1])])
for C, S, n, k in [(100000, 5000, 5, 2), (48000, 3000, 8, 5), (100000, 5000, 5, 4), (100000, 5000, 5, 5), (48000, 3000, 8, 7),
                   (100000, 5000, 1, 0), (100000, 5000, 1, 1), (100000, 5000, 2, 1), (100000, 30000, 5, 3),
                   (100000, 30000, 5, 4)]:
    ddb, syd = schedules(C, S, n)
    show("JingJi0200003", [("X", C), ("Y", S), ("Z", n), ("M", k)],
         [("BSL", C - k * (C - S) / n), ("BDDB", C - sum(ddb[:k])), ("BSYD", C - sum(syd[:k]))])

# Internal rate of return by bisection on the net present value, the upper
# bracket doubled until the value is negative
def irr(inv, cfs, years):
    npv = lambda r: sum(c / (1 + r) ** t for c, t in zip(cfs, years)) - inv
    lo, hi = -0.999999, 1.0
    while npv(hi) > 0:
        hi *= 2
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if npv(mid) > 0 else (lo, mid)
    return (lo + hi) / 2
for inv, cfs in [(1000, [300, 400, 500]), (250000, [60000, 75000, 80000, 80000, 90000]),
                 (1000, [100, 100, 100, 100, 100, 100, 2000]), (100, [150, 150, 150, 150]),
                 (1000, [300, 300, 300]), (1000, [9000] * 20), (1000, [1000, 0, 0])]:
    years = list(range(1, len(cfs) + 1))
    show("JingJi0300001", [("X", inv), ("U", lst(cfs)), ("V", lst(years))], [("IRR", irr(inv, cfs, years) * 100)])
# Payback periods: cumulative (discounted) flows year by year, the year of
# recovery interpolated
def payback(inv, flows):
    total = 0
    for year, c in enumerate(flows, 1):
        if total + c >= inv:
            return year - 1 + (inv - total) / c
        total += c
for inv, cfs in [(1000, [300, 400, 500]), (250000, [60000, 75000, 80000, 80000, 90000]),
                 (500, [0, 100, 200, 200, 200]), (1200, [100] * 12 + [50])]:
    show("JingJi0300002", [("X", inv), ("U", lst(cfs))], [("PT", payback(inv, cfs))])
for inv, i, cfs in [(1000, 10, [300, 400, 500, 600]), (250000, 8, [60000, 75000, 80000, 80000, 90000]),
                    (500, 6, [0, 100, 200, 200, 200])]:
    disc = [c / (1 + i / 100) ** t for t, c in enumerate(cfs, 1)]
    show("JingJi0300003", [("X", inv), ("Y", i), ("U", lst(cfs))], [("NPV", sum(disc) - inv), ("PD", payback(inv, disc))])
# Break-even: the profit line through two outputs, where it crosses zero
for F, p, v, t, qd in [(1200000, 80, 45, 5, 60000), (5600000, 1250, 780, 62.5, 20000)]:
    profit = lambda q: q * (p - v - t) - F
    q0 = 0 - profit(0) * (qd - 0) / (profit(qd) - profit(0))
    price = (F + qd * (v + t)) / qd                # revenue equal to the cost at qd
    show("JingJi0300004", [("X", F), ("Y", p), ("Z", v), ("M", t), ("N", qd)],
         [("Q0", q0), ("RATE", q0 / qd * 100), ("P0", price), ("E", profit(qd))])

# Mechanics
# Rankine passive pressure: the pressure line integrated by Simpson's rule for
# the resultant and its moment about the base
for g, H, phi, c in [(18, 6, 30, 0), (18, 6, 30, 10), (19.5, 3.5, 24, 15)]:
    kp = (1 + sin(rad(phi))) / (1 - sin(rad(phi)))      # tan²(45 + φ/2) by the half-angle identity
    pressure = lambda z: g * z * kp + 2 * c * sqrt(kp)  # z below the top
    n = 1000
    h = H / n
    ws = [1 if k in (0, n) else 4 if k % 2 else 2 for k in range(n + 1)]
    ep = h / 3 * sum(w * pressure(k * h) for k, w in enumerate(ws))
    mom = h / 3 * sum(w * pressure(k * h) * (H - k * h) for k, w in enumerate(ws))
    show("LiXue0300005", [("X", g), ("Y", H), ("Z", phi), ("M", c)],
         [("KP", kp), ("P0", pressure(0)), ("PP", pressure(H)), ("EP", ep), ("ZC", mom / ep)])
# Coulomb active pressure by trial wedges: the wall reaction of the wedge
# behind the wall, largest over the angle of the failure plane (soil on the
# right of the heel, the wall's top set back by H·tanα when α leans it over the
# soil)
def coulomb_wedge(g, H, phi, delta, alpha, beta):
    p, d, a, b = rad(phi), rad(delta), rad(alpha), rad(beta)
    top = (-H * tan(a), H)
    length = math.hypot(*top)
    e = (top[0] / length, top[1] / length)
    wall = (cos(d) * e[1] + sin(d) * e[0], cos(d) * -e[0] + sin(d) * e[1])
    def thrust(rho):
        den = sin(rho) - cos(rho) * tan(b)
        u = (top[1] - top[0] * tan(b)) / den
        tip = (u * cos(rho), u * sin(rho))
        weight = g * abs(top[0] * tip[1] - tip[0] * top[1]) / 2
        base = (cos(p) * -sin(rho) + sin(p) * cos(rho), cos(p) * cos(rho) + sin(p) * sin(rho))
        return base[0] * weight / (base[0] * wall[1] - base[1] * wall[0])
    lo, hi = b + 1e-10, pi / 2 + 0.3
    for _ in range(200):                                 # golden-section search for the largest thrust
        m1, m2 = lo + (hi - lo) * 0.382, lo + (hi - lo) * 0.618
        lo, hi = (m1, hi) if thrust(m1) < thrust(m2) else (lo, m2)
    return thrust((lo + hi) / 2)
for g, H, phi, delta, alpha, beta in [(18, 6, 30, 0, 0, 0), (18, 6, 30, 20, 10, 15), (19, 8, 34, 17, -8, 0)]:
    ea = coulomb_wedge(g, H, phi, delta, alpha, beta)
    show("LiXue0300006", [("X", g), ("Y", H), ("Z", phi), ("M", delta), ("N", alpha), ("A", beta)],
         [("KA", 2 * ea / (g * H * H)), ("EA", ea), ("EX", ea * cos(rad(alpha + delta))), ("EY", ea * sin(rad(alpha + delta)))])
# (a backfill slope equal to φ: the critical wedge tends to the slope itself, the
# search reaches it to about 1E-6 kN/m, so to 4 decimals)
ea = coulomb_wedge(18, 6, 30, 0, 0, 30)
print(f"LiXue0300006: 检验 = X=18; Y=6; Z=30; M=0; N=0; A=30; 小数=4 => KA = {f(2 * ea / (18 * 36), 4)}; EA = {f(ea, 4)}; "
      f"EX = {f(ea, 4)}; EY = 0")
# Infinite slope: the forces on a slice one metre wide measured horizontally
for g, z, beta, c, phi, m in [(19, 3, 30, 0, 35, 0), (20, 4.5, 25, 8, 28, 0.6), (18.5, 2, 35, 5, 30, 1)]:
    b = rad(beta)
    weight = g * z * 1
    normal, shear = weight * cos(b), weight * sin(b)
    base = 1 / cos(b)                                   # length of the slip plane under the slice
    u = m * 9.81 * z * cos(b) ** 2
    resisting = c * base + (normal - u * base) * tan(rad(phi))
    show("LiXue0300007", [("X", g), ("Y", z), ("Z", beta), ("M", c), ("N", phi), ("A", m)],
         [("FS", resisting / shear), ("T", shear / base), ("S", resisting / base)])
# Eccentric base pressure: the linear pressure block that balances N and M
for N, M, b, l in [(1200, 150, 3, 2), (800, 360, 2.4, 2), (900, 0, 2, 1.5)]:
    e = abs(M) / N
    if e <= b / 6:
        # p(x) = mean + diff·x/(b/2) across the base: N = mean·b·l, M = ∫p·x·l dx = diff·b²l/6
        mean, diff = N / (b * l), abs(M) * 6 / (b * b * l)
        pmax, pmin = mean + diff, mean - diff
    else:
        length = 3 * (b / 2 - e)                                    # the resultant at a third of the loaded length
        pmax, pmin = 2 * N / (length * l), 0
    show("LiXue0300008", [("X", N), ("Y", M), ("Z", b), ("M", l)], [("E", e), ("PMAX", pmax), ("PMIN", pmin), ("P", N / (b * l))])

# Rectangular frustum (prismatoid): the prismoidal rule with the mid-section
for a, b, a1, b1, h in [(20, 10, 26, 16, 3), (40, 30, 20, 15, 12), (8.5, 6, 12.1, 7.3, 2.4)]:
    mid = (a + a1) / 2 * (b + b1) / 2
    A1, A2 = a * b, a1 * b1
    show("JiHe0200004", [("X", a), ("Y", b), ("Z", a1), ("M", b1), ("N", h)],
         [("A1", A1), ("A2", A2), ("V", h / 6 * (A1 + 4 * mid + A2)), ("V2", h * (A1 + A2 + sqrt(A1 * A2)) / 3)])
# Grid method: a grid of corner heights summed square by square (each square
# its mean corner height times a²), the corners then listed with the number of
# squares they belong to
def grid_case(a, heights, squares):
    vol = sum(a * a * sum(heights[i + di][j + dj] for di in (0, 1) for dj in (0, 1)) / 4 for i, j in squares)
    hs, ns = [], []
    for i, row in enumerate(heights):
        for j, h in enumerate(row):
            n = sum(1 for si, sj in squares if si <= i <= si + 1 and sj <= j <= sj + 1)
            if n:
                hs.append(h)
                ns.append(n)
    mean = sum(h * n for h, n in zip(hs, ns)) / sum(ns)
    show("JiHe0200005", [("X", a), ("U", lst(hs)), ("V", lst(ns))], [("V", vol), ("N", len(squares)), ("H", mean)])
grid_case(20, [[0.52, 0.31, 0.12], [0.44, 0.25, -0.05], [0.30, 0.08, -0.21]], [(0, 0), (0, 1), (1, 0), (1, 1)])
grid_case(10, [[1.2, 0.9, 0.6, 0.4], [0.8, 0.5, 0.3, 0.1], [0.5, 0.2, -0.1, -0.3]], [(0, 0), (0, 1), (0, 2), (1, 0), (1, 1)])

# Physics
# Pump power: the weight of liquid lifted per second times the head
for Q, H, eta, K, rho in [(100, 32, 75, 1.15, 1000), (450, 18.5, 82, 1.1, 1000), (36, 60, 60, 1.2, 1050)]:
    mass_per_second = rho * Q / 3600
    ne = mass_per_second * 9.80665 * H / 1000
    show("WuLi0100004", [("X", Q), ("Y", H), ("Z", eta), ("M", K), ("N", rho)],
         [("NE", ne), ("N", ne / (eta / 100)), ("NM", K * ne / (eta / 100))])
# Normal gravity: Somigliana's formula in its original form with both axes and
# the equatorial and polar gravity of GRS80; the height by the second-order series
a80, b80, f80, m80 = 6378137.0, 6356752.3141, 1 / 298.257222101, 0.00344978600308
ga80, gb80 = 9.7803267715, 9.8321863685
for lat, h in [("0", 0), ("45", 0), ("34.153", 500), ("-33.5226", 1250.4), ("90", 8848.86)]:
    B = rad(packed_to_deg(float(lat)))
    g0 = (a80 * ga80 * cos(B) ** 2 + b80 * gb80 * sin(B) ** 2) / sqrt(a80 ** 2 * cos(B) ** 2 + b80 ** 2 * sin(B) ** 2)
    gh = g0 * (1 - 2 / a80 * (1 + f80 + m80 - 2 * f80 * sin(B) ** 2) * h + 3 * h * h / a80 ** 2)
    show("WuLi0100005", [("X", lat), ("Y", h)], [("G0", g0), ("GH", gh), ("DG", (gh - g0) * 1e5)])
# Field modules: surveying, geology, hydraulics
def packed(x, places=8):
    """Decimal degrees to a packed number rounded to `places` decimals, seconds
    and minutes that round to 60 carried (45 degrees is 45, never 44.596)."""
    sign = -1 if x < 0 else 1
    total = round(abs(x) * 3600, places - 4)
    d = int(total // 3600)
    m = int((total - d * 3600) // 60)
    sec = total - d * 3600 - m * 60
    return sign * (d + m / 100 + sec / 10000)

# Angles a hair below a whole second: apparent dip at ω = 90°, inverse
# coordinates of a 30° bearing
show("DiZhi0100001", [("X", 45), ("Y", 90)], [("BETA", packed(45.0))])
az = math.degrees(math.atan2(57.73502691896258, 100))
show("CeLiang0100002", [("X", 0), ("Y", 0), ("Z", 100), ("M", 57.73502691896258)],
     [("D", math.hypot(100, 57.73502691896258)), ("A", az), ("DMS", packed(az))])

def pk(text):
    """A packed angle written as text, in decimal degrees."""
    return packed_to_deg(float(text))

# Connecting traverse between two known bearings and two known points: the
# bearing carried through the left angles, and the misclosures (none: the
# relative misclosure is 0 and K has no value)
NO_CLOSURE = "无值：FD = 0，相对闭合差为 0，K 无穷大"
for a0, a1, sb, n, sd, sdx, sdy, xe, ye, xs, ys in [
        ("45", "116.443", "971.4452", 5, 1254.36, -320.458, 980.234, 679.512, 2980.201, 1000, 2000),
        ("315.2036", "42.221", "1347.0112", 7, 1876.3, 412.337, -215.871, 4412.337, 2784.175, 4000, 3000),
        ("45", "116.443", "971.4452", 5, 254.36, -320.488, 980.201, 679.512, 2980.201, 1000, 2000)]:
    carried = pk(a0)
    for _ in range(n):      # the same sum, angle by angle: bearing + β − 180
        carried += pk(sb) / n - 180
    fb = ((carried - pk(a1) + 180) % 360 - 180) * 3600
    fx, fy = round(sdx - (xe - xs), 9), round(sdy - (ye - ys), 9)  # millimetre inputs: no double noise
    show("CeLiang0100006", [("X", a0), ("Y", a1), ("Z", sb), ("M", n), ("N", sd), ("A", sdx), ("B", sdy),
                            ("C", xe), ("D", ye), ("G", xs), ("H", ys)],
         [("FB", fb), ("FBR", 40 * sqrt(n)), ("FBR2", 60 * sqrt(n)), ("FX", fx), ("FY", fy),
          ("FD", math.hypot(fx, fy)), ("K", sd / math.hypot(fx, fy) if fx or fy else NO_CLOSURE)])

# Resection: the angles at P observed from a chosen point, rounded to 0.01″;
# P found again from them by Newton's method on the two angle equations
def angle_at(p, a, b):
    """The angle a-p-b, counterclockwise from pa to pb (x north, y east: clockwise
    on the map), in degrees 0..360."""
    t1 = math.atan2(a[1] - p[1], a[0] - p[0])
    t2 = math.atan2(b[1] - p[1], b[0] - p[0])
    return math.degrees(t2 - t1) % 360

def resect(A, B, C, al, be, start):
    p = list(start)
    wrap = lambda d: (d + 180) % 360 - 180  # an angle difference within ±180°
    for _ in range(50):
        r = [wrap(angle_at(p, B, C) - al), wrap(angle_at(p, C, A) - be)]
        h = 1e-4
        J = []
        for k in range(2):
            q = list(p)
            q[k] += h
            J.append([wrap(angle_at(q, B, C) - angle_at(p, B, C)) / h, wrap(angle_at(q, C, A) - angle_at(p, C, A)) / h])
        det = J[0][0] * J[1][1] - J[1][0] * J[0][1]
        p[0] -= (r[0] * J[1][1] - r[1] * J[1][0]) / det
        p[1] -= (J[0][0] * r[1] - J[0][1] * r[0]) / det
    return p

# (A, B, C clockwise; P inside the triangle, then outside with α over 180° and
# with γ over 180°; P on the side BC, α = 180°, and on its extension beyond B,
# α = 0°)
for A, B, C, P in [((4000, 3000), (4500, 4200), (3200, 4000), (4000, 3800)),
                   ((2000, 1000), (2800, 1600), (1500, 2200), (2100, 1700)),
                   ((4000, 3000), (4500, 4200), (3200, 4000), (5000, 5000)),
                   ((4000, 3000), (4500, 4200), (3200, 4000), (6000, 3500)),
                   ((4000, 3000), (4500, 4200), (3200, 4000), (3850, 4100)),
                   ((4000, 3000), (4500, 4200), (3200, 4000), (5150, 4300))]:
    al, be = (packed(angle_at(P, B, C), 6), packed(angle_at(P, C, A), 6))
    xp, yp = resect(A, B, C, pk(str(al)), pk(str(be)), (P[0] + 30, P[1] - 20))  # Newton from 36 m off
    show("CeLiang0100007", [("X", A[0]), ("Y", A[1]), ("Z", B[0]), ("M", B[1]), ("N", C[0]), ("A", C[1]),
                            ("B", f(al, 6)), ("C", f(be, 6))], [("XP", xp), ("YP", yp)])

# Azimuths are given within [0°, 360°): one that rounds to 360 at 8 decimals is
# north, 0 (a packed one carries its seconds first)
def az8(x):
    r = round(x % 360, 8)
    return 0 if r >= 360 else r
def dms8(x):
    p = packed(x % 360, 8)
    return 0 if p >= 360 else p
# Resection with one angle read 180° off: the angles come from P found by
# Newton's method from the typed angles as read (127°18′14.21″, 121°40′31.69″),
# and P on the side BC (α = 180°); the pages refuse 307°18′14.21″ and α = 0°
A, B, C = (2000, 1000), (2800, 1600), (1500, 2200)
for al, be, start in [("127.181421", "121.403169", (2100, 1700)), ("180", "105.184615", (2150, 1900))]:
    xp, yp = resect(A, B, C, pk(al), pk(be), start)
    show("CeLiang0100007", [("X", A[0]), ("Y", A[1]), ("Z", B[0]), ("M", B[1]), ("N", C[0]), ("A", C[1]),
                            ("B", al), ("C", be)], [("XP", xp), ("YP", yp)])
# Inverse coordinates a hair west of north
az = math.degrees(math.atan2(-1e-9, 100))
show("CeLiang0100002", [("X", 0), ("Y", 0), ("Z", 100), ("M", "-1E-9")], [("D", 100), ("A", az8(az)), ("DMS", dms8(az))])
# Two apparent dips symmetric about east: dip direction 90°, strike 0°
l1 = (cos(rad(20)) * cos(rad(60)), cos(rad(20)) * sin(rad(60)), -sin(rad(20)))
l2 = (cos(rad(20)) * cos(rad(120)), cos(rad(20)) * sin(rad(120)), -sin(rad(20)))
dd, dip = attitude(cross(l1, l2))
show("DiZhi0100002", [("X", 20), ("Y", 60), ("Z", 20), ("M", 120)], [("QX", az8(dd)), ("QJ", dip), ("ZX", az8(dd - 90))])
# Three points of a plane dipping north, tilted by 1E-12 m over 100 m
dd, dip = plane3([(0, 0, 100), (0, 100, 100.000000000001), (100, 0, 50)])
show("DiZhi0100003", [("X", 0), ("Y", 0), ("Z", 100), ("A", 0), ("B", 100), ("C", 0), ("H", 100),
                      ("I", "100.000000000001"), ("J", 50)], [("QX", az8(dd)), ("QJ", dip), ("ZX", az8(dd - 90))])
# Line of intersection trending a hair west of north
t1, t2, d1, d2 = tan(rad(30)), tan(rad(30)), 60, 299.9999999999
t = math.degrees(math.atan2(t2 * cos(rad(d2)) - t1 * cos(rad(d1)), t1 * sin(rad(d1)) - t2 * sin(rad(d2))))
plunge = math.degrees(atan(t1 * cos(rad(t - d1))))
if plunge < 0:
    t, plunge = t + 180, -plunge
show("DiZhi0100004", [("X", 60), ("Y", 30), ("Z", "299.9999999999"), ("M", 30)], [("TR", az8(t)), ("PL", plunge)])
# Minimum curvature over a dogleg of 179.999°: the circular arc of length L
# turned from u towards w, ρ(sin β·u + (1 − cos β)·n) with n the unit normal
# towards w in their plane
u, w = unit(90, 0), unit(90, 179.999)
c = sum(p * q for p, q in zip(u, w))
beta = math.atan2(math.sqrt(sum(x * x for x in cross(u, w))), c)
n = [(wi - c * ui) / sin(beta) for ui, wi in zip(u, w)]
d = [30 / beta * (sin(beta) * ui + (1 - cos(beta)) * ni) for ui, ni in zip(u, n)]
show("DiZhi0400002", [("X", 30), ("Y", 90), ("Z", 0), ("M", 90), ("N", 179.999)],
     [("B", math.degrees(beta)), ("DX", d[0]), ("DY", d[1]), ("H", d[2])])
# Level payments of 1E20 at 1E-20 % a year: the payment P·r / [1 − (1 + r)^−N]
# in 60-digit decimals, the interest the payments less the loan
from decimal import Decimal, localcontext
with localcontext() as ctx:
    ctx.prec = 60
    r, N = Decimal("1E-20") / 1200, 360
    A = Decimal("1E20") * r / (1 - 1 / (1 + r) ** N)
    q = lambda v: format(v.quantize(Decimal("1E-8")), "f").rstrip("0").rstrip(".")
    print(f"JingJi0100002: 检验 = X=1E20; Y=1E-20; Z=30 => PAY = {q(A)}; TOTAL = {q(A * N)}; INTR = {q(A * N - Decimal('1E20'))}")
# Apparent dip in a section 180° from the strike: none
show("DiZhi0100001", [("X", 45), ("Y", 180)], [("BETA", deg_to_packed(math.degrees(atan(tan(rad(45)) * sin(rad(180))))))])
# A detail point 1E-28 m short of half the circle (the 28-digit page's π R at R = 1)
phi = pi - 1e-28
show("CeLiang0300003", [("X", 1), ("Y", "3.1415926535897932384626433832")],
     [("D", packed(math.degrees(phi / 2))), ("C", 2 * sin(phi / 2)), ("XT", sin(phi)), ("YT", 1 - cos(phi))])
# Celsius a thousandth of a degree above absolute zero
show("ZiBian0100003", [("X", -273.149)], [("F", -273.149 * 1.8 + 32), ("K", -273.149 + 273.15)])
# Net present value with a flow at year 0, undiscounted
show("JingJi0100006", [("X", 1000), ("Y", 10), ("U", "300, 400"), ("V", "0, 1")],
     [("PV", 300 + 400 / 1.1), ("NPV", 300 + 400 / 1.1 - 1000), ("PI", (300 + 400 / 1.1) / 1000)])

# Slope distance and zenith angle: horizontal distance, the curvature and
# refraction term, height difference
for S, z, i, v, k, R in [(1250.384, "87.2536", 1.52, 1.8, 0.14, 6371000), (386.25, "93.0515", 1.45, 1.6, 0.14, 6371000)]:
    zr = rad(pk(z))
    D = S * sin(zr)
    fk = (1 - k) * D * D / (2 * R)
    show("CeLiang0200004", [("X", S), ("Y", z), ("Z", i), ("M", v), ("N", k), ("A", R)],
         [("D", D), ("F", fk), ("H", S * cos(zr) + fk + i - v)])

# Vertical curve: elements, and the design level at a chainage as the parabola
# through the curve's ends (the tangent level plus or minus x²/2R, walked from
# the start of the curve)
for i1, i2, R, K, HK, KP in [(2.5, -1.5, 5000, 1250, 86.45, 1200), (2.5, -1.5, 5000, 1250, 86.45, 1290),
                             (-1.2, 0.8, 8000, 2460, 132.6, 2300)]:
    w = (i2 - i1) / 100
    T = R * abs(w) / 2
    ka = K - T
    h_start = HK - T * i1 / 100
    if KP <= ka or KP >= K + T:
        level = HK + (KP - K) * (i2 if KP > K else i1) / 100
        y = 0
    else:
        s = KP - ka                 # along the curve from its start
        level = h_start + s * i1 / 100 + w * s * s / (2 * R * abs(w))
        tangent = HK + (KP - K) * (i2 if KP > K else i1) / 100
        y = abs(level - tangent)
    show("CeLiang0300004", [("X", i1), ("Y", i2), ("Z", R), ("M", K), ("N", HK), ("A", KP)],
         [("W", w * 100), ("L", 2 * T), ("T", T), ("E", T * T / (2 * R)), ("KA", ka), ("KB", K + T), ("Y", y), ("H", level)])

# Line of intersection of two planes: its trend t makes the apparent dips of
# both planes equal, tan δ1 cos(t − d1) = tan δ2 cos(t − d2); the plunge is that
# apparent dip
for d1, a1, d2, a2 in [(120, 40, 210, 60), (300, 35, 20, 70), (45, 80, 135, 20)]:
    t1, t2 = tan(rad(a1)), tan(rad(a2))
    t = math.degrees(math.atan2(t2 * cos(rad(d2)) - t1 * cos(rad(d1)), t1 * sin(rad(d1)) - t2 * sin(rad(d2))))
    plunge = math.degrees(atan(t1 * cos(rad(t - d1))))
    if plunge < 0:
        t, plunge = t + 180, -plunge
    show("DiZhi0100004", [("X", d1), ("Y", a1), ("Z", d2), ("M", a2)], [("TR", t % 360), ("PL", plunge)])

# Stratigraphic separation from the two contacts: the bed through P1 as a
# height over the map, the vertical gap to P2, then the perpendicular and the
# horizontal gap along the dip
for p1, p2, d, a in [((0, 0, 100), (50, 30, 60), 90, 35), ((1200.5, 860.2, 315.4), (1185.3, 905.8, 262.1), 200, 52)]:
    along = (p2[0] - p1[0]) * cos(rad(d)) + (p2[1] - p1[1]) * sin(rad(d))
    bed = p1[2] - tan(rad(a)) * along
    hv = abs(p2[2] - bed)
    show("DiZhi0200003", [("X", p1[0]), ("Y", p1[1]), ("Z", p1[2]), ("M", p2[0]), ("N", p2[1]), ("A", p2[2]), ("B", d), ("C", a)],
         [("H", hv * cos(rad(a))), ("HV", hv), ("HS", hv / tan(rad(a)))])

# Core recovery and RQD: pieces longer than 10 cm (GB 50021)
for L, l, pieces in [(3.0, 2.76, [12, 8, 25, 30.5, 9.5, 41, 10, 6, 22]), (1.5, 1.5, [150]), (1.0, 0.9, [10, 10, 10.5, 40, 9.9])]:
    show("DiZhi0500001", [("X", L), ("Y", l), ("U", ", ".join(map(str, pieces)))],
         [("TCR", l / L * 100), ("RQD", sum(p for p in pieces if p > 10) / 100 / L * 100)])

# Dupuit: the confined and the unconfined well, from the integrated flow
# Q = 2πKMr ds/dr and Q = πK r d(h²)/dr between r and R
# (the confined well also with a drawdown below the top of the aquifer, s > M)
for Q, s, r, R, M in [(520, 3.2, 0.127, 150, 18), (86.4, 1.05, 0.0545, 60, 9.5), (300, 8, 0.1, 120, 6)]:
    lnRr = math.log(R) - math.log(r)
    show("DiZhi0500002", [("X", Q), ("Y", s), ("Z", r), ("M", R), ("N", M)], [("KC", Q * lnRr / (2 * pi * M * s))])
    if s < M:
        show("DiZhi0500003", [("X", Q), ("Y", s), ("Z", r), ("M", R), ("N", M)],
             [("KU", Q * lnRr / (pi * (M * M - (M - s) ** 2)))])

g = 9.80665
# Local head losses: the sum of the coefficients, and a sudden expansion or
# contraction from the areas (both on the small pipe's velocity)
for v, zetas, d1, d2 in [(2.4, [0.5, 0.9, 0.3, 1.0], 0.2, 0.4), (1.2, [0.5], 0, 0), (2.4, [0.5], 0.4, 0.2),
                         (1.5, [0.5], 0.3, 0.3)]:
    vh = v * v / 2 / g
    a1, a2 = pi * d1 * d1 / 4, pi * d2 * d2 / 4
    ze = 0 if not d2 else (1 - a1 / a2) ** 2 if d1 < d2 else 0.5 * (1 - a2 / a1)
    show("ShuiLi0100006", [("X", v), ("Y", d1), ("Z", d2), ("U", ", ".join(map(str, zetas)))],
         [("HJ", sum(zetas) * vh), ("ZE", ze), ("HE", ze * vh)])
# (d1 and d2 left empty: no sudden change of section)
show("ShuiLi0100006", [("X", 1.2), ("U", "0.5, 0.9")], [("HJ", 1.4 * 1.2 * 1.2 / 2 / g), ("ZE", 0), ("HE", 0)])

# V-notch weir: the integral of Cd·2x·√(2g(H − y)) over the notch, x = y·tan(θ/2);
# with the depth below the surface u = t² the integrand is a polynomial in t,
# summed by Simpson's rule
def vnotch(theta, H, cd, n=2000):
    top = sqrt(H)
    def f(t):
        return 2 * (H - t * t) * tan(rad(theta) / 2) * sqrt(2 * g) * t * 2 * t
    h = top / n
    s = f(0) + f(top) + sum((4 if k % 2 else 2) * f(k * h) for k in range(1, n))
    return cd * s * h / 3
for th, H, cd in [(90, 0.2, 0.59), (60, 0.15, 0.6), (90, 0.4, 0.585)]:
    q = vnotch(th, H, cd)
    qt = 1.4 * H ** 2.5 if H <= 0.25 else 1.343 * H ** 2.47   # Thomson's notch to 0.25 m, then the 2.47 law
    if th != 90:
        qt = "无值：经验公式仅用于直角三角堰（θ = 90°）"  # the empirical laws are for the right-angled notch
    show("ShuiLi0200006", [("X", th), ("Y", H), ("Z", cd)], [("Q", q), ("QL", q * 1000), ("QT", qt)])

# Broad-crested weir and sluice gate
for b, H, m, v0, ss, eps in [(4, 1.2, 0.36, 0.8, 1, 0.96), (2.5, 0.65, 0.32, 0, 0.9, 1)]:
    H0 = H + v0 ** 2 / (2 * g)
    show("ShuiLi0200007", [("X", b), ("Y", H), ("Z", m), ("M", v0), ("N", ss), ("A", eps)],
         [("H0", H0), ("Q", ss * eps * m * b * math.sqrt(2 * g * H0 ** 3))])
for b, e, H, v0 in [(3, 0.6, 2.5, 0.5), (1.2, 0.3, 1.1, 0), (2, 1.3, 2, 0)]:   # e/H = 0.65 is the limit
    H0 = H + v0 ** 2 / (2 * g)
    mu = 0.6 - 0.176 * e / H
    show("ShuiLi0200008", [("X", b), ("Y", e), ("Z", H), ("M", v0)],
         [("EH", e / H), ("MU", mu), ("H0", H0), ("Q", mu * b * e * math.sqrt(2 * g * H0))])

# ---------------------------------------------------------------------------
# Results at the edges of the pages' domains (the rows of
# tests/atlas/input_ranges_test.cpp), by second routes in 60-digit decimals.
from decimal import Decimal as Dec, getcontext
getcontext().prec = 60

def df(v, places=8):
    q = Dec(v).quantize(Dec(10) ** -places)
    t = format(q, "f").rstrip("0").rstrip(".")
    return "0" if t in ("-0", "") else t

# Annuity at 0.0001 % over 10 periods and at 1E-9 % over 40 periods: the
# payments summed one by one.
for A, i, n in [(1000, "0.0001", 10), (1000, "0.000000001", 40)]:
    r = Dec(i) / 100
    F = sum(A * (1 + r) ** k for k in range(n))
    P = sum(A / (1 + r) ** k for k in range(1, n + 1))
    print(f"JingJi0100003: X={A}; Y={i}; Z={n} => F = {df(F)}; P = {df(P)}")
# Compound interest at 1E-10 % over 1E12 periods: e^(n·ln(1 + i))
y = 10 ** 12 * (1 + Dec("1E-12")).ln()
print(f"JingJi0100001: X=1; Y=0.0000000001; Z=1000000000000 => F = {df(y.exp())}; PV = {df((-y).exp())}")
# Capital recovery at 1E-20 % over 1E20 periods: i / [1 − (1 + i)^−n] and
# i / [(1 + i)^n − 1] with (1 + i)^n = e^(n·ln(1 + i))
r = Dec("1E-22")
g = (10 ** 20 * (1 + r).ln()).exp()
print(f"JingJi0100004: X=1E20; Y=1E20; Z=1E-20; M=1E20 => AP = {df(10 ** 20 * r / (1 - 1 / g))}; AF = {df(10 ** 20 * r / (g - 1))}")
# Level payments over 1E-20 years at 1 % a year: P·r / [1 − (1 + r)^−N]
r, N = Dec(1) / 1200, Dec("1.2E-19")
A = Dec("1.2E-18") * r / (1 - (-N * (1 + r).ln()).exp())
print(f"JingJi0100002: X=1.2E-18; Y=1; Z=1E-20 => PAY = {df(A)}; TOTAL = {df(A * N)}; INTR = {df(A * N - Dec('1.2E-18'))}")
# Heron for the needle 1E20, 1E20, 1E-20: its height over the short side, from
# Pythagoras
a, c = Dec("1E20"), Dec("1E-20")
h = (a * a - (c / 2) ** 2).sqrt()
print(f"JiHe0100001: X=1E20; Y=1E20; Z=1E-20 => S = {df((a + a + c) / 2)}; AREA = {df(c * h / 2)}")
# True dip and thickness at β′ = 89°59′59″, ω = 1″: HV = L·tan β′ = L / tan 1″;
# α from tan α = tan β′ / sin ω, H = L·sin ω·sin α
def packed_rounded(deg, places):
    """Packed degrees rounded to `places` decimals: whole seconds and their
    fraction rounded first, so that 59.9999″ carries into the minute."""
    sec = round(abs(deg) * 3600, places - 4)
    d, rest = divmod(sec, 3600)
    m, s_ = divmod(rest, 60)
    return math.copysign(d + m / 100 + s_ / 10000, deg)
t1 = math.tan(math.radians(1 / 3600))
al = math.atan(1 / t1 / math.sin(math.radians(1 / 3600)))
print(f"DiZhi0700001: X=89.5959; Y=0.0001; Z=1; 小数=4 => ALPHA = {f(packed_rounded(math.degrees(al), 4), 4)}; "
      f"H = {f(math.sin(math.radians(1 / 3600)) * math.sin(al), 4)}; HV = {f(1 / t1, 4)}")
# Standard normal over a width of 4E-10 at 0, and a cable of span 4E-10 with a
# sag of 1E-10 (the span times the arc length of the unit cable of sag 0.25);
# a double page shows such values with an exponent
w = Dec("4E-10")
print(f"ShuXue0400001: X=0; Y=0.0000000004; 小数=15 => P = {float(df(w / (2 * Dec(pi)).sqrt(), 15)):G}")
k = 4 * 0.25
unit = (math.sqrt(1 + k * k) + math.asinh(k) / k) / 2
print(f"ShuXue0400002: X=0.0000000004; Y=0.0000000001; 小数=15 => S = {float(f(4e-10 * unit, 15)):G}; "
      f"S0 = {float(f(4e-10 + 8e-20 / 1.2e-9, 15)):G}")
# Level payments at 1E-11 % and 1E-20 % a year over 30 years: P·r / [1 − (1 + r)^−N]
for i in ["0.00000000001", "1E-20"]:
    r, N = Dec(i) / 1200, 360
    A = 1000000 * r / (1 - 1 / (1 + r) ** N)
    print(f"JingJi0100002: X=1000000; Y={i}; Z=30 => PAY = {df(A)}; TOTAL = {df(A * N)}; INTR = {df(A * N - 1000000)}")

# ---------------------------------------------------------------------------
# Results at the edges of the mechanics, mathematics, hydraulics and physics
# pages (the rows of tests/atlas/page_domains_test.cpp), in 60-digit decimals
# by series of their own.
def dpi():
    # Machin: π = 16 atan(1/5) − 4 atan(1/239)
    def atan_inv(k):
        x, total, n, sign = Dec(1) / k, Dec(0), 1, 1
        term = x
        while abs(term) > Dec("1E-70"):
            total += sign * term / n
            term *= x * x
            n, sign = n + 2, -sign
        return total
    return 16 * atan_inv(5) - 4 * atan_inv(239)
PI = dpi()

def dsin(x):
    total, term, n = Dec(0), x, 1
    while abs(term) > Dec("1E-70"):
        total += term
        term = -term * x * x / ((n + 1) * (n + 2))
        n += 2
    return total

def dcos(x):
    return dsin(PI / 2 - x)

def datan(x):
    # halved until small, then the series
    halvings = 0
    while abs(x) > Dec("0.01"):
        x = x / (1 + (1 + x * x).sqrt())
        halvings += 1
    total, term, n, sign = Dec(0), x, 1, 1
    while abs(term) > Dec("1E-70"):
        total += sign * term / n
        term *= x * x
        n, sign = n + 2, -sign
    return total * 2 ** halvings

def drad(deg):
    return Dec(deg) * PI / 180

def ddeg(r):
    return r * 180 / PI

def sig15(v, places):
    """What a page shows of a value that came through a double: 15 significant
    digits, or the decimals asked for where they come first."""
    v = Dec(v)
    fifteenth = 14 - v.adjusted()
    return df(v, min(places, fifteenth))

# Law of cosines for a very flat triangle and at C = 50°: c from
# (a − b)² + 4ab·sin²(C/2), A from tan A = a·sin C / (b − a·cos C), the area
for ta, tb, C, places in [("1E12", "1E12", "1E-12", 8), ("1E12", "1E12", "0.001", 8), (7, 9, 50, 20)]:
    a, b, Cr = Dec(ta), Dec(tb), drad(C)
    c = (a * a + b * b - 2 * a * b * dcos(Cr)).sqrt()
    A = ddeg(datan(a * dsin(Cr) / (b - a * dcos(Cr))))
    B = 180 - Dec(C) - A
    S = a * b * dsin(Cr) / 2
    print(f"ShuXue0200001: X={ta}; Y={tb}; Z={C}; 小数={places} => C = {df(c, places)}; A = {sig15(A, places)}; "
          f"B = {sig15(B, places)}; S = {df(S, places)}")
# (the flat triangle's area comes through a double there: 15 digits)
S = Dec("1E24") * dsin(drad("1E-12")) / 2
print(f"  its area as shown: S = {sig15(S, 8)}")

# Bearing capacity at φ = 1E-12° and 0.01°: Nq = e^(π tan φ)(1 + sin φ)/(1 − sin φ),
# Nc = (Nq − 1)/tan φ, Nγ = 2(Nq + 1) tan φ in 60 digits
for phi, places in [("1E-12", 8), ("0.01", 12)]:
    p = drad(phi)
    t = dsin(p) / dcos(p)
    nq = (PI * t).exp() * (1 + dsin(p)) / (1 - dsin(p))
    nc, ng = (nq - 1) / t, 2 * (nq + 1) * t
    pu = 10 * nc + Dec("17.5") * Dec("1.5") * nq + Dec("0.5") * 18 * 2 * ng
    print(f"LiXue0300002: X=10; Y={phi}; Z=18; M=17.5; N=1.5; A=2; B=2.5; 小数={places} => NQ = {sig15(nq, places)}; "
          f"NC = {sig15(nc, places)}; NG = {sig15(ng, places)}; PU = {sig15(pu, places)}; FA = {sig15(pu / Dec('2.5'), places)}")

# Coulomb with δ = φ, by trial wedges (to 4 decimals)
ea = coulomb_wedge(18, 6, 30, 30, 0, 0)
print(f"LiXue0300006: X=18; Y=6; Z=30; M=30; N=0; A=0; 小数=4 => KA = {f(2 * ea / (18 * 36), 4)}; EA = {f(ea, 4)}; "
      f"EX = {f(ea * cos(rad(30)), 4)}; EY = {f(ea * sin(rad(30)), 4)}")

# ---------------------------------------------------------------------------
# Signed conventions of the field, outputs without a value, and results a
# guard, a division or a double must not cost their digits (the rows added to
# tests/atlas/page_bounds_test.cpp and page_domains_test.cpp), in 60-digit
# decimals where the page computes with 28 digits.
def dpk(text):
    """Packed degrees as a decimal number of degrees."""
    v = Dec(text)
    s = -1 if v < 0 else 1
    v = abs(v)
    d = int(v)
    rest = (v - d) * 100
    m = int(rest)
    return s * (d + Dec(m) / 60 + (rest - m) * 100 / 3600)

def dtan(x):
    return dsin(x) / dcos(x)

# Trigonometric levelling from a roof station in a mine (i and v negative,
# k = 0.13): h = D·tan α + i − v + (1 − k)D²/2R
D, al, i, v, HA, k, R = Dec("86.254"), dpk("4.2130"), Dec("-1.235"), Dec("-1.482"), Dec("-352.641"), Dec("0.13"), 6371000
F = (1 - k) * D * D / (2 * R)
H = D * dtan(drad(al)) + i - v + F
print(f"CeLiang0200001: X=86.254; Y=4.2130; Z=-1.235; M=-1.482; N=-352.641; A=0.13; B=6371000; 小数=9 => "
      f"F = {df(F, 9)}; H = {df(H, 9)}; HB = {df(HA + H, 9)}")
# Slope distance and zenith angle to a roof target: D = S·sin z, h = S·cos z + f + i − v
S, z, i, v = Dec("52.631"), dpk("88.1530"), Dec("-1.12"), Dec("-1.35")
D = S * dsin(drad(z))
F = (1 - k) * D * D / (2 * R)
print(f"CeLiang0200004: X=52.631; Y=88.1530; Z=-1.12; M=-1.35; N=0.13; A=6371000; 小数=9 => "
      f"D = {df(D, 9)}; F = {df(F, 9)}; H = {df(S * dcos(drad(z)) + F + i - v, 9)}")
# A horizontal sight (z = 90° exactly): D = S, h = f + i − v, every digit
D = Dec("52.631")
F = Dec("0.86") * D * D / (2 * 6371000)
print(f"CeLiang0200004: X=52.631; Y=90; Z=1.12; M=1.35; N=0.14; A=6371000; 小数=26 => "
      f"D = 52.631; F = {df(F, 26)}; H = {df(F + Dec('1.12') - Dec('1.35'), 26)}")
# Levelling line: the correction per km, −W/ΣL·1000, to 26 decimals
W = Dec("1.224") - Dec("0.851") + Dec("2.306") - Dec("2.665") - (100 - 100)
print(f"CeLiang0200002: X=100; Y=100; U=1.224, -0.851, 2.306, -2.665; V=0.8, 0.5, 0.9, 1.1; 小数=26 => "
      f"FH = {df(W * 1000, 26)}; FHR = {df(40 * Dec('3.3').sqrt(), 26)}; VK = {df(-W / Dec('3.3') * 1000, 26)}")
# Borehole through a vertical bed, and an upward hole (θ = 120°):
# h = L·|cos α cos θ − sin α sin θ cos γ|
for L, al, th, ga in [(18.6, 90, 30, 15), (18.6, 35, 120, 15)]:
    h = L * abs(cos(rad(al)) * cos(rad(th)) - sin(rad(al)) * sin(rad(th)) * cos(rad(ga)))
    hv = "无值：岩层直立时没有铅直厚度" if al == 90 else f(h / cos(rad(al)))
    print(f"DiZhi0200001: X={L}; Y={al}; Z={th}; M={ga} => H = {f(h)}; HV = {hv}")
# Throw between two points of a flat bed (H = HV, the height difference) and of
# a vertical bed dipping east (H = HS, the difference of the eastings)
print("DiZhi0200003: X=0; Y=0; Z=100; M=50; N=30; A=60; B=90; C=0 => H = 40; HV = 40; HS = 无值：岩层水平时没有水平地层断距")
print("DiZhi0200003: X=0; Y=0; Z=100; M=50; N=30; A=60; B=90; C=90 => H = 30; HV = 无值：岩层直立时没有铅直地层断距; HS = 30")
# Apparent dip of a vertical bed: 90° in any section across the strike
print("DiZhi0100001: X=90; Y=40 => BETA = 90")
# True dip from an apparent dip of 90°: the bed is vertical, its true thickness
# the outcrop width across the strike, L·sin ω
print(f"DiZhi0700001: X=90; Y=60; Z=10 => ALPHA = 90; H = {f(10 * sin(rad(60)))}; HV = 无值：视倾角为 90° 时岩层直立，没有铅直厚度")
# A vertical plane through (0, 0, 10), (300, 400, 10) and (150, 200, 60): dip 90°,
# its strike along (300, 400), taken within [0°, 180°)
print(f"DiZhi0100003: X=0; Y=300; Z=150; A=0; B=400; C=200; H=10; I=10; J=60 => QX = 无值：层面直立，倾向有相反的两个; "
      f"QJ = 90; ZX = {f(math.degrees(math.atan2(400, 300)) % 180)}")
# Weighted mean of grades in g/t (above 100)
print(f"DiZhi0300003: U=150, 80; V=1, 2 => M = 3; MP = 310; C = {f(310 / 3)}")
# Parcel of five corners, in order and with corners 3 and 4 typed in swapped
# order: the shoelace area, and the first pair of edges that cross (an
# independent segment test)
def shoelace(xs, ys):
    n = len(xs)
    return abs(sum(Dec(xs[i]) * Dec(ys[(i + 1) % n]) - Dec(xs[(i + 1) % n]) * Dec(ys[i]) for i in range(n))) / 2
def first_crossing(xs, ys):
    n = len(xs)
    P = [(Dec(x), Dec(y)) for x, y in zip(xs, ys)]
    def side(a, b, c):
        v = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        return (v > 0) - (v < 0)
    for i in range(n):
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            a, b, c, d = P[i], P[(i + 1) % n], P[j], P[(j + 1) % n]
            if side(a, b, c) * side(a, b, d) < 0 and side(c, d, a) * side(c, d, b) < 0:
                return i + 1, j + 1
    return None
parcel = (["618.92", "668.04", "680.13", "662.074", "608.13"], ["411.31", "419.34", "486.99", "501.5", "464.59"])
s = shoelace(*parcel)
print(f"JiHe0100003: U={', '.join(parcel[0])}; V={', '.join(parcel[1])} => S = {df(s)}; MU = {df(s * Dec('0.0015'))}; "
      f"HA = {df(s / 10000)}; N = 5; crossing: {first_crossing(*parcel)}")
swapped = ([parcel[0][i] for i in (0, 1, 3, 2, 4)], [parcel[1][i] for i in (0, 1, 3, 2, 4)])
print(f"  corners 3 and 4 swapped: edges {first_crossing(*swapped)} cross")
print(f"  x = 0, 20, 0, 10; y = 0, 0, 10, 10: edges {first_crossing(['0', '20', '0', '10'], ['0', '0', '10', '10'])} cross")
# Sector of a whole turn: arc 2πr, chord 0, the segment the whole disc, height 2r
r = Dec("2.5")
print(f"JiHe0100002: X=2.5; Y=360 => L = {df(2 * PI * r)}; C = 0; S = {df(PI * r * r)}; SG = {df(PI * r * r)}; H = 5")
# Net present value with the investment typed as the year-0 flow (I0 = 0)
pv = sum(Dec(cf) / Dec("1.1") ** t for cf, t in [(-1000, 0), (300, 1), (400, 2), (500, 3)])
print(f"JingJi0100006: X=0; Y=10; U=-1000, 300, 400, 500; V=0, 1, 2, 3 => PV = {df(pv)}; NPV = {df(pv)}; "
      "PI = 无值：投资 I0 为 0 时没有现值指数")
# Static payback with an overhaul year: cumulative 400, 300, 800, 1400; the
# investment is recovered in year 4, 3 + 200/600
print(f"JingJi0300002: X=1000; U=400, -100, 500, 600 => PT = {df(3 + Dec(200) / 600)}")
# Dynamic payback with a negative year and its NPV to 26 decimals
flows = [300, 400, 500, 600]
npv = sum(Dec(cf) / Dec("1.1") ** (t + 1) for t, cf in enumerate(flows)) - 1000
cum = [sum(Dec(cf) / Dec("1.1") ** (t + 1) for t, cf in enumerate(flows[:k])) for k in range(5)]
T = next(k for k in range(1, 5) if cum[k] >= 1000)
print(f"JingJi0300003: X=1000; Y=10; U=300, 400, 500, 600; 小数=26 => NPV = {df(npv, 26)}; "
      f"PD = {df(T - 1 + (1000 - cum[T - 1]) / (cum[T] - cum[T - 1]), 26)}")
flows = [300, -100, 500, 600, 700]
npv = sum(Dec(cf) / Dec("1.1") ** (t + 1) for t, cf in enumerate(flows)) - 1000
cum = [sum(Dec(cf) / Dec("1.1") ** (t + 1) for t, cf in enumerate(flows[:k])) for k in range(6)]
T = next(k for k in range(1, 6) if cum[k] >= 1000)
print(f"JingJi0300003: X=1000; Y=10; U=300, -100, 500, 600, 700 => NPV = {df(npv)}; "
      f"PD = {df(T - 1 + (1000 - cum[T - 1]) / (cum[T] - cum[T - 1]))}")
# Level payments of 1 000 000 at 4.9 % over 30 years, and at −1 %: P·r / [1 − (1 + r)^−N]
for y, places in [("4.9", 26), ("-1", 8)]:
    r, N = Dec(y) / 1200, 360
    A = 1000000 * r / (1 - 1 / (1 + r) ** N)
    print(f"JingJi0100002: X=1000000; Y={y}; Z=30; 小数={places} => PAY = {df(A, places)}; TOTAL = {df(A * N, places)}; "
          f"INTR = {df(A * N - 1000000, places)}")
# Level principal at −1 % a year: the first, last and total interest
r, N, P = Dec(-1) / 1200, 360, Dec(1000000)
print(f"JingJi0100007: X=1000000; Y=-1; Z=30 => FIRST = {df(P / N + P * r)}; DROP = {df(P / N * r)}; "
      f"LAST = {df(P / N * (1 + r))}; INTR = {df(P * r * (N + 1) / 2)}")
# Declining balance over 1E12 years, at the last year: the book value is S
print("JingJi0200004: X=10000; Y=1000; Z=1E12; M=1E12 => R = 0; D = 0; BV = 1000")
# Effective rate at a nominal 10000 % compounded continuously: (e^100 − 1)·100,
# as a double shows it (15 digits)
print(f"JingJi0100005: X=10000; Y=1 => I = 10000; IC = {float(((Dec(100)).exp() - 1) * 100):.14E}")
# Geometric series a1 = 1.5, q = 1.03, n = 12: both exact decimals
a1, q = Dec("1.5"), Dec("1.03")
print(f"ShuXue0300001: X=1.5; Y=1.03; Z=12; 小数=26 => AN = {df(a1 * q ** 11, 26)}; SN = {df(a1 * (1 - q ** 12) / (1 - q), 26)}")
# Resultant of 5 and 3 at 50°, R to 26 decimals (its direction through a double)
R2 = 25 + 9 + 30 * dcos(drad(50))
print(f"LiXue0100002: X=5; Y=3; Z=50; 小数=26 => R = {df(R2.sqrt(), 26)}; "
      f"PHI = {sig15(ddeg(datan(3 * dsin(drad(50)) / (5 + 3 * dcos(drad(50))))), 26)}")
print("LiXue0100002: X=5; Y=3; Z=180; 小数=26 => R = 2; PHI = 0")
print("LiXue0100001: X=100; Y=90; Z=0.2; 小数=26 => N = 0; GT = 100; F = 0; P = 100")
# Coulomb with φ = 0 (undrained clay), by trial wedges: KA = 1 / cos α
for alpha, beta in [(0, 0), (10, 0)]:
    ea = coulomb_wedge(18, 6, 0, 0, alpha, beta)
    print(f"LiXue0300006: X=18; Y=6; Z=0; M=0; N={alpha}; A={beta}; 小数=4 => KA = {f(2 * ea / (18 * 36), 4)}; EA = {f(ea, 4)}; "
          f"EX = {f(ea * cos(rad(alpha)), 4)}; EY = {f(ea * sin(rad(alpha)), 4)}")
# Loads upwards: the reactions and moments of a downward load with the sign turned
print("LiXue0100003: X=-100; Y=6; Z=2 => RA = -66.66666667; RB = -33.33333333; M = -133.33333333")
print(f"LiXue0200001: X=-10; Y=6; A=2.06E8; B=8E-5 => M = -45; V = -30; F = {f(-5 * 10 * 6 ** 4 / (384 * 2.06e8 * 8e-5) * 1000)}")
print(f"LiXue0200002: X=-10; Y=3; A=2.06E8; B=3.4E-5 => M = -30; F = {f(-10 * 27 / (3 * 2.06e8 * 3.4e-5) * 1000)}; "
      f"THETA = {f(-10 * 9 / (2 * 2.06e8 * 3.4e-5) * 180 / pi)}")
# Ohm's law with both directions reversed, resistors with a shorted branch
print("WuLi0300002: X=-12; Y=-0.4; Z=2 => R = 30; P = 4.8; W = 0.0096")
print("WuLi0300001: U=10, 0, 30 => RS = 40; RP = 0")
# Projectile at 90°: it lands where it left (sin 180° is 0 exactly)
print("WuLi0100001: X=1E12; Y=90; Z=1E-12 => T = 2E+24; HMAX = 5E+35; R = 0")
# Ideal gas a picokelvin above absolute zero: T = 273.15 + t = 1E-12 K exactly
print(f"WuLi0200001: X=101.325; Y=1; Z=-273.149999999999 => N = {float(Dec('101325') / (Dec('8.314462618') * Dec('1E-12'))):.14E}; "
      f"M = {float(Dec('101325') / (Dec('8.314462618') * Dec('1E-12')) * Dec('28.9647') / 1000):.14E}")
# Unconfined well with the drawdown 1E-12 m short of the aquifer's 1E12 m
s, Hh = Dec("999999999999.999999999999"), Dec("1E12")
K = Dec("1E20") * (Dec(150) / Dec("0.127")).ln() / (PI * s * (2 * Hh - s))
print(f"DiZhi0500003: X=1E20; Y=999999999999.999999999999; Z=0.127; M=150; N=1E12 => KU = {sig15(K, 8)}")
# Celsius at absolute zero
print("ZiBian0100003: X=-273.15 => F = -459.67; K = 0")
# Stadia from a roof station with an inverted staff (i and v negative)
l, a, i, v, HA, K = Dec("0.568"), drad(dpk("3.15")), Dec("-1.45"), Dec("-1.56"), Dec("125.34"), 100
H = K * l * dsin(a) * dcos(a) + i - v
print(f"CeLiang0200003: X=0.568; Y=3.15; Z=-1.45; M=-1.56; N=125.34; A=100 => D = {df(K * l * dcos(a) ** 2)}; "
      f"H = {df(H)}; HB = {df(HA + H)}")
# Values to compare digit by digit (more decimals than a page shows)
print(f"  level payments at 4.9 %: PAY = {df(1000000 * (Dec('4.9') / 1200) / (1 - 1 / (1 + Dec('4.9') / 1200) ** 360), 34)}; "
      f"TOTAL = {df(360 * 1000000 * (Dec('4.9') / 1200) / (1 - 1 / (1 + Dec('4.9') / 1200) ** 360), 34)}")
flows = [300, 400, 500, 600]
print(f"  dynamic payback NPV: {df(sum(Dec(cf) / Dec('1.1') ** (t + 1) for t, cf in enumerate(flows)) - 1000, 34)}")
print(f"  resultant 5, 3 at 50°: R = {df((25 + 9 + 30 * dcos(drad(50))).sqrt(), 34)}; "
      f"PHI = {df(ddeg(datan(3 * dsin(drad(50)) / (5 + 3 * dcos(drad(50))))), 20)}")
D = Dec("52.631"); F = Dec("0.86") * D * D / (2 * 6371000)
print(f"  horizontal sight: F = {df(F, 34)}; H = {df(F + Dec('1.12') - Dec('1.35'), 34)}")
print(f"  levelling: FHR = {df(40 * Dec('3.3').sqrt(), 34)}; VK = {df(-Dec('0.014') / Dec('3.3') * 1000, 34)}")
# Trigonometric levelling at the edges it states: i = v = 0, R = 6300000 m,
# k = 9.99
for i, v, k, R in [(0, 0, "0.14", 6371000), ("1.5", "2.0", "0.14", 6300000), ("1.5", "2.0", "9.99", 6371000)]:
    D, a = 1000, drad(dpk("2.3"))
    F = (1 - Dec(k)) * D * D / (2 * R)
    H = D * dtan(a) + Dec(i) - Dec(v) + F
    print(f"CeLiang0200001: X=1000; Y=2.3; Z={i}; M={v}; N=100; A={k}; B={R} => F = {df(F)}; H = {df(H)}; HB = {df(100 + H)}")
print(f"  ideal gas a picokelvin above 0 K: N = {df(Dec('101325') / (Dec('8.314462618') * Dec('1E-12')), 6)}; "
      f"M = {df(Dec('101325') / (Dec('8.314462618') * Dec('1E-12')) * Dec('28.9647') / 1000, 6)}")
c = [sum(Dec(cf) / Dec('1.1') ** (t + 1) for t, cf in enumerate([300, 400, 500, 600][:k])) for k in range(5)]
print(f"  dynamic payback: PD = {df(3 + (1000 - c[3]) / (c[4] - c[3]), 34)}")
r = Dec('4.9') / 1200
total = 360 * 1000000 * r / (1 - 1 / (1 + r) ** 360)
print(f"  level payments at 4.9 %: INTR = {df(total - 1000000, 34)}")

# ---------------------------------------------------------------------------
# Outputs shown only where their quantities exist, the fields' own bounds, a
# check relative to the typed angles, and digits (the rows of
# kOutputCases in tests/atlas/page_bounds_test.cpp), in 60-digit decimals.
# A horizontal bed (apparent dips 0, or three points at one height) dips 0° and
# has no dip direction or strike; two vertical planes meet in a vertical line,
# which plunges 90° and has no trend; a traverse without closure has no K;
# one reading has no spread (n − 1 = 0), two pairs no residual spread (n − 2 = 0).
print("DiZhi0100002: X=0; Y=40; Z=0; M=130 => QX = 无值：岩层水平，没有倾向; QJ = 0; ZX = 无值：岩层水平，没有走向")
print("DiZhi0100004: X=30; Y=90; Z=120; M=90 => TR = 无值：交线直立，没有倾伏向; PL = 90")
print("CeLiang0400002: U=35.4 => N = 1; MEAN = 35.4; M = 无值：…; MX = 无值：…")
# The line through (1, 2) and (3, 8): slope 6/2, through 2 − 3·1
print("ShuXue0100004: U=1, 3; V=2, 8 => A = -1; B = 3; R = 1; S = 无值：…")
# The right-angled notch at 0.8 m (beyond the 0.55 m of its empirical law): Q by
# Simpson's rule over the notch (g is gravity again here)
g = 9.80665
q = vnotch(90, 0.8, 0.585)
print(f"ShuiLi0200006: X=90; Y=0.8; Z=0.585 => Q = {f(q)}; QL = {f(q * 1000)}; QT = 无值：…")
# Coulomb with the backfill falling at φ (β = −φ), by trial wedges
ea = coulomb_wedge(18, 6, 30, 0, 0, -30)
print(f"LiXue0300006: X=18; Y=6; Z=30; M=0; N=0; A=-30 => KA = {f(2 * ea / (18 * 36))}; EA = {f(ea)}; EX = {f(ea)}; EY = 0")
# IRR of flows whose cumulative sum (from −I0, year by year) turns once: the
# root of the NPV by bisection on r > 0 in 60 digits
def dirr(inv, cfs, years):
    npv = lambda r: sum(Dec(c) / (1 + r) ** t for c, t in zip(cfs, years)) - inv
    lo, hi = Dec(0), Dec(100)
    for _ in range(250):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if npv(mid) > 0 else (lo, mid)
    return (lo + hi) / 2
for cfs in [[-100, 700, 800], [3000, -100]]:
    years = list(range(1, len(cfs) + 1))
    print(f"JingJi0300001: X=1000; U={lst(cfs)}; V={lst(years)} => IRR = {df(dirr(1000, cfs, years) * 100)}")
# Effective rate at 10000 % compounded daily: (1 + 100/365)^365 − 1, as a double
# shows it (15 digits)
print(f"JingJi0100005: X=10000; Y=365 => I = {float(((1 + Dec(100) / 365) ** 365 - 1) * 100):.14E}")
# Closures in whole seconds: 1259°59′13″ against (9 − 2)·180°, and
# 45° + 791°44′52″ − 4·180° − 116°44′30″
print(f"CeLiang0100003: X=1259.5913; Y=9 => FB = {(1259 * 3600 + 59 * 60 + 13) - 7 * 180 * 3600}")
print(f"CeLiang0100006: X=45; Y=116.443; Z=791.4452; M=4 => FB = {45 * 3600 + (791 * 3600 + 44 * 60 + 52) - 4 * 180 * 3600 - (116 * 3600 + 44 * 60 + 30)}")
# Level payments at −1 % over 30 years and −0.5 % over one year, to 40 digits:
# the payment as P over the sum of the discount factors (a second route to
# P·r / [1 − (1 + r)^−N])
for y, years in [("-1", 30), ("-0.5", 1)]:
    r, N = Dec(y) / 1200, 12 * years
    A = 1000000 / sum(1 / (1 + r) ** k for k in range(1, N + 1))
    print(f"JingJi0100002: X=1000000; Y={y}; Z={years} => PAY = {df(A, 36)}; TOTAL = {df(A * N, 34)}; "
          f"INTR = {df(A * N - 1000000, 34)}")
# Trigonometric levelling with α typed −2°15′30″
D, a = 1000, -drad(Dec(2) + Dec(15) / 60 + Dec(30) / 3600)
F = (1 - Dec("0.14")) * D * D / (2 * 6371000)
H = D * dtan(a) + Dec("1.5") - 2 + F
print(f"CeLiang0200001: X=1000; Y=-2°15′30″; Z=1.5; M=2; N=100; A=0.14; B=6371000 => F = {df(F)}; H = {df(H)}; HB = {df(100 + H)}")

#!/usr/bin/env python3
"""Hand working of the heated-floor room calculation, written out step by
step independently of the C++ code; prints the expected values that
tst_warmfloor_calculation.cpp holds in its tables.

Room used throughout: t_in 20, t_un 20 (a ground slab: t_un -26),
5 cm screed over the pipes (lambda 0.93), 3 cm insulation under them
(lambda 0.04), pipe 16 x 12 mm with lambda 0.35, main pitch 15 cm,
edge pitch 7.5 cm, 20 m2 of which 4 m2 edge zone.
"""
import math

SLABS = [("Межэтажные перекрытия", 8.7),
         ("Перекрытия над неотапл. подвалами без световых проёмов", 6.0),
         ("Перекрытия над неотапл. подвалами со световыми проёмами", 12.0),
         ("Перекрытия над ограждёнными хол. подпольями, сообщ. с наружным воздухом", 17.0),
         ("Перекрытия над проездами и неограждёнными подпольями", 23.0),
         ("Полы по грунту", 10000.0),
         ("Потолки ниж. отапл. эт. при отнош. высоты ребра к расст. между ребрами < 0.3", 8.7),
         ("Потолки ниж. отапл. эт. при отнош. высоты ребра к расст. между ребрами > 0.3", 7.6)]


def surface(q):
    # R_s(q) = 1 / (8.92^(1/1.1) * q^(0.1/1.1))
    return 1 / (8.92 ** 0.9090909090909091 * q ** 0.09090909090909094)


def room(t_in, t_un, alpha, over, under, ground, d_out, d_in, lam, t_main, t_edge, area, edge_area,
         edge, q=None, tm=None):
    r_under = sum(d * 0.01 / l for d, l in under) + (2.1 if ground else 0)
    r_over = sum(d * 0.01 / l for d, l in over)
    s_over = sum(d for d, _ in over)
    r_pipe = math.log(d_out / d_in) / (2 * math.pi * lam) + 1 / (1.256 * d_in)

    def relations(q, pitch):
        r_up = surface(q) + r_over
        phi = math.atan((2 * s_over + 0.1 * d_out) / pitch)
        r_b = r_over / math.sin(phi)
        ratio = r_up / (r_b + surface(q))
        t_pipe = t_in + r_up * q
        k = (t_pipe - t_un) / ((1 / alpha + r_under) * q)
        return r_up, ratio, k

    def search(pitch, tm):
        # without layers under the pipes the underside of the slab (1/alpha) carries the downward part
        r_down = r_under if r_under > 0 else 1 / alpha
        q, n, tc = 0.01, 0, 0.0
        while abs(tm - tc) > 0.01:
            t_pipe = t_in + r_over * q + 0.1365 * q ** 0.9090909090909091
            tc = t_pipe + (1 + (t_pipe - t_un) / (q * r_down)) * 0.01 * q * pitch * r_pipe
            if n == 1000000:
                return None
            q += 0.01
            n += 1
        return q

    if q is None:
        q = search(t_main, tm)
    r_up, ratio_m, k_m = relations(q, t_main)
    if tm is None:
        tm = t_in + q * (r_up + (1 + k_m) * 0.01 * t_main * r_pipe)

    def zone(q, ratio, k, pitch):
        t_max = t_in + 0.1368 * q ** 0.91
        t_min = t_in + (t_max - t_in) * ratio
        down = max(k * q, 0)
        total = max(q + down, 0)
        return [q, down, total, max(total * 0.01 * pitch, 0), t_max, t_min]

    main = zone(q, ratio_m, k_m, t_main)
    if edge:
        q_r = search(t_edge, tm)
        _, ratio_r, k_r = relations(q_r, t_edge)
        edge_zone = zone(q_r, ratio_r, k_r, t_edge)
        mean = (q_r * edge_area + q * (area - edge_area)) / area
    else:
        edge_zone = [0] * 6
        mean = 0
    return [tm] + main + edge_zone + [mean]


if __name__ == "__main__":
    for name, alpha in SLABS:
        ground = name == "Полы по грунту"
        t_un = -26 if ground else 20
        for flux in (True, False):
            for edge in (True, False):
                kw = dict(q=50) if flux else dict(tm=35)
                v = room(20, t_un, alpha, [(5, 0.93)], [(3, 0.04)], ground, 16, 12, 0.35, 15, 7.5, 20, 4,
                         edge, **kw)
                print(alpha, ground, flux, edge, ", ".join("%.4f" % x for x in v))
    # no layers under the pipes, temperature mode
    for name, alpha in (SLABS[0], SLABS[5]):
        ground = name == "Полы по грунту"
        v = room(20, 20, alpha, [(5, 0.93)], [], ground, 16, 12, 0.35, 15, 7.5, 20, 4, True, tm=35)
        print("no under", alpha, ", ".join("%.4f" % x for x in v))

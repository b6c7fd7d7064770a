#!/usr/bin/env python3
# Works the open-area heat balance out step by step for the test cases of
# tst_warmsquare_calculation.cpp, straight from the formulas of the method
# (written independently of the C++ code). Prints the expected values.
import math

def column(H, t, v, phi):
    Qn = (1 + 0.0037 * t) * (H / 72 * 2120) * (-t)      # heating the snow
    Qp = H / 72 * 330000                                  # melting it
    sv = H * 0.05                                         # water layer
    Tplav = sv / 0.6 * (Qp + Qn)
    Qt = H * 29.07638888888889 * Tplav                    # heating melt water
    U = 0.6112 * math.exp(17.504 * t / (241.2 + t))
    Up = phi * U / 100
    I = min(5.8e-5 * (0.61 - Up) * (1 + 0.4 * v), 0.05 * H)
    Qi = I * 1000 * 2.5e6 / 3600
    Tnal = (Qt + Qi) * (sv / 0.6 + 0.0408)
    Tpl = max(Tnal, Tplav)
    d = Tpl - t
    Qk = (d ** (1 / 3) * 2.26 + 2.6 * v) * d
    Qr = 5.4815 * (((Tpl + 273) / 100) ** 4 - ((t + 273) / 100) ** 4)
    M = 0.7 - 0.25 / (2 * (v + 0.25))
    Qu = Qp + Qn + Qt + Qi + Qk + Qr * M
    return dict(Q_nagrev=Qn, Q_plav=Qp, Q_tal=Qt, Q_isp=Qi, Q_konv=Qk, Q_rad=Qr, Q_ud=Qu,
                T_plav=Tplav, T_naled=Tnal, T_pl=Tpl)

def case(name, c):
    Rp = math.log(c['Do'] / c['Di']) / (2 * math.pi * c['lam']) + 1 / (c['Di'] * 1.256)
    move = c['K1'] * c['wind'] / c['W']
    h = c['Hf'] if c['div'] else 1
    f = c['K2'] / h if h else 1
    fall = c['KS'] * f * c['If'] + move
    Rred = c['Ru'] + (2.1 if c['ground'] else c['Kdown'])
    s = column(fall, c['tf'], c['vf'], c['phif'])
    p = column(move, c['tm'], c['vm'], c['phim']) if c['tm'] is not None else None
    if p and p['Q_ud'] > s['Q_ud']:
        Q, Tpl, t, tu = p['Q_ud'], p['T_pl'], c['tm'], c['tum']
    else:
        Q, Tpl, t, tu = s['Q_ud'], s['T_pl'], c['tf'], c['tuf']
    kpd = Q / (Q + (Q * ((Tpl - t) / Q + c['Ro']) + (t - tu)) / Rred)
    ttn = Q * 0.01 * c['step'] * Rp / kpd + c['Ro'] * Q + Tpl
    tpr = math.ceil(ttn)
    qf = (tpr - Tpl) / (c['step'] * 0.01 * Rp / kpd + c['Ro'])
    qp = qf / kpd
    print(name, 'levelFall %.10g levelMove %.10g Rred %.10g' % (fall, move, Rred))
    print('  sneg', {k: float('%.10g' % v) for k, v in s.items()})
    if p: print('  perenos', {k: float('%.10g' % v) for k, v in p.items()})
    print('  Q_raschet %.10g Kpd %.10g Temp_tn %.10g Temp_prin %d Q_fakt_verh %.10g Q_poln %.10g Q_pog %.10g Q_summ %.10g'
          % (Q, kpd, ttn, tpr, qf, qp, qp * 0.01 * c['step'], qp * c['A']))
    return dict(s=s, p=p, Rp=Rp, Rred=Rred, Temp_prin=tpr)

base = dict(W=10, A=200, Do=20, Di=16, lam=0.43, step=15, Ru=0.5, Ro=0.1,
            tf=-5, vf=3, phif=85, tuf=-5, If=0.003, KS=1.0, wind=0.2,
            tm=-10, vm=8, phim=80, tum=-10, Hf=2.0, ground=True, Kdown=0.0)
# ground, no fence, no canopy (scheme 1: K1 0.12, K2 1.0, no division)
g1 = case('ground_scheme1', dict(base, K1=0.12, K2=1.0, div=False))
# slab blown by wind, one long fence with canopy (scheme 33), fence 2 m
case('slab_scheme33', dict(base, ground=False, Kdown=0.0435, K1=0.17, K2=0.08, div=True))
# slab indoors below, one long fence without canopy (scheme 3), transfer off
i3 = case('indoor_scheme3_notransfer', dict(base, ground=False, Kdown=0.115, K1=0.23, K2=0.27, div=True, tm=None))
# slab sheltered from wind below, no fence, no canopy (scheme 1)
case('slab_sheltered_scheme1', dict(base, ground=False, Kdown=0.0625, K1=0.12, K2=1.0, div=False))
# ground, solid fence with canopy (scheme 99: K2 0, no division): transfer only
case('ground_scheme99', dict(base, K1=0.019, K2=0.0, div=False))


# The inverse search: the layer of the governing column (mode 1 snowfall,
# mode 2 transfer) grows from 0 by 0.0001 m/h; each step recomputes that
# column and everything after it; it ends when ceil(Temp_tn) meets the
# target (within 0.001), after 1000 steps (limit), or after the first step
# when even that needs a hotter coolant (no solution).
def recalc(name, c, state, mode, target, stop_after=None):
    Rp, Rred = state['Rp'], state['Rred']
    s, p = dict(state['s']), dict(state['p']) if state['p'] else None
    tm = c['tm'] if c['tm'] is not None else 0.0
    tum = c['tum'] if c['tum'] is not None else 0.0
    if p is None:
        p = dict(Q_ud=0.0, T_pl=0.0)
    layer, n, end = 0.0, 0, None
    while True:
        if n == stop_after:
            end = 'stopped'; break
        if n == 1000:
            end = 'limit'; break
        n += 1
        layer += 0.0001
        if mode == 1:
            s = column(layer, c['tf'], c['vf'], c['phif'])
        else:
            p = column(layer, tm, c['vm'], c['phim'])
        if p['Q_ud'] > s['Q_ud']:
            Q, Tpl, t, tu = p['Q_ud'], p['T_pl'], tm, tum
        else:
            Q, Tpl, t, tu = s['Q_ud'], s['T_pl'], c['tf'], c['tuf']
        kpd = Q / (Q + (Q * ((Tpl - t) / Q + c['Ro']) + (t - tu)) / Rred)
        ttn = Q * 0.01 * c['step'] * Rp / kpd + c['Ro'] * Q + Tpl
        tpr = math.ceil(ttn)
        if target < tpr and n == 1:
            end = 'no solution'; break
        if abs(tpr - target) <= 0.001:
            end = 'found'; break
    qf = (tpr - Tpl) / (c['step'] * 0.01 * Rp / kpd + c['Ro'])
    qp = qf / kpd
    col = s if mode == 1 else p
    print(name, end, 'n', n, 'layer %.10g' % layer)
    print('  column', {k: float('%.10g' % v) for k, v in col.items()})
    print('  Q_raschet %.10g Kpd %.10g Temp_tn %.10g Temp_prin %d Q_fakt_verh %.10g Q_poln %.10g Q_pog %.10g Q_summ %.10g T_pl_MAX %.10g'
          % (Q, kpd, ttn, tpr, qf, qp, qp * 0.01 * c['step'], qp * c['A'], max(s['T_pl'], p['T_pl'])))

c_g1 = dict(base, K1=0.12, K2=1.0, div=False)
c_i3 = dict(base, ground=False, Kdown=0.115, K1=0.23, K2=0.27, div=True, tm=None)
# indoor slab, snowfall only (Temp_prin 18): which snowfall 12 °C clears
recalc('indoor_mode1_found_12', c_i3, i3, 1, 12)
# ground, transfer governs (Temp_prin 57): which transfer 40 °C clears
recalc('ground_mode2_found_40', c_g1, g1, 2, 40)
# a target with a fraction is never met
recalc('ground_mode2_limit_45.5', c_g1, g1, 2, 45.5)
recalc('indoor_mode1_limit_45.5', c_i3, i3, 1, 45.5)
# below what the thinnest layer needs
recalc('indoor_mode1_nosolution_-3', c_i3, i3, 1, -3)
# stopped after the fifth step (the page's stop test)
recalc('ground_mode2_stopped_5', c_g1, g1, 2, 45.5, stop_after=5)

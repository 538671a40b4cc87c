#!/usr/bin/env python3
"""Works out the readout texts and places that readout_test.cpp expects, from the closed forms of
the infinite baffle, the vented box and the boost filter of the test's own design, and prints the
rows of its tables. Plain Python: nothing here comes from the program.

    python3 tests/shell/readout_reference.py
"""
import math
import struct
def f32(x): return struct.unpack('f', struct.pack('f', x))[0]
def rint(x):  # halves to even
    return float(round(x))
PI = math.pi; PI2 = 2*math.pi
def ntt(x):
    if x == 0: return " 0"
    s = ("%.6f" % x).rstrip('0').rstrip('.')
    return s if s.startswith('-') else ' ' + s
def pad(t, n):
    p = t.find('.') + 1; m = t.find('-') + 1
    if p == 0:
        if n == 1: return t + ".0"
        if n == 2: return t + ".00"
        if n in (3, 4): return t + "." + "0"*n if m == 0 else t
        return t
    k = len(t) - p
    return t + "0" * max(0, n - k) if 1 <= n <= 4 else t

SNAP = [(19.9,1.004763,-0.0476257,69,0.346),(29.7,1.017646,-0.304683,40,0.201),(39.8,0.99686,0.31431,29,0.146),
(49.6,1.019493,-0.586718,22,0.111),(59.4,1.020637,-0.643512,18,0.1),(69.7,0.968795,2.43681,16,0.09),
(79.4,1.03163,-1.945241,13,0.07),(89.5,0.986242,1.660042,12,0.07),(100,0.958984,4.101576,11,0.06),
(199,1.004761,-0.476056,69,0.346),(297,1.017648,-3.047449,40,0.201),(398,0.996859,3.143395,29,0.146),
(496,1.019497,-5.868938,22,0.111),(594,1.020632,-6.432227,18,0.1),(697,0.968797,24.366794,16,0.09),
(794,1.031628,-19.450927,13,0.07),(895,0.986241,16.600999,12,0.07),(1002,0.958987,41.013,11,0.06)]
def snap(ff):
    for below,a,b,N,c in SNAP:
        if ff < below:
            g = a*ff + b; g = rint(N*g + c)/N
            return rint(10*g)/10 if below <= 100 else rint(g)
    return ff
def pointer(h):
    logff = (h-45)*0.004347826087 + 1
    return logff, 10**logff
def freq_text(ff):
    u = ntt(rint(10*ff)/10) if ff < 100 else ntt(rint(ff))
    u = pad(u, 1) if ff < 99.5 else u
    x = 390.0 if len(u) <= 4 else 385.8
    if '.' not in u: x -= 4.1
    return u + "Hz", round(x, 4)

class D: pass
def ib_design(**kw):
    d = D()
    d.FS=40.0; d.QTS=0.5; d.QES=0.55; d.QMS=5.5; d.RE=6.4; d.LE=0.5; d.VAS=60.0; d.VD=50.0; d.SD=200.0
    d.EFI=0.5; d.PEMX=100.0; d.PIN=10.0; d.R1=1500.0; d.R2=24000.0; d.C10=1e-6; d.system=1
    for k,v in kw.items(): setattr(d,k,v)
    return d
LO=1.18; C=345.0
def hsl(w): return 10*math.log10(w/(1e-12*PI2))
def pressure(level): return 10**(level/20 + math.log10(2e-5))
def n0(d):
    if d.EFI > 0: return d.EFI/100
    return 4*PI**2/C**3*d.FS**3*d.VAS/1000/d.QES
def SPL(d): return hsl(n0(d))
def filt(d, w):   # HNR, HDR, HDJ
    A11 = d.R1*d.R2*d.C10**2; A12 = 2*d.R1*d.C10
    return A11*w*w, 1 - A11*w*w, A12*w
def vb_coef(d):
    HH = d.FB1/d.FS; AL = d.VAS/d.VB1; Q=d.QTS; QL=d.QL
    return dict(A01=1/HH**2, A02=1/(HH**2*Q)+1/(HH*QL), A03=AL/HH**2+1/HH**2+1/(HH*Q*QL)+1, A04=1/(HH*QL)+1/Q,
                B01=1/HH**2, B02=1/(HH*QL), B03=1/Q)
def box_den(d, f, Q=None):  # R, I of the box denominator
    if d.system == 1:
        A = 1/(Q or d.QTS); return 1-f*f, A*f
    c = vb_coef(d)
    return c['A01']*f**4 - c['A03']*f**2 + 1, c['A04']*f - c['A02']*f**3
def amp_box(d, f):
    R, I = box_den(d, f)
    if d.system == 1: return -10*math.log10(f**4/(R*R+I*I))
    c = vb_coef(d); return -10*math.log10((c['B01']*f**4)**2/(R*R+I*I))
def amp_filter(d, w):
    HNR, HDR, HDJ = filt(d, w); return -10*math.log10(HNR**2/(HDR**2+HDJ**2))
def amp_total(d, f, w): return amp_box(d, f) + amp_filter(d, w)   # products of magnitudes
def disp_ratio_box(d, f):
    R, I = box_den(d, f)
    if d.system == 1: return 1/(R*R+I*I)
    c = vb_coef(d); return ((1-c['B01']*f*f)**2 + (c['B02']*f)**2)/(R*R+I*I)
def filt_mag2(d, w):
    HNR, HDR, HDJ = filt(d, w); return HNR**2/(HDR**2+HDJ**2)
def P1(d):
    QES = d.QES if d.QES > 0 else 1.1*d.QTS
    return 0.00044*d.FS*QES*d.VD**2/d.VAS
def XD(d):
    N0 = n0(d); s = hsl(d.PIN*N0); f = 1/d.FS; A = 1/d.QTS
    s += 10*math.log10(f**4/((1-f*f)**2 + (A*f)**2))
    return pressure(s)/(PI2*LO*d.SD/100**2)*1000
def VEL(d): return pressure(hsl(d.PIN*n0(d)))/(LO*d.SV11*d.FB1)
def total_phase_w(d, f, w):
    # wrapped total phase, degrees, 0..180
    if d.system == 1:
        LNR, LNJ, LDR, LDJ = f*f, 0.0, 1-f*f, f/d.QTS
    else:
        c = vb_coef(d); LNR, LNJ = c['B01']*f**4, 0.0
        LDR, LDJ = c['A01']*f**4 - c['A03']*f**2 + 1, c['A04']*f - c['A02']*f**3
    HNR, HDR, HDJ = filt(d, w)
    NR = LNR*HNR; NJ = LNJ*HNR; DR = LDR*HDR - LDJ*HDJ; DJ = LDR*HDJ + LDJ*HDR
    ph = (math.atan(NJ/NR) - math.atan(DJ/DR))*180/PI
    return ph + 180 if ph < 0 else ph
def wrapped(R, I):
    w = -math.atan(I/R)*180/PI
    return w + 180 if w < 0 else w
def up(x, s): return rint(s*x + 0.5)/s

def value_text(v, n):
    t = ntt(rint(f32(100*v))/100); return pad(t, n)
def value_x(t, s):
    p = t.find('.') + 1
    x = 450.2 if p == 3 else 442.0 if p == 4 else 433.8
    x += s
    if '-' not in t: x += 3.5
    return round(x, 4)

def unwrap(state, w):
    d = state['yy2'] - w
    if d > 160: state['ss'] += 180
    elif d < -160: state['ss'] -= 180
    state['yy2'] = w
    return w + state['ss']

def readout(d, kind, h, curve=1, magni=1, disp=1):
    logff, ffp = pointer(h); ff = snap(ffp)
    f = ff/d.FS; w = ff*PI2
    s = 0.0; n = 2
    if kind == 'amp':
        if curve == 1: yy = amp_total(d, f, w)
        elif curve == 2: yy = amp_box(d, f) if disp == 1 else amp_box(ib_design(**{**d.__dict__, 'system':1}), f)
        else: yy = amp_filter(d, w)
        yy = up(yy, 1000); yy = rint(100*yy)/100
        v = (SPL(d) - yy) if (magni == 2 and curve != 3) else -yy
        v = rint(100*v)/100; unit = 'dB'
    elif kind == 'pw':
        R = disp_ratio_box(d, f) * (filt_mag2(d, w) if curve == 1 else 1)
        lin = P1(d)/f32(R)
        cap = d.PEMX if d.PEMX > 0 else 999.9
        v = min(up(lin, 100), cap); s = 4.0; unit = 'W'
        if v >= 1000: v = rint(10*v)/10; n = 1
    elif kind == 'imp':
        R, I = box_den(d, f, d.QMS)
        zvc = ((I)**2/(R*R+I*I))**0.5   # (A01inf f)^2 / |D|^2 with QMS
        RES = d.RE*d.QMS/d.QES; ZL = PI2*d.LE/1000
        v = up(d.RE + RES*zvc + ZL*ff, 10); n = 1; s = -2.0; unit = 'ohm'
    elif kind == 'dp':
        if curve == 3: yy = amp_filter(d, w)
        else:
            RT = disp_ratio_box(d, f) * (filt_mag2(d, w) if curve == 1 else 1)
            yy = -10*math.log10(RT) if magni == 1 else XD(d)*RT**0.5
        yy = up(yy, 100)
        if magni == 2: v, unit, s = yy, 'mm', -8.0
        else: v, unit = -yy, 'dB'
    elif kind == 'ph':
        st = {'ss':0.0,'yy2':0.0}; k = 3.0; end = min(logff, 3.0); yy = None
        while k >= end:
            q = f32(10**k); fk = q/d.FS; wk = q*PI2
            if curve == 1: yy = unwrap(st, total_phase_w(d, fk, wk))
            elif curve == 2:
                R, I = box_den(d, fk); yy = wrapped(R, I)
            else:
                HNR, HDR, HDJ = filt(d, wk); yy = wrapped(HDR, HDJ)
            k = k - 0.0025
        v = up(yy, 10); n = 1; s = 18.0; unit = '\xa1'
    elif kind == 'gd':
        if curve == 1:
            st = {'ss':0.0,'yy2':0.0}; QQ = PP = yy0 = 0.0; k = 4.2
            while k >= logff:
                q = f32(10**k); fk = q/d.FS; wk = q*PI2
                yy = unwrap(st, total_phase_w(d, fk, wk))
                MM = (QQ - yy)/ff*23.85*10; NN = PP - MM; yy0 = yy0 + NN; PP = MM; QQ = yy
                k = k - 0.005
            r = yy0
        elif curve == 2:
            A = 1/d.QTS
            r = (A*(1-f*f) + 2*A*f*f)/((A*f)**2 + (1-f*f)**2)/(d.FS*PI2)*1000
        else:
            A11 = d.R1*d.R2*d.C10**2; A12 = 2*d.R1*d.C10
            r = (A12*(1-A11*w*w) + 2*A11*A12*w*w)/((A12*w)**2 + (1-A11*w*w)**2)*1000
        v = up(r, 100); s = -2.0; unit = 'ms'
    elif kind == 'as':
        R, I = box_den(d, f); v = up(VEL(d)*(1/(R*R+I*I))**0.5, 100); s = -8.0; unit = 'm/s'
    if s <= 0 and abs(v) >= 100:
        if n > 1: v = up(v, 10)
        n = 1; s += 8.2
        if abs(v) >= 1000: v = up(v, 1); n = 0
    t = value_text(v, n)
    return (t + unit, value_x(t, s)) + freq_text(ff)

def mag_text(M):
    m = M
    if m < 0.0009:
        t = " 0.000" + ntt(rint(100*(100*m))/100)[4:5]
    elif m < 0.009:
        t = " 0.00" + ntt(rint(1000*(10*m))/1000)[4:6]
    else:
        t = ntt(rint(10000.0*M)/10000)
    return pad(t, 4)

def nyquist(d, pos, curve):
    logff = 0.004347826087*pos + 1; ff = snap(10**logff)
    t = pad(ntt(rint(10*ff)/10), 1)
    fx = {5: 442.4, 6: 434.2, 7: 426.0}[len(t)]
    f = ff/d.FS; w = ff*PI2
    yy = amp_total(d, f, w) if curve == 1 else amp_box(d, f) if curve == 2 else amp_filter(d, w)
    L = f32(rint(1000*yy + 0.5)/1000); L = f32(rint(100*L)/100)
    ss = 0.0; fai2 = 0.0; k = 3.0; end = min(logff, 3.0)
    while k >= end:
        q = f32(10**k); fk = q/d.FS; wk = q*PI2
        if curve == 2:
            R, I = box_den(d, fk); gg = (fk**4/(R*R+I*I))**0.5
            a = -math.atan(I/R); a = a + PI if a < 0 else a; both = False
        elif curve == 3:
            HNR, HDR, HDJ = filt(d, wk); gg = (HNR**2/(HDR**2+HDJ**2))**0.5
            a = -math.atan(HDJ/HDR); a = a + PI if a < 0 else a; both = False
        else:
            LNR, LDR, LDJ = fk*fk, 1-fk*fk, fk/d.QTS
            HNR, HDR, HDJ = filt(d, wk)
            NR = LNR*HNR; NJ = 0.0; DR = LDR*HDR - LDJ*HDJ; DJ = LDR*HDJ + LDJ*HDR
            gg = ((NR*NR+NJ*NJ)/(DR*DR+DJ*DJ))**0.5
            a = math.atan(NJ/NR) - math.atan(DJ/DR); a = a + PI if a < 0 else a; both = True
        dd = fai2 - a
        if dd > 2.7925: ss += PI
        elif both and dd < -2.7925: ss -= PI
        fai2 = a; fai = a + ss
        xx = gg*math.cos(fai); yi = gg*math.sin(fai)
        k = k - 0.0025
    re = f32(xx); im = f32(yi); M = f32(rint(10000*gg + 0.5)/10000)
    mt = mag_text(M)
    lt = pad(ntt(rint(100.0*-L)/100), 2)
    p = lt.find('.') + 1
    lx = 430.0 + (8.2 if p == 3 else -8.2 if p == 5 else 0)
    if '-' not in lt: lx += 3.5
    P = f32(rint(10*(180*fai/PI) + 0.5)/10)
    pt = pad(ntt(rint(10.0*P)/10), 1)
    p = pt.find('.') + 1
    px = {3: 451.2, 4: 443.0, 5: 434.8}[p]
    if '-' not in pt: px += 3.5
    return (t + "Hz", fx, mt, lt + "dB", round(lx,4), pt + "\xa1", round(px,4), round(270 + 70*re, 3), round(190 - 70*im, 3))

EULER = [64, 63, 57, 42, 22, 7, 1, 0]
def ilt(num, den, t):
    if t == 0: return 1.0
    sigma = f32(6/t); h = f32(PI/t); om = f32(h/2); scale = f32(math.exp(6)/t); sign = 1.0
    def sub(om, sign):
        s = complex(sigma, om)
        N = 0j
        for c in num: N = N*s + c
        Dn = 0j
        for c in den: Dn = Dn*s + c
        return sign*(N.real*Dn.imag - N.imag*Dn.real)/(Dn.real**2 + Dn.imag**2)
    total = 0.0
    for k in range(8):
        total += sub(om, sign); om = f32(om + h); sign = -sign
    total *= EULER[0]
    for j in range(1, 7):
        total += EULER[j]*sub(om, sign); om = f32(om + h); sign = -sign
    return scale*total/EULER[0]

def step(d, x, curve, cursor_scale, time_scale):
    t = f32(rint(((2*d.FS/3/time_scale)*x/460)*460)/460)
    A = 1/d.QTS
    A11 = d.R1*d.R2*d.C10**2; A12 = 2*d.R1*d.C10
    box = lambda t: ilt([1,0,0], [1, A, 1, 0], t)
    fil = lambda t: ilt([A11*1e4, 0, 0], [A11*1e4, A12*1e2, 1, 0], t)
    tf = f32(0.4262*t)
    v = box(t) + fil(tf) if curve == 1 else box(t) if curve == 2 else fil(tf)
    if abs(v) <= 0.001: v = 0.0
    w = f32(rint(10000*v + 0.5)/10000)
    if -0.001 < w < 0.001: text = " 0.000"
    elif -0.01 < w < 0.01:
        s = ntt(rint(f32(10*f32(1000*w)))/10); c = s[1]
        text = ("-0.00" if s.startswith('-') else " 0.00") + c
    else:
        text = ntt(rint(1000*v)/1000)
    text = pad(text, 3)
    if '.' not in text: text += ".000"
    p = text.find('.') + 1
    vx = 458.4 if p == 3 else 450.2 if p == 4 else 442.0
    if '-' not in text: vx += 3.4
    m = f32(rint(cursor_scale*x/460*460)/460)
    tt = pad(ntt(rint(f32(100*m))/100), 2)
    tx = {4: 406.2, 5: 398.0, 6: 389.8, 7: 381.6}[len(tt)]
    return (text, round(vx, 4), tt + "ms", tx, v)

# The tables of readout_test.cpp: (name, system, design changes, kind, magni, disp, curve, pointer x).
POINTER_ROWS = [
 ("amp relative, total", 1, {}, 'amp',1,1,1,45),
 ("amp relative, box", 1, {}, 'amp',1,1,2,86),
 ("amp relative, filter", 1, {}, 'amp',1,1,3,137),
 ("amp relative, infinite baffle compared", 1, {}, 'amp',1,2,2,170),
 ("amp absolute, total", 1, {}, 'amp',2,1,1,195),
 ("amp absolute, box", 1, {}, 'amp',2,1,2,215),
 ("amp absolute, filter: no sensitivity", 1, {}, 'amp',2,1,3,232),
 ("amp absolute of 100 dB and more", 1, {'EFI':10}, 'amp',2,1,1,505),
 ("pw, total", 1, {}, 'pw',1,1,1,246),
 ("pw, box", 1, {}, 'pw',1,1,2,86),
 ("pw capped at Pemax", 1, {}, 'pw',1,1,1,400),
 ("pw without Pemax: the curve's value", 1, {'PEMX':0}, 'pw',1,1,1,259),
 ("pw without Pemax: capped at 999.9 W", 1, {'PEMX':-5}, 'pw',1,1,1,505),
 ("pw of 1000 W and more", 1, {'PEMX':5000}, 'pw',1,1,1,489),
 ("imp", 1, {}, 'imp',1,1,1,270),
 ("imp of 100 ohm and more", 1, {'QMS':20}, 'imp',1,1,1,184),
 ("imp of 1000 ohm and more", 1, {'QMS':100}, 'imp',1,1,1,183),
 ("dp relative, total", 1, {}, 'dp',1,1,1,316),
 ("dp relative, filter", 1, {}, 'dp',1,1,3,137),
 ("dp absolute, total", 1, {}, 'dp',2,1,1,137),
 ("dp absolute, box", 1, {}, 'dp',2,1,2,367),
 ("dp absolute of 100 mm and more", 1, {'PIN':1000}, 'dp',2,1,1,137),
 ("ph, total", 1, {}, 'ph',1,1,1,425),
 ("ph, box", 1, {}, 'ph',1,1,2,259),
 ("ph, filter", 1, {}, 'ph',1,1,3,445),
 ("ph at 1 kHz", 1, {}, 'ph',1,1,1,505),
 ("gd, total", 1, {}, 'gd',1,1,1,462),
 ("gd, total at 1 kHz", 1, {}, 'gd',1,1,1,505),
 ("gd, box", 1, {}, 'gd',1,1,2,476),
 ("gd, filter", 1, {}, 'gd',1,1,3,137),
 ("as", 3, {}, 'as',1,1,1,215),
 ("as of 100 m/s and more", 3, {'SV11':0.0002}, 'as',1,1,1,170),
 ("as of 1000 m/s and more", 3, {'SV11':0.00002}, 'as',1,1,1,170),
]
NYQUIST_ROWS = [(460, 2), (230, 2), (0, 2), (460, 3), (230, 3), (0, 3), (230, 1), (0, 1), (15, 2), (44, 3)]
# The readouts drawn when the graph is chosen, at 35.2 Hz on the vented box.
FIRST_ROWS = [('pw', 1, 1), ('dp', 2, 1), ('as', 1, 1)]
STEP_ROWS = [(0, 1), (5, 3), (20, 2), (46, 1), (113, 1), (150, 2), (200, 2), (460, 3)]


def c_text(t):
    return t.replace('\xa1', '\\xA1')


if __name__ == '__main__':
    print('Pointer readout:')
    for name, system, changes, kind, magni, disp, curve, h in POINTER_ROWS:
        vented = dict(FB1=35.0, VB1=50.0, QL=7.0, SV11=0.002) if system == 3 else {}
        d = ib_design(system=system, **{**vented, **changes})
        value, vx, frequency, fx = readout(d, kind, h, curve, magni, disp)
        print(f'  {name}: "{c_text(value)}" {vx}, "{frequency}" {fx}')
    print('First readouts of a graph:')
    for kind, magni, curve in FIRST_ROWS:
        d = ib_design(system=3, FB1=35.0, VB1=50.0, QL=7.0, SV11=0.002)
        print(f'  {kind}:', *(f'"{c_text(v)}"' if isinstance(v, str) else v for v in readout(d, kind, 170, curve, magni)))
    print('Nyquist panel:')
    for position, curve in NYQUIST_ROWS:
        print(' ', position, curve, *(f'"{c_text(v)}"' if isinstance(v, str) else v for v in nyquist(ib_design(), position, curve)))
    print('Step readout (100 ms graph):')
    for x, curve in STEP_ROWS:
        print(' ', x, curve, step(ib_design(), x, curve, 100, 1)[:4])

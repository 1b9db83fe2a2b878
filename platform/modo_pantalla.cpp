#include "platform/modo_pantalla.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <utility>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

class SinModos : public ProveedorModos {
public:
    std::vector<ModoPantalla> modos() override { return {}; }
    ModoPantalla actual() override
    {
        const QScreen *s = QGuiApplication::primaryScreen();
        if (!s)
            return {};
        return {s->geometry().width(), s->geometry().height(), s->depth() >= 24 ? 32 : s->depth()};
    }
    bool cambiar(const ModoPantalla &, bool) override { return false; }
    void restaurarSistema() override {}
};

// An X server lists sizes at one depth; each size is offered at 16 bits and
// at the screen's own depth, and a switch keeps the screen's depth.
class ModosRandR : public ProveedorModos {
public:
    explicit ModosRandR(Display *d) : d_(d), raiz_(DefaultRootWindow(d))
    {
        bits_ = DefaultDepth(d, DefaultScreen(d)) >= 24 ? 32 : DefaultDepth(d, DefaultScreen(d));
        guardado_ = actualCrtc();
    }

    std::vector<ModoPantalla> modos() override
    {
        std::vector<ModoPantalla> r;
        XRRScreenResources *res = XRRGetScreenResources(d_, raiz_);
        if (!res)
            return r;
        for (int i = 0; i < res->nmode; ++i) {
            const ModoPantalla m16{int(res->modes[i].width), int(res->modes[i].height), 16};
            const ModoPantalla mp{m16.ancho, m16.alto, bits_};
            for (const ModoPantalla &m : {m16, mp})
                if (std::find(r.begin(), r.end(), m) == r.end())
                    r.push_back(m);
        }
        XRRFreeScreenResources(res);
        return r;
    }

    ModoPantalla actual() override
    {
        const Crtc c = actualCrtc();
        return {c.ancho, c.alto, bits_};
    }

    bool cambiar(const ModoPantalla &modo, bool guardar) override
    {
        XRRScreenResources *res = XRRGetScreenResources(d_, raiz_);
        if (!res)
            return false;
        bool hecho = false;
        const Crtc c = actualCrtc();
        for (int i = 0; i < res->nmode && !hecho; ++i) {
            if (int(res->modes[i].width) == modo.ancho && int(res->modes[i].height) == modo.alto) {
                hecho = aplicar(res, c, res->modes[i].id, modo.ancho, modo.alto);
            }
        }
        XRRFreeScreenResources(res);
        if (hecho && guardar)
            guardado_ = actualCrtc();
        return hecho;
    }

    void restaurarSistema() override
    {
        if (guardado_.modo == 0)
            return;
        XRRScreenResources *res = XRRGetScreenResources(d_, raiz_);
        if (!res)
            return;
        aplicar(res, actualCrtc(), guardado_.modo, guardado_.ancho, guardado_.alto);
        XRRFreeScreenResources(res);
    }

private:
    struct Crtc {
        RRCrtc crtc = 0;
        RRMode modo = 0;
        int ancho = 0, alto = 0;
    };

    Crtc actualCrtc()
    {
        Crtc r;
        XRRScreenResources *res = XRRGetScreenResources(d_, raiz_);
        if (!res)
            return r;
        RROutput primaria = XRRGetOutputPrimary(d_, raiz_);
        for (int i = 0; i < res->ncrtc && !r.crtc; ++i) {
            XRRCrtcInfo *ci = XRRGetCrtcInfo(d_, res, res->crtcs[i]);
            if (ci && ci->mode != 0) {
                bool esPrimaria = primaria == 0;
                for (int o = 0; o < ci->noutput; ++o)
                    esPrimaria = esPrimaria || ci->outputs[o] == primaria;
                if (esPrimaria)
                    r = {res->crtcs[i], ci->mode, int(ci->width), int(ci->height)};
            }
            if (ci)
                XRRFreeCrtcInfo(ci);
        }
        XRRFreeScreenResources(res);
        return r;
    }

    bool aplicar(XRRScreenResources *res, const Crtc &c, RRMode modo, int ancho, int alto)
    {
        if (!c.crtc)
            return false;
        XRRCrtcInfo *ci = XRRGetCrtcInfo(d_, res, c.crtc);
        if (!ci)
            return false;
        const Status s = XRRSetCrtcConfig(d_, res, c.crtc, CurrentTime, ci->x, ci->y, modo, ci->rotation,
                                          ci->outputs, ci->noutput);
        XRRFreeCrtcInfo(ci);
        if (s == RRSetConfigSuccess) {
            const int mm = DisplayWidthMM(d_, DefaultScreen(d_));
            const int mmAlto = DisplayHeightMM(d_, DefaultScreen(d_));
            XRRSetScreenSize(d_, raiz_, ancho, alto, mm, mmAlto);
        }
        XSync(d_, False);
        return s == RRSetConfigSuccess;
    }

    Display *d_;
    Window raiz_;
    int bits_ = 32;
    Crtc guardado_;
};

std::unique_ptr<ProveedorModos> &proveedor()
{
    static std::unique_ptr<ProveedorModos> p;
    return p;
}

std::unique_ptr<ProveedorModos> delSistema()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            int evento = 0, error = 0;
            if (x11->display() && XRRQueryExtension(x11->display(), &evento, &error))
                return std::make_unique<ModosRandR>(x11->display());
        }
    }
    return std::make_unique<SinModos>();
}

} // namespace

ProveedorModos &Modos()
{
    auto &p = proveedor();
    if (!p)
        p = delSistema();
    return *p;
}

std::unique_ptr<ProveedorModos> InstalarProveedorModos(std::unique_ptr<ProveedorModos> p)
{
    return std::exchange(proveedor(), std::move(p));
}

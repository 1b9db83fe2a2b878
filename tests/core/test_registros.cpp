#include "fixture.h"

#include "core/cargadores.h"

#include <QTest>

namespace {

int32_t en(const std::string &b, size_t off)
{
    auto u = [&](size_t i) { return uint32_t(uint8_t(b[off + i])); };
    return int32_t(u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24);
}

} // namespace

class PruebaRegistros : public QObject {
    Q_OBJECT
private slots:
    // Field offsets of the layouts, byte for byte.
    void desplazamientos()
    {
        TTablaGrados g;
        g[2].Rama = 3;
        g[2].GrupoParecido = 41;
        g[2].Itinerario2 = 12;
        g[2].Profesion[4] = 166;
        g[2].Familia = 26;
        g[2].Codigo = 0x01020304;
        const std::string b = registro::codificarTabla(g);
        QCOMPARE(b.size(), size_t(12000));
        QCOMPARE(en(b, 40 + 0), 3);
        QCOMPARE(en(b, 40 + 4), 41);
        QCOMPARE(en(b, 40 + 12), 12);
        QCOMPARE(en(b, 40 + 28), 166);
        QCOMPARE(en(b, 40 + 32), 26);
        QCOMPARE(b.substr(40 + 36, 4), std::string("\x04\x03\x02\x01", 4)); // little-endian

        TTablaFPS s;
        s[1].Itinerario[4] = 13;
        s[1].Requisito[13] = 37;
        s[1].Profesion[6] = 100;
        s[1].Familia = 7;
        const std::string bs = registro::codificarTabla(s);
        QCOMPARE(bs.size(), size_t(20000));
        QCOMPARE(en(bs, 12), 13);
        QCOMPARE(en(bs, 16 + 48), 37);
        QCOMPARE(en(bs, 68 + 20), 100);
        QCOMPARE(en(bs, 92), 7);

        TTablaFPM m;
        m[200].Familia = 9;
        QCOMPARE(en(registro::codificarTabla(m), 199 * 20 + 12), 9);
        TTablaOtros o;
        o[50].Profesion[2] = 4;
        QCOMPARE(en(registro::codificarTabla(o), 49 * 12 + 4), 4);

        TBloqueLugares bl;
        bl[2].Num = 2;
        bl[2].Titulos[25] = 134;
        const std::string bb = registro::codificarTabla(bl);
        QCOMPARE(bb.size(), TamanoBloqueLugares);
        QCOMPARE(en(bb, 104), 2);
        QCOMPARE(en(bb, 104 + 4 + 96), 134);

        TRegGruB gr;
        gr[2].Num = 2;
        gr[2].Items[50] = 86;
        const std::string bg = registro::codificarTabla(gr);
        QCOMPARE(bg.size(), size_t(1020));
        QCOMPARE(uint8_t(bg[51]), uint8_t(2));
        QCOMPARE(uint8_t(bg[51 + 50]), uint8_t(86));

        TRegCarn cn;
        cn[300].Num = 1;
        cn[300].Valores[1] = 75;
        const std::string bc = registro::codificarTabla(cn);
        QCOMPARE(bc.size(), size_t(30300));
        QCOMPARE(uint8_t(bc[299 * 101 + 1]), uint8_t(75));
    }

    void idaYVuelta()
    {
        CarpetaPrueba c;
        TTablaGrados g;
        g[269].Codigo = 344;
        g[1].Profesion[1] = 3;
        c.bytes("datgrados", registro::codificarTabla(g));
        TTablaFPS s;
        s[134].Requisito[2] = 36;
        c.bytes("datfps", registro::codificarTabla(s));
        TTablaFPM m;
        m[130].Profesion[3] = 167;
        c.bytes("datfpm", registro::codificarTabla(m));
        TTablaOtros o;
        o[34].Profesion[1] = 12;
        c.bytes("datot", registro::codificarTabla(o));
        Tabla<TRegCarn, 1, 5> carn;
        carn[1][7].Num = 2;
        carn[1][7].Valores[2] = 131;
        carn[3][7].Valores[2] = 10;
        std::string bc;
        for (int r = 1; r <= 5; ++r)
            bc += registro::codificarTabla(carn[r]);
        c.bytes("datcarn", bc);

        CargarDatGrados("datgrados");
        CargarDatFPS("datFPS");
        CargarDatFPM("datFPM");
        CargarDatOt("datOt");
        CargarDatCarn("datcarn");
        auto &a = almacen();
        QCOMPARE(a.TablaGrados[269].Codigo, 344);
        QCOMPARE(a.TablaGrados[1].Profesion[1], 3);
        QCOMPARE(a.TablaFPS[134].Requisito[2], 36);
        QCOMPARE(a.TablaFPM[130].Profesion[3], 167);
        QCOMPARE(a.TablaOtros[34].Profesion[1], 12);
        QCOMPARE(a.UniversidadesCarrera[7].Num, uint8_t(2));
        QCOMPARE(a.UniversidadesCarrera[7].Valores[2], uint8_t(131));
        QCOMPARE(a.NotasCorteCarrera[7].Valores[2], uint8_t(10));
    }

    void datLugCorto()
    {
        CarpetaPrueba c;
        Tabla<TBloqueLugares, 1, 4> b;
        for (int k = 1; k <= 4; ++k) {
            b[k][5].Num = 3;
            b[k][5].Titulos[1] = k;
            b[k][5].Titulos[4] = 99; // past Num: kept, never counted
        }
        const std::string todo = CodificarDatLug(b);
        QCOMPARE(todo.size(), size_t(457600));
        c.bytes("datluggs", todo.substr(0, 3 * TamanoBloqueLugares));
        auto &a = almacen();
        a.LugaresGS[4][5].Num = 7;
        QVERIFY_THROWS_EXCEPTION(ErrorEntradaSalida, CargarDatLugGS("datluggs"));
        QCOMPARE(a.LugaresGS[3][5].Titulos[1], 3);
        QCOMPARE(a.LugaresGS[3][5].Num, 3);
        QCOMPARE(a.LugaresGS[4][5].Num, 7);

        c.bytes("datlugip", todo);
        CargarDatLugIP("datlugip");
        QCOMPARE(a.LugaresIP[4][5].Titulos[1], 4);
        QCOMPARE(a.LugaresIP[4][5].Titulos[4], 99);
    }

    void ficheroCortoOAusente_data()
    {
        QTest::addColumn<int>("cargador");
        QTest::addColumn<int>("bytes");
        QTest::newRow("datFPS un byte corto") << 0 << 19999;
        QTest::newRow("datgrados vacío") << 1 << 0;
        QTest::newRow("datFPM ausente") << 2 << -1;
        QTest::newRow("datOt corto") << 3 << 599;
        QTest::newRow("datcarn con cuatro registros") << 4 << 4 * 30300;
        QTest::newRow("puntos3 corto") << 5 << 714863;
    }
    void ficheroCortoOAusente()
    {
        QFETCH(int, cargador);
        QFETCH(int, bytes);
        CarpetaPrueba c;
        static const char *const nombres[] = {"datFPS", "datgrados", "datFPM", "datOt", "datcarn", "puntos3"};
        if (bytes >= 0)
            c.bytes(nombres[cargador], std::string(size_t(bytes), '\0'));
        auto llamar = [&] {
            switch (cargador) {
            case 0: CargarDatFPS("datFPS"); break;
            case 1: CargarDatGrados("datgrados"); break;
            case 2: CargarDatFPM("datFPM"); break;
            case 3: CargarDatOt("datOt"); break;
            case 4: CargarDatCarn("datcarn"); break;
            case 5: CargarPuntos("puntos3"); break;
            }
        };
        QVERIFY_THROWS_EXCEPTION(ErrorEntradaSalida, llamar());
        QVERIFY(c.mensajes.isEmpty());
    }

    void gruposPorPasadas()
    {
        CarpetaPrueba c;
        std::string todo;
        for (int r = 1; r <= 6; ++r) {
            TRegGruB g;
            g[1].Num = uint8_t(r);
            todo += registro::codificarTabla(g);
        }
        c.bytes("datgrub", todo);
        CargarDatGruB("datgruB");
        auto &a = almacen();
        QCOMPARE(a.GruposCualidades[1].Num, uint8_t(4));
        QCOMPARE(a.GruposIntereses[1].Num, uint8_t(5));
        QCOMPARE(a.AreasCuestionario[1].Num, uint8_t(6));

        c.bytes("datgrub", todo.substr(0, 4 * TamanoRegGruB));
        QVERIFY_THROWS_EXCEPTION(ErrorEntradaSalida, CargarDatGruB("datgruB"));
        QCOMPARE(a.GruposCualidades[1].Num, uint8_t(4)); // record 4 read before the error
    }
};

QTEST_GUILESS_MAIN(PruebaRegistros)
#include "test_registros.moc"

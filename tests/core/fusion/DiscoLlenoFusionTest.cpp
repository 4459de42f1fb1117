#include "core/fusion/EscritorFusion.h"
#include "core/numeracion/FuenteRegistros.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/TablaTextos.h"
#include "support/CarpetaTemporal.h"
#include "support/DiscoLleno.h"
#include "support/DiscoPequeno.h"

#include <QDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <optional>

namespace {

// Records of a hundred bytes or so; it counts the texts the writer asks of it.
class FuenteContada : public FuenteRegistros {
public:
    explicit FuenteContada(int32_t cantidad) : m_cantidad(cantidad) {}
    int32_t cantidad() const override { return m_cantidad; }
    void anexarTexto(int32_t registro, int columna, QString& destino) const override {
        ++m_pedidos;
        destino += QStringLiteral("registro %1 columna %2 ").arg(registro).arg(columna).leftJustified(48, u'.');
    }
    int64_t pedidos() const { return m_pedidos; }

private:
    int32_t m_cantidad;
    mutable std::atomic<int64_t> m_pedidos{0};
};

QStringList contenido(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// A disk that fills (for real where a small file system can be made, else by a file-size limit) stops the
// write at the first failed write: the writer asks for no more records than one buffer holds, out of the
// twenty megabytes the job would make, and says the disk is full when it is; the old file stays, alone.
TEST(EscritorFusion, AFullDiskStopsTheWriteAtTheFirstFailedWrite) {
    constexpr int32_t kRegistros = 200000;
    constexpr int64_t kPedidosDeUnBuffer = 2 * (1 << 20) / 48; // two columns of 48 characters a record
    DiscoPequeno pequeno(256 << 10);
    CarpetaTemporal carpeta;
    const struct {
        const char* caso;
        bool real;
        ResultadoEscritura esperado;
    } casos[] = {
        {"a full file system", true, ResultadoEscritura::DiscoLleno},
        {"a file-size limit", false, ResultadoEscritura::Fallo},
    };
    for (const auto& c : casos) {
        if (c.real && !pequeno.montado()) {
            std::printf("[ SKIPPED  ] %s: no small file system can be mounted here\n", c.caso);
            continue;
        }
        const QString dir = c.real ? pequeno.ruta() : carpeta.ruta();
        const QString ruta = dir + QStringLiteral("/a.txt");
        {
            QFile viejo(ruta);
            ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
            viejo.write("plantilla anterior");
        }
        FuenteContada fuente(kRegistros);
        RegistrosFusion registros;
        registros.campos = {QStringLiteral("A"), QStringLiteral("B")};
        registros.fuente = &fuente;
        for (int32_t r = 0; r < kRegistros; ++r) {
            registros.filas.push_back({r, true});
        }
        ResultadoEscritura resultado = ResultadoEscritura::Escrito;
        {
            std::optional<DiscoLleno> limite;
            if (!c.real) {
                limite.emplace(rlim_t(256 << 10));
            }
            resultado = EscribirRegistros(registros, OpcionesFusion{ruta, FormatoFusion::Barras, false});
        }
        EXPECT_EQ(resultado, c.esperado) << c.caso;
        EXPECT_LE(fuente.pedidos(), kPedidosDeUnBuffer + 4) << c.caso << ": records made after the write failed";
        EXPECT_EQ(leerArchivo(ruta), QByteArray("plantilla anterior")) << c.caso;
        EXPECT_EQ(contenido(dir), QStringList{QStringLiteral("a.txt")}) << c.caso;
    }
}

// The text table's write stops the same way and says the disk is full.
TEST(EscritorFusion, AFullDiskStopsTheTextTableAndSaysSo) {
    DiscoPequeno pequeno(128 << 10);
    if (!pequeno.montado()) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    TablaTextos tabla(20001, 2);
    tabla.setTexto(0, 0, QStringLiteral("A"));
    tabla.setTexto(0, 1, QStringLiteral("B"));
    for (int r = 1; r <= 20000; ++r) {
        tabla.setTexto(r, 0, QStringLiteral("fila %1").arg(r).leftJustified(40, u'.'));
    }
    EstadoTrabajo estado;
    const QString ruta = pequeno.ruta(QStringLiteral("a.txt"));
    EXPECT_EQ(EscribirTablaTextos(estado, tabla, ruta, true), ResultadoEscritura::DiscoLleno);
    EXPECT_FALSE(estado.mCargando);
    EXPECT_EQ(contenido(pequeno.ruta()), QStringList());
}

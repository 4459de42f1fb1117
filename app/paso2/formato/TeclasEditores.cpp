#include "app/paso2/formato/TeclasEditores.h"

#include "core/base/Filtros.h"
#include "core/base/Windows1252.h"

const QString kLetrasInicioSerie = QStringLiteral("abcdefghijklmnñopqrstuvwxyzABCDEFGHIJKLMNÑOPQRSTUVWXYZ");

namespace {

constexpr int kEnter = 13;
constexpr int kRetroceso = 8;

bool esTextoFijo(const QString& caja) {
    return caja == QLatin1String("txAntes") || caja == QLatin1String("txDespues") ||
           caja == QLatin1String("txSerie1") || caja == QLatin1String("txSerie2");
}

QChar caracterDe(int tecla) {
    const QString c = decodificarWindows1252(QByteArray(1, static_cast<char>(tecla)));
    return c.isEmpty() ? QChar() : c.at(0);
}

} // namespace

int FiltrarTeclaEditor(const QString& caja, int tecla, const EstadoFoco& estado) {
    if (esTextoFijo(caja)) {
        return (tecla == ',' || tecla == '/') ? 0 : tecla;
    }
    if (caja == QLatin1String("txReemplazo") || caja == QLatin1String("Text3")) {
        return tecla == '/' ? 0 : tecla;
    }
    if (caja == QLatin1String("txInic")) {
        if (estado.serieDigitos) {
            int codigo = tecla;
            SoloDigitos(codigo);
            return codigo;
        }
        if (tecla == kEnter || tecla == kRetroceso) {
            return tecla;
        }
        if (tecla < 0 || tecla > 255) {
            return 0;
        }
        return FiltrarCaracteres(QString(caracterDe(tecla)), kLetrasInicioSerie).isEmpty() ? 0 : tecla;
    }
    return tecla;
}

std::optional<MovimientoEnter> DestinoEnter(const QString& caja, const EstadoFoco& e) {
    auto mover = [](const QString& destino, bool consumido) {
        return std::optional<MovimientoEnter>(MovimientoEnter{destino, consumido});
    };
    if (caja == QLatin1String("upMin")) {
        return mover(QStringLiteral("txReemplazo"), true);
    }
    if (caja == QLatin1String("txReemplazo")) {
        return mover(QStringLiteral("Text3"), true);
    }
    if (caja == QLatin1String("Text3")) {
        return mover(e.upcifrasHabilitado ? QStringLiteral("upcifras") : QStringLiteral("chCifras"), true);
    }
    if (caja == QLatin1String("upcifras")) {
        return mover(QStringLiteral("chCifras"), true);
    }
    if (caja == QLatin1String("chCifras")) {
        if (!e.automatico) {
            return mover(QStringLiteral("txAntes"), true);
        }
        return mover(e.frame17Visible ? QStringLiteral("txPosX") : QStringLiteral("cboTipo"), true);
    }
    if (caja == QLatin1String("cboTipo")) {
        return mover(QStringLiteral("txInic"), true);
    }
    if (caja == QLatin1String("Option3")) {
        if (e.btSeriesHabilitado) {
            return mover(QStringLiteral("btSeries"), true);
        }
        return std::nullopt;
    }
    if (caja == QLatin1String("txInic")) {
        if (e.serieDigitos) {
            return std::nullopt;
        }
        return mover(QStringLiteral("txSerie1"), true);
    }
    if (caja == QLatin1String("txSerie1")) {
        return mover(QStringLiteral("txSerie2"), true);
    }
    if (caja == QLatin1String("txSerie2")) {
        return mover(QStringLiteral("txSalto"), true);
    }
    if (caja == QLatin1String("txSalto")) {
        return mover(QStringLiteral("txAntes"), true);
    }
    if (caja == QLatin1String("txAntes")) {
        return mover(QStringLiteral("txDespues"), false);
    }
    if (caja == QLatin1String("txDespues")) {
        if (!e.automatico) {
            return mover(QStringLiteral("txPosX"), false);
        }
        return mover(e.btSeriesHabilitado ? QStringLiteral("btSeries") : QStringLiteral("btMas"), true);
    }
    if (caja == QLatin1String("txPosX")) {
        return mover(QStringLiteral("txPosY"), true);
    }
    if (caja == QLatin1String("txPosY")) {
        if (e.txIncXVisible) {
            return mover(QStringLiteral("txIncX"), false);
        }
        return mover(e.btAplicarHabilitado ? QStringLiteral("btAplicar") : QStringLiteral("ct"), false);
    }
    if (caja == QLatin1String("txIncX")) {
        return mover(QStringLiteral("txIncY"), false);
    }
    if (caja == QLatin1String("txIncY")) {
        return mover(QStringLiteral("Option3(0)"), false);
    }
    return std::nullopt;
}

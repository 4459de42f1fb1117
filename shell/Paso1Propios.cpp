/*
 * Accessors for the step-1 controls. Only HabilitarConteos acts; the texts come back empty and
 * HayCabezas false, so ValidarArchivoConfiguracion, which reads TextoCarpeta, reports false.
 */
#include "shell/Paso1Propios.h"

#include "shell/ControlesMain.h"

#include <QLabel>

void AjustarPropiosPaso1(ControlesMain& c, bool existente) {
    (void)c;
    (void)existente;
}

bool HayCabezas(const ControlesMain& c) {
    (void)c;
    return false;
}

void EnfocarCabezas(ControlesMain& c) {
    (void)c;
}

QString TextoCarpeta(const ControlesMain& c) {
    (void)c;
    return QString();
}

QString TextoCabezas(const ControlesMain& c) {
    (void)c;
    return QString();
}

QString TextoPaginas(const ControlesMain& c) {
    (void)c;
    return QString();
}

void setTextoCabezas(ControlesMain& c, const QString& texto) {
    (void)c;
    (void)texto;
}

void setTextoPaginas(ControlesMain& c, const QString& texto) {
    (void)c;
    (void)texto;
}

void HabilitarConteos(ControlesMain& c, bool habilitados) {
    // Both labels are always enabled or disabled together.
    c.lbPic11->setEnabled(habilitados);
    c.lbPic12->setEnabled(habilitados);
}

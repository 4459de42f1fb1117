/*
 * Wraps the caption font of a bxTitulo. Each setter reads the band's current font, changes one
 * attribute and hands the whole font back through cambiarFuenteEtiqueta. The band is held by
 * QPointer: once it is destroyed, reads give a default QFont and writes do nothing.
 */
#include "widgets/bxTitulo/FuenteTitulo.h"
#include "platform/Fuentes.h"

#include "widgets/bxTitulo/bxTitulo.h"

FuenteTitulo::FuenteTitulo(bxTitulo* titulo) : m_titulo(titulo) {}

QFont FuenteTitulo::fuente() const {
    // The QPointer becomes null when the band is deleted.
    return m_titulo ? m_titulo->fuenteEtiqueta() : QFont();
}

void FuenteTitulo::cambiar(const QFont& nueva) {
    if (m_titulo) {
        m_titulo->cambiarFuenteEtiqueta(nueva);
    }
}

void FuenteTitulo::setBold(bool negrita) {
    // The other attributes come from the band's current font, so each setter changes only its own.
    QFont f = fuente();
    f.setBold(negrita);
    cambiar(f);
}

void FuenteTitulo::setItalic(bool cursiva) {
    QFont f = fuente();
    f.setItalic(cursiva);
    cambiar(f);
}

void FuenteTitulo::setUnderline(bool subrayado) {
    QFont f = fuente();
    f.setUnderline(subrayado);
    cambiar(f);
}

void FuenteTitulo::setSize(double puntos) {
    QFont f = fuente();
    f.setPointSizeF(puntos);
    cambiar(f);
}

void FuenteTitulo::setName(const QString& nombre) {
    QFont f = fuente();
    // The family goes through setFamiliaPrograma rather than QFont::setFamily.
    setFamiliaPrograma(f, nombre);
    cambiar(f);
}

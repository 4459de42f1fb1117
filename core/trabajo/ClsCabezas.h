#pragma once

#include <QString>
#include <cstdint>
#include <memory>

// A font as a head describes it; no window type, so the record stays UI-free.
struct DescripcionFuente {
    QString nombre;
    float tamano = 0;
    bool negrita = false;
};

// One head: one numbered position on the sheet and one field of the merge data file.
// The properties store and return their values; they check nothing. Made only by NuevaCabeza.
class ClsCabezas {
public:
    ClsCabezas() = default;

    int32_t salto() const { return m_salto; }
    void setSalto(int32_t v) { m_salto = v; }
    const std::shared_ptr<DescripcionFuente>& mifuente() const { return m_mifuente; }
    void setMifuente(std::shared_ptr<DescripcionFuente> v) { m_mifuente = std::move(v); }

    // The whole text before the number when the series goes before it.
    QString TextoAnterior() const { return m_texAntes + m_texAntesMacro + m_texMacro + m_textDespuesMacro; }
    // The whole text after the number when the series goes after it.
    QString TextoPosterior() const { return m_texAntesMacro + m_texMacro + m_textDespuesMacro + m_textDespues; }

    const QString& nombre() const { return m_nombre; }
    void setNombre(const QString& v) { m_nombre = v; }
    // The digit count of the number; the project file keeps it as text, the head as a number.
    int32_t cifras() const { return m_cifras; }
    void setCifras(int32_t v) { m_cifras = v; }
    const QString& reemplazo() const { return m_reemplazo; }
    void setReemplazo(const QString& v) { m_reemplazo = v; }
    const QString& textDespues() const { return m_textDespues; }
    void setTextDespues(const QString& v) { m_textDespues = v; }
    const QString& texAntes() const { return m_texAntes; }
    void setTexAntes(const QString& v) { m_texAntes = v; }
    const QString& textDespuesMacro() const { return m_textDespuesMacro; }
    void setTextDespuesMacro(const QString& v) { m_textDespuesMacro = v; }
    const QString& texAntesMacro() const { return m_texAntesMacro; }
    void setTexAntesMacro(const QString& v) { m_texAntesMacro = v; }
    const QString& texMacro() const { return m_texMacro; }
    void setTexMacro(const QString& v) { m_texMacro = v; }
    int32_t max() const { return m_max; }
    void setMax(int32_t v) { m_max = v; }
    int32_t min() const { return m_min; }
    void setMin(int32_t v) { m_min = v; }
    double posX() const { return m_posX; }
    void setPosX(double v) { m_posX = v; }
    double posY() const { return m_posY; }
    void setPosY(double v) { m_posY = v; }
    int16_t Grados() const { return m_Grados; }
    void setGrados(int16_t v) { m_Grados = v; }
    int32_t Color() const { return m_Color; }
    void setColor(int32_t v) { m_Color = v; }
    float Tamano() const { return m_Tamano; }
    void setTamano(float v) { m_Tamano = v; }
    const QString& Fuente() const { return m_Fuente; }
    void setFuente(const QString& v) { m_Fuente = v; }
    int32_t alineacionH() const { return m_alineacionH; }
    void setAlineacionH(int32_t v) { m_alineacionH = v; }
    int32_t alineacionV() const { return m_alineacionV; }
    void setAlineacionV(int32_t v) { m_alineacionV = v; }
    bool Imprimible() const { return m_Imprimible; }
    void setImprimible(bool v) { m_Imprimible = v; }
    bool Bold() const { return m_Bold; }
    void setBold(bool v) { m_Bold = v; }
    const QString& Especial() const { return m_Especial; }
    void setEspecial(const QString& v) { m_Especial = v; }

    bool operator==(const ClsCabezas&) const = default;

    // Sets every value from the factory's arguments; only NuevaCabeza calls it.
    void Inicializar(int32_t min, int32_t max, const QString& texAntes, const QString& textDespues,
                     const QString& texAntesMacro, const QString& textDespuesMacro, const QString& texMacro,
                     int32_t color, float tamano, const QString& fuente, int32_t alineacionH, int32_t alineacionV,
                     bool imprimible, bool bold, const QString& especial);

private:
    int32_t m_min = 0;
    int32_t m_max = 0;
    QString m_texAntes;
    QString m_texAntesMacro;
    QString m_texMacro;
    QString m_textDespues;
    QString m_textDespuesMacro;
    QString m_reemplazo;
    int32_t m_cifras = 0;
    QString m_nombre;
    double m_posX = 0;
    double m_posY = 0;
    int16_t m_Grados = 0;
    int32_t m_salto = 0;
    int32_t m_Color = 0;
    float m_Tamano = 0;
    QString m_Fuente;
    int32_t m_alineacionV = 0;
    int32_t m_alineacionH = 0;
    bool m_Imprimible = true; // construction makes a head printable; Inicializar then sets the caller's value
    bool m_Bold = false;
    QString m_Especial;
    std::shared_ptr<DescripcionFuente> m_mifuente;
};

// Heads are shared: the job's array holds one reference per head.
using CabezaPtr = std::shared_ptr<ClsCabezas>;

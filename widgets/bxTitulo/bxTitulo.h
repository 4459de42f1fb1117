#pragma once

#include "core/base/Look.h"
#include "widgets/bxTitulo/FuenteTitulo.h"
#include "widgets/bxTitulo/ModeloTitulo.h"
#include "widgets/common/ControlUsuario.h"

// A decorative title band for the sections of a window: a coloured band of a circle at each end and
// a rectangle between them, with a caption over it; four of the eight styles end in a slanted fan of
// lines instead. Raises no events; lays itself out on every resize and after the sets that change
// its shape.
class bxTitulo : public ControlUsuario {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int32_t Estilos READ Estilos WRITE setEstilos)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(int32_t AlignementVertical READ AlignementVertical WRITE setAlignementVertical)

public:
    explicit bxTitulo(QWidget* parent = nullptr);

    ColorWin FillColor() const;
    void setFillColor(ColorWin color);
    ColorWin BorderColor() const;
    void setBorderColor(ColorWin color);
    // The caption last given; empty on a new band, whose label still shows "TITULOS".
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // 0 left, 1 right, 2 centred; narrowed to 16 bits (Overflow outside them).
    int32_t Alignment() const { return m_alineacion; }
    void setAlignment(int32_t alineacion);
    ColorWin BackColor() const { return m_backColor; }
    void setBackColor(ColorWin color);
    int32_t Estilos() const { return m_modelo.estilo; }
    void setEstilos(int32_t estilo);
    bool AutoSize() const { return m_modelo.autoSize; }
    void setAutoSize(bool autoAjuste);
    FuenteTitulo Font() { return FuenteTitulo(this); }
    void setFont(const QFont& fuente);
    ColorWin ForeColor() const { return m_foreColor; }
    void setForeColor(ColorWin color);
    // 0 transparent, 1 opaque; narrowed to 16 bits.
    int32_t BackStyle() const { return m_backStyle; }
    void setBackStyle(int32_t estilo);
    // 0 caption at the top, 1 centred, any other value at the bottom.
    int32_t AlignementVertical() const { return m_modelo.alineacionVertical; }
    void setAlignementVertical(int32_t valor);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bolsa) override;
    void WriteProperties(PropertyBag& bolsa) const override;

    // What the label shows and the geometry it is painted from, for tests.
    QString textoEtiqueta() const { return m_textoEtiqueta; }
    const ModeloTitulo& modelo() const { return m_modelo; }

    // Used by the font object Font() hands out.
    QFont fuenteEtiqueta() const { return m_fuente; }
    void cambiarFuenteEtiqueta(const QFont& fuente);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void medirEtiqueta();
    void Layout();
    void sincronizarTamano();

    ModeloTitulo m_modelo;
    QString m_caption;
    QString m_textoEtiqueta = QStringLiteral("TITULOS");
    QFont m_fuente;
    int32_t m_alineacion = 0;
    int32_t m_backStyle = 1;
    ColorWin m_backColor = 0x00FFFFFFu;
    ColorWin m_foreColor = 0x00FFFFFFu;
    bool m_sincronizando = false;
};

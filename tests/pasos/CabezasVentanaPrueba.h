#pragma once

#include "app/paso2/cabezas/ControlesCabezas.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso2/cabezas/PuertoAsistente.h"
#include "app/paso2/cabezas/PuertoLista.h"
#include "app/paso2/cabezas/PuertoTexto.h"
#include "app/paso2/cabezas/PuertoUpDown.h"
#include "core/trabajo/EstadoTrabajo.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <set>
#include <vector>

// Stand-ins for the program's own controls, with the behaviour the head editors rely on.
class UpDownPrueba : public PuertoUpDown {
public:
    explicit UpDownPrueba(QWidget* padre, int32_t maximo = 9999999);
    int32_t Value() const override;
    void setValue(int32_t valor) override { setText(QString::number(valor)); }
    QString Text() const override { return m_texto; }
    void setText(const QString& texto) override;
    int32_t max() const override { return m_max; }
    bool Enabled() const override { return m_enabled; }
    void setEnabled(bool si) override { m_enabled = si; }
    uint32_t ForeColor() const override { return m_color; }
    void setFocus() override { ++focos; }
    QWidget* widget() override { return m_widget; }

    std::function<void()> alCambiar;
    int focos = 0;
    uint32_t m_color = 0;

private:
    QString m_texto = QStringLiteral("0");
    int32_t m_max;
    bool m_enabled = true;
    QWidget* m_widget;
};

class CabezasListaPrueba : public PuertoLista {
public:
    struct Elemento {
        QString texto;
        int icono;
    };
    void Clear() override;
    void AddItem(const QString& texto, int icono = -1) override { elementos.push_back({texto, icono}); }
    int32_t ListCount() const override { return int32_t(elementos.size()); }
    QString List(int32_t i) const override;
    void setList(int32_t i, const QString& texto) override;
    int ListIcon(int32_t i) const override;
    void setListIcon(int32_t i, int icono) override;
    int32_t ListIndex() const override { return indice; }
    void setListIndex(int32_t i) override { indice = i; }
    QString Text() const override { return List(indice); }
    bool Selected(int32_t i) const override { return seleccion.count(i) > 0; }
    void setSelected(int32_t i, bool si) override;
    int32_t SelCount() const override { return int32_t(seleccion.size()); }
    int32_t SelItem(int32_t j) const override;
    void DesSelectAll() override { seleccion.clear(); }
    void setMultiSelect(bool si) override { multiple = si; }
    void Refresh() override {}
    QString Tag() const override { return tag; }
    void setTag(const QString& t) override { tag = t; }
    bool Visible() const override { return visible; }
    void setFocus() override { ++focos; }

    QStringList textos() const;
    // A click on item i, as the list does it: it becomes current and the only selected item.
    void elegir(int32_t i);

    std::vector<Elemento> elementos;
    std::set<int32_t> seleccion;
    int32_t indice = -1;
    bool multiple = true;
    bool visible = true;
    QString tag;
    int focos = 0;
};

class TextoPrueba : public PuertoTexto {
public:
    QString Text() const override { return texto; }
    void setText(const QString& t) override;
    bool Enabled() const override { return enabled; }
    void setEnabled(bool si) override { enabled = si; }
    void setVisible(bool si) override { visible = si; }
    void setBorderColor(uint32_t c) override { borde = c; }
    void Refresh() override {}
    void setFocus() override { ++focos; }
    void SeleccionarTodo() override { ++selecciones; }
    void siguienteFoco() override { ++siguientes; }

    std::function<void()> alCambiar;
    QString texto;
    bool enabled = true;
    bool visible = true;
    uint32_t borde = 0;
    int focos = 0;
    int siguientes = 0;
    int selecciones = 0;
};

class AsistentePrueba : public PuertoAsistente {
public:
    void setSiguienteEnabled(bool si) override { siguiente = si; }
    void setAnteriorEnabled(bool si) override { anterior = si; }
    void setFocus() override {}
    bool siguiente = false;
    bool anterior = false;
};

// A main window in miniature: the job state, every control the head editors use, and the editors,
// wired as the window wires them.
class CabezasVentanaPrueba {
public:
    CabezasVentanaPrueba();
    ~CabezasVentanaPrueba();

    // A new numeric job with these counts whose step-1 field list is built.
    void nuevoTrabajo(int cabezas, int paginas, bool especial = false);
    // Enters step 2: the head list and the heads are built from the field list.
    void entrarPaso2();

    EstadoTrabajo estado;
    std::unique_ptr<QWidget> raiz;
    ControlesCabezas c;
    UpDownPrueba* upCabezas;
    UpDownPrueba* upPag;
    UpDownPrueba* upMin;
    UpDownPrueba* upTope;
    UpDownPrueba* upcifras;
    CabezasListaPrueba lista;
    CabezasListaPrueba lista2;
    TextoPrueba txPred;
    TextoPrueba txEdit;
    AsistentePrueba ct;
    std::vector<QString> estados;
    std::unique_ptr<EditoresCabezas> ed;

private:
    std::vector<std::unique_ptr<UpDownPrueba>> m_updowns;
};

#pragma once

#include "core/numeracion/FuenteRegistros.h"

#include <QStringList>
#include <vector>

// Records whose texts are stored, for lists filled item by item (the recent-files list).
class FuenteTextos : public FuenteRegistros {
public:
    int32_t cantidad() const override { return int32_t(m_textos.size()); }
    void anexarTexto(int32_t registro, int columna, QString& destino) const override;
    bool editable() const override { return true; }
    void setTexto(int32_t registro, int columna, const QString& texto) override;
    int32_t agregar(const QString& texto) override;

private:
    std::vector<QStringList> m_textos;
};

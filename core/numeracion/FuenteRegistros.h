#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Where the rows of a report list take their texts from. A list keeps per row only which record it
// shows; the source computes a cell when it is painted or written, so a million records never hold
// their texts in memory.
class FuenteRegistros {
public:
    virtual ~FuenteRegistros() = default;

    // How many records the source was built with.
    virtual int32_t cantidad() const = 0;
    // Appends the text of a column (0 the item text, 1.. the sub-items) of a record.
    virtual void anexarTexto(int32_t registro, int columna, QString& destino) const = 0;
    QString texto(int32_t registro, int columna) const {
        QString t;
        anexarTexto(registro, columna, t);
        return t;
    }
    // The item text read as a number, when the source knows it without formatting it.
    virtual std::optional<double> numeroRegistro(int32_t /*registro*/) const { return std::nullopt; }
    // The record's position in the forward build: the index of its saved check mark.
    virtual int32_t indiceAdelante(int32_t registro) const { return registro; }
    // Records of one group share the text of every column for which columnaComun() holds, so a writer
    // formats those once per group.
    virtual int64_t grupo(int32_t registro) const { return registro; }
    virtual bool columnaComun(int /*columna*/) const { return false; }
    // Records with the same variant (0 and up) have the same text in every column that is not common;
    // -1 when the source cannot tell.
    virtual int variante(int32_t /*registro*/) const { return -1; }
    // Texts that can be set belong to stored-text sources only.
    virtual bool editable() const { return false; }
    virtual void setTexto(int32_t /*registro*/, int /*columna*/, const QString& /*texto*/) {}
    virtual int32_t agregar(const QString& /*texto*/) { return -1; }
};

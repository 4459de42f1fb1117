#pragma once

#include "support/VentanaPrueba.h"

#include <QString>
#include <QStringList>

class McListBox;
class PaginaAsistente;
class QAbstractButton;
class QLineEdit;
class QWidget;
class upDown;

// The main window driven as a user drives it: clicks on the real controls and keys typed into them.
// Message boxes and file dialogs answer from their scripts.
class Usuario : public VentanaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the window as the program's end would leave it and opens a fresh one, as a new run does.
    void reiniciar();

    void pulsar(QAbstractButton* boton);
    void siguiente();
    void finalizar();
    // Replaces the whole text of a box by typing.
    void escribir(QLineEdit* caja, const QString& texto);
    void escribir(upDown* caja, const QString& texto);
    void escribirCarpeta(const QString& texto);
    // A click on row `fila` of an owner-drawn list, with the keys held.
    void pulsarFila(McListBox* lista, int fila, Qt::KeyboardModifiers teclas = Qt::NoModifier);
    // A double click on step 1's field row `fila`, which opens the box that renames the field.
    void dobleClicCampo(int fila);
    // The field renamed as the user does it: the double click, then the new name typed and Enter.
    void renombrar(int fila, const QString& nombre);
    void pulsarPestana(int indice);
    void pulsarCelda(int fila, int columna);
    void elegirTipoSerie(int indice);
    // A new numeric job of `cabezas` heads and `paginas` pages, taken to step 2.
    void hastaPaso2Numerico(int cabezas, int paginas);
    // A numeric job of `cabezas` heads and `paginas` pages whose first head is numbered from 1 by the series
    // button, at step 2 (`hastaSerieNumerica`) or taken to the preview of step 3.
    void hastaSerieNumerica(int cabezas, int paginas);
    void hastaPreviaNumerica(int cabezas, int paginas);
    // At step 2 of a numeric job: the first head numbered from 1 by the series button.
    void numerarPrimeraCabeza();
    // At step 2 of a numeric job: the manual tab gives the head of row `fila` its own range.
    void rangoManual(int fila, int desde, int hasta);
    // A new dynamic-text job of `campos` fields and `paginas` pages, taken to its table in step 2.
    void hastaTablaTexto(int campos, int paginas);
    // Step 4: the destination typed, and Unicode output and the project's saving set as given.
    void elegirSalida(const QString& destino, bool unicode, bool guardarProyecto);
    // Step 4: the destination typed, Unicode output and the project's saving set, then Finish, answering
    // No to closing the program; the last message must be that question. `mostradosAlTerminar` keeps how
    // many messages came up.
    void terminar(const QString& destino, bool unicode, bool guardarProyecto);
    // Events queued by the controls (deferred refreshes, timers).
    static void procesar(int milisegundos = 0);

    int paso() const;
    // The page of the step the bar is on (step 0 is step 1 before the first Next).
    const PaginaAsistente& pagina() const;
    // The texts of the message boxes shown since the last call, for failure reports.
    QString mensajes();

    std::unique_ptr<CarpetaTemporal> carpeta;
    std::size_t mostradosAlTerminar = 0;
};

// The expected file of the acceptance data and the written one, byte for byte.
::testing::AssertionResult MismosBytes(const QString& esperado, const QString& escrito);

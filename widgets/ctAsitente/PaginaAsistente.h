#pragma once

#include <QObject>

// A page of the wizard. It says whether the job may go on from it (isComplete) and whether the job may be
// finished from it (puedeTerminar), each answered from the job state; the host asks the shown page whenever
// the page tells it that the state changed, and enables Next and Finish from the answers.
class PaginaAsistente : public QObject {
    Q_OBJECT

public:
    explicit PaginaAsistente(QObject* parent = nullptr);

    virtual bool isComplete() const = 0;
    virtual bool puedeTerminar() const { return false; }

    // The wizard enters the page: an entry that failed before is forgotten.
    void EntrarPagina();
    // The page's entry work failed: the job cannot go on from it until the page is entered again.
    void EntradaFallida();
    bool entradaFallida() const { return m_entradaFallida; }

signals:
    // The job state changed: the host asks the page again. The notice carries no answer.
    void completeChanged();

protected:
    // The page's handlers changed the job state.
    void EstadoCambiado();

private:
    bool m_entradaFallida = false;
};

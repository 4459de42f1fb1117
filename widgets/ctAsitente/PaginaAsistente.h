#pragma once

#include <QObject>

// A page of the wizard. It says whether the job may go on from it (isComplete) and whether the job may be
// finished from it (puedeTerminar), and tells when either may have changed; the host enables Next and
// Finish from the current page's answers.
class PaginaAsistente : public QObject {
    Q_OBJECT

public:
    explicit PaginaAsistente(QObject* parent = nullptr);

    bool isComplete() const { return m_completa; }
    bool puedeTerminar() const { return m_terminar; }

    // The wizard enters the page. It starts complete: Next was pressed to reach it, and Back always offers
    // Next again. It cannot finish the job until its own entry work says so.
    void EntrarPagina();
    // The page's entry work failed: the job cannot go on from it.
    void EntradaFallida();

signals:
    void completeChanged();
    void puedeTerminarChanged();

protected:
    // Tells the host every time, even with the same answer, as each handler of the page decides anew.
    void setCompleta(bool completa);
    void setPuedeTerminar(bool puede);

private:
    bool m_completa = false;
    bool m_terminar = false;
};

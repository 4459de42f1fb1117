#pragma once

#include <QObject>

// A page of the wizard. It says whether the job may go on from it (isComplete) and tells when that may
// have changed; the host enables Next from the current page's answer.
class PaginaAsistente : public QObject {
    Q_OBJECT

public:
    explicit PaginaAsistente(QObject* parent = nullptr);

    bool isComplete() const { return m_completa; }

    // The wizard enters the page. It starts complete: Next was pressed to reach it, and Back always offers
    // Next again. The page's own entry work may then say otherwise.
    void EntrarPagina();
    // The page's entry work failed: the job cannot go on from it.
    void EntradaFallida();

signals:
    void completeChanged();

protected:
    // Tells the host every time, even with the same answer, as each handler of the page decides anew.
    void setCompleta(bool completa);

private:
    bool m_completa = false;
};

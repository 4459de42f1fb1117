#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// Message boxes with the classic button sets and answers. Tests install a MsgBoxGuion, which records
// every box shown and answers from a queue, so no modal loop runs in a test.

enum MsgBoxEstilo : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxRespuesta : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows the box and returns the button pressed; the title defaults to the program's title.
int MsgBox(const QString& texto, int estilo = vbOKOnly, const QString& titulo = QString());

struct MensajeMostrado {
    QString texto;
    int estilo;
    QString titulo;
    QStringList botones;    // captions as shown, in order
    int predeterminado = 0; // the answer of the button Enter presses
};

class MsgBoxGuion {
public:
    MsgBoxGuion();
    ~MsgBoxGuion();
    MsgBoxGuion(const MsgBoxGuion&) = delete;
    MsgBoxGuion& operator=(const MsgBoxGuion&) = delete;

    // The next box answers this; with none queued a box answers its first button.
    void responder(int respuesta) {
        m_respuestas.push_back([respuesta] { return respuesta; });
    }
    // The next box stays open while `respuesta` runs (it may run events, as a box's own loop does) and
    // answers what it returns.
    void responderCon(std::function<int()> respuesta) { m_respuestas.push_back(std::move(respuesta)); }
    // With none queued, boxes answer what `regla` returns for each (instead of their first button).
    void responderConRegla(std::function<int(const MensajeMostrado&)> regla) { m_regla = std::move(regla); }
    const std::vector<MensajeMostrado>& mostrados() const { return m_mostrados; }
    void limpiar() { m_mostrados.clear(); }

    int mostrar(const QString& texto, int estilo, const QString& titulo);

private:
    std::deque<std::function<int()>> m_respuestas;
    std::function<int(const MensajeMostrado&)> m_regla;
    std::vector<MensajeMostrado> m_mostrados;
    MsgBoxGuion* m_anterior;
};

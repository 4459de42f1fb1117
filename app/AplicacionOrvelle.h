#pragma once

#include <QApplication>

// The program's application object. Every event of the program is delivered through it, so it is the
// last net for a run-time error that a handler let through: the error is shown as a message and the
// program keeps running, with the event taken as handled.
class AplicacionOrvelle : public QApplication {
public:
    AplicacionOrvelle(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // The text the net shows for an error that reached it.
    static QString TextoErrorEscapado(const QString& error);

private:
    // The net shows one message at a time: an error while its box is open is not shown again.
    bool m_mostrando = false;
};
